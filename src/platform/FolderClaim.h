#pragma once

#include "platform/FolderLock.h"
#include "platform/StartRequests.h"

/// Makes this program the one that runs on its data folder, or hands what it was started for to the one that does.
/// Two programs on one folder would each overwrite what the other stored.
class FolderClaim {
public:
    enum class Outcome {
        Holds,      ///< This program runs, and holds the folder while the claim lives.
        HandedOver, ///< The program that holds the folder has taken the request.
        Unanswered, ///< Another program holds the folder, and did not take the request.
        Unusable,   ///< The folder cannot be made, or the lock not taken.
    };

    /// Waits a few seconds at most for the program that holds the folder to take the request, or to end.
    FolderClaim(const QString &folder, const StartRequest &request);

    [[nodiscard]] Outcome outcome() const { return _outcome; }
    /// The requests of later starts, while this program holds the folder.
    [[nodiscard]] const StartRequests *requests() const { return _requests.get(); }

private:
    FolderLock _lock;
    Outcome _outcome = Outcome::Unusable;
    std::unique_ptr<StartRequests> _requests;
};
