#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the progress pop-up shows. A new line opens it, and the lines before it stay.
class PublishLog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The publish panel owns its log")
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString headline MEMBER _headline NOTIFY changed)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    Q_PROPERTY(int height READ height NOTIFY changed)
    Q_PROPERTY(QString closeLabel READ closeLabel NOTIFY changed)

public:
    void add(const QString &message, const QString &detail = {});
    /// The run has succeeded.
    void publishEndsHere();
    Q_INVOKABLE void close();

    [[nodiscard]] int height() const;
    [[nodiscard]] QString closeLabel() const;

signals:
    void changed();

private:
    bool _open = false;
    bool _ended = false;
    QString _title;
    QString _headline;
    QString _text;
    int _nLines = 0;
};
