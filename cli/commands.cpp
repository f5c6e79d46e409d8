/*
 * Carries out the new, edit and show commands on an Invocation already parsed, and holds the
 * reading and printing helpers. Settings are loaded or start out empty, take the requested changes
 * in memory, and are written as the last step, so an exception before that leaves the target file
 * untouched. Lines the settings cannot hold are reported on standard error, which keeps standard
 * output for the listing itself. Failures leave as exceptions.
 */
#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include "cli/failures.h"
#include "cli/help_text.h"
#include "cli/settings_listing.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/translation.h"

namespace cli {

namespace {

// The writer leaves a former file whole when it fails, and refuses a
// setting with a line break before it touches the file. The [FILES] entries
// whose forms are known keep them; the others are judged on disk.
void Write(const std::string& fileName, const script::SetupSettings& settings,
           const std::vector<script::FilesLineForm>& fileForms = {})
{
    OnFile(fileName, [&] { script::WriteSetupScript(fileName, settings, fileForms); });
}

std::string Described(const std::string& fileName, const script::UnkeptLine& line)
{
    const std::string number = std::to_string(line.LineNumber);
    // Dropped leaves the switch for the general wording at the end, which quotes the line; the
    // byte-order mark has its own because quoting it would show nothing visible.
    switch (line.Fate) {
    case script::Unkept::Rewritten:
        return script::Format(
            script::Translate("zebrix-script", "%1: line %2 will be written changed: \"%3\" becomes \"%4\""),
            {fileName, number, line.Text, line.WrittenAs});
    case script::Unkept::ByteOrderMark:
        return script::Format(
            script::Translate("zebrix-script", "%1: line %2 cannot be kept: the UTF-8 byte-order mark at its start"),
            {fileName, number});
    case script::Unkept::Dropped:
        break;
    }
    return script::Format(script::Translate("zebrix-script", "%1: line %2 cannot be kept: %3"),
                          {fileName, number, line.Text});
}

void ListUnkeptLines(const std::string& fileName, const std::vector<script::UnkeptLine>& lines)
{
    for (const script::UnkeptLine& line : lines) {
        const std::string message = std::string(ProgramName) + ": " + Described(fileName, line) + "\n";
        // Written by length, not as a format string, so percent signs or zero bytes from the
        // script come out as they are.
        std::fwrite(message.data(), 1, message.size(), stderr);
    }
}

}  // namespace

script::ReadScriptResult Read(const std::string& fileName)
{
    return OnFile(fileName, [&] { return script::ReadSetupScript(fileName); });
}

void PrintToStandardOutput(const std::string& text)
{
    // The flush is part of the test because short output may sit in the buffer after fwrite
    // succeeds; a full disk or closed pipe would show up only later, when the command had already
    // reported success.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw FileFailure(std::string(script::Translate("zebrix-script", "standard output")),
                          script::InOutErrorText(errno));
}

void RunNew(Invocation&& invocation)
{
    CheckChanges(invocation.changes);
    script::SetupSettings settings;
    // The changes are moved out here; after this just the file name of the invocation is used.
    ApplyChanges(std::move(invocation.changes), settings);
    Write(invocation.file, settings);
}

void RunEdit(Invocation&& invocation)
{
    CheckChanges(invocation.changes);
    script::ReadScriptResult script = Read(invocation.file);
    // Listed before the decision below, so the user sees which lines are concerned both when the
    // edit is refused and when --drop-unkept lets it go on.
    ListUnkeptLines(invocation.file, script.UnkeptLines);
    // Lines that would merely be written changed are in this list too, so one of them is enough to
    // stop the edit.
    if (!script.UnkeptLines.empty() && !invocation.dropUnkept) {
        const std::size_t count = script.UnkeptLines.size();
        // The singular wording has no %1, so the count passed to Format matters for the plural
        // one: 3 lines give "3 lines cannot be kept; ...".
        const std::string_view pattern =
            count == 1 ? script::Translate("zebrix-script", "1 line cannot be kept; nothing was written "
                                                            "(--drop-unkept writes the script without them)")
                       : script::Translate("zebrix-script", "%1 lines cannot be kept; nothing was written "
                                                            "(--drop-unkept writes the script without them)");
        throw FileFailure(invocation.file, script::Format(pattern, {std::to_string(count)}));
    }
    // Entries read keep the form their lines had, unless asked to be judged
    // on disk again.
    if (invocation.recheckFiles)
        script.FileForms.clear();
    // The forms go in beside the settings, and the same list is then handed to Write; the two
    // describe the same [FILES] entries and must be passed on together.
    ApplyChanges(std::move(invocation.changes), script.Settings, &script.FileForms);
    // Without -o the script is written over the file it came from, which is possible because it
    // has been read completely by now.
    Write(invocation.output.value_or(invocation.file), script.Settings, script.FileForms);
}

void RunShow(const Invocation& invocation)
{
    const script::ReadScriptResult script = Read(invocation.file);
    // Unlike in edit, unkept lines do not stop the command, as nothing is written; on standard
    // error they cannot mix with the JSON.
    ListUnkeptLines(invocation.file, script.UnkeptLines);
    PrintToStandardOutput(invocation.json ? SettingsAsJson(script.Settings) : SettingsAsText(script.Settings));
}

}  // namespace cli
