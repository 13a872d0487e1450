# Run by CPack on its staging tree, before the package is made: the program is
# left as Debian's own packages leave theirs. CPack's strip keeps the
# compiler's .comment and the .note sections, which Debian removes.
set(stage ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(program ${stage}/${CPACK_QUINTARO_APPDIR}/quintaro)
execute_process(COMMAND ${CPACK_QUINTARO_STRIP} --remove-section=.comment --remove-section=.note ${program}
  ${stage}/games/quintaro-strategy
  COMMAND_ERROR_IS_FATAL ANY)
# The program is built with _FORTIFY_SOURCE, but none of its calls is one the
# compiler can check and not prove safe, so no fortified function is linked;
# lintian cannot tell that from a program built without it.
file(WRITE ${stage}/share/lintian/overrides/quintaro
  "# Built with -D_FORTIFY_SOURCE=2 (dpkg-buildflags); no call needs a checked form.\n"
  "quintaro: hardening-no-fortify-functions [usr/${CPACK_QUINTARO_APPDIR}/quintaro]\n")
