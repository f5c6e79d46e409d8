#include "script/script_file.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "script/io_error.h"

namespace script {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

// Files are opened, written and closed through the system's own calls, so
// that a failure carries the system's error code: errno on POSIX, the
// Windows error code on Windows (the C library there folds several Windows
// codes into one errno, a missing folder into "not found" among them).
#ifdef _WIN32
constexpr int DiskFullCode = ERROR_DISK_FULL;

int LastErrorCode()
{
    return static_cast<int>(GetLastError());
}

HANDLE AsHandle(std::intptr_t file)
{
    return reinterpret_cast<HANDLE>(file);
}

std::intptr_t CreateOrTruncate(const std::filesystem::path& fileName)
{
    const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(file);
}

long WriteSome(std::intptr_t file, const char* data, std::size_t size)
{
    DWORD written = 0;
    const DWORD chunk = size > (1u << 30) ? DWORD{1} << 30 : static_cast<DWORD>(size);
    if (!WriteFile(AsHandle(file), data, chunk, &written, nullptr))
        return -1;
    return static_cast<long>(written);
}

int CloseFile(std::intptr_t file)
{
    return CloseHandle(AsHandle(file)) ? 0 : -1;
}

bool Interrupted()
{
    return false;
}
#else
constexpr int DiskFullCode = ENOSPC;

int LastErrorCode()
{
    return errno;
}

std::intptr_t CreateOrTruncate(const std::filesystem::path& fileName)
{
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

long WriteSome(std::intptr_t file, const char* data, std::size_t size)
{
    return ::write(static_cast<int>(file), data, size);
}

int CloseFile(std::intptr_t file)
{
    return ::close(static_cast<int>(file));
}

bool Interrupted()
{
    return errno == EINTR;
}
#endif

}  // namespace

ScriptFile::ScriptFile(const std::filesystem::path& fileName)
{
    file_ = CreateOrTruncate(fileName);
    if (file_ == NoFile)
        throw InOutError(LastErrorCode());
    buffer_.reserve(BufferSize + 4096);
}

ScriptFile::~ScriptFile()
{
    if (file_ != NoFile)
        CloseFile(file_);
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
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const long written = WriteSome(file_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (Interrupted())
                continue;
            throw InOutError(LastErrorCode());
        }
        if (written == 0)
            throw InOutError(DiskFullCode);
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void ScriptFile::Close()
{
    Flush();
    const std::intptr_t file = file_;
    file_ = NoFile;
    if (CloseFile(file) != 0)
        throw InOutError(LastErrorCode());
}

}  // namespace script
