# The game finds its files in ../share/tooth-and-tremor, seen from its own folder, so any prefix works.

# The symbols would be a third of the program.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS tooth-and-tremor DESTINATION bin)
install(DIRECTORY content DESTINATION share/tooth-and-tremor FILES_MATCHING PATTERN "*.yaml"
        REGEX "/content/(art|music|sound|scenes/dev)$" EXCLUDE)
install(DIRECTORY ${BAKED_DIR} DESTINATION share/tooth-and-tremor PATTERN content.checked EXCLUDE)
install(FILES packaging/tooth-and-tremor.desktop DESTINATION share/applications)
# The installed game checks the content as installed and vouches for it, so that a new player's first start need not
# check it again; a file changed after that is checked at the next start. Content that fails stops the install.
install(CODE "execute_process(COMMAND \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tooth-and-tremor\" --vouch-for-content
                              COMMAND_ERROR_IS_FATAL ANY)")

# The icon is the logo's sheet, seen through the box of its group "app-icon".
set(logo_sheet ${PROJECT_SOURCE_DIR}/content/art/ui/logo.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${logo_sheet})
file(READ ${logo_sheet} icon)
string(REGEX MATCH "id=\"app-icon\"[^>]* data-box=\"([^\"]*)\"" icon_group "${icon}")
string(REGEX REPLACE "(<svg [^>]*)viewBox=[^>]*" "\\1viewBox=\"${CMAKE_MATCH_1}\"" icon "${icon}")
file(WRITE ${CMAKE_BINARY_DIR}/tooth-and-tremor.svg "${icon}")
install(FILES ${CMAKE_BINARY_DIR}/tooth-and-tremor.svg DESTINATION share/icons/hicolor/scalable/apps)
