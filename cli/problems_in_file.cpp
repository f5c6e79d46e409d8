#include "cli/problems_in_file.h"

#include <algorithm>

#include "cli/lines_in_file.h"
#include "script/file_names.h"

namespace cli {

namespace {

// Whether the file holds a files-list entry that names nothing as a file
// line, "FOLDER,0,NAME,,," (it named a file when the script was saved): the
// next save turns it into a folder line.
bool KeptAsFileLine(std::string_view line, const std::string& entry)
{
    std::string folderLine = entry + ",1,*.*,,%INSTALLPATH%\\";
    folderLine += script::ExtractLastPathSegment(entry);
    return line.ends_with(",,,") && line != folderLine;
}

}  // namespace

std::vector<ReportedProblem> ProblemsInFile(std::string_view bytes, const script::ReadScriptResult& script)
{
    const LinesInFile inFile(script.Settings, bytes, script.UnkeptLines);
    std::vector<std::string_view> lines;  // split when an entry names nothing
    std::vector<ReportedProblem> reported;
    for (script::Problem& problem : script::FindProblems(script.Settings)) {
        const std::size_t line = inFile(problem.Line);
        if (problem.Rule == script::ProblemRule::EntryNotFound) {
            if (lines.empty())
                lines = FileLines(bytes);
            if (line <= lines.size() && KeptAsFileLine(lines[line - 1], script.Settings.FileEntries[problem.Entry]))
                problem.Message += "; the script holds it as a file line";
        }
        reported.push_back({line, problem.Level, script::InfoOf(problem.Rule).id, problem.Setting->name,
                            problem.Entry, std::move(problem.Message)});
    }
    for (const script::UnkeptLine& line : script.UnkeptLines)
        reported.push_back({line.LineNumber, script::Severity::Warning, UnkeptLineRule.id, {},
                            script::Problem::NoEntry,
                            "this line is not one the settings hold: it is not checked, and saving the script "
                            "would drop it"});
    std::stable_sort(reported.begin(), reported.end(),
                     [](const ReportedProblem& a, const ReportedProblem& b) { return a.line < b.line; });
    return reported;
}

}  // namespace cli
