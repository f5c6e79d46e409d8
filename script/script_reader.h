// Reads a setup script back into the settings it was written from.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/io_error.h"
#include "script/settings_table.h"
#include "script/setup_settings.h"

namespace script {

// A line of the script that the settings cannot hold (a fixed line changed
// by hand, a line added to a section, a [FILES] line in neither form): the
// next save would not write it.
struct UnkeptLine {
    std::size_t LineNumber = 0;  // 1-based
    std::string Text;            // the line as it stands, without its line end

    friend bool operator==(const UnkeptLine&, const UnkeptLine&) = default;
};

// What a script holds: its settings (a setting whose line is missing keeps its
// start value) and the lines they cannot hold, in the order of the file.
struct ReadScriptResult {
    SetupSettings Settings;
    std::vector<UnkeptLine> UnkeptLines;
};

// A script as ReadSetupScript reads it, with the entries of the four lists
// left in the script's own bytes, which it holds, and handed out as views:
// a long list then costs no text of its own for every entry. The views stay
// valid as long as a copy of this value does.
struct ReadScriptViews {
    SetupSettings Settings;  // the lists empty
    std::vector<UnkeptLine> UnkeptLines;
    std::array<std::vector<std::string_view>, ListCount> Lists;  // by ListIndex
    std::shared_ptr<const std::string> Bytes;  // what the views point into

    // The entries of one list: Entries(&SetupSettings::FileEntries).
    const std::vector<std::string_view>& Entries(ListMember list) const;

    // The settings with their lists, as ReadSetupScript gives them.
    ReadScriptResult WithTexts() const;
};

// The file is not a setup script: it does not begin with [MACROSES], a
// section is out of order or missing, it holds a NUL byte (a binary file) or
// a line longer than MaxScriptLineLength. what() names the line and the
// reason, for example "Not a setup script: line 40: section [BUILD] comes
// after [DIALOGS]". Its code is 0.
class ScriptFormatError : public ScriptError {
public:
    ScriptFormatError(std::size_t lineNumber, const std::string& reason);
    std::size_t line() const noexcept { return line_; }  // 1-based

private:
    std::size_t line_;
};

// The longest line a script may hold, its line end not counted: 16 MiB.
inline constexpr std::size_t MaxScriptLineLength = 16u * 1024u * 1024u;

// Reads the script file. A file that cannot be opened or read raises
// InOutError with the same texts as saving ("File not found", "File access
// denied", ...); a file that is not a script raises ScriptFormatError, and
// so does a script cut short: one whose last line has no line end, or that
// a save in place left unfinished. The file is locked against saves while
// it is read, and a pipe that no process writes to is refused at once
// (FileToRead). Reads only; nothing else is touched.
ReadScriptResult ReadSetupScript(const std::filesystem::path& fileName);

// The same on the bytes of a script already in memory: the nine sections
// (eight without [INIFILES]) in their order; lines ended by CR LF or by LF
// alone, the last one possibly without an end; 8-bit text kept byte for byte.
ReadScriptResult ParseSetupScript(std::string_view bytes);

// Both again, with the lists as views (ReadScriptViews). The [FILES]
// entries are rebuilt in place in the bytes the result holds.
ReadScriptViews ReadSetupScriptViews(const std::filesystem::path& fileName);
ReadScriptViews ParseSetupScriptViews(std::string bytes);

// The files-list entry a [FILES] line was written from, or nothing when the
// line is in neither the folder nor the file form. Entries that do not come
// back exactly are listed in script_reader.cpp.
std::optional<std::string> FilesEntryFromLine(std::string_view line);

}  // namespace script
