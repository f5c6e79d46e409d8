#include "script/script_file_reading.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

#include "script/io_error.h"

namespace script {

#ifdef _WIN32

FileToRead::FileToRead(const std::filesystem::path& fileName)
{
    fd_ = _wopen(fileName.c_str(), _O_RDONLY | _O_BINARY);
    if (fd_ < 0)
        throw InOutError(errno);
    struct _stat64 info {};
    if (_fstat64(fd_, &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG)
        size_ = std::uint64_t(info.st_size);
}

FileToRead::~FileToRead()
{
    _close(fd_);
}

std::size_t FileToRead::Read(char* data, std::size_t size)
{
    const int got = _read(fd_, data, unsigned(size > (1u << 30) ? 1u << 30 : size));
    if (got < 0)
        throw InOutError(errno);
    return std::size_t(got);
}

#else

FileToRead::FileToRead(const std::filesystem::path& fileName)
{
    do {
        fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw InOutError(errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int code = errno;
        ::close(fd_);
        throw InOutError(code);
    }
    if (S_ISFIFO(info.st_mode)) {
        pipeChecked_ = false;  // the first read tells whether a writer is there
        return;
    }
    // Other files are read waiting, as usual; a device such as a terminal
    // waits for its input.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    if (S_ISREG(info.st_mode)) {
        size_ = std::uint64_t(info.st_size);
        int locked;
        do {
            locked = ::flock(fd_, LOCK_SH);
        } while (locked != 0 && errno == EINTR);
    }
}

FileToRead::~FileToRead()
{
    ::close(fd_);
}

std::size_t FileToRead::Read(char* data, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, data, size);
        if (got >= 0 && !pipeChecked_) {
            // Nothing to read without waiting means no process writes to the pipe.
            if (got == 0)
                throw InOutError(ENXIO);
            pipeChecked_ = true;
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        }
        if (got >= 0)
            return std::size_t(got);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN && !pipeChecked_) {
            // A writer is there and has not written yet: wait for it.
            pipeChecked_ = true;
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            continue;
        }
        throw InOutError(errno);
    }
}

#endif

}  // namespace script
