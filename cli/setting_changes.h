// The changes --set, --add and --clear make to the settings, in the order
// they were given.
#pragma once

#include <string>
#include <vector>

#include "script/settings_table.h"
#include "script/setup_settings.h"

namespace cli {

enum class ChangeKind { Set, Add, Clear };

// One change. `text` is the argument as it stood on the command line,
// "NAME=VALUE" for --set, "LIST=ENTRY" for --add, "LIST" for --clear; once
// checked, `setting` names the member and `text` holds the VALUE or ENTRY
// alone, byte for byte (a flag's value is in `flag`).
struct Change {
    ChangeKind kind;
    std::string text;
    const script::SettingRow* setting = nullptr;
    bool flag = false;
};

// Checks every change before any is applied; the first that names no
// setting of its kind, lacks its "=" or gives a flag a value other than
// 1/0, true/false, on/off raises UsageError.
void CheckChanges(std::vector<Change>& changes);

// Applies checked changes in their order, moving their texts. A CR or LF in
// a value is left for the writer to refuse, as it refuses one typed into the
// window.
void ApplyChanges(std::vector<Change>&& changes, script::SetupSettings& settings);

}  // namespace cli
