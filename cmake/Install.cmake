# `cmake --install build --prefix P` lays the game out the way Linux games are installed:
#   P/bin/elevens                                     the game
#   P/share/elevens/                                  its assets (found from bin/ at run time)
#   P/share/applications/elevens.desktop              the menu entry
#   P/share/icons/hicolor/scalable/apps/elevens.svg   its icon
# The installed game writes nothing under P; the player's files go to the data directory.
install(TARGETS elevens RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/elevens)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/elevens.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/elevens.svg
        DESTINATION share/icons/hicolor/scalable/apps)
