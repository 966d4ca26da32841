# Game resources in the build tree: the committed text content of res/ is
# copied beside the binary assets that the generators in tools/ write.
# A generator is a program that takes `--out DIR` and writes its files
# deterministically; it runs again only when the program or its inputs change.
if(OG_PREBUILT_ASSETS)
  set(OG_ASSET_DIR ${OG_PREBUILT_ASSETS})
else()
  set(OG_ASSET_DIR ${PROJECT_BINARY_DIR}/res)
endif()
add_custom_target(og_assets ALL)
# The program reads these from the build tree, so building it builds them
# (with OG_PREBUILT_ASSETS the stage has nothing to do).
add_dependencies(orbglimmers og_assets)
# Make and Ninja alike: the generators' stamps need their folder first.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/stamps)

function(og_add_asset_generator target)
  if(OG_PREBUILT_ASSETS)
    return()
  endif()
  set(stamp ${PROJECT_BINARY_DIR}/stamps/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND $<TARGET_FILE:${target}> --out ${OG_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${target} ${ARGN}
    COMMENT "Generating assets with ${target}"
    VERBATIM)
  add_custom_target(${target}_assets DEPENDS ${stamp})
  add_dependencies(og_assets ${target}_assets)
endfunction()

if(NOT OG_PREBUILT_ASSETS)
  file(GLOB_RECURSE OG_RES_TEXT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/*)
  set(stamp ${PROJECT_BINARY_DIR}/stamps/res-text.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/res ${OG_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${OG_RES_TEXT}
    COMMENT "Copying committed resources"
    VERBATIM)
  add_custom_target(og_res_text DEPENDS ${stamp})
  add_dependencies(og_assets og_res_text)
endif()

# The program finds the build tree's resources when it is not installed.
target_compile_definitions(og_sim PUBLIC OG_BUILD_RES_DIR="${OG_ASSET_DIR}")

add_subdirectory(tools)
