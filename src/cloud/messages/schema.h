#pragma once

#include <thrift/protocol/TProtocol.h>

#include <memory>
#include <string>
#include <unordered_map>

// The structures of the interface files as data: what each field holds, and how few bytes a value
// can take. Built once, from the descriptions that the build embeds, and read-only then, so any
// thread may ask.
namespace messages::detail {

using apache::thrift::protocol::TType;

// A value's declared type.
struct TypeSchema
{
    TType wireType = apache::thrift::protocol::T_STOP;
    std::string structName; // of a structure, with its namespace: "pmx::RecentFileItem"
    std::shared_ptr<const TypeSchema> element; // of a list or a set
    std::shared_ptr<const TypeSchema> key;     // of a map
    std::shared_ptr<const TypeSchema> value;   // of a map
};

struct StructSchema
{
    std::unordered_map<int16_t, TypeSchema> fields; // by id
    uint32_t smallestSize = 1; // its required fields at their shortest, and the stop byte
};

// Null for a structure that the interface files do not declare.
const StructSchema *structSchema(const std::string &qualifiedName);

// The fewest bytes in which a value of the type is encoded. That of an undeclared structure is
// its stop byte alone.
uint32_t smallestSize(const TypeSchema &type);
uint32_t smallestSize(TType wireType);

} // namespace messages::detail
