// Saving the script from the window, behind a progress dialog when it takes
// a while.
#pragma once

#include <QString>

#include "script/setup_settings.h"

class QWidget;

// How long a save runs before the progress dialog shows.
inline constexpr int SaveProgressDelayMs = 500;

// Writes the script to `fileName` on a worker thread. A save that has not
// ended after SaveProgressDelayMs shows a modal progress dialog
// (SaveProgressDialog1) whose Cancel stops it: the former file is then left
// as it was and nothing more is shown. A file that is not a regular one is
// refused before anything is done. Errors are raised for the caller's error
// box once the save has ended. True when the script was written, false when
// the user cancelled it.
bool SaveScript(QWidget* owner, const QString& fileName, const script::SetupSettings& settings);
