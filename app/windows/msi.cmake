# Run by CPack once it has staged the program folder, before it zips it
# (app/windows/windows.cmake): the MSI, from the same folder.
execute_process(
  COMMAND sh "${CPACK_GUI_ZEBRIX_MAKE_MSI}"
          "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}"
          "${CPACK_PACKAGE_VERSION}" "${CPACK_GUI_ZEBRIX_MSI}"
  COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "- package: ${CPACK_GUI_ZEBRIX_MSI} generated.")
