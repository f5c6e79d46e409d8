/*
 * Turns the problems found in one script into a finished string: plain lines, JSON, SARIF or
 * workflow commands. The printers are independent, share no state and print nothing themselves;
 * the caller writes the string out. They differ in how they make foreign text fit their format:
 * the line-based ones pass it through Printable, the JSON-based ones through Text or UriOf. SARIF
 * results point at rules by their place in the list ReportRules builds, so that order ties the two
 * together.
 */
#include "cli/check_report.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cli/help_text.h"
#include "cli/settings_listing.h"

namespace cli {

namespace {

// Anything that is not an Error is called a warning. These words appear in the output of all the
// formats, and both SARIF and workflow commands accept them as levels.
std::string_view LevelName(script::Severity level)
{
    return level == script::Severity::Error ? "error" : "warning";
}

// nlohmann::json throws from dump() when a string is not valid UTF-8, and file names and messages
// may hold any bytes, so they go through here before entering a JSON value.
std::string Text(std::string_view text)
{
    return AsUtf8(std::string(text));
}

std::size_t Count(const std::vector<ReportedProblem>& problems, script::Severity level)
{
    return std::size_t(std::count_if(problems.begin(), problems.end(),
                                     [&](const ReportedProblem& p) { return p.level == level; }));
}

bool IsAbsolute(std::string_view path)
{
#ifdef _WIN32
    // A drive shows by the colon in second place, as in "C:\a"; a leading slash or backslash
    // counts as well.
    return (path.size() >= 2 && path[1] == ':') || path.starts_with('\\') || path.starts_with('/');
#else
    return path.starts_with('/');
#endif
}

// The file as a URI reference: a relative path stays relative (code
// scanning takes it from the repository's root), an absolute one becomes a
// file: URI ("file:///C:/..." for a Windows drive). Every byte but the
// unreserved characters, the slash and a drive's colon is percent-encoded.
std::string UriOf(const std::string& file)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri;
    const bool absolute = IsAbsolute(file);
    if (absolute)
        uri = file.starts_with('/') ? "file://" : "file:///";
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Plain char may be signed; a byte above 0x7F would then be negative and index Hex out of
        // bounds below.
        const auto c = static_cast<unsigned char>(file[i]);
#ifdef _WIN32
        if (c == '\\') {
            uri += '/';
            continue;
        }
#endif
        // In a relative path a colon is encoded, as "a:b" would otherwise read as a URI with the
        // scheme "a".
        const bool driveColon = absolute && i == 1 && c == ':';
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/' || driveColon) {
            uri += char(c);
        } else {
            uri += '%';
            // High half first: a space, 0x20, becomes "%20".
            uri += Hex[c >> 4];
            uri += Hex[c & 0xF];
        }
    }
    return uri;
}

