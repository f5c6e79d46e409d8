// Arguments read from files: @FILE stands for the lines of FILE.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The arguments after the program name, each "@FILE" replaced by the lines
// of FILE, one argument per line, byte for byte. A line ends at LF, or at
// CR LF; empty lines are skipped; a "@" inside a response file is taken as
// it stands. A file that cannot be read raises FileFailure.
std::vector<std::string> ExpandResponseFiles(int argc, const char* const* argv);

}  // namespace cli
