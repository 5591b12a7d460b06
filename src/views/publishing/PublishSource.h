#pragma once

#include "records/GoalVO.h"
#include "records/Month.h"

#include <QDate>

#include <optional>

/// What publishing needs of the screen that shows the rituals' months, one after the other.
class PublishSource {
public:
    static constexpr QLatin1StringView SNAPSHOT_FILE{"tempimage.png"};

    virtual ~PublishSource() = default;

    /// Shows the date's month, and from now on tells the publish panel whenever a month that it asked for is there.
    virtual void setupMonth(QDate date) = 0;
    /// Whether the month that was asked for last is on show.
    [[nodiscard]] virtual bool checkIfReady() const = 0;
    /// Writes `SNAPSHOT_FILE` into the temporary folder and gives the ritual that it shows; none while not ready.
    virtual std::optional<GoalVO> getRitualSnapshot() = 0;
    [[nodiscard]] virtual std::optional<MonthStats> getMonthStats() const = 0;
    /// Goes on to the next ritual on a later turn of the event loop.
    virtual void gotoNextRitual() = 0;
    virtual void finishedPublishing() = 0;
    /// Leaves for the sign-in screen.
    virtual void evernoteAuth() = 0;
};
