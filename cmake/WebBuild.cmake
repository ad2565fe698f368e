# The browser build: the same engine, game and app libraries compiled to WebAssembly with
# Emscripten, against the libraries tools/setup-web.sh built into LEVERLEAP_WEB_PREFIX. It
# makes leverleap.js, leverleap.wasm and leverleap.data (content/ and the font), and copies
# the page beside them (web/). No threads: the page is served without cross-origin
# isolation, so the profile is written on the main thread.

if(NOT LEVERLEAP_WEB_PREFIX)
    message(FATAL_ERROR "the browser build needs -DLEVERLEAP_WEB_PREFIX=<prefix of tools/setup-web.sh>")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${LEVERLEAP_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${LEVERLEAP_WEB_PREFIX})

find_package(box2d 2.4 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
add_library(leverleap_web_deps INTERFACE)
target_include_directories(leverleap_web_deps SYSTEM INTERFACE ${LEVERLEAP_WEB_PREFIX}/include)
target_link_libraries(leverleap_web_deps INTERFACE ${LEVERLEAP_WEB_PREFIX}/lib/libsqlite3.a)

# C++ exceptions are caught in the browser as on the desktop (a component's fault is logged,
# not fatal), with WebAssembly's own exception handling.
set(LEVERLEAP_WEB_FLAGS -fwasm-exceptions)
# clang 14 warns that the coroutine library it finds through cmake/web-include is the
# experimental one; it is, and works.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options(${LEVERLEAP_WEB_FLAGS})
add_link_options(${LEVERLEAP_WEB_FLAGS})

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
add_library(leverleap_engine STATIC ${ENGINE_SOURCES})
target_include_directories(leverleap_engine PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
    ${LEVERLEAP_WEB_PREFIX}/include)
# Headers the toolchain's C++ library lacks (cmake/web-include/coroutine).
target_include_directories(leverleap_engine SYSTEM BEFORE PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-include)
target_link_libraries(leverleap_engine PRIVATE box2d::box2d SDL2::SDL2-static
    SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static leverleap_web_deps
    leverleap_warnings)

include(cmake/GameLibraries.cmake)

file(GLOB_RECURSE APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
list(REMOVE_ITEM APP_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/WebMain.cpp)
add_library(leverleap_app STATIC ${APP_SOURCES})
target_link_libraries(leverleap_app PUBLIC leverleap_game leverleap_testscenes
    PRIVATE leverleap_warnings)
target_compile_definitions(leverleap_app PRIVATE LEVERLEAP_SOURCE_CONTENT_DIR="/content")

# SDL's audio on the page resumes the browser's audio context on the first touch through
# this helper of Emscripten's (its own SDL port adds it the same way).
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

set(LEVERLEAP_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
add_executable(leverleap app/WebMain.cpp)
set_target_properties(leverleap PROPERTIES SUFFIX ".js")
target_link_libraries(leverleap PRIVATE leverleap_app leverleap_warnings)
target_link_options(leverleap PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json"
    "-sEXPORTED_FUNCTIONS=['_main','_leverleap_state','_leverleap_visibility','_leverleap_key','_leverleap_upright','_leverleap_quit','_leverleap_frame_times','_leverleap_locate','_leverleap_clock','_leverleap_frame']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','ccall','addRunDependency','removeRunDependency']"
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${LEVERLEAP_WEB_FONT}@${LEVERLEAP_WEB_FONT}")
set_property(TARGET leverleap APPEND PROPERTY LINK_DEPENDS ${LEVERLEAP_WEB_FONT})

# The page beside the program, and the service worker's list of every file it caches,
# named after the build so a new build replaces the old cache.
add_custom_command(TARGET leverleap POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/web -DOUT=${CMAKE_BINARY_DIR}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/WebPage.cmake
    VERBATIM)
