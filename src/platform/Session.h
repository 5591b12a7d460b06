#pragma once

/// The desktop session that the program runs in.
namespace Session {
/// Whether a window can be opened at all. Qt would abort where it cannot.
[[nodiscard]] bool hasDisplay();
/// Whether somebody can see the window.
[[nodiscard]] bool isWatched();
/// Makes a request to terminate end the event loop, so that the app can save before it goes.
void quitOnTermination();
} // namespace Session
