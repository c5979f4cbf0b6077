# `cmake --install` lays the game out as bin/quendrix beside share/quendrix, the one asset root that an installed
# executable looks for; so the game runs from wherever the prefix is.
install(TARGETS quendrix RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/quendrix PATTERN CMakeLists.txt EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION share/quendrix)
# The desktop entry names the executable and its icon by their full paths, which are known only when the prefix is;
# so the entry works from a prefix that is not on the PATH or in an icon theme.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(entry \"\$ENV{DESTDIR}\${prefix}/share/applications/quendrix.desktop\")
    message(STATUS \"Installing: \${entry}\")
    file(READ \"${PROJECT_SOURCE_DIR}/tools/desktop/quendrix.desktop\" text)
    string(REPLACE \"Exec=quendrix\" \"Exec=\\\"\${prefix}/bin/quendrix\\\"\" text \"\${text}\")
    string(REPLACE \"Icon=quendrix\" \"Icon=\${prefix}/share/icons/hicolor/256x256/apps/quendrix.png\" text \"\${text}\")
    file(WRITE \"\${entry}\" \"\${text}\")
")
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quendrix.svg)
install(FILES ${PROJECT_BINARY_DIR}/generated/pictures/app/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME quendrix.png)
