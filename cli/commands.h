// The commands: new, edit and show here; check (check.cpp) and diff
// (diff.cpp).
#pragma once

#include <new>
#include <string>

#include "cli/command_line.h"
#include "cli/failures.h"
#include "script/script_reader.h"
#include "script/translation.h"

namespace cli {

// Each raises UsageError for a change that cannot be made and FileFailure
// for a file that cannot be read or written; the output file is then left
// as it was. Warnings go to standard error, show's settings to standard
// output.
void RunNew(Invocation&& invocation);
void RunEdit(Invocation&& invocation);
void RunShow(const Invocation& invocation);

// Print the problems of IN.zbrx; the exit status: 0 when none is an error,
// 3 when one is.
int RunCheck(const Invocation& invocation);

// Print what changes from OLD.zbrx to NEW.zbrx; the exit status: 0 when
// they install the same, 1 when they differ. Its failures exit with 2.
int RunDiff(const Invocation& invocation);

// Runs one step of the core on the named file: its errors carry the file's
// name (FileFailure).
template <typename Step>
auto OnFile(const std::string& fileName, Step&& step)
{
    try {
        return step();
    } catch (const script::ScriptError& error) {
        throw FileFailure(fileName, error.what());
    } catch (const std::bad_alloc&) {
        throw FileFailure(fileName, std::string(script::Translate("zebrix-script", "Not enough memory")));
    }
}

// The script and the lines it cannot hold; FileFailure when it cannot be read.
script::ReadScriptResult Read(const std::string& fileName);

// FileFailure when the text cannot be written whole.
void PrintToStandardOutput(const std::string& text);

}  // namespace cli
