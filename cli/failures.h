// The two ways a command fails, by exit status.
#pragma once

#include <stdexcept>
#include <string>

namespace cli {

// The command line cannot be carried out as written (an unknown option,
// NAME or LIST, a missing "="): exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be read or written, or is not a script: exit status 1.
// The message is the file's name, a colon, and the text the window's error
// box shows for the same error.
class FileFailure : public std::runtime_error {
public:
    FileFailure(const std::string& fileName, const std::string& text)
        : std::runtime_error(fileName + ": " + text)
    {
    }
};

}  // namespace cli
