# `cmake --install` lays the game out as bin/quendrix beside share/quendrix, the one asset root that an installed
# executable looks for; so the game runs from wherever the prefix is.
install(TARGETS quendrix RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/quendrix PATTERN CMakeLists.txt EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION share/quendrix)
install(FILES ${PROJECT_SOURCE_DIR}/tools/desktop/quendrix.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quendrix.svg)
install(FILES ${PROJECT_BINARY_DIR}/generated/pictures/app/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME quendrix.png)
