# A cloud-skin add-on, outside the folders in which the host looks by itself.
add_library(test_skin_addon MODULE ${CMAKE_CURRENT_LIST_DIR}/fixtures/skinaddon.cpp)
target_link_libraries(test_skin_addon PRIVATE brulite)
set_target_properties(test_skin_addon PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/addons AUTOMOC OFF)
add_dependencies(test_widgets test_skin_addon)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/skin_test.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    SKIN_ADDON_FILE="$<TARGET_FILE:test_skin_addon>")
