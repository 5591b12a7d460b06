#pragma once

#include "enum/Constants.h"

#include <QRegularExpression>
#include <QString>

/// The words of the account index, and the names that it gives to database files.
namespace AccountIndexText {

inline constexpr QLatin1StringView OPEN{"open"};
inline constexpr QLatin1StringView FILES{"files"};
inline constexpr QLatin1StringView OWNER{"owner"};
inline constexpr QLatin1StringView VALUES{"values"};

/// The name of a further account's file: "tovira_1.0-2.db", "tovira_1.0-3.db", ...
inline QString numberedFile(int number)
{
    return QString(Constants::DATABASE_FILE).chopped(3) + u'-' + QString::number(number) + QStringLiteral(".db");
}

/// Whether the index could have named the file: the device's first, or one that it numbered.
inline bool isDatabaseFile(const QString &name)
{
    static const QRegularExpression numbered(QStringLiteral("^") +
                                             QRegularExpression::escape(QString(Constants::DATABASE_FILE).chopped(3)) +
                                             QStringLiteral("-[1-9][0-9]*\\.db$"));
    return name == Constants::DATABASE_FILE || numbered.match(name).hasMatch();
}

} // namespace AccountIndexText
