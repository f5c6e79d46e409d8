#include "script/file_search.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <glob.h>
#include <sys/stat.h>
#endif

namespace script {

#ifdef _WIN32

bool FileSearchFindsFile(const std::string& entry)
{
    // A NUL byte would end the name early: such an entry cannot be searched.
    if (entry.empty() || entry.find('\0') != std::string::npos)
        return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(entry.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

#else

bool FileSearchFindsFile(const std::string& entry)
{
    if (entry.empty() || entry.find('\0') != std::string::npos)
        return false;
    // A name that ends in a separator can only name a folder (glob would
    // match a file there too, dropping the separator).
    if (entry.back() == '/')
        return false;
    // No escapes: a backslash is an ordinary character of a file name here.
    glob_t matches{};
    const int result = glob(entry.c_str(), GLOB_NOESCAPE, nullptr, &matches);
    bool isFile = false;
    if (result == 0 && matches.gl_pathc > 0) {
        struct stat info {};
        // A match that stat cannot follow (a dangling link) is still not a folder.
        isFile = stat(matches.gl_pathv[0], &info) != 0 || !S_ISDIR(info.st_mode);
    }
    globfree(&matches);
    return isFile;
}

#endif

}  // namespace script
