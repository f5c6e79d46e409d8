// What `check` prints: the problems of one script as compiler-style lines,
// as JSON, as SARIF 2.1.0 for code-scanning services, or as workflow
// annotations.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script/problems.h"

namespace cli {

// One problem on a line of the file checked.
struct ReportedProblem {
    std::size_t line = 0;  // 1-based
    script::Severity level = script::Severity::Error;
    std::string_view rule;     // the rule's id: one of ReportRules()
    std::string_view setting;  // the setting's name as `show` gives it; empty for none
    std::size_t index = script::Problem::NoEntry;  // a list entry's place, 0-based
    std::string message;
};

// A line of the script that the settings do not hold: the check does not see
// it, and saving the script would drop it.
inline constexpr script::ProblemRuleInfo UnkeptLineRule = {
    "unkept-line", "A line of the script is not one the settings hold: it is not checked, and a save drops it."};

// Every rule a report can name: the core's, then UnkeptLineRule.
std::vector<script::ProblemRuleInfo> ReportRules();

// "FILE:LINE: error: message" (or "warning"), one line each. Here and in
// the annotations a control character is written as \xHH, as `show` writes it.
std::string ProblemsAsText(const std::string& file, const std::vector<ReportedProblem>& problems);

// One JSON object: the file, the numbers of errors and warnings, and the
// problems with their line, severity, rule, setting, index and message.
std::string ProblemsAsJson(const std::string& file, const std::vector<ReportedProblem>& problems);

// A SARIF 2.1.0 log of one run, every rule described, each problem a result
// on its line of the file.
std::string ProblemsAsSarif(const std::string& file, const std::vector<ReportedProblem>& problems);

// One workflow command per problem: "::error file=FILE,line=LINE,title=RULE::message".
std::string ProblemsAsGithub(const std::string& file, const std::vector<ReportedProblem>& problems);

}  // namespace cli
