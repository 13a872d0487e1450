# Installation. The game finds Images/ and Sounds/ beside its executable, so
# the program and its folders stay together under the library directory, and
# bin/ carries only a relative link to it: the tree can be moved or installed
# under any prefix or DESTDIR and the link still resolves.

set(QUINTARO_APP_ID com.example.korvel52.quintaro)
set(QUINTARO_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(QUINTARO_CONTACT_EMAIL quintaro@korvel52.example.com)
# Directories made by the installation are world-readable whatever the umask,
# as a package's must be.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The metainfo takes its release from the version above and its screenshot's
# size from the README's screenshot, whose address it gives.
file(READ ${CMAKE_SOURCE_DIR}/docs/screenshot.png quintaro_png_header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${quintaro_png_header} 0 8 quintaro_png_width)
string(SUBSTRING ${quintaro_png_header} 8 8 quintaro_png_height)
math(EXPR QUINTARO_SCREENSHOT_WIDTH "0x${quintaro_png_width}")
math(EXPR QUINTARO_SCREENSHOT_HEIGHT "0x${quintaro_png_height}")
set(QUINTARO_METAINFO ${CMAKE_BINARY_DIR}/data/${QUINTARO_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/data/${QUINTARO_APP_ID}.metainfo.xml.in ${QUINTARO_METAINFO} @ONLY)

configure_file(${CMAKE_SOURCE_DIR}/data/quintaro.6.in ${CMAKE_BINARY_DIR}/data/quintaro.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/quintaro-strategy.6.in ${CMAKE_BINARY_DIR}/data/quintaro-strategy.6 @ONLY)

# The changelog that a Debian package must carry, for this release, its date
# written the way Debian's changelogs write it (RFC 5322).
execute_process(COMMAND date -u -R -d ${QUINTARO_RELEASE_DATE}
  OUTPUT_VARIABLE QUINTARO_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_SOURCE_DIR}/data/changelog.in ${CMAKE_BINARY_DIR}/data/changelog @ONLY)

# The licence in the machine-readable form Debian reads, its text taken from
# LICENSE: every line indented by one space, empty lines as " .".
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE quintaro_license_lines)
list(REMOVE_AT quintaro_license_lines 0 1 2 3)  # the title and the copyright line
set(QUINTARO_LICENSE_TEXT "")
foreach(line IN LISTS quintaro_license_lines)
  if(line STREQUAL "")
    string(APPEND QUINTARO_LICENSE_TEXT " .\n")
  else()
    string(APPEND QUINTARO_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/data/copyright.in ${CMAKE_BINARY_DIR}/data/copyright @ONLY)

# The manual page and the changelog, compressed as a distribution ships them.
# gzip -n leaves out the file's name and time: the same text, the same bytes.
find_program(QUINTARO_GZIP gzip REQUIRED)
set(quintaro_compressed)
foreach(doc quintaro.6 quintaro-strategy.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/${doc}.gz
    COMMAND ${QUINTARO_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/data/${doc} > ${CMAKE_BINARY_DIR}/data/${doc}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/data/${doc}
    VERBATIM)
  list(APPEND quintaro_compressed ${CMAKE_BINARY_DIR}/data/${doc}.gz)
endforeach()
add_custom_target(quintaro_docs ALL DEPENDS ${quintaro_compressed})
# The program's own folder, not a library: lib/quintaro under every prefix
# (Debian's multiarch library folder is for shared libraries), so that the
# package and every installation have one layout.
set(QUINTARO_INSTALL_APPDIR lib/quintaro)

install(TARGETS quintaro RUNTIME DESTINATION ${QUINTARO_INSTALL_APPDIR})
install(DIRECTORY ${QUINTARO_RUNTIME_DIR}/Images ${QUINTARO_RUNTIME_DIR}/Sounds
  DESTINATION ${QUINTARO_INSTALL_APPDIR})

# The link is made in the build tree and installed as a link, so that it is
# listed in install_manifest.txt and removed with everything else. Taken from
# the full paths, it stays right for an absolute BINDIR too.
set(quintaro_full_appdir ${CMAKE_INSTALL_PREFIX}/${QUINTARO_INSTALL_APPDIR})
cmake_path(RELATIVE_PATH quintaro_full_appdir BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
  OUTPUT_VARIABLE quintaro_link_target)
set(quintaro_link ${CMAKE_BINARY_DIR}/install-link/quintaro)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-link)
file(CREATE_LINK ${quintaro_link_target}/quintaro ${quintaro_link} SYMBOLIC)
install(FILES ${quintaro_link} DESTINATION ${CMAKE_INSTALL_BINDIR})
# The solution's command-line tool needs no asset folder beside it.
install(TARGETS quintaro-strategy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/data/${QUINTARO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUINTARO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# QUINTARO_ICON_DIR and QUINTARO_ICON_SIZES come from the asset generator,
# which draws the icon anew for every size.
foreach(size ${QUINTARO_ICON_SIZES})
  install(FILES ${QUINTARO_ICON_DIR}/hicolor/${size}x${size}/apps/quintaro.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${QUINTARO_APP_ID}.png)
endforeach()

install(FILES ${CMAKE_BINARY_DIR}/data/quintaro.6.gz ${CMAKE_BINARY_DIR}/data/quintaro-strategy.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/data/copyright ${CMAKE_BINARY_DIR}/data/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quintaro)
