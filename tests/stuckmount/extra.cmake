# The file system that can be made to hang, where libfuse3 is there to build it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FUSE3 IMPORTED_TARGET fuse3)
if(FUSE3_FOUND)
    add_executable(stuckfs ${CMAKE_CURRENT_LIST_DIR}/fixtures/stuckfs.cpp)
    target_link_libraries(stuckfs PRIVATE PkgConfig::FUSE3)
    set_target_properties(stuckfs PROPERTIES AUTOMOC OFF)
    add_dependencies(test_stuckmount stuckfs)
    target_compile_definitions(test_stuckmount PRIVATE STUCKFS_PROGRAM="$<TARGET_FILE:stuckfs>")
    # A program that ends while one of its looks waits there.
    add_executable(endwhilelooking ${CMAKE_CURRENT_LIST_DIR}/fixtures/endwhilelooking.cpp)
    target_include_directories(endwhilelooking PRIVATE
                               $<TARGET_PROPERTY:veskplatform,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(endwhilelooking PRIVATE Qt5::Core ${CMAKE_DL_LIBS})
    set_target_properties(endwhilelooking PROPERTIES AUTOMOC OFF)
    add_dependencies(test_stuckmount endwhilelooking veskplatform)
    target_compile_definitions(test_stuckmount PRIVATE
                               ENDWHILELOOKING_PROGRAM="$<TARGET_FILE:endwhilelooking>"
                               PLATFORM_LIBRARY="$<TARGET_FILE:veskplatform>")
else()
    target_compile_definitions(test_stuckmount PRIVATE STUCKFS_PROGRAM="" ENDWHILELOOKING_PROGRAM=""
                                                       PLATFORM_LIBRARY="")
endif()
if(VESK_SANITIZERS)
    target_compile_definitions(test_stuckmount PRIVATE STUCKMOUNT_SLOWDOWN=4)
else()
    target_compile_definitions(test_stuckmount PRIVATE STUCKMOUNT_SLOWDOWN=1)
endif()
