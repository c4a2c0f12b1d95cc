#pragma once

#include <thrift/TBase.h>

#include <exception>
#include <optional>
#include <string>

// Messages to and from bytes in Thrift's binary protocol: one structure, no envelope.
namespace messages {

std::string encode(const apache::thrift::TBase &message);

// Reads the bytes in place into the message. Throws a std::exception when they are malformed.
void decodeInto(const std::string &bytes, apache::thrift::TBase &message);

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
