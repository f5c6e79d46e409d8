// The three commands: new, edit and show.
#pragma once

#include "cli/command_line.h"

namespace cli {

// Each raises UsageError for a change that cannot be made and FileFailure
// for a file that cannot be read or written; the output file is then left
// as it was. Warnings go to standard error, show's settings to standard
// output.
void RunNew(Invocation&& invocation);
void RunEdit(Invocation&& invocation);
void RunShow(const Invocation& invocation);

}  // namespace cli
