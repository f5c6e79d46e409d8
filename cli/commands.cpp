#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include "cli/failures.h"
#include "cli/help_text.h"
#include "cli/settings_listing.h"
#include "script/script_reader.h"
#include "script/script_writer.h"

namespace cli {

namespace {

// Runs one step of the core on the named file: its errors carry the file's
// name.
template <typename Step>
auto OnFile(const std::string& fileName, Step&& step)
{
    try {
        return step();
    } catch (const script::ScriptError& error) {
        throw FileFailure(fileName, error.what());
    } catch (const std::bad_alloc&) {
        throw FileFailure(fileName, "Not enough memory");
    }
}

// The script and the lines it cannot hold.
script::ReadScriptResult Read(const std::string& fileName)
{
    return OnFile(fileName, [&] { return script::ReadSetupScript(fileName); });
}

// The writer leaves a former file whole when it fails, and refuses a
// setting with a line break before it touches the file.
void Write(const std::string& fileName, const script::SetupSettings& settings)
{
    OnFile(fileName, [&] { script::WriteSetupScript(fileName, settings); });
}

void ListUnkeptLines(const std::string& fileName, const std::vector<script::UnkeptLine>& lines)
{
    for (const script::UnkeptLine& line : lines) {
        const std::string message = std::string(ProgramName) + ": " + fileName + ": line " +
                                    std::to_string(line.LineNumber) + " cannot be kept: " + line.Text + "\n";
        std::fwrite(message.data(), 1, message.size(), stderr);
    }
}

void PrintToStandardOutput(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw FileFailure("standard output", script::InOutErrorText(errno));
}

}  // namespace

void RunNew(Invocation&& invocation)
{
    CheckChanges(invocation.changes);
    script::SetupSettings settings;
    ApplyChanges(std::move(invocation.changes), settings);
    Write(invocation.file, settings);
}

void RunEdit(Invocation&& invocation)
{
    CheckChanges(invocation.changes);
    script::ReadScriptResult script = Read(invocation.file);
    ListUnkeptLines(invocation.file, script.UnkeptLines);
    if (!script.UnkeptLines.empty() && !invocation.dropUnkept) {
        const std::size_t count = script.UnkeptLines.size();
        throw FileFailure(invocation.file, std::to_string(count) + (count == 1 ? " line" : " lines") +
                                               " cannot be kept; nothing was written "
                                               "(--drop-unkept writes the script without them)");
    }
    ApplyChanges(std::move(invocation.changes), script.Settings);
    Write(invocation.output.value_or(invocation.file), script.Settings);
}

void RunShow(const Invocation& invocation)
{
    const script::ReadScriptResult script = Read(invocation.file);
    ListUnkeptLines(invocation.file, script.UnkeptLines);
    PrintToStandardOutput(invocation.json ? SettingsAsJson(script.Settings) : SettingsAsText(script.Settings));
}

}  // namespace cli
