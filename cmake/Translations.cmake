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
