#pragma once

#include <thrift/TBase.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>

// Messages to and from bytes in Thrift's binary protocol: one structure, no envelope.
namespace messages {

inline std::string encode(const apache::thrift::TBase &message)
{
    const auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocol protocol(buffer);
    message.write(&protocol);
    return buffer->getBufferAsString();
}

// Reads the bytes in place into the message. Throws a std::exception when they are malformed.
inline void decodeInto(const std::string &bytes, apache::thrift::TBase &message)
{
    using apache::thrift::protocol::TProtocolException;
    if (bytes.size() > size_t(std::numeric_limits<int32_t>::max()))
        throw TProtocolException(TProtocolException::SIZE_LIMIT);
    const auto size = int32_t(bytes.size());

    // The buffer only observes the bytes, but takes no pointer to const.
    auto *data = reinterpret_cast<uint8_t *>(const_cast<char *>(bytes.data()));
    apache::thrift::protocol::TBinaryProtocol protocol(
        std::make_shared<apache::thrift::transport::TMemoryBuffer>(data, uint32_t(size)));

    // Lists and strings are sized to their announced length before any of them is read. Without a
    // limit, eight bytes can ask for gigabytes.
    protocol.setContainerSizeLimit(size);
    protocol.setStringSizeLimit(size);
    message.read(&protocol);
}

// The message that the bytes hold, or nothing when they are malformed. Never throws.
template <typename Message>
std::optional<Message> decode(const std::string &bytes)
{
    try {
        Message message;
        decodeInto(bytes, message);
        return message;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace messages
