# The game and the developers' scenes, built the same way for the desktop and the browser;
# each build defines leverleap_engine before it includes this.

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(leverleap_game STATIC ${GAME_SOURCES})
target_link_libraries(leverleap_game PUBLIC leverleap_engine PRIVATE leverleap_warnings)
# The English string table is built in: whatever content folder a run reads, English is there
# to stand in for a missing text.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/content/Strings/en.json)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/content/Strings/en.json LEVERLEAP_ENGLISH_STRINGS)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/EnglishStrings.inc
    CONTENT "R\"strings(@LEVERLEAP_ENGLISH_STRINGS@)strings\"\n" @ONLY)
target_include_directories(leverleap_game PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)

# Scenes for developers and tests (every drawing of the engine, a screen alone); the
# programs can start in them, the game never loads them.
file(GLOB_RECURSE TEST_SCENE_SOURCES CONFIGURE_DEPENDS testscenes/*.cpp)
add_library(leverleap_testscenes STATIC ${TEST_SCENE_SOURCES})
target_link_libraries(leverleap_testscenes PUBLIC leverleap_game PRIVATE leverleap_warnings)
