# The programs find share/velvane from where they lie, so the folders have fixed names and any prefix will do.
install(TARGETS velvane velvane-drive DESTINATION bin)
install(DIRECTORY ${VELVANE_SHARE_DIR} DESTINATION share PATTERN .bake-ledger EXCLUDE REGEX "velvane/icons$" EXCLUDE)
install(DIRECTORY ${VELVANE_SHARE_DIR}/icons/ DESTINATION share/icons/hicolor FILES_MATCHING PATTERN *.png)
install(FILES ${VELVANE_SHARE_DIR}/resources/UI/app_icon.png
    DESTINATION share/icons/hicolor/512x512/apps RENAME velvane.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/UI/app_icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME velvane.svg)

# The prefix need not be on the user's path, and is known only while installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/velvane.desktop.in]] [[${PROJECT_BINARY_DIR}/velvane.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/velvane.desktop DESTINATION share/applications)
