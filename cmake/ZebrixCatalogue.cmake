# zebrix_add_catalogue(<target> NAME <name> TS_FILES <ts>...)
#
# Builds the finished translations of the .ts files into <target> as a table
# the core's script::Translate searches (script/translation.h), for programs
# and libraries that translate without Qt. Adds to <target>:
#   - <name>_catalogue.cpp, made by tools/make_catalogue.py, remade whenever
#     a .ts file or the generator changes;
#   - <name>_catalogue.h on its include path, declaring
#     void AddCatalogues_<name>(), which registers the tables (once; later
#     calls do nothing). The target calls it before it sets the language.
# The .ts files themselves are kept by lupdate, as the window's are.
# The top-level CMakeLists.txt includes this file, so that every folder sees
# the function and the Python interpreter it runs.
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(zebrix_add_catalogue target)
  cmake_parse_arguments(ARG "" "NAME" "TS_FILES" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_TS_FILES)
    message(FATAL_ERROR "zebrix_add_catalogue(${target}): NAME and TS_FILES are required")
  endif()
  set(ts_files "")
  foreach(ts IN LISTS ARG_TS_FILES)
    cmake_path(ABSOLUTE_PATH ts BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND ts_files "${ts}")
  endforeach()
  set(generator "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/make_catalogue.py")
  cmake_path(NORMAL_PATH generator)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_catalogue")
  set(source "${folder}/${ARG_NAME}_catalogue.cpp")
  set(header "${folder}/${ARG_NAME}_catalogue.h")
  file(MAKE_DIRECTORY "${folder}")
  add_custom_command(
    OUTPUT "${source}" "${header}"
    COMMAND Python3::Interpreter "${generator}" "${ARG_NAME}" "${source}" "${header}" ${ts_files}
    DEPENDS "${generator}" ${ts_files}
    COMMENT "Making the ${ARG_NAME} catalogue of translations"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}" "${header}")
  target_include_directories(${target} PRIVATE "${folder}")
endfunction()
