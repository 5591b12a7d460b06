/*
 * Hands out a byte array once, front to back, with `_read` as the position that only grows.
 */
#include "platform/UnrepeatableBody.h"

#include <cstring>

UnrepeatableBody::UnrepeatableBody(QByteArray bytes, QObject *parent) : QIODevice(parent), _bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 UnrepeatableBody::bytesAvailable() const
{
    return _bytes.size() - _read + QIODevice::bytesAvailable();
}

qint64 UnrepeatableBody::readData(char *data, qint64 maxSize)
{
    // With 5 bytes of which 3 are read, a request for 10 gets 2.
    const qint64 length = std::min(maxSize, _bytes.size() - _read);
    std::memcpy(data, _bytes.constData() + _read, static_cast<size_t>(length));
    _read += length;
    return length;
}
