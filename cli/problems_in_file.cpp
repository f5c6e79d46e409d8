/*
 * Merges two sources into one list ordered by line: the problems found in the settings, whose
 * lines are first mapped to lines of the bytes, and the lines the settings do not hold, whose
 * numbers are used as they are.
 */
#include "cli/problems_in_file.h"

#include <algorithm>

#include "cli/lines_in_file.h"
#include "script/translation.h"

namespace cli {

std::vector<ReportedProblem> ProblemsInFile(std::string_view bytes, const script::ReadScriptResult& script)
{
    const LinesInFile inFile(script.Settings, bytes, script.UnkeptLines);
    std::vector<ReportedProblem> reported;
    for (script::Problem& problem : script::FindProblems(script.Settings, {}, script.FileForms)) {
        const std::size_t line = inFile(problem.Line);
        reported.push_back({line, problem.Level, script::InfoOf(problem.Rule).id, problem.Setting->name,
                            problem.Entry, std::move(problem.Message)});
    }
    for (const script::UnkeptLine& line : script.UnkeptLines)
        reported.push_back({line.LineNumber, script::Severity::Warning, UnkeptLineRule.id, {},
                            script::Problem::NoEntry,
                            std::string(script::Translate("zebrix-script",
                                                          "this line is not one the settings hold: it is not "
                                                          "checked, and saving the script would drop it"))});
    // Stable, so that on equal lines the settings' problems stay ahead of the unkept-line
    // warnings: problems on 7 and 3, then an unkept 3, come out as 3, unkept 3, 7.
    std::stable_sort(reported.begin(), reported.end(),
                     [](const ReportedProblem& a, const ReportedProblem& b) { return a.line < b.line; });
    return reported;
}

}  // namespace cli
