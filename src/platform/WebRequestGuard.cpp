/*
 * Resolves the guard function through `Modules` and passes it the profile and the rule; without
 * that function the install counts as failed.
 */
#include "platform/WebRequestGuard.h"

#include "platform/Modules.h"

using Install = bool (*)(QObject *, const WebRequestGuard::Rule *);

bool WebRequestGuard::install(QObject *profile, const Rule &rule)
{
    const auto install =
        reinterpret_cast<Install>(Modules::resolve(QStringLiteral(SOLVANE_WEB_GUARD_INSTALLED),
                                                   QStringLiteral(SOLVANE_WEB_GUARD_BUILT), "solvaneGuardWebProfile"));
    return install && install(profile, &rule);
}