// A workflow command's message: percent signs and line breaks escaped. A
// property's value escapes the colon and the comma too.
std::string CommandData(std::string_view text, bool property)
{
    std::string escaped;
    // One pass over the original text, so the percent sign of an escape just added is not escaped
    // again: "5%" followed by a line feed gives "5%25%0A".
    for (const char c : text) {
        switch (c) {
        case '%':
            escaped += "%25";
            break;
        case '\r':
            escaped += "%0D";
            break;
        case '\n':
            escaped += "%0A";
            break;
        case ':':
            escaped += property ? "%3A" : ":";
            break;
        case ',':
            escaped += property ? "%2C" : ",";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::vector<script::ProblemRuleInfo> ReportRules()
{
    std::vector<script::ProblemRuleInfo> rules;
    // The cast relies on the rules being numbered from 0 without gaps.
    for (std::size_t i = 0; i < script::ProblemRuleCount; ++i)
        rules.push_back(script::InfoOf(script::ProblemRule(i)));
    rules.push_back(UnkeptLineRule);
    return rules;
}

std::string ProblemsAsText(const std::string& file, const std::vector<ReportedProblem>& problems)
{
    std::string text;
    for (const ReportedProblem& p : problems) {
        // Printable keeps a line break inside a name or message from splitting the problem's line
        // in two.
        text += Printable(file);
        text += ':';
        text += std::to_string(p.line);
        text += ": ";
        text += LevelName(p.level);
        text += ": ";
        text += Printable(p.message);
        text += '\n';
    }
    return text;
}

std::string ProblemsAsJson(const std::string& file, const std::vector<ReportedProblem>& problems)
{
    // ordered_json keeps keys in the order they are added here; the plain json type would sort
    // them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ReportedProblem& p : problems) {
        nlohmann::ordered_json problem;
        problem["line"] = p.line;
        problem["severity"] = LevelName(p.level);
        problem["rule"] = p.rule;
        // A problem without a setting or list entry still has both keys, with null as their value,
        // so the NoEntry marker does not leak out as a number.
        problem["setting"] = p.setting.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(p.setting);
        problem["index"] = p.index == script::Problem::NoEntry ? nlohmann::ordered_json() : nlohmann::ordered_json(p.index);
        problem["message"] = Text(p.message);
        list.push_back(std::move(problem));
    }
    nlohmann::ordered_json report;
    report["file"] = Text(file);
    report["errors"] = Count(problems, script::Severity::Error);
    report["warnings"] = Count(problems, script::Severity::Warning);
    report["problems"] = std::move(list);
    return report.dump(2, ' ', true) + "\n";
}

std::string ProblemsAsSarif(const std::string& file, const std::vector<ReportedProblem>& problems)
{
    using json = nlohmann::ordered_json;
    const std::vector<script::ProblemRuleInfo> known = ReportRules();
    json rules = json::array();
    for (const script::ProblemRuleInfo& rule : known)
        rules.push_back({{"id", rule.id}, {"shortDescription", {{"text", rule.description}}}});

    json artifact = {{"uri", UriOf(file)}};
    // The base is named just for a relative path; an absolute one is already a complete file: URI.
    if (!IsAbsolute(file))
        artifact["uriBaseId"] = "%SRCROOT%";
    json results = json::array();
    for (const ReportedProblem& p : problems) {
        // Every problem's rule must be in ReportRules: its distance from the start becomes
        // ruleIndex, and a rule not found would yield an index one past the last. The rules array
        // above was filled from the same list, so the third rule has index 2 in both.
        const auto rule = std::find_if(known.begin(), known.end(),
                                       [&](const script::ProblemRuleInfo& r) { return r.id == p.rule; });
        // json::array is spelled out for the locations because the library otherwise guesses from
        // the braces whether an object or an array is meant.
        results.push_back({
            {"ruleId", p.rule},
            {"ruleIndex", rule - known.begin()},
            {"level", LevelName(p.level)},
            {"message", {{"text", Text(p.message)}}},
            {"locations",
             json::array({{{"physicalLocation", {{"artifactLocation", artifact}, {"region", {{"startLine", p.line}}}}}}})},
        });
    }

    json driver = {{"name", ProgramName}, {"version", GUI_ZEBRIX_VERSION}, {"rules", std::move(rules)}};
    json log = {
        {"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
        {"version", "2.1.0"},
        {"runs", json::array({{{"tool", {{"driver", std::move(driver)}}}, {"results", std::move(results)}}})},
    };
    return log.dump(2, ' ', true) + "\n";
}

std::string ProblemsAsGithub(const std::string& file, const std::vector<ReportedProblem>& problems)
{
    std::string text;
    for (const ReportedProblem& p : problems) {
        text += "::";
        text += LevelName(p.level);
        // The file and title are properties, where a bare comma or colon would be taken as syntax:
        // "a,b.zbrx" is written as "file=a%2Cb.zbrx". The message comes last and keeps both.
        text += " file=" + CommandData(Printable(file), true);
        text += ",line=" + std::to_string(p.line);
        text += ",title=" + CommandData(p.rule, true);
        text += "::" + CommandData(Printable(p.message), false);
        text += '\n';
    }
    return text;
}

}  // namespace cli
