#include "script/script_file.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "script/io_error.h"

namespace script {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
// Staging names are drawn at random; this many taken ones in a row is a failure.
constexpr int StagingAttempts = 100;

bool namedStagingOnly = false;

// A name for a staging file that no other file is likely to have.
std::string StagingName()
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> pick(0, sizeof Letters - 2);
    std::string name = ".zebrix-save-";
    for (int i = 0; i < 8; ++i)
        name += Letters[pick(random)];
    return name + ".tmp";
}

fs::path FolderOf(const fs::path& fileName)
{
    const fs::path folder = fileName.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

#ifdef _WIN32

// Files are opened, written and closed through the system's own calls, so
// that a failure carries the system's error code: the Windows error code
// here (the C library folds several of them into one errno, a missing folder
// into "not found" among them), errno on POSIX.
constexpr int DiskFullCode = ERROR_DISK_FULL;

int LastErrorCode()
{
    return static_cast<int>(GetLastError());
}

bool Interrupted()
{
    return false;
}

[[noreturn]] void FailWithLastError()
{
    throw InOutError(LastErrorCode());
}

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// A descriptor for a handle, so that both systems share the code that
// writes; the descriptor owns the handle.
int DescriptorOf(HANDLE handle)
{
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    }
    return fd;
}

// Others may read and write the file meanwhile, as with the C library's open.
int OpenForWriting(const fs::path& fileName, bool truncate)
{
    const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    truncate ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? -1 : DescriptorOf(file);
}

int OpenForReading(const fs::path& fileName)
{
    const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? -1 : DescriptorOf(file);
}

long WriteSome(int fd, const char* data, std::size_t size)
{
    DWORD written = 0;
    const DWORD chunk = size > (1u << 30) ? DWORD{1} << 30 : static_cast<DWORD>(size);
    return WriteFile(HandleOf(fd), data, chunk, &written, nullptr) ? static_cast<long>(written) : -1;
}

long ReadSome(int fd, char* data, std::size_t size)
{
    DWORD got = 0;
    const DWORD chunk = size > (1u << 30) ? DWORD{1} << 30 : static_cast<DWORD>(size);
    return ReadFile(HandleOf(fd), data, chunk, &got, nullptr) ? static_cast<long>(got) : -1;
}

