#include "platform/UnreadableCopy.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

void keepUnreadableCopy(const QString &path)
{
    QString kept = path + u".unreadable"_s;
    for (int number = 2; QFileInfo::exists(kept); ++number)
        kept = path + u".unreadable-%1"_s.arg(number);
    // A second name for the same file costs nothing, and the rename that replaces it leaves this one as it was.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0)
        QFile::copy(path, kept);
}
