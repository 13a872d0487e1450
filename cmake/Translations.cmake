# The game in the player's language: one translations/quintaro_<lang>.ts per
# language, the committed source of its texts, built into game/translations/
# beside the program (where it looks for them) and installed the same way.
# A language is shipped by committing its complete .ts file; nothing else
# lists the languages.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB QUINTARO_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/quintaro_*.ts)
set(QUINTARO_TRANSLATIONS_DIR ${QUINTARO_RUNTIME_DIR}/translations)

# Every text lupdate is to find: the program's sources, and the desktop
# entry's and metainfo's texts, listed for it in a header no build compiles.
file(GLOB_RECURSE quintaro_lupdate_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(APPEND quintaro_lupdate_sources ${CMAKE_SOURCE_DIR}/translations/DesktopTexts.h)
set(QUINTARO_LUPDATE_SOURCES ${quintaro_lupdate_sources})

# `cmake --build build --target update_translations` brings the .ts files in
# line with the sources (new texts come in unfinished, gone ones go).
if(QUINTARO_TS_FILES)
  qt_add_lupdate(quintaro TS_FILES ${QUINTARO_TS_FILES} SOURCES ${QUINTARO_LUPDATE_SOURCES}
    OPTIONS -no-obsolete -locations none)
  set_source_files_properties(${QUINTARO_TS_FILES} PROPERTIES OUTPUT_LOCATION ${QUINTARO_TRANSLATIONS_DIR})
  qt_add_lrelease(quintaro TS_FILES ${QUINTARO_TS_FILES} OPTIONS -silent QM_FILES_OUTPUT_VARIABLE QUINTARO_QM_FILES)
  install(FILES ${QUINTARO_QM_FILES} DESTINATION ${QUINTARO_INSTALL_APPDIR}/translations)
endif()

# Beside each .qm, the SHA-256 of what the build wrote: the game loads a
# translation only when its bytes still match, since Qt's loader trusts the
# file's inner offsets and a damaged one can crash it.
if(QUINTARO_QM_FILES)
  set(quintaro_qm_checks)
  foreach(qm ${QUINTARO_QM_FILES})
    add_custom_command(OUTPUT ${qm}.sha256
      COMMAND ${CMAKE_COMMAND} -DQM=${qm} -P ${CMAKE_SOURCE_DIR}/cmake/TranslationCheck.cmake
      DEPENDS ${qm} ${CMAKE_SOURCE_DIR}/cmake/TranslationCheck.cmake VERBATIM)
    list(APPEND quintaro_qm_checks ${qm}.sha256)
  endforeach()
  add_custom_target(quintaro_translation_checks ALL DEPENDS ${quintaro_qm_checks})
  add_dependencies(quintaro quintaro_translation_checks)
  install(FILES ${quintaro_qm_checks} DESTINATION ${QUINTARO_INSTALL_APPDIR}/translations)
endif()
