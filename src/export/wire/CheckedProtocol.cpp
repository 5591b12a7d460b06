/*
 * Reads the binary protocol with each type code, size and version checked before it is used. The
 * read methods for messages, fields and containers go through readType() and readSize(), or check
 * the header themselves, and throw a TProtocolException on bad input. TVirtualProtocol finds these
 * methods by name in this class, so one that is renamed would leave the base's own reading in use.
 */
#include "export/wire/CheckedProtocol.h"

#include <algorithm>
#include <array>

using namespace apache::thrift::protocol;

namespace {

// T_STOP is left out because it ends a struct and is no type of a value; readType() admits it only
// on request.
constexpr std::array CARRIED_TYPES{T_BOOL,   T_BYTE,   T_DOUBLE, T_I16, T_I32, T_I64,
                                   T_STRING, T_STRUCT, T_MAP,    T_SET, T_LIST};
constexpr std::array MESSAGE_TYPES{T_CALL, T_REPLY, T_EXCEPTION, T_ONEWAY};
// The message type sits in the lowest byte of the header, below the version.
constexpr int32_t TYPE_BITS = 0xff;

template <class Enum, size_t count>
bool isOneOf(int32_t code, const std::array<Enum, count> &values)
{
    // Compared as integers, so that an unknown code is never cast to the enumeration.
    return std::any_of(values.begin(), values.end(),
                       [code](Enum value) { return static_cast<int32_t>(value) == code; });
}

[[noreturn]] void refuse(const char *what)
{
    throw TProtocolException(TProtocolException::INVALID_DATA, what);
}

} // namespace

CheckedProtocol::CheckedProtocol(const std::shared_ptr<apache::thrift::transport::TTransport> &transport,
                                 int32_t stringLimit, int32_t containerLimit)
    : TVirtualProtocol(transport)
{
    // The base applies this limit when it reads a text; the one for containers is applied in
    // readSize().
    setStringSizeLimit(stringLimit);
    setContainerSizeLimit(containerLimit);
    setStrict(/*strict_read=*/true, /*strict_write=*/true);
}

uint32_t CheckedProtocol::readType(TType &type, bool stopAllowed)
{
    int8_t code = 0;
    const uint32_t length = readByte(code);
    // The byte is signed: 0xff arrives as -1 and matches nothing.
    if (!isOneOf(code, CARRIED_TYPES) && !(stopAllowed && code == T_STOP))
        refuse("Unknown type code");
    type = static_cast<TType>(code);
    return length;
}

uint32_t CheckedProtocol::readSize(uint32_t &size)
{
    int32_t claimed = 0;
    const uint32_t length = readI32(claimed);
    // Tested before the cast, which would turn -1 into 4294967295.
    if (claimed < 0)
        throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
    // A limit of zero means that there is none.
    if (container_limit_ != 0 && claimed > container_limit_)
        throw TProtocolException(TProtocolException::SIZE_LIMIT);
    size = static_cast<uint32_t>(claimed);
    return length;
}

uint32_t CheckedProtocol::readMessageBegin(std::string &name, TMessageType &messageType, int32_t &seqid)
{
    int32_t header = 0;
    uint32_t length = readI32(header);
    // The version's top bit makes a valid header negative. For example, 0x80010002 carries
    // VERSION_1 and the type 2, which is T_REPLY.
    if (header >= 0 || (header & VERSION_MASK) != VERSION_1)
        throw TProtocolException(TProtocolException::BAD_VERSION, "Bad version identifier");
    if (!isOneOf(header & TYPE_BITS, MESSAGE_TYPES))
        refuse("Unknown message type");
    messageType = static_cast<TMessageType>(header & TYPE_BITS);
    length += readString(name);
    return length + readI32(seqid);
}

uint32_t CheckedProtocol::readFieldBegin(std::string & /*name*/, TType &fieldType, int16_t &fieldId)
{
    const uint32_t length = readType(fieldType, /*stopAllowed=*/true);
    // A stop is a lone byte without an id; to read one would swallow two bytes of whatever follows
    // the struct.
    if (fieldType == T_STOP) {
        fieldId = 0;
        return length;
    }
    return length + readI16(fieldId);
}

uint32_t CheckedProtocol::readMapBegin(TType &keyType, TType &valueType, uint32_t &size)
{
    const uint32_t length = readType(keyType, false) + readType(valueType, false) + readSize(size);
    TMap map(keyType, valueType, size);
    // Compares the claimed size with what the transport can still deliver, before the caller makes
    // room for the elements.
    checkReadBytesAvailable(map);
    return length;
}

uint32_t CheckedProtocol::readListBegin(TType &elementType, uint32_t &size)
{
    const uint32_t length = readType(elementType, false) + readSize(size);
    TList list(elementType, size);
    checkReadBytesAvailable(list);
    return length;
}

uint32_t CheckedProtocol::readSetBegin(TType &elementType, uint32_t &size)
{
    const uint32_t length = readType(elementType, false) + readSize(size);
    TSet set(elementType, size);
    checkReadBytesAvailable(set);
    return length;
}
