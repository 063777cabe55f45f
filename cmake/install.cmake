# An installed copy finds its assets relative to the program, so it can be moved anywhere.

install(TARGETS pavonix DESTINATION bin)
install(DIRECTORY ${PAVONIX_ASSET_DIR} DESTINATION share)
install(FILES cmake/pavonix.desktop DESTINATION share/applications)
install(FILES assets/sprites/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME pavonix.svg)
