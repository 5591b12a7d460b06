#pragma once

#include <QString>

namespace standin {

/// A category as the server holds it.
struct Category {
    QString key;
    QString name;
    QString description;
    int myorder = 0;

    bool operator==(const Category &) const = default;
};

/// A ritual as the server holds it.
struct Ritual {
    QString key;
    QString name;
    QString shortname;
    QString description;
    QString reason;
    QString categorykey;
    QString categoryname;
    int numperweek = 0;
    int dowtarget = 0;
    int deactive = 0;
    int myorder = 0;

    bool operator==(const Ritual &) const = default;
};

/// The pearls of one ritual in one week.
struct WeekLog {
    QString key;
    QString goalkey;
    QString goalname;
    int week = 0;
    int value = 0;

    bool operator==(const WeekLog &) const = default;
};

/// The awesome days of one week.
struct AwesomeLog {
    QString key;
    int week = 0;
    int value = 0;

    bool operator==(const AwesomeLog &) const = default;
};

/// What an account holds besides its records.
struct Settings {
    QString uniqueid;
    int calendartype = 0;
    int synctype = 0;
    int timezone = 0;
    QString email;
    bool enabled = false;
    bool verified = false;
};

/// The order in which a download lists its records, which the protocol leaves open.
enum class ListOrder {
    OfChange,    ///< The earliest change first.
    NewestFirst, ///< The latest change first.
};

/// A mail that a real server would have sent.
struct Mail {
    QString to;
    QString subject;
    QString text;
    QString link = {}; ///< The address that the text asks to open, if any.
};

} // namespace standin
