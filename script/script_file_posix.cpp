// The script file on POSIX systems: staging beside the named file, and the
// system calls the shared part writes through.
#include "script/script_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "script/io_error.h"
#include "script/script_file_platform.h"

namespace script {

namespace fs = std::filesystem;
using namespace file_io;

namespace {

int OpenRetrying(const char* fileName, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(fileName, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Codes with which a folder refuses a new name to this process, while the
// file in it may still be written: the file is then written in place.
bool RefusesNewNames(int code)
{
    return code == EACCES || code == EPERM || code == EROFS;
}

// The text of a symbolic link, or nothing if `name` is not one.
bool ReadLink(const fs::path& name, std::string& text)
{
    text.resize(256);
    for (;;) {
        const ssize_t size = ::readlink(name.c_str(), text.data(), text.size());
        if (size < 0)
            return false;
        if (std::size_t(size) < text.size()) {
            text.resize(std::size_t(size));
            return true;
        }
        text.resize(text.size() * 2);
    }
}

// The name at which a chain of symbolic links ends (a link's relative text
// counts from the link's own folder); empty where it cannot be followed.
fs::path FinalName(fs::path name)
{
    std::string text;
    for (int links = 0; links <= 40; ++links) {
        if (!ReadLink(name, text))
            return errno == EINVAL ? name : fs::path();
        const fs::path next(text);
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
    return {};
}

}  // namespace

namespace file_io {

int OpenForWriting(const fs::path& fileName, bool truncate)
{
    return OpenRetrying(fileName.c_str(), O_WRONLY | O_CREAT | (truncate ? O_TRUNC : 0), 0666);
}

int DiskFullCode()
{
    return ENOSPC;
}

int LastErrorCode()
{
    return errno;
}

bool Interrupted()
{
    return errno == EINTR;
}

bool TruncateAtStart(int fd)
{
    return ::ftruncate(fd, 0) == 0;
}

long WriteSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}

long ReadSome(int fd, char* data, std::size_t size)
{
    return ::read(fd, data, size);
}

bool Rewind(int fd)
{
    return ::lseek(fd, 0, SEEK_SET) == 0;
}

int CloseDescriptor(int fd)
{
    return ::close(fd);
}

}  // namespace file_io

void ScriptFile::StageBeside(const fs::path& fileName)
{
    struct stat target {};
    if (::fstat(target_, &target) != 0)
        throw InOutError(errno);
    if (!S_ISREG(target.st_mode)) {
        descriptor_ = std::exchange(target_, -1);  // a device or a pipe: as it is
        return;
    }
    // The file a symbolic link leads to is the one replaced; the name must
    // still lead to the file opened.
    replaced_ = FinalName(fileName);
    struct stat named {};
    if (replaced_.empty() || ::lstat(replaced_.c_str(), &named) != 0 || named.st_dev != target.st_dev
        || named.st_ino != target.st_ino)
        return WriteInPlace();

    const fs::path folder = FolderOf(replaced_);
    int fd = -1;
#ifdef O_TMPFILE
    // An unnamed file vanishes with the process that made it, whatever ends it.
    if (!NamedStagingOnly()) {
        fd = OpenRetrying(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
        if (fd < 0 && RefusesNewNames(errno))
            return WriteInPlace();
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw InOutError(errno);  // the file system has them but cannot give one
    }
#endif
    for (int attempt = 0; fd < 0 && attempt < StagingAttempts; ++attempt) {
        staging_ = folder / StagingName();
        fd = OpenRetrying(staging_.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        staging_.clear();
        if (RefusesNewNames(code))
            return WriteInPlace();
        throw InOutError(code);
    }
    descriptor_ = fd;
    staged_ = true;
    // Owner and group are kept where this process may give them; the
    // permission bits always.
    if (::fchown(fd, target.st_uid, target.st_gid) != 0) {
        // not this process's to give: the staging file keeps its own
    }
    if (::fchmod(fd, target.st_mode & 07777) != 0)
        throw InOutError(errno);
}

// Gives the unnamed staging file a name beside the file it replaces; false
// where the system allows no such name.
bool ScriptFile::NameStaging()
{
#ifdef O_TMPFILE
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    for (int attempt = 0; attempt < StagingAttempts; ++attempt) {
        const fs::path name = FolderOf(replaced_) / StagingName();
        if (::linkat(descriptor_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0
            || (errno != EEXIST
                && ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
            staging_ = name;
            return true;
        }
        if (errno == EEXIST)
            continue;
        if (RefusesNewNames(errno) || errno == ENOENT)
            return false;
        throw InOutError(errno);
    }
    throw InOutError(EEXIST);
#else
    return false;
#endif
}

void ScriptFile::PutInPlace()
{
    int code;
    do {
        code = ::fsync(descriptor_) == 0 ? 0 : errno;
    } while (code == EINTR);
    if (code != 0)
        throw InOutError(code);
    if (staging_.empty() && !NameStaging())
        return CopyInPlace();
    if (CloseDescriptor(std::exchange(descriptor_, -1)) != 0)
        throw InOutError(errno);
    if (::rename(staging_.c_str(), replaced_.c_str()) == 0) {
        staging_.clear();
        CloseDescriptor(std::exchange(target_, -1));
        return;
    }
    // A sticky folder refuses to replace another user's file; a file mounted
    // on its own cannot be replaced at all.
    if (!RefusesNewNames(errno) && errno != EBUSY && errno != EXDEV)
        throw InOutError(errno);
    descriptor_ = OpenRetrying(staging_.c_str(), O_RDONLY, 0);
    if (descriptor_ < 0)
        throw InOutError(errno);
    CopyInPlace();
}

}  // namespace script
