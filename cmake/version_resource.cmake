# gui_zebrix_version_resource(PROGRAM DESCRIPTION): the version information
# (a VERSIONINFO resource) of the Windows program PROGRAM.exe: the project's
# name and version, DESCRIPTION as its file description, and the project's
# developers as its company. The resource script is made in the build folder
# as PROGRAM_version.rc whether or not this build makes the program (so that
# tools/test-windows can check it without Qt), and goes into the program
# where it is built.
set(GUI_ZEBRIX_COMPANY "GUI_ZEBRIX developers")

function(gui_zebrix_version_resource program description)
  # Four numbers, as VERSIONINFO wants them: 0.2 is 0,2,0,0.
  string(REPLACE "." ";" numbers "${PROJECT_VERSION}")
  list(LENGTH numbers count)
  while(count LESS 4)
    list(APPEND numbers 0)
    math(EXPR count "${count} + 1")
  endwhile()
  list(JOIN numbers "," GUI_ZEBRIX_RC_VERSION_COMMAS)
  set(GUI_ZEBRIX_RC_PROGRAM "${program}")
  set(GUI_ZEBRIX_RC_DESCRIPTION "${description}")
  set(rc "${PROJECT_BINARY_DIR}/${program}_version.rc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/version_resource.rc.in" "${rc}" @ONLY)
  if(TARGET ${program})
    target_sources(${program} PRIVATE "${rc}")
  endif()
endfunction()
