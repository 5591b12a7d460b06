#include "services/URLEncoding.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace {

constexpr int ESCAPE_LENGTH = 3;

/// Reads hexadecimal digits from the left, up to the first character that is none.
QChar characterOf(QStringView digits)
{
    char16_t code = 0;
    for (const QChar digit : digits) {
        const qsizetype value = QStringView(u"0123456789abcdef").indexOf(digit.toLower());
        if (value < 0)
            break;
        code = static_cast<char16_t>(code * qsizetype(16) + value);
    }
    return code;
}

} // namespace

QString URLEncoding::utf8Encode(const QString &text)
{
    QString bytes;
    const auto append = [&bytes](int byte) { bytes += QChar(byte); };
    QString lines = text;
    for (const QChar unit : lines.replace("\r\n"_L1, "\n"_L1).replace(u'\r', u'\n')) {
        const int code = unit.unicode();
        if (code < 0x80) {
            append(code);
            continue;
        }
        if (code < 0x800) {
            append(0xC0 | (code >> 6));
        } else {
            append(0xE0 | (code >> 12));
            append(0x80 | ((code >> 6) & 0x3F));
        }
        append(0x80 | (code & 0x3F));
    }
    return bytes;
}

QString URLEncoding::urlEncode(const QString &bytes)
{
    return bytes.isEmpty() ? QString() : QString::fromLatin1(bytes.toLatin1().toPercentEncoding());
}

QString URLEncoding::encode(const QString &text)
{
    return urlEncode(utf8Encode(text));
}

QString URLEncoding::decode(const QString &text)
{
    QString decoded;
    for (const QChar next : text) {
        decoded += next == u'+' ? u' ' : next;
        while (decoded.size() >= ESCAPE_LENGTH) {
            const QStringView tail = QStringView(decoded).last(ESCAPE_LENGTH);
            if (tail.lastIndexOf(u'%') != 0)
                break;
            const QChar character = characterOf(tail.sliced(1));
            decoded.chop(ESCAPE_LENGTH);
            decoded += character;
        }
    }
    return decoded;
}
