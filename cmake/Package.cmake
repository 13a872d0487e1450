# A Debian package of the installation, made with `cpack -G DEB` in the build
# folder. It holds what `cmake --install` puts under the prefix, with /usr as
# the prefix and the program's link in /usr/games, where Debian keeps games.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VENDOR Korvel52)
set(CPACK_PACKAGE_CONTACT "Korvel52 <${QUINTARO_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game for one player or two who share a screen")
# The extended description: Debian's control file keeps it as indented lines.
set(CPACK_PACKAGE_DESCRIPTION
  "Roll five dice up to three times a turn, hold the ones you like between
rolls, and enter the result in one of thirteen categories of your score
sheet: ones to sixes with a bonus for 63 or more, three and four of a kind,
full house, straights, five of a kind and chance. Play alone for thirteen
turns or with a friend for twenty-six; the ten best totals are kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program is linked with come from dpkg-shlibdeps; the
# layouts' fonts are data the program looks for by name, which no tool can
# see, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# The Tahoma twin that the dialogs' layouts were drawn for; without it they
# fall back on the faces above. The sound libraries are loaded by name with
# the first sound (so that a start does not pay for them), a sound server's
# or else the sound card's; without either the game is silent.
# Their packages' names are asked of dpkg, since they change between releases
# (libasound2 became libasound2t64); the names stand where dpkg cannot tell.
function(quintaro_package_of file fallback out)
  set(package ${fallback})
  find_program(QUINTARO_DPKG_QUERY dpkg-query)
  find_library(quintaro_found_${fallback} NAMES ${file} NO_CACHE)
  if(QUINTARO_DPKG_QUERY AND quintaro_found_${fallback})
    file(REAL_PATH ${quintaro_found_${fallback}} real)
    execute_process(COMMAND ${QUINTARO_DPKG_QUERY} -S ${real}
      OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND owner MATCHES "^([^:, ]+)")
      set(package ${CMAKE_MATCH_1})
    endif()
  endif()
  set(${out} ${package} PARENT_SCOPE)
endfunction()
quintaro_package_of(libpulse.so.0 libpulse0 quintaro_pulse_package)
quintaro_package_of(libsndfile.so.1 libsndfile1 quintaro_sndfile_package)
quintaro_package_of(libasound.so.2 libasound2 quintaro_alsa_package)
# Qt's own translations give the standard buttons in the player's language;
# the CJK font draws Japanese and Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wine, ${quintaro_sndfile_package}, ${quintaro_pulse_package}, ${quintaro_alsa_package}, qt6-translations-l10n, fonts-noto-cjk")
# install() puts the link in bin/ for every other prefix; the package moves it.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageGamesLink.cmake ${CMAKE_CURRENT_LIST_DIR}/PackageBinary.cmake)
set(CPACK_QUINTARO_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_QUINTARO_APPDIR ${QUINTARO_INSTALL_APPDIR})
set(CPACK_QUINTARO_STRIP ${CMAKE_STRIP})

include(CPack)
