/*
 * Gathers the lines of a publishing run for a pop-up. The first line after a close opens it again,
 * with its detail as the title, and the button reads Cancel until the run ends well.
 */
#include "views/publishing/PublishLog.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int SPARE_LINES = 3;
constexpr int LINE_HEIGHT = 25;
constexpr int GREATEST_HEIGHT = 200;
} // namespace

void PublishLog::add(const QString &message, const QString &detail)
{
    if (!std::exchange(_open, true)) {
        _title = detail;
        _nLines = SPARE_LINES;
    }
    _ended = false;
    _headline = message;
    _text += message + u'\n';
    ++_nLines;
    if (!detail.isEmpty()) {
        _text += u"(%1)\n"_s.arg(detail);
        ++_nLines;
    }
    emit changed();
}

void PublishLog::publishEndsHere()
{
    _ended = true;
    emit changed();
}

void PublishLog::close()
{
    if (std::exchange(_open, false))
        emit changed();
}

int PublishLog::height() const
{
    // A first message with a detail makes 3 + 1 + 1 = 5 lines and a height of 125; from 8 lines on
    // it stays at 200.
    return std::min(GREATEST_HEIGHT, LINE_HEIGHT * _nLines);
}

QString PublishLog::closeLabel() const
{
    return _ended ? u"OK"_s : u"Cancel"_s;
}
