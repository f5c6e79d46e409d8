// zebrix-script: setup scripts from the command line. The exit status is 0
// when the command was done, 1 when a file could not be read or written (or
// is not a script), 2 for a command line that is not the interface; check
// exits with 3 when the script has an error, and diff as diff(1) does: 1
// when the scripts differ, 2 for any failure.
#include <cstdio>
#include <exception>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/help_text.h"
#include "cli/response_files.h"
#include "script/translation.h"
#include "script/user_language.h"
#include "zebrix_script_catalogue.h"

namespace {

void Say(const std::string& message)
{
    const std::string line = std::string(cli::ProgramName) + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int Print(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // A run is short and its memory peaks once (a long list of changes, read,
    // parsed, then moved into the settings): memory freed on the way is kept
    // for the next step instead of being handed back to the system and
    // faulted in again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    // Messages and help in the user's language; the output that programs
    // read is English in every language (english_texts.h).
    AddCatalogues_zebrix_script();
    script::SetLanguage(script::UserLanguage());
    using namespace cli;
    Verb verb = Verb::Help;
    try {
        Invocation invocation = ParseCommandLine(ExpandResponseFiles(argc, argv));
        verb = invocation.verb;
        switch (invocation.verb) {
        case Verb::Help:
            return Print(HelpText());
        case Verb::Version:
            return Print(VersionText());
        case Verb::New:
            RunNew(std::move(invocation));
            break;
        case Verb::Edit:
            RunEdit(std::move(invocation));
            break;
        case Verb::Show:
            RunShow(invocation);
            break;
        case Verb::Check:
            return RunCheck(invocation);
        case Verb::Diff:
            return RunDiff(invocation);
        }
        return 0;
    } catch (const UsageError& error) {
        Say(error.what());
        const std::string hint =
            std::string(script::Translate("zebrix-script", "Try 'zebrix-script --help' for more information.")) + "\n";
        std::fwrite(hint.data(), 1, hint.size(), stderr);
        return 2;
    } catch (const std::exception& error) {
        Say(error.what());
        return verb == Verb::Diff ? 2 : 1;
    }
}
