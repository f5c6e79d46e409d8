// What the reader refuses in a line, checked before a save touches the file.
#pragma once

#include "script/setup_settings.h"

namespace script {

// Raises InvalidSettingError, naming the setting, for a value that holds a
// NUL byte, or that would make a script line longer than the reader takes
// (MaxScriptLineLength): the reader would refuse the script it is saved in.
void CheckLineLimits(const SetupSettings& settings);

}  // namespace script
