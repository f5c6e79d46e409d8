#include "script/io_error.h"

#include <cerrno>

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
        return "File not found";
    case ERROR_PATH_NOT_FOUND:
        return "Invalid filename";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "Too many open files";
    case ERROR_ACCESS_DENIED:
        return "File access denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(errorCode);
    }
}

#else

// errno values, folded onto the same texts.
std::string InOutErrorText(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENXIO:
        return "No process has the other end of the pipe open";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return "File access denied";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(errorCode);
    }
}

#endif

InOutError::InOutError(int errorCode) : ScriptError(errorCode, InOutErrorText(errorCode)) {}

}  // namespace script
