# How every target of the project is compiled.

if(MSVC)
    add_compile_options(/W4 /WX /utf-8)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wimplicit-fallthrough
        -Wno-missing-field-initializers -Wno-gnu-zero-variadic-macro-arguments
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()
add_compile_definitions(QT_NO_FOREACH)

# Another clone hits the same cache: paths are made relative, and a precompiled header, which
# embeds absolute paths, is represented by a checksum of its inputs (the ".sum" file below).
find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

# vanu_precompiled_header(<name> <library>...) builds cmake/<name>_pch.h once, for all the targets
# that name it. Each sees exactly the flags of the libraries given here.
function(vanu_precompiled_header name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}_pch.h)
    set(output ${PROJECT_BINARY_DIR}/pch/${name}.pch)
    add_library(${name}_pch INTERFACE)
    target_link_libraries(${name}_pch INTERFACE ${ARGN})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()

    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    file(READ ${header} text)
    string(SHA256 sum "${text} ${flags} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
    file(CONFIGURE OUTPUT ${output}.sum CONTENT ${sum})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

    set(includes $<TARGET_PROPERTY:${name}_pch,INTERFACE_INCLUDE_DIRECTORIES>)
    set(defines $<TARGET_PROPERTY:${name}_pch,INTERFACE_COMPILE_DEFINITIONS>)
    set(options $<TARGET_PROPERTY:${name}_pch,INTERFACE_COMPILE_OPTIONS>)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} -x c++-header -std=c++20 -fPIC ${flags} -DQT_NO_FOREACH
            "-isystem$<JOIN:$<FILTER:${includes},EXCLUDE,^/usr/include$>,;-isystem>"
            "-D$<JOIN:${defines},;-D>" "${options}"
            -fpch-instantiate-templates -MD -MF ${output}.d ${header} -o ${output}
        DEPENDS ${header} DEPFILE ${output}.d
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${name}_pch_file DEPENDS ${output})
endfunction()

# vanu_target(<target> PCH <name> [SOURCES <file>...] [USES <library>...])
function(vanu_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "SOURCES;USES")
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_PCH}_pch)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # moc looks again only when a file it already knows changes, and so would miss a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    if(TARGET ${arg_PCH}_pch_file)
        set(pch ${PROJECT_BINARY_DIR}/pch/${arg_PCH}.pch)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${pch}\"")
        add_dependencies(${target} ${arg_PCH}_pch_file)
        set_property(SOURCE ${arg_SOURCES} APPEND PROPERTY OBJECT_DEPENDS ${pch})
    endif()
endfunction()

# vanu_sources(<variable> <folder>) lists a folder's C++ files. Those named *_win32.cpp and
# *_unix.cpp are built on their own system only.
function(vanu_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    if(WIN32)
        list(FILTER files EXCLUDE REGEX "_unix\\.cpp$")
    else()
        list(FILTER files EXCLUDE REGEX "_win32\\.cpp$")
    endif()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

vanu_precompiled_header(core Qt6::Core Qt6::Network QCoro6::Coro nlohmann_json::nlohmann_json)
vanu_precompiled_header(widgets core_pch Qt6::Widgets)
vanu_precompiled_header(test widgets_pch GTest::gmock)
