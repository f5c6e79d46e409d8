// The texts of --help and --version; the man page is made from them.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The program's name as its messages and its help give it.
inline constexpr std::string_view ProgramName = "zebrix-script";

// In the language set.
std::string HelpText();
std::string VersionText();

}  // namespace cli
