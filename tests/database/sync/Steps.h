#pragma once

#include "database/sync/TwoDevices.h"

// What a user does on device A or B, as steps of a table.

/// One thing that device A or B does.
struct Step {
    char device;
    std::function<void(TwoDevices &, Device &)> act;
};

inline QDate march(int day)
{
    return {2010, 3, day};
}

/// Goes up at once.
inline Step tap(char device, int day, Pearl pearl)
{
    return {device, [=](TwoDevices &, Device &on) {
                on.mark(TwoDevices::RUN, march(day), pearl);
                on.settle();
            }};
}

/// Waits for the next run.
inline Step tapOffline(char device, int day, Pearl pearl)
{
    return {device, [=](TwoDevices &, Device &on) {
                TwoDevices::offline(on, [&] { on.mark(TwoDevices::RUN, march(day), pearl); });
            }};
}

inline Step syncs(char device)
{
    return {device, [](TwoDevices &, Device &on) { on.sync(); }};
}

/// The app ends and starts again, which signs in and syncs.
inline Step restarts(char device)
{
    return {device, [](TwoDevices &, Device &on) { on.restart(); }};
}

inline Step switchesTo(char device, FirstDay firstDay)
{
    return {device, [=](TwoDevices &, Device &on) {
                on.setFirstDay(firstDay);
                on.settle();
            }};
}

/// The next run's first download finds the session gone, and the sign-in that follows fails with status 500.
inline Step losesItsSession(char device)
{
    return {device, [](TwoDevices &test, Device &) {
                test.when(u"GET goals"_s, [&test] {
                    test.server.setAnswers([&test](const Request &request) -> std::optional<standin::Response> {
                        if (!request.is(u"POST", u"signin"))
                            return std::nullopt;
                        test.server.setAnswers({});
                        return standin::plainText(standin::Status::InternalError, u"Down for a moment."_s);
                    });
                    return Fault::SessionExpired;
                });
            }};
}
