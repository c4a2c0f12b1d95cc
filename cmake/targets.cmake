# Functions that declare the project's targets. A target takes every source below its folder.

# vesk_precompile(<target> <header>...): a target whose precompiled header others reuse.
function(vesk_precompile target)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only here to have the header compiled.\n")
    add_library(${target} OBJECT ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE Qt5::Widgets)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

set(VESK_COMMON_HEADERS <QtWidgets> <algorithm> <functional> <memory> <optional>)
vesk_precompile(qt_pch ${VESK_COMMON_HEADERS})

# vesk_add_sources(<target> <folder>): every .cpp file below the folder, and the headers of the
# same names wherever they lie in it, so that moc sees public headers too.
function(vesk_add_sources target folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE public_headers CONFIGURE_DEPENDS ${folder}/include/*.h)
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/qt_pch.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    foreach(header IN LISTS public_headers)
        cmake_path(GET header STEM name)
        if(sources MATCHES "/${name}\\.cpp")
            target_sources(${target} PRIVATE ${header})
        endif()
    endforeach()
endfunction()

# vesk_write_qrc(<file> <folder>...): a resource list of all files below the folders, each under
# its path relative to its folder.
function(vesk_write_qrc qrc)
    set(entries "")
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
        foreach(file IN LISTS files)
            string(APPEND entries "<file alias=\"${file}\">${folder}/${file}</file>\n")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource>\n@entries@</qresource></RCC>\n" @ONLY)
endfunction()

# vesk_add_resources(<target> <folder>...): compiles the folders' files into the target.
function(vesk_add_resources target)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
    vesk_write_qrc(${qrc} ${ARGN})
    qt5_add_resources(generated ${qrc})
    set_source_files_properties(${generated} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${generated})
endfunction()

# vesk_add_library(<target> <SHARED|MODULE|OBJECT|STATIC> <folder>): a Qt library made of one
# folder. Its include/ folder is public and its resources/ folder is compiled in.
function(vesk_add_library target type folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    add_library(${target} ${type})
    vesk_add_sources(${target} ${folder})
    target_link_libraries(${target} PUBLIC Qt5::Widgets)
    target_precompile_headers(${target} REUSE_FROM qt_pch)
    file(GLOB present CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/include ${folder}/resources)
    if("include" IN_LIST present)
        target_include_directories(${target} PUBLIC ${folder}/include)
    endif()
    if("resources" IN_LIST present)
        vesk_add_resources(${target} ${folder}/resources)
    endif()
endfunction()
