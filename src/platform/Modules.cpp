#include "platform/Modules.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer Modules::resolve(const QString &installed, const QString &built, const char *function)
{
    for (const QString &place : {QCoreApplication::applicationDirPath() + QStringLiteral("/../") + installed, built}) {
        // A module stays loaded once it has been: what it made lives on with the program.
        if (const QFunctionPointer found = QLibrary(place).resolve(function))
            return found;
    }
    return nullptr;
}
