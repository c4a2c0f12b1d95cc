#include <messages/codec.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <limits>
#include <memory>

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;

namespace messages {

std::string encode(const apache::thrift::TBase &message)
{
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    message.write(&protocol);
    return buffer->getBufferAsString();
}

void decodeInto(const std::string &bytes, apache::thrift::TBase &message)
{
    if (bytes.size() > size_t(std::numeric_limits<int32_t>::max()))
        throw TProtocolException(TProtocolException::SIZE_LIMIT);
    const auto size = int32_t(bytes.size());

    // The buffer only observes the bytes, but takes no pointer to const.
    auto *data = reinterpret_cast<uint8_t *>(const_cast<char *>(bytes.data()));
    TBinaryProtocol protocol(std::make_shared<TMemoryBuffer>(data, uint32_t(size)));

    // Lists and strings are sized to their announced length before any of them is read. Without a
    // limit, eight bytes can ask for gigabytes.
    protocol.setContainerSizeLimit(size);
    protocol.setStringSizeLimit(size);
    message.read(&protocol);
}

} // namespace messages
