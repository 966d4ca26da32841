# `cmake --install`: the program in bin/, its resources in
# share/orbglimmers/res (the program looks for ../share/orbglimmers/res
# beside itself), the desktop entry and the icons the picture generator
# draws as icons/<size>/orbglimmers.png, laid out the way desktops look them up.
install(TARGETS orbglimmers RUNTIME DESTINATION bin)
install(DIRECTORY ${OG_ASSET_DIR}/ DESTINATION share/orbglimmers/res OPTIONAL
        PATTERN "icons" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/dist/orbglimmers.desktop DESTINATION share/applications)
# The window's own icon is read from the resources, as every picture is.
install(FILES ${OG_ASSET_DIR}/icons/64/orbglimmers.png DESTINATION share/orbglimmers/res/icons/64 OPTIONAL)
foreach(size 48 64 128 256 512)
  install(FILES ${OG_ASSET_DIR}/icons/${size}/orbglimmers.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps OPTIONAL)
endforeach()
