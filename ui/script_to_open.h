// Reading a script the window opens: an error names the file it is about.
#pragma once

#include <QString>

#include "script/script_reader.h"

// Reads the script `fileName` as the window opens it. A folder is refused as
// a folder; so is what the window cannot open or hold (ui/script_file_checks.h).
// Every error's message names the file, so that the box that shows it says
// which file could not be opened.
script::ReadScriptViews ReadScriptToOpen(const QString& fileName);
