#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the status strip of one week screen shows.
class SyncStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Layouts only show it")
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(bool textVisible MEMBER textVisible NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER busy NOTIFY changed)
    Q_PROPERTY(int progress MEMBER progress NOTIFY changed)

public:
    QString text;
    bool textVisible = false; ///< The progress bar shows with the text.
    bool busy = false;
    int progress = 0;

signals:
    void changed();
    /// The status icons beside the strip are to be drawn again.
    void iconsStale();
};
