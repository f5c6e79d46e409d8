// check: the problems of a script, on the lines of the file as it stands.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/lines_in_file.h"
#include "script/problems.h"

namespace cli {

namespace {

// The file's bytes, for the places of its lines; nothing when it cannot be
// read again (its lines are then taken to stand where the settings put them).
std::string Bytes(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<ReportedProblem> Reported(const std::string& fileName, const script::ReadScriptResult& script)
{
    const LinesInFile inFile(script.Settings, Bytes(fileName), script.UnkeptLines);
    std::vector<ReportedProblem> reported;
    for (script::Problem& problem : script::FindProblems(script.Settings))
        reported.push_back({inFile(problem.Line), problem.Level, script::InfoOf(problem.Rule).id,
                            problem.Setting->name, problem.Entry, std::move(problem.Message)});
    for (const script::UnkeptLine& line : script.UnkeptLines)
        reported.push_back({line.LineNumber, script::Severity::Warning, UnkeptLineRule.id, {},
                            script::Problem::NoEntry,
                            "this line is not one the settings hold: it is not checked, and saving the script "
                            "would drop it"});
    std::stable_sort(reported.begin(), reported.end(),
                     [](const ReportedProblem& a, const ReportedProblem& b) { return a.line < b.line; });
    return reported;
}

}  // namespace

int RunCheck(const Invocation& invocation)
{
    const std::vector<ReportedProblem> problems = Reported(invocation.file, Read(invocation.file));
    const std::string& file = invocation.file;
    switch (invocation.format) {
    case ProblemFormat::Text:
        PrintToStandardOutput(ProblemsAsText(file, problems));
        break;
    case ProblemFormat::Json:
        PrintToStandardOutput(ProblemsAsJson(file, problems));
        break;
    case ProblemFormat::Sarif:
        PrintToStandardOutput(ProblemsAsSarif(file, problems));
        break;
    case ProblemFormat::Github:
        PrintToStandardOutput(ProblemsAsGithub(file, problems));
        break;
    }
    const bool errors = std::any_of(problems.begin(), problems.end(),
                                    [](const ReportedProblem& p) { return p.level == script::Severity::Error; });
    return errors ? 3 : 0;
}

}  // namespace cli
