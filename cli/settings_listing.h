// What `show` prints: the settings as NAME=VALUE lines or as one JSON object.
#pragma once

#include <string>
#include <string_view>

#include "script/setup_settings.h"

namespace cli {

// One "NAME=VALUE" line per member in the order of the settings table, a
// list as one "LIST[i]=ENTRY" line per entry (i from 0). Texts byte for
// byte, flags as 1 or 0, every line ended by LF.
std::string SettingsAsText(const script::SetupSettings& settings);

// One JSON object with the same names: texts as strings, flags as true or
// false, lists as arrays of strings. The output is ASCII, every other
// character written as a \u escape; a text that is not valid UTF-8 is taken
// as Latin-1, so that each of its bytes from 0x80 up becomes \u0080 to
// \u00ff. Ended by LF.
std::string SettingsAsJson(const script::SetupSettings& settings);

// The text as UTF-8, for JSON: unchanged when it is UTF-8 already, else read
// as Latin-1.
std::string AsUtf8(const std::string& text);

// The text with each control character written as \xHH, so that printing
// it cannot drive the terminal: the bytes 0x00 to 0x1F and 0x7F, and the
// C1 controls U+0080 to U+009F as UTF-8 (0xC2 0x80 to 0xC2 0x9F). Every
// other byte stands as it is, a backslash too.
std::string Printable(std::string_view text);

}  // namespace cli
