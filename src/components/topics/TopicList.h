#pragma once

#include "components/RowModel.h"
#include "navigation/Screen.h"

#include <QUrl>

/// One row of a `TopicList`.
struct TopicRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    QString key;
    QString label;
    QString status;
    QUrl picture;
    QString title; ///< Over the topic's own page.
};

/// A screen that lists topics, and opens the one that is tapped. Its `topics` are the one list of them: the pages
/// that it opens take their keys and titles from there.
class TopicList : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    using Screen::Screen;

    [[nodiscard]] RowModel *rows() { return &_rows; }

    /// Does nothing for an index that is no row's.
    Q_INVOKABLE void open(int index);

protected:
    [[nodiscard]] virtual QList<TopicRow> topics() const = 0;
    [[nodiscard]] virtual Destination destinationOf(const TopicData &topic) const = 0;

    void activate() override { refresh(); }
    void refresh() { _rows.setRows(topics()); }

    /// One of the pictures that the topic lists share.
    [[nodiscard]] static QUrl icon(const char *name);

private:
    RowModel _rows{TopicRow::staticMetaObject};
};
