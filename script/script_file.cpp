// The script file's steps that both platforms share: buffering the lines,
// writing them out, and the in-place routes. Staging is the platforms' own:
// script_file_posix.cpp and script_file_windows.cpp.
#include "script/script_file.h"

#include <random>
#include <utility>

#include "script/io_error.h"
#include "script/script_file_platform.h"

namespace script {

namespace fs = std::filesystem;
using namespace file_io;

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

bool namedStagingOnly = false;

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
            throw InOutError(DiskFullCode());
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace

void UseNamedStagingForTesting(bool on)
{
    namedStagingOnly = on;
}

namespace file_io {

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

bool NamedStagingOnly()
{
    return namedStagingOnly;
}

}  // namespace file_io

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
