# What Windows users get, included by the top-level CMakeLists.txt in a
# Windows build: version information in each program.
include("${PROJECT_SOURCE_DIR}/cmake/version_resource.cmake")
gui_zebrix_version_resource(GUI_ZEBRIX "GUI_ZEBRIX, editor of ZEBRIX setup scripts")
gui_zebrix_version_resource(zebrix-script "zebrix-script, ZEBRIX setup scripts on the command line")
