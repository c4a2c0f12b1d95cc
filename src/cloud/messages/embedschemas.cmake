# Writes OUTPUT, a C++ source that holds the JSON descriptions of the interface files (SCHEMAS, a
# list of paths) as texts, so that the decoder knows each structure's fields.
set(text "// Generated from the interface files. Do not edit.\n\nnamespace messages::detail {\n\n")
string(APPEND text "extern const char *const schemaTexts[];\nconst char *const schemaTexts[] = {\n")
foreach(schema IN LISTS SCHEMAS)
    file(READ ${schema} json)
    string(APPEND text "    R\"schema(${json})schema\",\n")
endforeach()
string(APPEND text "    nullptr,\n};\n\n} // namespace messages::detail\n")
file(WRITE ${OUTPUT} "${text}")
