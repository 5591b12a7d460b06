#include "platform/WebRequestGuard.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using Install = bool (*)(QObject *, const WebRequestGuard::Rule *);

/// Beside the installed program first, then where the build put it.
QStringList places()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/../" SOLVANE_WEB_GUARD_INSTALLED),
            QStringLiteral(SOLVANE_WEB_GUARD_BUILT)};
}

} // namespace

bool WebRequestGuard::install(QObject *profile, const Rule &rule)
{
    for (const QString &place : places()) {
        QLibrary module(place);
        // The module stays loaded: its guard lives as long as the profile.
        if (const auto install = reinterpret_cast<Install>(module.resolve("solvaneGuardWebProfile")))
            return install(profile, &rule);
    }
    return false;
}
