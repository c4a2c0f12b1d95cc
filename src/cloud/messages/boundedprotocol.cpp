#include "boundedprotocol.h"

using apache::thrift::protocol::T_LIST;
using apache::thrift::protocol::T_MAP;
using apache::thrift::protocol::T_SET;
using apache::thrift::protocol::T_STRUCT;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;

namespace messages::detail {

BoundedProtocol::BoundedProtocol(std::shared_ptr<TMemoryBuffer> buffer, const StructSchema *message)
    : TVirtualProtocol(buffer)
    , m_buffer(buffer.get())
    , m_message(message)
{}

// Null where nothing declares it: in a skipped value, or in a map.
const TypeSchema *BoundedProtocol::declaredValue() const
{
    if (m_frames.empty())
        return nullptr;
    const Frame &frame = m_frames.back();
    return frame.structure ? frame.field : frame.element;
}

uint32_t BoundedProtocol::readStructBegin(std::string &name)
{
    const TypeSchema *declared = declaredValue();
    const StructSchema *structure = m_frames.empty() ? m_message
                                    : declared && declared->wireType == T_STRUCT
                                        ? structSchema(declared->structName)
                                        : nullptr;
    m_frames.push_back({structure});
    return TBinaryProtocol::readStructBegin(name);
}

uint32_t BoundedProtocol::readStructEnd()
{
    return closeFrame(TBinaryProtocol::readStructEnd());
}

uint32_t BoundedProtocol::readFieldBegin(std::string &name, TType &fieldType, int16_t &fieldId)
{
    const uint32_t size = TBinaryProtocol::readFieldBegin(name, fieldType, fieldId);
    Frame &frame = m_frames.back();
    frame.field = nullptr;
    if (frame.structure) {
        // A field of another wire type than its declared one is skipped, not read as declared.
        const auto field = frame.structure->fields.find(fieldId);
        if (field != frame.structure->fields.end() && field->second.wireType == fieldType)
            frame.field = &field->second;
    }
    return size;
}

uint32_t BoundedProtocol::readListBegin(TType &elementType, uint32_t &size)
{
    const uint32_t read = TBinaryProtocol::readListBegin(elementType, size);
    return openContainer(T_LIST, elementType, size, read);
}

uint32_t BoundedProtocol::readListEnd()
{
    return closeFrame(TBinaryProtocol::readListEnd());
}

uint32_t BoundedProtocol::readSetBegin(TType &elementType, uint32_t &size)
{
    const uint32_t read = TBinaryProtocol::readSetBegin(elementType, size);
    return openContainer(T_SET, elementType, size, read);
}

uint32_t BoundedProtocol::readSetEnd()
{
    return closeFrame(TBinaryProtocol::readSetEnd());
}

uint32_t BoundedProtocol::readMapBegin(TType &keyType, TType &valueType, uint32_t &size)
{
    const uint32_t read = TBinaryProtocol::readMapBegin(keyType, valueType, size);
    const TypeSchema *declared = declaredValue();
    const bool known = declared && declared->wireType == T_MAP;
    checkCount(size, (known ? smallestSize(*declared->key) : smallestSize(keyType))
                         + (known ? smallestSize(*declared->value) : smallestSize(valueType)));
    m_frames.push_back({});
    return read;
}

uint32_t BoundedProtocol::readMapEnd()
{
    return closeFrame(TBinaryProtocol::readMapEnd());
}

// The elements are read as declared, whatever the header says.
uint32_t BoundedProtocol::openContainer(TType wireType, TType elementType, uint32_t size,
                                        uint32_t bytesRead)
{
    const TypeSchema *declared = declaredValue();
    const TypeSchema *element =
        declared && declared->wireType == wireType ? declared->element.get() : nullptr;
    checkCount(size, element ? smallestSize(*element) : smallestSize(elementType));
    m_frames.push_back({nullptr, nullptr, element});
    return bytesRead;
}

// The end of a structure or a container, whose frame goes.
uint32_t BoundedProtocol::closeFrame(uint32_t bytesRead)
{
    m_frames.pop_back();
    return bytesRead;
}

void BoundedProtocol::checkCount(uint32_t count, uint32_t smallestElement) const
{
    if (uint64_t(count) * smallestElement > m_buffer->available_read())
        throw TProtocolException(TProtocolException::SIZE_LIMIT);
}

} // namespace messages::detail
