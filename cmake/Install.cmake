# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it.
include(GNUInstallDirs)

# The emblem painted by art/ at build time into the sizes the desktop asks for.
set(STARHIVE_ICON_SIZES 48 128 256 512)
set(STARHIVE_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
add_executable(starhive_icon tools/icon/main.cpp)
target_link_libraries(starhive_icon PRIVATE game_art)
set(icon_outputs "")
foreach(size ${STARHIVE_ICON_SIZES})
  list(APPEND icon_outputs ${STARHIVE_ICON_DIR}/${size}x${size}/apps/starhive.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND starhive_icon ${STARHIVE_ICON_DIR} ${STARHIVE_ICON_SIZES}
  DEPENDS starhive_icon
  COMMENT "Painting the emblem for the icons")

# The AppStream file and the man page carry the version; the man page goes compressed, as
# Debian's policy wants.
configure_file(dist/starhive.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/dist/io.github.starhive.Starhive.metainfo.xml @ONLY)
configure_file(dist/starhive.6 ${CMAKE_CURRENT_BINARY_DIR}/dist/starhive.6 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/dist/starhive.6.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/dist/starhive.6
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/dist/starhive.6)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog
  "starhive (${PROJECT_VERSION}) stable; urgency=low\n\n  * Release ${PROJECT_VERSION}.\n\n -- The starhive team <starhive@example.org>  Wed, 30 Dec 2026 00:00:00 +0000\n")
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog)
add_custom_target(starhive_desktop_files ALL
  DEPENDS ${icon_outputs} ${CMAKE_CURRENT_BINARY_DIR}/dist/starhive.6.gz ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog.gz)

install(TARGETS starhive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY file/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starhive/file FILES_MATCHING PATTERN "*.json")
install(FILES dist/starhive.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/io.github.starhive.Starhive.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/starhive.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${STARHIVE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES dist/copyright ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB
set(CPACK_PACKAGE_NAME starhive)
set(CPACK_PACKAGE_VENDOR "The starhive team")
set(CPACK_PACKAGE_CONTACT "The starhive team <starhive@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game of an insect swarm that takes planets")
set(CPACK_PACKAGE_DESCRIPTION "An idle game with its whole interface in Chinese: mines produce
ore, insect carriers bring it home, harvests pay star coins,
explorations find planets and events, and time away pays a capped
offline income.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY starhive)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games section wants its binaries in /usr/games; ours stays in bin/ as on any prefix.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text needs a Chinese font; either of Debian's serves.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
