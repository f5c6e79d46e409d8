// The error raised when the script file cannot be created, written or closed.
#pragma once

#include <stdexcept>
#include <string>

namespace script {

// Carries the system's error code (errno on POSIX, the Windows error code on
// Windows); its message is the text for that code.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int errorCode);
    // The same code with a text of its own, where the code's text would not
    // say what happened.
    InOutError(int errorCode, const std::string& text);
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

// The text shown for a system error code: one of the run-time texts
// ("File not found", "Invalid filename", "Too many open files",
// "File access denied", "Disk full"), or "I/O error <code>" for the rest.
// On Windows a missing folder (code 3) reads "Invalid filename" and a file
// that another program holds open (code 32) "I/O error 32". On POSIX a pipe
// with no process at its other end (ENXIO) reads "No process has the other
// end of the pipe open".
std::string InOutErrorText(int errorCode);

// Raised before anything is touched when a setting would not fit on one
// script line; names the setting.
class InvalidSettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a save was stopped before its end on the user's word; the
// former file is left as it was.
class SaveCancelled : public std::runtime_error {
public:
    SaveCancelled() : std::runtime_error("The save was cancelled") {}
};

}  // namespace script
