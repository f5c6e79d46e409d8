/*
 * Turns a system error code into the short text the user is shown, and builds the errors that
 * carry one. One of two switches is compiled in, since Windows codes and errno values share
 * numbers but not meanings. Several codes may share a text, and a code the switch does not list
 * keeps its number in the text. The constructors hand the finished text to ScriptError, so the
 * message is fixed when the error is made.
 */
#include "script/io_error.h"

#include <cerrno>

#include "script/translation.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace script {

#ifdef _WIN32

// Windows error codes: the run time's texts for codes 2 to 5; a full disk
// reads "Disk full" as it does on POSIX.
std::string InOutErrorText(int errorCode)
{
    switch (errorCode) {
    case ERROR_FILE_NOT_FOUND:
        return std::string(Translate("InOutError", "File not found"));
    case ERROR_PATH_NOT_FOUND:
        return std::string(Translate("InOutError", "Invalid filename"));
    case ERROR_TOO_MANY_OPEN_FILES:
        return std::string(Translate("InOutError", "Too many open files"));
    case ERROR_ACCESS_DENIED:
        return std::string(Translate("InOutError", "File access denied"));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::string(Translate("InOutError", "Disk full"));
    default:
        return Format(Translate("InOutError", "I/O error %1"), {std::to_string(errorCode)});
    }
}

#else

// errno values, folded onto the same texts.
std::string InOutErrorText(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return std::string(Translate("InOutError", "File not found"));
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
        return std::string(Translate("InOutError", "Invalid filename"));
    case EMFILE:
    case ENFILE:
        return std::string(Translate("InOutError", "Too many open files"));
    // Opening a pipe for writing without waiting gives this when no process has it open for
    // reading.
    case ENXIO:
        return std::string(Translate("InOutError", "No process has the other end of the pipe open"));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return std::string(Translate("InOutError", "File access denied"));
    // A spent quota and a file past the size limit read as a full disk too. EDQUOT is guarded
    // because not every system defines it.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return std::string(Translate("InOutError", "Disk full"));
    default:
        return Format(Translate("InOutError", "I/O error %1"), {std::to_string(errorCode)});
    }
}

#endif

InOutError::InOutError(int errorCode) : ScriptError(errorCode, InOutErrorText(errorCode)) {}

SaveCancelled::SaveCancelled() : ScriptError(0, std::string(Translate("InOutError", "The save was cancelled"))) {}

}  // namespace script
