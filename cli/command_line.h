// What the command line asks for, read with CLI11.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/setting_changes.h"

namespace cli {

enum class Verb { Help, Version, New, Edit, Show, Check, Diff };

// How check prints the problems.
enum class ProblemFormat { Text, Json, Sarif, Github };

struct Invocation {
    Verb verb = Verb::Help;
    std::string file;                   // OUT.zbrx of new, IN.zbrx of edit, show and check, OLD.zbrx of diff
    std::string newFile;                // NEW.zbrx of diff
    std::optional<std::string> output;  // -o of edit
    bool dropUnkept = false;            // --drop-unkept of edit
    bool recheckFiles = false;          // --recheck-files of edit
    bool json = false;                  // --json of show and diff
    ProblemFormat format = ProblemFormat::Text;  // --format of check
    std::vector<Change> changes;        // of new and edit, in the order given
};

// Reads the arguments after the program name, response files already
// expanded. --help (also after a command) and --version give their verbs;
// anything that is not the interface raises UsageError.
Invocation ParseCommandLine(std::vector<std::string> arguments);

}  // namespace cli
