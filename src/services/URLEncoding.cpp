/*
 * Percent-encodes text for keys and decodes it again. `encode` chains two steps: `utf8Encode`
 * yields a string with one character per byte, and `urlEncode` narrows that to Latin-1 and escapes
 * it. `decode` works on a real byte array and turns it into text only at the end, since one
 * character may be spread over several escapes.
 */
#include "services/URLEncoding.h"

#include <QByteArray>

#include <cctype>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr int HEX_BASE = 16;

/// The value of one hexadecimal digit; -1 for any other character.
int hexValue(char digit)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    const size_t value = DIGITS.find(static_cast<char>(std::tolower(static_cast<unsigned char>(digit))));
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

} // namespace

QString URLEncoding::utf8Encode(const QString &text)
{
    QString bytes;
    const auto append = [&bytes](int byte) { bytes += QChar(byte); };
    QString lines = text;
    // CR LF is replaced before a lone CR, or each pair would become two line ends.
    for (const QChar unit : lines.replace("\r\n"_L1, "\n"_L1).replace(u'\r', u'\n')) {
        const int code = unit.unicode();
        if (code < 0x80) {
            append(code);
            continue;
        }
        // "é" (0xE9) gives 0xC3 and 0xA9. Surrogates take the three-byte branch, each by itself.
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
    const QByteArray encoded = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype at = 0; at < encoded.size(); ++at) {
        const char next = encoded[at];
        // An escape cut off by the end of the text, such as "%2", is not read past the end and
        // stays as it is.
        const int high = at + 2 < encoded.size() ? hexValue(encoded[at + 1]) : -1;
        const int low = high < 0 ? -1 : hexValue(encoded[at + 2]);
        if (next == '%' && low >= 0) {
            bytes += static_cast<char>(high * HEX_BASE + low);
            // Decoded bytes are not looked at again: "%2541" gives "%41", and "%2B" gives "+"
            // rather than a space.
            at += 2;
        } else {
            bytes += next == '+' ? ' ' : next;
        }
    }
    return QString::fromUtf8(bytes);
}
