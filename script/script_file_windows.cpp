// The script file on Windows: staging beside the named file, and the
// system calls the shared part writes through.
#include "script/script_file.h"

#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <utility>
#include <windows.h>

#include "script/io_error.h"
#include "script/script_file_platform.h"

namespace script {

namespace fs = std::filesystem;
using namespace file_io;

namespace {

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

int OpenForReading(const fs::path& fileName)
{
    const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? -1 : DescriptorOf(file);
}

// Marks an open file for deletion when its last handle closes, or takes the
// mark back. A process that ends while the mark is set leaves no file.
bool SetDeleteOnClose(int fd, bool on)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(on)};
    return SetFileInformationByHandle(HandleOf(fd), FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

}  // namespace

namespace file_io {

// Files are opened, written and closed through the system's own calls, so
// that a failure carries the system's error code: the Windows error code
// here (the C library folds several of them into one errno, a missing folder
// into "not found" among them), errno on POSIX.

int DiskFullCode()
{
    return ERROR_DISK_FULL;
}

int LastErrorCode()
{
    return static_cast<int>(GetLastError());
}

bool Interrupted()
{
    return false;
}

// Others may read and write the file meanwhile, as with the C library's open.
int OpenForWriting(const fs::path& fileName, bool truncate)
{
    const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    truncate ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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

}  // namespace file_io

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

void ScriptFile::Open(const fs::path& fileName)
{
    // Opening the file itself first fails for a read-only file, a folder or a
    // missing folder with the system's own code; it also makes the file
    // exist before any line is formed.
    target_ = OpenForWriting(fileName, false);
    if (target_ < 0)
        throw InOutError(LastErrorCode());
    StageBeside(fileName);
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

// The file is written where it is, truncated first, as it can be.
void ScriptFile::WriteInPlace()
{
    const int fd = std::exchange(target_, -1);
    descriptor_ = fd;
    if (!TruncateAtStart(fd))
        throw InOutError(LastErrorCode());
}

// Where the staging file cannot replace the file, its content is copied
// into the file, which was opened truncated; the staging file then goes.
void ScriptFile::CopyInPlace()
{
    if (!Rewind(descriptor_))
        throw InOutError(LastErrorCode());
    buffer_.resize(64 * 1024);
    for (;;) {
        const long got = ReadSome(descriptor_, buffer_.data(), buffer_.size());
        if (got < 0)
            throw InOutError(LastErrorCode());
        if (got == 0)
            break;
        WriteAll(target_, buffer_.data(), std::size_t(got));
    }
    buffer_.clear();
    if (CloseDescriptor(std::exchange(target_, -1)) != 0)
        throw InOutError(LastErrorCode());
    Discard();
}

void ScriptFile::Finish()
{
    if (staged_)
        return PutInPlace();
    if (CloseDescriptor(std::exchange(descriptor_, -1)) != 0)
        throw InOutError(LastErrorCode());
}

}  // namespace script
