# Run by CPack on its staging tree, before the package is made: Debian keeps
# games in /usr/games, so the program's link and the solution's tool move
# there from the bin folder the installation put them in. Both folders sit
# right under the prefix, so the link's relative target stays right.
set(stage ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(link ${stage}/${CPACK_QUINTARO_BINDIR}/quintaro)
if(NOT IS_SYMLINK ${link})
  message(FATAL_ERROR "No program link at ${link} to move to games/")
endif()
file(READ_SYMLINK ${link} target)
file(MAKE_DIRECTORY ${stage}/games)
file(CREATE_LINK ${target} ${stage}/games/quintaro SYMBOLIC)
file(REMOVE ${link})
# The solution's tool is one of the game's programs too.
set(tool ${stage}/${CPACK_QUINTARO_BINDIR}/quintaro-strategy)
if(NOT EXISTS ${tool})
  message(FATAL_ERROR "No quintaro-strategy at ${tool} to move to games/")
endif()
file(RENAME ${tool} ${stage}/games/quintaro-strategy)
# An empty bin/ would be shipped as an empty folder.
file(GLOB left ${stage}/${CPACK_QUINTARO_BINDIR}/*)
if(NOT left)
  file(REMOVE_RECURSE ${stage}/${CPACK_QUINTARO_BINDIR})
endif()
