#include <messages/codec.h>

#include "boundedprotocol.h"

#include <cxxabi.h>

#include <limits>
#include <memory>
#include <typeinfo>

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;

namespace messages {

namespace {

// As the interface files name it: "pmx::RecentFileItem".
std::string qualifiedName(const std::type_info &type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string();
}

} // namespace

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
    detail::BoundedProtocol protocol(std::make_shared<TMemoryBuffer>(data, uint32_t(size)),
                                     detail::structSchema(qualifiedName(typeid(message))));

    // No text or count is longer than the whole reply, and no count is larger than its elements
    // at their shortest could fill.
    protocol.setContainerSizeLimit(size);
    protocol.setStringSizeLimit(size);
    message.read(&protocol);
}

} // namespace messages
