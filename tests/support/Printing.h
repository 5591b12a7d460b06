/*
 * Lets GoogleTest print texts in quotes and week values as their bits, and lets a QString be
 * streamed into a failure message.
 */
#pragma once

#include "records/WeekValue.h"

#include <QDebug>
#include <QString>

#include <ostream>

// How GoogleTest shows values in a failure.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const WeekValue &value, std::ostream *out)
{
    *out << value.bits();
}

inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}
