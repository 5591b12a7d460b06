#pragma once

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TVirtualProtocol.h>

/// The strict binary protocol, which refuses a type code that names no type before it holds it as one.
/// Thrift's own reading casts any byte to its enumerations, and an answer may carry any byte.
class CheckedProtocol
    : public apache::thrift::protocol::TVirtualProtocol<CheckedProtocol, apache::thrift::protocol::TBinaryProtocol> {
public:
    using TType = apache::thrift::protocol::TType;
    using TMessageType = apache::thrift::protocol::TMessageType;

    /// `stringLimit` and `containerLimit` bound the lengths that a text and a container may claim.
    CheckedProtocol(const std::shared_ptr<apache::thrift::transport::TTransport> &transport, int32_t stringLimit,
                    int32_t containerLimit);

    uint32_t readMessageBegin(std::string &name, TMessageType &messageType, int32_t &seqid);
    uint32_t readFieldBegin(std::string &name, TType &fieldType, int16_t &fieldId);
    uint32_t readMapBegin(TType &keyType, TType &valueType, uint32_t &size);
    uint32_t readListBegin(TType &elementType, uint32_t &size);
    uint32_t readSetBegin(TType &elementType, uint32_t &size);

private:
    /// Reads a type code, and refuses one that the binary protocol cannot carry.
    uint32_t readType(TType &type, bool stopAllowed);
    uint32_t readSize(uint32_t &size);
};
