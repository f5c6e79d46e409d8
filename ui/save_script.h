// Saving the script from the window, behind a progress dialog when it takes
// a while.
#pragma once

#include <QString>

#include <vector>

#include "script/files_line_form.h"
#include "script/setup_settings.h"

class QWidget;

// How long a save runs before the progress dialog shows.
inline constexpr int SaveProgressDelayMs = 500;

// Writes the script to `fileName` on a worker thread. A save that has not
// ended after SaveProgressDelayMs shows a modal progress dialog
// (SaveProgressDialog1) whose Cancel stops it: the former file is then left
// as it was and nothing more is shown. A file that is not a regular one is
// refused before anything is done. Errors are raised for the caller's error
// box once the save has ended. `fileForms` are the forms known of the
// [FILES] entries' lines (TForm1::FileEntryForms): an entry read from a
// script keeps the form its line had. True when the script was written,
// false when the user cancelled it.
bool SaveScript(QWidget* owner, const QString& fileName, const script::SetupSettings& settings,
                const std::vector<script::FilesLineForm>& fileForms);
