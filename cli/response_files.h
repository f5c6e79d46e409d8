// Arguments read from files: @FILE stands for the lines of FILE.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The arguments after the program name, each "@FILE" replaced by the lines
// of FILE, one argument per line, byte for byte. A line ends at LF, or at
// CR LF; empty lines are skipped; a "@" inside a response file is taken as
// it stands. A file that cannot be read, or is larger than 1 GiB, or holds
// more than 16,777,216 lines or a line longer than 16 MiB, raises
// FileFailure.
std::vector<std::string> ExpandResponseFiles(int argc, const char* const* argv);

}  // namespace cli
