#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <utility>

#include "cli/failures.h"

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
        throw UsageError(error.what());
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
