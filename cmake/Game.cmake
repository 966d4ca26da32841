# src/: the game, one static library per layer, each linking only the layers
# it may use (the layer test checks the includes against the same table).
function(og_add_layer target)
  cmake_parse_arguments(L "" "" "DIRS;LINKS" ${ARGN})
  set(sources "")
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${L_LINKS})
endfunction()

og_add_layer(og_data DIRS data LINKS og_platform)
og_add_layer(og_common DIRS common LINKS og_data)
og_add_layer(og_play DIRS play LINKS og_common box2d::box2d)
og_add_layer(og_meta DIRS meta LINKS og_play)
og_add_layer(og_app DIRS app LINKS og_meta)
og_add_layer(og_sim DIRS sim LINKS og_app)

add_executable(orbglimmers ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(orbglimmers PRIVATE og_sim)
