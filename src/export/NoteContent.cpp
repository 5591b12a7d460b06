/*
 * Builds a note's title, tags and ENML body from one entry and an optional picture. Title and tags
 * pass through the same clean-up, and the month text is made once for both.
 */
#include "export/NoteContent.h"

#include "export/MetDaysBar.h"

#include <QCryptographicHash>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

constexpr int LONGEST_TITLE = 255;
constexpr int LONGEST_TAG = 100;

/// The service refuses a title or a tag that is too long, breaks a line, or has white space at an end.
QString acceptable(QString text, int longest)
{
    // Each control character or line break becomes one space, so words on either side stay apart.
    for (QChar &character : text) {
        const QChar::Category kind = character.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
            character = u' ';
    }
    // Trimmed before the cut so that outer spaces don't use up the limit, and again on return
    // because the cut may end on a space.
    text = text.trimmed().left(longest);
    // The cut counts UTF-16 units and may split a surrogate pair; the half left over is dropped.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text.trimmed();
}

QString tag(QString text)
{
    return acceptable(text.replace(u',', u' '), LONGEST_TAG);
}

QString bodyOf(const std::optional<NotePicture> &picture, const std::optional<MonthStats> &stats)
{
    QString body = u"<?xml version='1.0' encoding='UTF-8' ?>"
                   "<!DOCTYPE en-note SYSTEM 'http://xml.evernote.com/pub/enml2.dtd'><en-note><div>"_s;
    // The body only refers to the picture by the MD5 of its data, in hex, so the same picture has
    // to travel in the note's `picture` field.
    if (picture) {
        body += u"<div><en-media type='%1' hash='%2' width='300px' /></div><br/>"_s.arg(
            NotePicture::MIME, QString::fromLatin1(picture->md5().toHex()));
    }
    if (stats)
        body += metDaysBar(*stats);
    return body + u"</div></en-note>"_s;
}

} // namespace

NoteContent NoteContent::of(const PublishEntry &entry, const std::optional<NotePicture> &picture)
{
    const QString month = monthText(entry.month);
    // Both values go into one `arg` call, so a "%2" inside a ritual's name stays as typed. A title
    // that is too long loses its end, the month first.
    return {
        .title = acceptable(u"%1 (%2)"_s.arg(entry.ritualName, month), LONGEST_TITLE),
        .tags = {tag(u"SV Ritual: "_s + entry.ritualName), tag(u"SV Category: "_s + entry.categoryName),
                 tag(u"SV Month: "_s + month)},
        .body = bodyOf(picture, entry.stats),
        .picture = picture,
    };
}

QString NoteContent::monthText(QDate date)
{
    // The month's name follows the default locale, so the same month can give another title and
    // tag under another language.
    return QLocale().standaloneMonthName(date.month()) + u' ' + QString::number(date.year());
}
