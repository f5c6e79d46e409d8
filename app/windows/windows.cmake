# What Windows users get, included by the top-level CMakeLists.txt in a
# Windows build:
# - version information in each program;
# - the program folder, as the zip carries it and the MSI installs it:
#     GUI_ZEBRIX.exe, with the DLLs it loads (Qt's, MinGW's run time) beside
#       it, Qt's plugins in platforms/ and styles/, and Qt's own
#       translations (qtbase_XX.qm) in translations/ for each language the
#       program ships;
#     bin/zebrix-script.exe alone, linked statically, so that bin/ can go on
#       the PATH without offering those DLLs to every other program;
# - the zip (CPack's ZIP generator) and the MSI (make-msi, with wixl), both
#   made from the one folder that CPack stages from the install rules:
#     cpack -G ZIP --config build/CPackConfig.cmake
# A cross build from Linux needs wixl from Debian's msitools for the MSI.
include("${PROJECT_SOURCE_DIR}/cmake/version_resource.cmake")
gui_zebrix_version_resource(GUI_ZEBRIX "GUI_ZEBRIX, editor of ZEBRIX setup scripts")
gui_zebrix_version_resource(zebrix-script "zebrix-script, ZEBRIX setup scripts on the command line")

set(programs "")
set(standalone_programs "")
set(plugins "")
set(dll_folders "")
if(TARGET zebrix-script)
  target_link_options(zebrix-script PRIVATE -static)
  set(standalone_programs "$<TARGET_FILE:zebrix-script>")
endif()
if(TARGET GUI_ZEBRIX)
  set(programs "$<TARGET_FILE:GUI_ZEBRIX>")
  # The plugins Qt loads on Windows: the platform and the native style.
  foreach(plugin Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
    get_target_property(type ${plugin} QT_PLUGIN_TYPE)
    list(APPEND plugins "${type}=$<TARGET_FILE:${plugin}>")
  endforeach()
  list(APPEND dll_folders "$<TARGET_FILE_DIR:Qt6::Core>")
endif()

# MinGW's run-time DLLs (libstdc++, libgcc, winpthread) and its import
# libraries of Windows' own DLLs, where the compiler finds them.
foreach(file libstdc++-6.dll libwinpthread-1.dll libkernel32.a)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${file}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${file}")
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  if(file MATCHES "\\.dll$")
    list(APPEND dll_folders "${folder}")
  else()
    set(windows_import_libs "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES dll_folders)

# Qt's own translations of its dialogs and buttons, which the program loads
# from translations/ beside it (app/translations.cpp). The files are the same
# on every platform: the build machine's, of the same Qt release (Debian's
# qt6-translations-l10n), serve.
if(TARGET GUI_ZEBRIX)
  foreach(language IN LISTS GUI_ZEBRIX_LANGUAGES)
    find_file(GUI_ZEBRIX_QTBASE_${language}_QM qtbase_${language}.qm
      PATHS "${QT_HOST_PATH}/share/qt6/translations" /usr/share/qt6/translations
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    install(FILES "${GUI_ZEBRIX_QTBASE_${language}_QM}" DESTINATION translations)
  endforeach()
endif()

install(CODE "
  set(GUI_ZEBRIX_PROGRAMS [[${programs}]])
  set(GUI_ZEBRIX_STANDALONE_PROGRAMS [[${standalone_programs}]])
  set(GUI_ZEBRIX_PLUGINS [[${plugins}]])
  set(GUI_ZEBRIX_DLL_FOLDERS [[${dll_folders}]])
  set(GUI_ZEBRIX_WINDOWS_IMPORT_LIBS [[${windows_import_libs}]])
  set(GUI_ZEBRIX_OBJDUMP [[${CMAKE_OBJDUMP}]])
  set(GUI_ZEBRIX_STRIP [[${CMAKE_STRIP}]])
  set(GUI_ZEBRIX_DLL_NAMES [[${CMAKE_CURRENT_BINARY_DIR}/dll-names]])
  include([[${CMAKE_CURRENT_LIST_DIR}/install_runtime.cmake]])
")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "GUI_ZEBRIX-${PROJECT_VERSION}-win64")
# The zip holds the folder GUI_ZEBRIX.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX "/GUI_ZEBRIX")
set(CPACK_STRIP_FILES ON)
# The MSI, from the folder CPack has staged, before it zips it.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/msi.cmake")
set(CPACK_GUI_ZEBRIX_MAKE_MSI "${CMAKE_CURRENT_LIST_DIR}/make-msi")
set(CPACK_GUI_ZEBRIX_MSI "${PROJECT_BINARY_DIR}/GUI_ZEBRIX-${PROJECT_VERSION}-win64.msi")
