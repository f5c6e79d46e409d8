# Run at install time (app/windows/windows.cmake): puts into the
# program folder Qt's plugins and every DLL that the programs and plugins
# load which Windows does not supply, found by following their import
# tables with MinGW's objdump. A DLL that is neither in the given folders
# nor one of Windows' own (MinGW has an import library for each of those,
# and API set names are the loader's) stops the install.
# Set by the caller:
#   GUI_ZEBRIX_PROGRAMS             programs that load DLLs from the top of
#                                   the folder
#   GUI_ZEBRIX_STANDALONE_PROGRAMS  programs that must load none but
#                                   Windows' own
#   GUI_ZEBRIX_PLUGINS              Qt plugins as TYPE=PATH, installed into
#                                   the folder TYPE
#   GUI_ZEBRIX_DLL_FOLDERS          where the DLLs are
#   GUI_ZEBRIX_WINDOWS_IMPORT_LIBS  MinGW's import libraries of Windows' DLLs
#   GUI_ZEBRIX_OBJDUMP, GUI_ZEBRIX_STRIP
#   GUI_ZEBRIX_DLL_NAMES            a scratch folder for the links below
set(folder "${CMAKE_INSTALL_PREFIX}")
set(installed "")

set(plugin_files "")
foreach(plugin IN LISTS GUI_ZEBRIX_PLUGINS)
  string(REGEX MATCH "^([^=]+)=(.+)$" pair "${plugin}")
  file(INSTALL "${CMAKE_MATCH_2}" DESTINATION "${folder}/${CMAKE_MATCH_1}")
  get_filename_component(name "${CMAKE_MATCH_2}" NAME)
  list(APPEND installed "${CMAKE_MATCH_1}/${name}")
  list(APPEND plugin_files "${CMAKE_MATCH_2}")
endforeach()

# CMake looks for the imported DLLs under lower-case names, as Windows
# compares them; on this build machine's file system case counts, so the
# DLLs of the given folders are looked up through lower-case links to them,
# made once, the first folder's DLL taking a name that two folders hold.
set(dll_names "${GUI_ZEBRIX_DLL_NAMES}")
file(REMOVE_RECURSE "${dll_names}")
file(MAKE_DIRECTORY "${dll_names}")
foreach(dll_folder IN LISTS GUI_ZEBRIX_DLL_FOLDERS)
  file(GLOB dlls LIST_DIRECTORIES false "${dll_folder}/*.dll" "${dll_folder}/*.DLL")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT EXISTS "${dll_names}/${name}")
      file(CREATE_LINK "${dll}" "${dll_names}/${name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${GUI_ZEBRIX_OBJDUMP}")

# dlls_of(VAR EXECUTABLES... [MODULES...]): the DLLs that the executables
# and modules load, directly or not, and Windows does not supply.
function(dlls_of var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXECUTABLES;MODULES")
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${arg_EXECUTABLES}
    MODULES ${arg_MODULES}
    DIRECTORIES "${dll_names}"
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
  foreach(dll IN LISTS unresolved)
    string(TOLOWER "${dll}" name)
    string(REGEX REPLACE "\\.dll$" "" name "${name}")
    # api-ms-win-* and ext-ms-* are API sets: names the Windows loader maps
    # to its own DLLs (Qt Core imports the WinRT ones), never files to ship.
    if(name MATCHES "^(api|ext)-ms-win-")
      continue()
    endif()
    if(NOT EXISTS "${GUI_ZEBRIX_WINDOWS_IMPORT_LIBS}/lib${name}.a")
      message(FATAL_ERROR "${dll} is needed, but it is neither in "
        "${GUI_ZEBRIX_DLL_FOLDERS} nor one of Windows' own DLLs")
    endif()
  endforeach()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS GUI_ZEBRIX_STANDALONE_PROGRAMS)
  dlls_of(dlls EXECUTABLES "${program}")
  if(dlls)
    message(FATAL_ERROR "${program} must load none but Windows' own DLLs, but loads ${dlls}")
  endif()
endforeach()

if(GUI_ZEBRIX_PROGRAMS)
  dlls_of(dlls EXECUTABLES ${GUI_ZEBRIX_PROGRAMS} MODULES ${plugin_files})
  foreach(link IN LISTS dlls)
    # The DLL itself, under its own name.
    file(REAL_PATH "${link}" dll)
    file(INSTALL "${dll}" DESTINATION "${folder}")
    get_filename_component(name "${dll}" NAME)
    list(APPEND installed "${name}")
  endforeach()
endif()

if(CMAKE_INSTALL_DO_STRIP)
  foreach(file IN LISTS installed)
    execute_process(COMMAND "${GUI_ZEBRIX_STRIP}" --strip-unneeded "$ENV{DESTDIR}${folder}/${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
