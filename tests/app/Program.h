#pragma once

#include "support/Waiting.h"

#include <QMap>
#include <QProcess>

/// The built program, as a process of its own.
class Program : public QProcess {
public:
    explicit Program(const QStringList &arguments, const QMap<QString, QString> &variables = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : variables.asKeyValueRange())
            environment.insert(name, value);
        setProcessEnvironment(environment);
        start(QStringLiteral(SOLVANE_PROGRAM), arguments);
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
};
