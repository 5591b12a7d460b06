#pragma once

#include <chrono>
#include <functional>

/// Runs the event loop until a condition holds. False when it still does not after `limit` of real time.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));
/// Runs what has been put off to a later turn of the event loop.
void runDeferredCalls();
/// Runs the event loop for a stretch of real time, as between the moves of a drag.
void runFor(std::chrono::milliseconds time);

void setTimeZone(const char *name);
