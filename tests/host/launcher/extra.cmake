set(qt_plugins ${CMAKE_CURRENT_BINARY_DIR}/qt-plugins)
add_library(typist MODULE ${CMAKE_CURRENT_LIST_DIR}/fixtures/typist.cpp)
set_target_properties(typist PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${qt_plugins}/generic)
target_precompile_headers(typist REUSE_FROM qt_pch)
target_link_libraries(typist PRIVATE Qt5::Widgets)

add_dependencies(test_host_launcher veskhost typist)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/launcher_test.cpp PROPERTIES
    COMPILE_DEFINITIONS TEST_QT_PLUGINS="${qt_plugins}")
