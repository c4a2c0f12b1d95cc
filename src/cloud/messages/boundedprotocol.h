#pragma once

#include "schema.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TVirtualProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <vector>

namespace messages::detail {

// The binary protocol, reading from memory, that refuses a list, set or map whose count could not
// fit in the bytes left: the decoder sizes a list to its count before it reads an element, so one
// damaged count could otherwise ask for gigabytes. It follows the structures as the interface
// files declare them, to know how few bytes each element can take; a value that nothing declares
// is held to the least that its wire type needs.
class BoundedProtocol final
    : public apache::thrift::protocol::TVirtualProtocol<BoundedProtocol,
                                                        apache::thrift::protocol::TBinaryProtocol>
{
public:
    // The message may be null, for one that the interface files do not declare.
    BoundedProtocol(std::shared_ptr<apache::thrift::transport::TMemoryBuffer> buffer,
                    const StructSchema *message);

    uint32_t readStructBegin(std::string &name);
    uint32_t readStructEnd();
    uint32_t readFieldBegin(std::string &name, TType &fieldType, int16_t &fieldId);
    uint32_t readListBegin(TType &elementType, uint32_t &size);
    uint32_t readListEnd();
    uint32_t readSetBegin(TType &elementType, uint32_t &size);
    uint32_t readSetEnd();
    uint32_t readMapBegin(TType &keyType, TType &valueType, uint32_t &size);
    uint32_t readMapEnd();

private:
    // A structure, or a container, being read.
    struct Frame
    {
        const StructSchema *structure = nullptr;
        const TypeSchema *field = nullptr;   // of the structure: the field being read, as declared
        const TypeSchema *element = nullptr; // of a container, as declared
    };

    const TypeSchema *declaredValue() const;
    // Each returns the bytes that the protocol read, which it passes on.
    uint32_t openContainer(TType wireType, TType elementType, uint32_t size, uint32_t bytesRead);
    uint32_t closeFrame(uint32_t bytesRead);
    void checkCount(uint32_t count, uint32_t smallestElement) const;

    apache::thrift::transport::TMemoryBuffer *const m_buffer;
    const StructSchema *const m_message;
    std::vector<Frame> m_frames;
};

} // namespace messages::detail
