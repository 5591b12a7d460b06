#pragma once

#include <QLoggingCategory>
#include <QStringList>

/// What the sync's own log says while this lives; other messages go on to the handler before it.
class SyncLog {
public:
    SyncLog() : _previous(qInstallMessageHandler(collect))
    {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("solvane.sync.info=true"));
    }
    ~SyncLog()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(_previous);
        current() = nullptr;
    }
    SyncLog(const SyncLog &) = delete;
    SyncLog &operator=(const SyncLog &) = delete;

    /// Whether a line at info level, one of those that say why something failed, holds `part`.
    [[nodiscard]] bool says(const QString &part) const
    {
        return std::ranges::any_of(lines, [&](const QString &line) { return line.contains(part); });
    }

    QStringList lines;

private:
    static SyncLog *&current()
    {
        static SyncLog *log = nullptr;
        return log;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "solvane.sync") != 0)
            current()->_previous(type, context, message);
        else if (type == QtInfoMsg)
            current()->lines.append(message);
    }

    QtMessageHandler _previous;
};
