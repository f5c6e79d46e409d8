// The problems of a script as `check` reports them: on the lines of the file
// as it stands, with the lines the settings do not hold.
#pragma once

#include <string_view>
#include <vector>

#include "cli/check_report.h"
#include "script/script_reader.h"

namespace cli {

// The problems of `script`, read from `bytes`, by their line in the bytes.
// A files-list entry that names nothing and stands in the file as a file
// line says so, as the file form is kept when the script is written again;
// each line the settings do not hold is a warning.
std::vector<ReportedProblem> ProblemsInFile(std::string_view bytes, const script::ReadScriptResult& script);

}  // namespace cli
