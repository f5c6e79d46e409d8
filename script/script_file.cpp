#include "script/script_file.h"

#include <cerrno>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include "script/io_error.h"

namespace script {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

int CreateOrTruncate(const std::filesystem::path& fileName)
{
#ifdef _WIN32
    return _wopen(fileName.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
#endif
}

long WriteSome(int fd, const char* data, std::size_t size)
{
#ifdef _WIN32
    return _write(fd, data, static_cast<unsigned>(size));
#else
    return ::write(fd, data, size);
#endif
}

int CloseDescriptor(int fd)
{
#ifdef _WIN32
    return _close(fd);
#else
    return ::close(fd);
#endif
}

}  // namespace

ScriptFile::ScriptFile(const std::filesystem::path& fileName)
{
    descriptor_ = CreateOrTruncate(fileName);
    if (descriptor_ < 0)
        throw InOutError(errno);
    buffer_.reserve(BufferSize + 4096);
}

ScriptFile::~ScriptFile()
{
    if (descriptor_ >= 0)
        CloseDescriptor(descriptor_);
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
        const long written = WriteSome(descriptor_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError(errno);
        }
        if (written == 0)
            throw InOutError(ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void ScriptFile::Close()
{
    Flush();
    const int fd = descriptor_;
    descriptor_ = -1;
    if (CloseDescriptor(fd) != 0)
        throw InOutError(errno);
}

}  // namespace script
