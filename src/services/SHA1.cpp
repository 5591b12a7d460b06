/*
 * Computes SHA-1 digests of bytes, or of text cut to one byte per character, and writes them as
 * hexadecimal or Base64.
 */
#include "services/SHA1.h"

#include <QCryptographicHash>

namespace {

QByteArray lowBytes(const QString &text)
{
    QByteArray bytes;
    // U+0141 gives 0x41, the same byte as "A".
    for (const QChar unit : text)
        bytes += static_cast<char>(unit.cell());
    return bytes;
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

QString SHA1::hash(const QString &text)
{
    return hashBytes(lowBytes(text));
}

QString SHA1::hashBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(digest(bytes).toHex());
}

QString SHA1::hashToBase64(const QString &text)
{
    return QString::fromLatin1(digest(lowBytes(text)).toBase64());
}
