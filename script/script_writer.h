// Turns the setup settings into the script file, section by section.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "script/file_names.h"
#include "script/io_error.h"
#include "script/setup_settings.h"

namespace script {

// Creates fileName (or truncates it), writes every line of the script ended
// by CR LF, and closes it. The first step that fails raises InOutError with
// the system's error code; nothing after it is done. A setting holding a CR,
// an LF or a NUL byte, or one that would make a line longer than the reader
// takes, is refused with InvalidSettingError before the file is touched.
void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings);

// Told how a save goes and asked whether it goes on: `done` of the script's
// `total` lines are written. Asked while another save of the same file holds
// it, once the files list has been looked up, and between lines; a false
// answer stops the save with SaveCancelled and leaves the file as it was.
using SaveProgress = std::function<bool(std::size_t done, std::size_t total)>;

// WriteSetupScript, telling `progress` how it goes.
void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings,
                      const SaveProgress& progress);

// The [FILES] line of one files-list entry: the file form when the platform's
// file search finds a file for it, the folder form otherwise.
std::string FilesSectionLine(const std::string& entry);

}  // namespace script
