#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/failures.h"
#include "script/translation.h"

namespace cli {

namespace {

// --set, --add and --clear: each occurrence is recorded as it is parsed, so
// that the three keep their order among one another. CLI11 looks an option
// up in the order the options were added, comparing copies of their names:
// --add, which a long list repeats, comes first.
void AddChangeOptions(CLI::App& command, std::vector<Change>& changes)
{
    const auto record = [&changes](ChangeKind kind) {
        return [&changes, kind](const CLI::results_t& values) {
            for (const std::string& value : values)
                changes.push_back({kind, value});
            return true;
        };
    };
    command.add_option("--add", record(ChangeKind::Add))
        ->type_name("LIST=ENTRY")->expected(1)->trigger_on_parse();
    command.add_option("--set", record(ChangeKind::Set))
        ->type_name("NAME=VALUE")->expected(1)->trigger_on_parse();
    command.add_option("--clear", record(ChangeKind::Clear))
        ->type_name("LIST")->expected(1)->trigger_on_parse();
}

// The parts of `message` that stand for %1 and %2 in `pattern`, or none
// when the message is not worded so. A part runs up to where the text that
// follows it in the pattern first appears; the pattern's last text ends
// the message.
std::optional<std::pair<std::string, std::string>> Match(std::string_view message, std::string_view pattern)
{
    constexpr auto None = std::string_view::npos;
    std::string parts[2];
    std::string* reading = nullptr;  // the part that the next text of the pattern ends
    for (;;) {
        std::size_t mark = pattern.find('%');
        while (mark != None && !(mark + 1 < pattern.size() && (pattern[mark + 1] == '1' || pattern[mark + 1] == '2')))
            mark = pattern.find('%', mark + 1);
        const bool last = mark == None;
        const std::string_view text = pattern.substr(0, mark);
        std::size_t at = None;
        if (!reading)
            at = message.starts_with(text) ? 0 : None;
        else if (last)
            at = message.ends_with(text) ? message.size() - text.size() : None;
        else
            at = message.find(text);
        if (at == None)
            return std::nullopt;
        if (reading)
            *reading = message.substr(0, at);
        message.remove_prefix(at + text.size());
        if (last)
            return message.empty() ? std::optional(std::pair(parts[0], parts[1])) : std::nullopt;
        reading = &parts[pattern[mark + 1] - '1'];
        pattern.remove_prefix(mark + 2);
    }
}

// A parse error of CLI11 in the user's language: its messages that this
// command line can meet are worded here again, each pattern matched as
// written in English and filled in the language set. Any other message
// stands as CLI11 words it.
std::string UsageMessage(const CLI::ParseError& error)
{
    static constexpr const char* Patterns[] = {
        script::TranslateLater("zebrix-script", "A subcommand is required"),
        script::TranslateLater("zebrix-script", "%1 is required"),
        script::TranslateLater("zebrix-script", "The following argument was not expected: %1"),
        script::TranslateLater("zebrix-script", "The following arguments were not expected: %1"),
        script::TranslateLater("zebrix-script", "%1: 1 required %2 missing"),
        script::TranslateLater("zebrix-script", "%1: At Most 1 required but received %2"),
        script::TranslateLater("zebrix-script", "%1: %2 not in {text,json,sarif,github}"),
        script::TranslateLater("zebrix-script", "Could not convert: %1 = %2"),
    };
    const std::string_view message = error.what();
    for (const char* english : Patterns)
        if (const auto parts = Match(message, english))
            return script::Format(script::Translate("zebrix-script", english), {parts->first, parts->second});
    return std::string(message);
}

}  // namespace

Invocation ParseCommandLine(std::vector<std::string> arguments)
{
    Invocation invocation;
    invocation.changes.reserve(arguments.size());  // at most one change per argument
    CLI::App app("", "zebrix-script");
    app.set_version_flag("--version", "");
    app.require_subcommand(1);

    // The commands leave --help to the program, so that it means the same
    // after a command and is not looked up before every change.
    const auto command = [&app](const char* name) {
        CLI::App* added = app.add_subcommand(name);
        added->set_help_flag();
        added->fallthrough();
        return added;
    };

    CLI::App* create = command("new");
    AddChangeOptions(*create, invocation.changes);
    create->add_option("OUT.zbrx", invocation.file)->required();

    CLI::App* edit = command("edit");
    AddChangeOptions(*edit, invocation.changes);
    edit->add_option("IN.zbrx", invocation.file)->required();
    edit->add_option("-o", invocation.output)->type_name("OUT.zbrx");
    edit->add_flag("--drop-unkept", invocation.dropUnkept);
    edit->add_flag("--recheck-files", invocation.recheckFiles);

    CLI::App* show = command("show");
    show->add_option("IN.zbrx", invocation.file)->required();
    show->add_flag("--json", invocation.json);

    CLI::App* check = command("check");
    check->add_option("IN.zbrx", invocation.file)->required();
    const std::vector<std::pair<std::string, ProblemFormat>> formats = {{"text", ProblemFormat::Text},
                                                                        {"json", ProblemFormat::Json},
                                                                        {"sarif", ProblemFormat::Sarif},
                                                                        {"github", ProblemFormat::Github}};
    std::string format = "text";
    check->add_option("--format", format)
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "json", "sarif", "github"}));

    CLI::App* diff = command("diff");
    diff->add_option("OLD.zbrx", invocation.file)->required();
    diff->add_option("NEW.zbrx", invocation.newFile)->required();
    diff->add_flag("--json", invocation.json);

    // CLI11 takes the arguments last first.
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(std::move(arguments));
    } catch (const CLI::CallForHelp&) {
        return {};
    } catch (const CLI::CallForAllHelp&) {
        return {};
    } catch (const CLI::CallForVersion&) {
        Invocation version;
        version.verb = Verb::Version;
        return version;
    } catch (const CLI::ParseError& error) {
        throw UsageError(UsageMessage(error));
    }

    invocation.verb = create->parsed() ? Verb::New
                      : edit->parsed() ? Verb::Edit
                      : show->parsed() ? Verb::Show
                      : check->parsed() ? Verb::Check
                                        : Verb::Diff;
    for (const auto& [name, value] : formats)
        if (name == format)
            invocation.format = value;
    return invocation;
}

}  // namespace cli
