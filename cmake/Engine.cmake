# engine/: our own 2D engine; knows nothing of the game. SDL and SQLite are
# its backends' business: nothing above it sees their headers.
file(GLOB_RECURSE OG_ENGINE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.cpp)
add_library(og_engine STATIC ${OG_ENGINE_SOURCES})
target_include_directories(og_engine PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(og_engine PRIVATE PkgConfig::SDL2 PkgConfig::SQLITE3 Threads::Threads)
target_include_directories(og_engine SYSTEM PUBLIC ${RAPIDJSON_INCLUDE_DIRS})

# platform/: the phone's platform side, played by the desktop. It reaches the
# game only through the native entries the game registers with it.
file(GLOB_RECURSE OG_PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cpp)
add_library(og_platform STATIC ${OG_PLATFORM_SOURCES})
target_link_libraries(og_platform PUBLIC og_engine)
