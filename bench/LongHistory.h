#pragma once

#include "support/Device.h"

#include <QSqlDatabase>

/// The least statements that the app's work needs, through Qt SQL on the same file and its indexes, with nothing of
/// the app around them.
class Bare {
public:
    explicit Bare(const Device &device);
    ~Bare();

    /// Runs a prepared statement and reads every column of its rows.
    void run(const QString &sql, const QVariantList &parameters = {});
    void transaction(const std::function<void()> &steps);
    void readWeek(int week);
    /// The logs of a month that can be the ritual's, which its calendar shows.
    void readMonth(const DateVO &month, const GoalVO &ritual);
    void write(const GoalLogVO &log);

private:
    QSqlDatabase _database;
    std::map<QString, QSqlQuery> _prepared;
};

/// A device with 50 rituals that have a log for each week up to its today, and with the awesome logs.
///
/// A history that grows does so within the weeks that the app shows, which begin in 2010: by more rituals, or by
/// fewer weeks for a smaller one.
struct LongHistory : Device {
    static constexpr int RITUALS = 50;
    static constexpr int WEEKS = 780;

    explicit LongHistory(DeviceOptions options = {}, int weeks = WEEKS, int rituals = RITUALS);

    GoalLogList logs;
};
