#pragma once

#include "support/Waiting.h"

#include <QMap>
#include <QProcess>

/// The built program, as a process of its own.
class Program : public QProcess {
public:
    /// A `launcher` is a command that runs the program, such as one that runs it as another user.
    explicit Program(const QStringList &arguments, const QMap<QString, QString> &variables = {},
                     const QStringList &launcher = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : variables.asKeyValueRange())
            environment.insert(name, value);
        setProcessEnvironment(environment);
        const QStringList command = launcher + QStringList{QStringLiteral(SOLVANE_PROGRAM)} + arguments;
        start(command.first(), command.mid(1));
    }

    ~Program() override
    {
        kill();
        waitForFinished();
    }

    /// Keeps the event loop running, so that a stand-in server can answer meanwhile.
    [[nodiscard]] bool ends()
    {
        return waitUntil([this] { return state() == NotRunning; });
    }

    /// Keeps the event loop running until the program has written `text` on either of its outputs.
    [[nodiscard]] bool says(const QByteArray &text)
    {
        return waitUntil([&] {
            _said += readAllStandardOutput() + readAllStandardError();
            return _said.contains(text);
        });
    }

private:
    QByteArray _said;
};
