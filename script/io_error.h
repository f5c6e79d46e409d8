// The errors the script core raises: a file that cannot be read or written,
// and a setting no script line can hold. (A file that is not a script:
// script_reader.h.)
#pragma once

#include <stdexcept>
#include <string>

namespace script {

// What every error of the script core carries: the system's error code (0
// where the error is not the system's) and the text the user is shown.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int errorCode, const std::string& text) : std::runtime_error(text), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

// A file cannot be created, written, closed or read. Carries the system's
// error code (errno on POSIX, the Windows error code on Windows); its message
// is the text for that code.
class InOutError : public ScriptError {
public:
    explicit InOutError(int errorCode);
    // The same code with a text of its own, where the code's text would not
    // say what happened.
    InOutError(int errorCode, const std::string& text) : ScriptError(errorCode, text) {}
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
// script line; names the setting. Its code is 0.
class InvalidSettingError : public ScriptError {
public:
    explicit InvalidSettingError(const std::string& text) : ScriptError(0, text) {}
};

// Raised when a save was stopped before its end on the user's word; the
// former file is left as it was.
class SaveCancelled : public ScriptError {
public:
    SaveCancelled();
};

}  // namespace script