bool Rewind(int fd)
{
    return SetFilePointerEx(HandleOf(fd), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

bool TruncateAtStart(int fd)
{
    return Rewind(fd) && SetEndOfFile(HandleOf(fd)) != 0;
}

int CloseDescriptor(int fd)
{
    SetLastError(ERROR_SUCCESS);
    const int result = _close(fd);
    if (result != 0 && GetLastError() == ERROR_SUCCESS)
        SetLastError(ERROR_INVALID_HANDLE);
    return result;
}

// Marks an open file for deletion when its last handle closes, or takes the
// mark back. A process that ends while the mark is set leaves no file.
bool SetDeleteOnClose(int fd, bool on)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(on)};
    return SetFileInformationByHandle(HandleOf(fd), FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

#else

int OpenRetrying(const char* fileName, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(fileName, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int OpenForWriting(const fs::path& fileName, bool truncate)
{
    return OpenRetrying(fileName.c_str(), O_WRONLY | O_CREAT | (truncate ? O_TRUNC : 0), 0666);
}

constexpr int DiskFullCode = ENOSPC;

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

#endif

// Hands all of `size` bytes to the file.
void WriteAll(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const long written = WriteSome(fd, data + done, size - done);
        if (written < 0) {
            if (Interrupted())
                continue;
            throw InOutError(LastErrorCode());
        }
        if (written == 0)
            throw InOutError(DiskFullCode);
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace

void UseNamedStagingForTesting(bool on)
{
    namedStagingOnly = on;
}

ScriptFile::ScriptFile(const fs::path& fileName)
{
    // Opening the file itself first fails for a read-only file, a folder or a
    // missing folder with the code of today's open; it also makes the file
    // exist before any line is formed.
    target_ = OpenForWriting(fileName, false);
    if (target_ < 0)
        throw InOutError(LastErrorCode());
    try {
        StageBeside(fileName);
    } catch (...) {
        Discard();
        throw;
    }
    buffer_.reserve(BufferSize + 4096);
}

ScriptFile::~ScriptFile()
{
    Discard();
}

void ScriptFile::Discard() noexcept
{
    if (descriptor_ >= 0)
        CloseDescriptor(std::exchange(descriptor_, -1));
    if (target_ >= 0)
        CloseDescriptor(std::exchange(target_, -1));
    if (!staging_.empty()) {
        std::error_code ignored;
        fs::remove(staging_, ignored);
        staging_.clear();
    }
}

#ifdef _WIN32

void ScriptFile::StageBeside(const fs::path&)
{
    const HANDLE target = HandleOf(target_);
    if (GetFileType(target) != FILE_TYPE_DISK) {
        descriptor_ = std::exchange(target_, -1);  // a device or a pipe: as it is
        return;
    }
    // The file a symbolic link leads to is the one replaced.
    std::wstring finalName(MAX_PATH, L'\0');
    DWORD size = GetFinalPathNameByHandleW(target, finalName.data(), DWORD(finalName.size()), FILE_NAME_NORMALIZED);
    if (size >= finalName.size()) {
        finalName.resize(size);
        size = GetFinalPathNameByHandleW(target, finalName.data(), DWORD(finalName.size()), FILE_NAME_NORMALIZED);
    }
    if (size == 0 || size >= finalName.size())
        return WriteInPlace();
    finalName.resize(size);
    replaced_ = finalName;

    HANDLE staging = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < StagingAttempts && staging == INVALID_HANDLE_VALUE; ++attempt) {
        staging_ = FolderOf(replaced_) / StagingName();
        staging = CreateFileW(staging_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (staging == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (staging == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        staging_.clear();
        if (error == ERROR_ACCESS_DENIED)
            return WriteInPlace();
        throw InOutError(static_cast<int>(error));
    }
    descriptor_ = DescriptorOf(staging);
    if (descriptor_ < 0)
        FailWithLastError();
    staged_ = true;
    deleteOnClose_ = SetDeleteOnClose(descriptor_, true);
}

void ScriptFile::PutInPlace()
{
    if (!FlushFileBuffers(HandleOf(descriptor_)))
        FailWithLastError();
    if (deleteOnClose_) {
        if (!SetDeleteOnClose(descriptor_, false))
            FailWithLastError();
        deleteOnClose_ = false;
    }
    if (CloseDescriptor(std::exchange(descriptor_, -1)) != 0)
        FailWithLastError();
    // The replaced file must not be open here: this process's own handle
    // shares no deletion.
    CloseDescriptor(std::exchange(target_, -1));
    // ReplaceFileW keeps the replaced file's attributes and security; where
    // it cannot serve, a plain move takes its place.
    if (ReplaceFileW(replaced_.c_str(), staging_.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)
        || MoveFileExW(staging_.c_str(), replaced_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        staging_.clear();
        return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED)
        throw InOutError(static_cast<int>(error));
    target_ = OpenForWriting(replaced_, true);
    if (target_ < 0)
        FailWithLastError();
    descriptor_ = OpenForReading(staging_);
    if (descriptor_ < 0)
        FailWithLastError();
    CopyInPlace();
}

#else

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
    if (!namedStagingOnly) {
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

#endif

// The file is written where it is, truncated first, as it can be.
void ScriptFile::WriteInPlace()
{
    const int fd = std::exchange(target_, -1);
    descriptor_ = fd;
    if (!TruncateAtStart(fd))
        throw InOutError(LastErrorCode());
}

// Where the staging file cannot replace the file, its content is copied
// into the file, in place; the staging file then goes.
void ScriptFile::CopyInPlace()
{
#ifndef _WIN32
    if (!TruncateAtStart(target_))
        throw InOutError(LastErrorCode());
#endif
    if (!Rewind(descriptor_))
        throw InOutError(LastErrorCode());
    buffer_.resize(BufferSize);
    for (;;) {
        const long got = ReadSome(descriptor_, buffer_.data(), buffer_.size());
        if (got < 0) {
            if (Interrupted())
                continue;
            throw InOutError(LastErrorCode());
        }
        if (got == 0)
            break;
        WriteAll(target_, buffer_.data(), std::size_t(got));
    }
    buffer_.clear();
    if (CloseDescriptor(std::exchange(target_, -1)) != 0)
        throw InOutError(LastErrorCode());
    Discard();
}

void ScriptFile::WriteLine(std::string_view text)
{
    buffer_.append(text);
    buffer_.append("\r\n");
    FlushIfFull();
}

void ScriptFile::WriteLine(std::string_view a, std::string_view b)
{
    buffer_.append(a);
    buffer_.append(b);
    buffer_.append("\r\n");
    FlushIfFull();
}

void ScriptFile::WriteLine(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
{
    buffer_.append(a);
    buffer_.append(b);
    buffer_.append(c);
    buffer_.append(d);
    buffer_.append("\r\n");
    FlushIfFull();
}

void ScriptFile::FlushIfFull()
{
    if (buffer_.size() >= BufferSize)
        Flush();
}

void ScriptFile::Flush()
{
    WriteAll(descriptor_, buffer_.data(), buffer_.size());
    buffer_.clear();
}

void ScriptFile::Close()
{
    Flush();
    if (staged_)
        return PutInPlace();
    if (CloseDescriptor(std::exchange(descriptor_, -1)) != 0)
        throw InOutError(LastErrorCode());
}

}  // namespace script
