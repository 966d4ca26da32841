# src/: the game, as a library (tests link it) plus the program.
file(GLOB_RECURSE OG_GAME_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM OG_GAME_SOURCES ${PROJECT_SOURCE_DIR}/src/main.cpp)
add_library(og_game STATIC ${OG_GAME_SOURCES})
target_include_directories(og_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(og_game PUBLIC og_platform box2d::box2d)
# The platform side calls the native entries that the game defines. A third
# scan lets game code pulled in late (harness -> platform -> entries) resolve.
target_link_libraries(og_platform INTERFACE og_game)
set_property(TARGET og_platform PROPERTY LINK_INTERFACE_MULTIPLICITY 3)

add_executable(orbglimmers ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(orbglimmers PRIVATE og_game)
