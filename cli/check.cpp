// check: the problems of a script, on the lines of the file as it stands.
#include <algorithm>
#include <optional>

#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/english_texts.h"
#include "cli/problems_in_file.h"
#include "script/script_file_reading.h"

namespace cli {

int RunCheck(const Invocation& invocation)
{
    const std::string& file = invocation.file;
    // Read once: a pipe cannot be read again for the places of the lines.
    const std::string bytes = OnFile(file, [&] { return script::ReadScriptBytes(file); });
    const script::ReadScriptResult script = OnFile(file, [&] { return script::ParseSetupScript(bytes); });
    // The text format is for a person; the others are read by programs.
    std::optional<EnglishTexts> english;
    if (invocation.format != ProblemFormat::Text)
        english.emplace();
    const std::vector<ReportedProblem> problems = ProblemsInFile(bytes, script);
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
