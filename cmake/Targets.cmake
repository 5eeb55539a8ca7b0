include_directories(${CMAKE_SOURCE_DIR}/src)
# One precompiled header serves targets with and without threads only if all are compiled alike.
add_compile_definitions(_REENTRANT)
link_libraries(Threads::Threads)

set(TARVIO_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>)
set(TARVIO_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${TARVIO_EMPTY_SOURCE} CONTENT "")

# tarvio_header_set(NAME HEADER...): a precompiled header that other targets reuse.
function(tarvio_header_set name)
    add_library(${name} STATIC ${TARVIO_EMPTY_SOURCE})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

tarvio_header_set(tarvio_pch ${TARVIO_STANDARD_HEADERS})

# tarvio_sources(OUT FOLDER): every source file below FOLDER but a program's entry point.
function(tarvio_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        set(sources ${TARVIO_EMPTY_SOURCE})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# tarvio_layer(FOLDER LIBRARY...): the library of src/FOLDER, standing on the layer declared before it.
macro(tarvio_layer folder)
    tarvio_sources(sources ${CMAKE_SOURCE_DIR}/src/${folder})
    add_library(tarvio_${folder} STATIC ${sources})
    target_link_libraries(tarvio_${folder} PUBLIC ${TARVIO_TOP_LAYER} PRIVATE ${ARGN})
    target_precompile_headers(tarvio_${folder} REUSE_FROM tarvio_pch)
    set(TARVIO_TOP_LAYER tarvio_${folder})
    list(APPEND TARVIO_LAYERS ${folder})
endmacro()

# tarvio_program(NAME MAIN LIBRARY...)
function(tarvio_program name main)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
