// Where the lines of the script that settings are written as stand in the
// file they were read from: the same place, unless the file holds lines the
// settings do not (a line added or changed by hand) or lacks one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "script/script_reader.h"
#include "script/setup_settings.h"

namespace cli {

// The lines of the bytes, each without its LF or CR LF; a last line without
// an end counts.
std::vector<std::string_view> FileLines(std::string_view bytes);

class LinesInFile {
public:
    // `bytes` is the file as it stands, `unkept` the lines of it that the
    // reader did not take into the settings.
    LinesInFile(const script::SetupSettings& settings, std::string_view bytes,
                const std::vector<script::UnkeptLine>& unkept);

    // The file's line (1-based) for a line of the written script: where the
    // file has a line of its own instead, that line.
    std::size_t operator()(std::size_t writtenLine) const;

private:
    std::vector<std::size_t> lines_;  // by written line - 1; empty: the same line
};

}  // namespace cli
