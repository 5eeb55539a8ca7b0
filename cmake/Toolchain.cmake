set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(TARVIO_FLAGS "-O2;-g1" CACHE STRING "Optimisation and sanitizer flags, for compiling and linking")
option(TARVIO_WERROR "Warnings are errors" ON)

add_compile_options(${TARVIO_FLAGS} -Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${TARVIO_WERROR}>:-Werror>)
add_link_options(${TARVIO_FLAGS})

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Sources are UTF-8; the game's text is GBK. Optimising g++ 12 misreads std::string's concatenation as overlapping.
    add_compile_options(-fexec-charset=GB18030 -Wno-restrict)
    # When optimising it also takes an empty std::optional for an uninitialised value.
    if(NOT "-O0" IN_LIST TARVIO_FLAGS)
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

# Paths are kept relative so that checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives: a library is a list of its objects, not a second copy of them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
