// The script file on POSIX systems: opening it without waiting, locking it,
// staging beside it or writing it in place, and the system calls the shared
// part writes through.
#include "script/script_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "script/file_metadata.h"
#include "script/io_error.h"
#include "script/script_file_platform.h"
#include "script/translation.h"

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
// counts from the link's own folder), which may not exist yet; empty where
// the chain cannot be followed.
fs::path FinalName(fs::path name)
{
    std::string text;
    for (int links = 0; links <= 40; ++links) {
        if (!ReadLink(name, text))
            return errno == EINVAL || errno == ENOENT ? name : fs::path();
        const fs::path next(text);
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
    return {};
}

int OpenAtRetrying(int folder, const char* name, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::openat(folder, name, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// 0, or the code with which fsync failed.
int Sync(int fd)
{
    int code;
    do {
        code = ::fsync(fd) == 0 ? 0 : errno;
    } while (code == EINTR);
    return code;
}

// Writes all of `size` bytes at `offset`.
void WriteAllAt(int fd, const char* data, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw InOutError(errno);
        if (written == 0)
            throw InOutError(ENOSPC);
        data += written;
        size -= std::size_t(written);
        offset += written;
    }
}

// Where a file system has no locks, the file is written without one.
bool LocksUnsupported(int code)
{
    return code == ENOLCK || code == EINVAL || code == EOPNOTSUPP;
}

// Takes the lock, waiting for the other save that holds it. While it waits,
// `keepSaving` is asked every 20 ms whether to go on.
void Lock(int fd, const std::function<bool()>& keepSaving)
{
    for (;;) {
        if (::flock(fd, keepSaving ? LOCK_EX | LOCK_NB : LOCK_EX) == 0)
            return;
        if (errno == EINTR)
            continue;
        if (LocksUnsupported(errno))
            return;
        if (errno != EWOULDBLOCK)
            throw InOutError(errno);
        if (!keepSaving())
            throw SaveCancelled();
        ::usleep(20000);
    }
}

// The staging file of one target: its name is drawn from the target's, so
// that a save killed while it had a named staging file leaves it where the
// next save to the same target finds it.
std::string StagingNameFor(std::string_view replacedName)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : replacedName) {
        hash ^= c;
        hash *= 16777619u;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", unsigned(hash));
    return ".zebrix-save-" + std::string(digits) + ".tmp";
}

// Removes the staging file `name` where no save holds its lock any more: a
// save that was killed left it.
void RemoveIfLeftBehind(int folder, const std::string& name)
{
    const int fd = OpenAtRetrying(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the file for writing without waiting for a reader of a pipe, and
// tells whether it was made by this call: the name a chain of links ends at
// is made there, as open would.
int OpenTarget(const fs::path& fileName, bool& created)
{
    created = false;
    const fs::path final = FinalName(fileName);
    int fd = -1;
    if (!final.empty()) {
        fd = OpenRetrying(final.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK, 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        fd = OpenRetrying(fileName.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK, 0666);
    if (fd < 0)
        throw InOutError(errno);
    // Once open, a device or pipe is written as usual: waiting while it is full.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int code = errno;
        ::close(fd);
        throw InOutError(code);
    }
    return fd;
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

void ScriptFile::Open(const fs::path& fileName)
{
    // Opening the file itself first fails for a read-only file, a folder or a
    // missing folder with the system's own code; it also makes the file
    // exist before any line is formed. Another save of the same file may
    // replace it while this one waits for the lock: the name is then opened
    // again.
    const std::function<bool()> keepSaving = keepSaving_ ? std::function<bool()>([this] { return keepSaving_(0); })
                                                         : std::function<bool()>();
    for (int attempt = 0;; ++attempt) {
        target_ = OpenTarget(fileName, created_);
        struct stat target {};
        if (::fstat(target_, &target) != 0)
            throw InOutError(errno);
        if (!S_ISREG(target.st_mode)) {
            descriptor_ = std::exchange(target_, -1);  // a device or a pipe: as it is
            return;
        }
        Lock(target_, keepSaving);
        replaced_ = FinalName(fileName);
        struct stat named {};
        if (!replaced_.empty() && ::lstat(replaced_.c_str(), &named) == 0 && !SameFile(named, target)
            && attempt < 10) {
            ::close(std::exchange(target_, -1));
            continue;
        }
        return StageBeside(fileName);
    }
}

void ScriptFile::StageBeside(const fs::path&)
{
    struct stat target {};
    if (::fstat(target_, &target) != 0)
        throw InOutError(errno);
    // The file a symbolic link leads to is the one replaced; the name must
    // still lead to the file opened. A file with other names keeps them only
    // when written in place.
    mode_ = target.st_mode & 07777;
    struct stat named {};
    if (replaced_.empty() || ::lstat(replaced_.c_str(), &named) != 0 || !SameFile(named, target)
        || target.st_nlink > 1)
        return WriteInPlace();

    // Flushing the folder needs it open for reading; where it may not be
    // read, it serves to name files in all the same.
    const fs::path folder = FolderOf(replaced_);
    folder_ = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (folder_ < 0 && errno == EACCES)
        folder_ = OpenRetrying(folder.c_str(), O_PATH | O_DIRECTORY, 0);
    if (folder_ < 0)
        return WriteInPlace();
    replacedName_ = replaced_.filename().string();
    RemoveIfLeftBehind(folder_, StagingNameFor(replacedName_));

    int fd = -1;
#ifdef O_TMPFILE
    // An unnamed file vanishes with the process that made it, whatever ends it.
    if (!NamedStagingOnly()) {
        fd = OpenAtRetrying(folder_, ".", O_TMPFILE | O_RDWR, 0600);
        if (fd < 0 && RefusesNewNames(errno))
            return WriteInPlace();
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw InOutError(errno);  // the file system has them but cannot give one
    }
#endif
    if (fd < 0) {
        // Named, and locked, so that the next save tells whether it was left behind.
        std::string name = StagingNameFor(replacedName_);
        for (int attempt = 0; fd < 0 && attempt < StagingAttempts; ++attempt) {
            fd = OpenAtRetrying(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
            if (fd >= 0) {
                stagingName_ = name;
                ::flock(fd, LOCK_EX | LOCK_NB);
            } else if (errno == EEXIST) {
                name = StagingName();  // another target's, whose name draws the same
            } else {
                break;
            }
        }
    }
    if (fd < 0) {
        const int code = errno;
        if (RefusesNewNames(code))
            return WriteInPlace();
        throw InOutError(code);
    }
    descriptor_ = fd;
    staged_ = true;
    if (!GiveMetadata(target_, target, fd)) {
        // The replacement would lose the owner, the group, a mode bit, the
        // ACL or an extended attribute.
        Discard(false);
        return WriteInPlace();
    }
}

// Gives the unnamed staging file a name beside the file it replaces; false
// where the system allows no such name.
bool ScriptFile::NameStaging()
{
#ifdef O_TMPFILE
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    std::string name = StagingNameFor(replacedName_);
    for (int attempt = 0; attempt < StagingAttempts; ++attempt) {
        if (::linkat(descriptor_, "", folder_, name.c_str(), AT_EMPTY_PATH) == 0
            || (errno != EEXIST
                && ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
            stagingName_ = name;
            return true;
        }
        if (errno == EEXIST) {
            name = StagingName();
            continue;
        }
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
    // Writing clears the set-user-ID and set-group-ID bits of a file that
    // a process without privilege writes: they are given again.
    if (::fchmod(descriptor_, mode_) != 0)
        throw InOutError(errno);
    if (const int code = Sync(descriptor_))
        throw InOutError(code);
    if (stagingName_.empty() && !NameStaging())
        return CopyInPlace();
    if (::renameat(folder_, stagingName_.c_str(), folder_, replacedName_.c_str()) != 0) {
        // A sticky folder refuses to replace another user's file; a file
        // mounted on its own cannot be replaced at all.
        if (!RefusesNewNames(errno) && errno != EBUSY && errno != EXDEV)
            throw InOutError(errno);
        return CopyInPlace();
    }
    stagingName_.clear();
    created_ = false;
    // The new name reaches the disk with the folder: a power cut leaves the
    // one script or the other. File systems that cannot flush a folder say so.
    const int code = Sync(folder_);
    if (code != 0 && code != EINVAL && code != EBADF && code != EROFS)
        throw InOutError(code);
    Discard();
}

// The lines wait in memory until Close, which writes them over the file.
void ScriptFile::WriteInPlace()
{
    descriptor_ = -1;
    holding_ = true;
}

// Where the staging file cannot replace the file, its bytes are written
// over the file instead.
void ScriptFile::CopyInPlace()
{
    struct stat staging {};
    if (::fstat(descriptor_, &staging) != 0)
        throw InOutError(errno);
    held_.resize(std::size_t(staging.st_size));
    std::size_t done = 0;
    while (done < held_.size()) {
        const ssize_t got = ::pread(descriptor_, held_.data() + done, held_.size() - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw InOutError(got < 0 ? errno : EIO);
        done += std::size_t(got);
    }
    Discard(false);
    OverwriteInPlace();
}

// Room first, so that a full disk fails before any byte changes; then the
// mark over the first line, the bytes after it, the cut to the new length,
// and the first line last.
void ScriptFile::OverwriteInPlace()
{
    const std::string bytes = std::move(held_);
    const off_t size = off_t(bytes.size());
    struct stat before {};
    if (::fstat(target_, &before) != 0)
        throw InOutError(errno);
    // A file-size limit of the process is not one the reservation meets.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        throw InOutError(EFBIG);
    int code = ::fallocate(target_, FALLOC_FL_KEEP_SIZE, 0, size) == 0 ? 0 : errno;
    if (code == EOPNOTSUPP || code == ENOSYS)
        code = ::posix_fallocate(target_, 0, size);
    if (code != 0) {
        if (::ftruncate(target_, before.st_size) != 0) {
            // the size stands as the reservation left it
        }
        if (code == ENOSPC || code == EDQUOT || code == EFBIG || code == EINTR)
            throw InOutError(code);
        throw InOutError(code, Format(Translate("InOutError",
                                                "The file system cannot reserve room for the script, which must be "
                                                "written in place here; the file was left as it was (%1)"),
                                      {InOutErrorText(code)}));
    }
    const std::size_t markSize = std::min(UnfinishedMark.size(), bytes.size());
    WriteAllAt(target_, UnfinishedMark.data(), markSize, 0);
    WriteAllAt(target_, bytes.data() + markSize, bytes.size() - markSize, off_t(markSize));
    if (::ftruncate(target_, size) != 0)
        throw InOutError(errno);
    WriteAllAt(target_, bytes.data(), markSize, 0);
    if (mode_ & 06000) {
        // the bits writing cleared, where this process may give them again
        (void)::fchmod(target_, mode_);
    }
    if (const int synced = Sync(target_))
        throw InOutError(synced);
    created_ = false;
    if (::close(std::exchange(target_, -1)) != 0)
        throw InOutError(errno);
}

void ScriptFile::Finish()
{
    if (staged_)
        return PutInPlace();
    if (holding_)
        return OverwriteInPlace();
    if (::close(std::exchange(descriptor_, -1)) != 0)
        throw InOutError(errno);
}

void ScriptFile::Discard() noexcept
{
    Discard(true);
}

// Closes what is open and removes a named staging file; `all` also closes
// the named file (which unlocks it) and removes it where the save made it.
void ScriptFile::Discard(bool all) noexcept
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (!stagingName_.empty()) {
        ::unlinkat(folder_, stagingName_.c_str(), 0);
        stagingName_.clear();
    }
    staged_ = false;
    if (!all)
        return;
    if (target_ >= 0) {
        struct stat opened {};
        struct stat named {};
        if (created_ && ::fstat(target_, &opened) == 0 && ::lstat(replaced_.c_str(), &named) == 0
            && SameFile(opened, named))
            ::unlink(replaced_.c_str());
        ::close(std::exchange(target_, -1));
    }
    if (folder_ >= 0)
        ::close(std::exchange(folder_, -1));
}

}  // namespace script
