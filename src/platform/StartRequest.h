#pragma once

#include <QStringList>

#include <optional>

/// What a later start on a data folder asks of the program that holds it.
///
/// It travels on the folder's channel as one line of UTF-8 JSON, ended by a line feed:
///
///     {"arguments":["--device","phone"],"activationToken":"xdg-token-or-startup-id"}
///
/// `arguments` is the later start's command line after the program's name. `activationToken` is the desktop's leave
/// for the window to come forward (`XDG_ACTIVATION_TOKEN` on Wayland, `DESKTOP_STARTUP_ID` on X11), and is left out
/// when the start had none. Fields that a reader does not know it skips. The program that holds the folder answers
/// with the line `taken` once it has the request, and drops unanswered a line that it cannot read.
struct StartRequest {
    /// The longest line that a program takes, far more than any command line needs.
    static constexpr qsizetype LONGEST = 65536;
    static constexpr QByteArrayView ANSWER = "taken\n";

    QStringList arguments;
    QString activationToken;

    /// The request of this start: its arguments after the program's name, and its token from the environment.
    [[nodiscard]] static StartRequest ofThisStart(const QStringList &arguments);

    /// The line, with its line feed.
    [[nodiscard]] QByteArray encoded() const;
    /// Nothing for a line that is not a request.
    [[nodiscard]] static std::optional<StartRequest> decoded(const QByteArray &line);
};
