/*
 * Turns the embedded JSON descriptions into a registry of structures and answers lookups from it.
 * The first lookup runs readSchemas(), which has addFile() collect the structures and their
 * required fields, then has measure() work out the fewest bytes each structure can take. Sizes
 * wait until every text is read, because a field may name a structure that a later one declares.
 * Afterwards the registry is const and lives until the program ends, so a pointer from
 * structSchema() stays valid.
 */
#include "schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace messages::detail {

extern const char *const schemaTexts[]; // generated, null-terminated

namespace {

using namespace apache::thrift::protocol;

// A field's header: its wire type and its id.
constexpr uint32_t FieldHeaderSize = 3;

using Registry = std::unordered_map<std::string, StructSchema>;

// An unknown type name gives T_STOP, which wireSize() counts as one byte.
TType wireTypeOf(const QString &typeId)
{
    static const std::unordered_map<std::string, TType> types{
        {"bool", T_BOOL},     {"byte", T_BYTE},     {"i8", T_BYTE},       {"i16", T_I16},
        {"i32", T_I32},       {"i64", T_I64},       {"double", T_DOUBLE}, {"string", T_STRING},
        {"binary", T_STRING}, {"struct", T_STRUCT}, {"union", T_STRUCT},  {"exception", T_STRUCT},
        {"list", T_LIST},     {"set", T_SET},       {"map", T_MAP}};
    const auto found = types.find(typeId.toStdString());
    return found == types.end() ? T_STOP : found->second;
}

// "tev.lumo" and "CloudItem" make "tev::lumo::CloudItem".
std::string qualified(const QString &nameSpace, const QString &name)
{
    QString result = nameSpace;
    result.replace('.', "::");
    return (result.isEmpty() ? name : result + "::" + name).toStdString();
}

// Containers are followed recursively, so a list of maps gives a TypeSchema for each level. A
// structure is kept by name alone, which lets it refer to itself or to one not read yet.
std::shared_ptr<const TypeSchema> typeOf(const QString &typeId, const QJsonObject &detail,
                                         const QString &nameSpace)
{
    auto type = std::make_shared<TypeSchema>();
    type->wireType = wireTypeOf(typeId);
    if (type->wireType == T_STRUCT) {
        type->structName = qualified(nameSpace, detail["class"].toString());
    } else if (type->wireType == T_LIST || type->wireType == T_SET) {
        type->element =
            typeOf(detail["elemTypeId"].toString(), detail["elemType"].toObject(), nameSpace);
    } else if (type->wireType == T_MAP) {
        type->key = typeOf(detail["keyTypeId"].toString(), detail["keyType"].toObject(), nameSpace);
        type->value =
            typeOf(detail["valueTypeId"].toString(), detail["valueType"].toObject(), nameSpace);
    }
    return type;
}

// The required fields, by id, for the sizes.
using RequiredFields = std::unordered_map<std::string, std::vector<int16_t>>;

void addFile(const QJsonObject &file, Registry &registry, RequiredFields &required)
{
    const QString nameSpace = file["namespaces"].toObject()["cpp"].toString();
    for (const QJsonValue &declared : file["structs"].toArray()) {
        const QJsonObject structure = declared.toObject();
        const std::string name = qualified(nameSpace, structure["name"].toString());
        // Creates the entry even when the structure has no fields, so structSchema() can tell an
        // empty structure from an undeclared one.
        StructSchema &schema = registry[name];
        for (const QJsonValue &entry : structure["fields"].toArray()) {
            const QJsonObject field = entry.toObject();
            const auto id = int16_t(field["key"].toInt());
            schema.fields[id] =
                *typeOf(field["typeId"].toString(), field["type"].toObject(), nameSpace);
            // Only these add to the smallest size. Another field may be absent from the bytes, and
            // counting it would put the size above what a valid message can take.
            if (field["required"].toString() == "required")
                required[name].push_back(id);
        }
    }
}

// The fewest bytes of a value without its field header: strings and containers count as empty,
// with only their length or counts.
uint32_t wireSize(TType wireType)
{
    switch (wireType) {
    case T_BOOL:
    case T_BYTE:
        return 1;
    case T_I16:
        return 2;
    case T_I32:
    case T_STRING: // its length
        return 4;
    case T_I64:
    case T_DOUBLE:
        return 8;
    case T_LIST:
    case T_SET: // the element type and the count
        return 5;
    case T_MAP: // the two types and the count
        return 6;
    default: // a structure's stop byte
        return 1;
    }
}

// A structure that holds itself, which Thrift allows through a reference, counts once.
void measure(Registry &registry, const RequiredFields &required)
{
    std::unordered_map<std::string, bool> measured; // false while it is being measured
    // Example: a structure that requires an i32 and a string takes 1 + (3 + 4) + (3 + 4) = 15
    // bytes, the 1 being its stop byte.
    std::function<uint32_t(const TypeSchema &)> sizeOf = [&](const TypeSchema &type) {
        const auto structure = registry.find(type.structName);
        if (type.wireType != T_STRUCT || structure == registry.end())
            return wireSize(type.wireType);
        // A finished structure is not measured twice. One still in progress has been reached
        // through itself and counts as its stop byte, which ends the recursion and keeps the
        // result a lower bound.
        if (const auto state = measured.find(type.structName); state != measured.end())
            return state->second ? structure->second.smallestSize : wireSize(T_STRUCT);

        measured[type.structName] = false;
        uint32_t size = wireSize(T_STRUCT);
        const auto ids = required.find(type.structName);
        // addFile() stores a field before it lists its id as required, so at() finds it.
        for (const int16_t id : ids == required.end() ? std::vector<int16_t>() : ids->second)
            size += FieldHeaderSize + sizeOf(structure->second.fields.at(id));
        structure->second.smallestSize = size;
        measured[type.structName] = true;
        return size;
    };
    for (auto &[name, schema] : registry) {
        TypeSchema type;
        type.wireType = T_STRUCT;
        type.structName = name;
        sizeOf(type);
    }
}

Registry readSchemas()
{
    Registry registry;
    RequiredFields required;
    for (const char *const *text = schemaTexts; *text; ++text)
        addFile(QJsonDocument::fromJson(*text).object(), registry, required);
    measure(registry, required);
    return registry;
}

const Registry &registry()
{
    // Initialised on first use, which C++ lets one thread do while others wait.
    static const Registry schemas = readSchemas();
    return schemas;
}

} // namespace

const StructSchema *structSchema(const std::string &qualifiedName)
{
    const auto found = registry().find(qualifiedName);
    return found == registry().end() ? nullptr : &found->second;
}

uint32_t smallestSize(const TypeSchema &type)
{
    const StructSchema *structure =
        type.wireType == T_STRUCT ? structSchema(type.structName) : nullptr;
    return structure ? structure->smallestSize : wireSize(type.wireType);
}

uint32_t smallestSize(TType wireType)
{
    return wireSize(wireType);
}

} // namespace messages::detail
