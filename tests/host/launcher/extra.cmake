set(qt_plugins ${CMAKE_CURRENT_BINARY_DIR}/qt-plugins)
add_library(typist MODULE ${CMAKE_CURRENT_LIST_DIR}/fixtures/typist.cpp)
set_target_properties(typist PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${qt_plugins}/generic)
target_precompile_headers(typist REUSE_FROM qt_pch)
target_link_libraries(typist PRIVATE Qt5::Widgets)

add_dependencies(test_host_launcher veskhost typist)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/launcher_test.cpp PROPERTIES
    COMPILE_DEFINITIONS TEST_QT_PLUGINS="${qt_plugins}")

# A plug-in that calls a host function with the arguments of an older interface; it links as a
# plug-in does, leaving the host's symbols to the host.
add_library(olderskin MODULE ${CMAKE_CURRENT_LIST_DIR}/fixtures/olderskin.cpp)
target_link_libraries(olderskin PRIVATE brulite Qt5::Core)
target_link_options(olderskin PRIVATE -Wl,-z,undefs)
set_target_properties(olderskin PROPERTIES AUTOMOC OFF)
add_dependencies(test_host_launcher veskpicker olderskin)
# The list is of what the optimised build imports: the sanitizers' checks and a build without
# inlining import more of the host, such as the type information of its classes.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT VESK_SANITIZERS)
    set(shipped_build 1)
else()
    set(shipped_build 0)
endif()
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/launcher_test.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS HOST_IMPORTS_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/host-imports"
    TEST_BUILD_DIR="${PROJECT_BINARY_DIR}" OLDER_SKIN_PLUGIN="$<TARGET_FILE:olderskin>"
    SHIPPED_BUILD=${shipped_build})
