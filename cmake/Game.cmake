# src/: the game, one static library per layer, each linking only the layers
# it may use (the layer test checks the includes against the same table).
# PUBLIC: what a layer's headers expose; PRIVATE: what only its sources use.
function(og_add_layer target)
  cmake_parse_arguments(L "" "" "DIRS;PUBLIC;PRIVATE" ${ARGN})
  set(sources "")
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
endfunction()

og_add_layer(og_data DIRS data PUBLIC og_engine)
og_add_layer(og_common DIRS common PUBLIC og_data PRIVATE og_platform)
og_add_layer(og_play DIRS play PUBLIC og_common box2d::box2d)
og_add_layer(og_meta DIRS meta PUBLIC og_play)
og_add_layer(og_app DIRS app PUBLIC og_meta PRIVATE og_platform)
og_add_layer(og_sim DIRS sim PUBLIC og_app PRIVATE og_platform)

add_executable(orbglimmers ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(orbglimmers PRIVATE og_sim)
# Crash reports then name the functions of their backtraces.
set_target_properties(orbglimmers PROPERTIES ENABLE_EXPORTS ON)
