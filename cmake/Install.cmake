# Installation. The game finds Images/ and Sounds/ beside its executable, so
# the program and its folders stay together under the library directory, and
# bin/ carries only a relative link to it: the tree can be moved or installed
# under any prefix or DESTDIR and the link still resolves.

set(QUINTARO_APP_ID com.example.korvel52.quintaro)
set(QUINTARO_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/quintaro)

install(TARGETS quintaro RUNTIME DESTINATION ${QUINTARO_INSTALL_APPDIR})
install(DIRECTORY ${QUINTARO_RUNTIME_DIR}/Images ${QUINTARO_RUNTIME_DIR}/Sounds
  DESTINATION ${QUINTARO_INSTALL_APPDIR})

# The link is made in the build tree and installed as a link, so that it is
# listed in install_manifest.txt and removed with everything else. Taken from
# the full paths, it stays right for an absolute LIBDIR or BINDIR too.
set(quintaro_full_appdir ${CMAKE_INSTALL_FULL_LIBDIR}/quintaro)
cmake_path(RELATIVE_PATH quintaro_full_appdir BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
  OUTPUT_VARIABLE quintaro_link_target)
set(quintaro_link ${CMAKE_BINARY_DIR}/install-link/quintaro)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-link)
file(CREATE_LINK ${quintaro_link_target}/quintaro ${quintaro_link} SYMBOLIC)
install(FILES ${quintaro_link} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/data/${QUINTARO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${QUINTARO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# QUINTARO_ICON_DIR and QUINTARO_ICON_SIZES come from the asset generator,
# which draws the icon anew for every size.
foreach(size ${QUINTARO_ICON_SIZES})
  install(FILES ${QUINTARO_ICON_DIR}/hicolor/${size}x${size}/apps/quintaro.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${QUINTARO_APP_ID}.png)
endforeach()
