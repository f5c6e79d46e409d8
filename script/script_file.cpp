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

// A threshold, not a limit: a line is appended whole before the size is tested, so the buffer can
// pass it.
constexpr std::size_t BufferSize = 64 * 1024;

bool namedStagingOnly = false;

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
    // Both bounds are inclusive and sizeof counts the closing NUL: 36 characters give 37, so the
    // last index is 35.
    std::uniform_int_distribution<int> pick(0, sizeof Letters - 2);
    std::string name = ".zebrix-save-";
    for (int i = 0; i < 8; ++i)
        name += Letters[pick(random)];
    return name + ".tmp";
}

fs::path FolderOf(const fs::path& fileName)
{
    const fs::path folder = fileName.parent_path();
    // A bare name has an empty parent path, which cannot be opened as a folder.
    return folder.empty() ? fs::path(".") : folder;
}

bool NamedStagingOnly()
{
    return namedStagingOnly;
}

// Hands all of `size` bytes to the file.
void WriteAll(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        // A write may take only part: if 1000 of 4096 bytes go, the next pass offers the 3096 from
        // offset 1000.
        const long written = WriteSome(fd, data + done, size - done);
        if (written < 0) {
            if (Interrupted())
                continue;
            throw InOutError(LastErrorCode());
        }
        // Without this, a write that takes nothing would repeat forever.
        if (written == 0)
            throw InOutError(DiskFullCode());
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace file_io

ScriptFile::ScriptFile(const fs::path& fileName, KeepSaving keepSaving) : keepSaving_(std::move(keepSaving))
{
    // The destructor does not run for an object whose constructor throws, so whatever Open had
    // already opened or created is released here.
    try {
        Open(fileName);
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

void ScriptFile::CheckKeepSaving()
{
    if (keepSaving_ && !keepSaving_(lines_))
        throw SaveCancelled();
}

void ScriptFile::WriteLine(std::string_view text)
{
    // Counted before the flush, so that keepSaving is told of this line too.
    ++lines_;
    buffer_.append(text);
    buffer_.append("\r\n");
    FlushIfFull();
}

void ScriptFile::WriteLine(std::string_view a, std::string_view b)
{
    ++lines_;
    buffer_.append(a);
    buffer_.append(b);
    buffer_.append("\r\n");
    FlushIfFull();
}

void ScriptFile::WriteLine(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
{
    ++lines_;
    buffer_.append(a);
    buffer_.append(b);
    buffer_.append(c);
    buffer_.append(d);
    buffer_.append("\r\n");
    FlushIfFull();
}

void ScriptFile::FlushIfFull()
{
    if (buffer_.size() >= BufferSize) {
        // Asked before the bytes move on, so a stopped save leaves this buffer unwritten.
        CheckKeepSaving();
        Flush();
    }
}

void ScriptFile::Flush()
{
    // In place, the named file must stay unchanged until Finish, so the lines gather in memory.
    if (holding_) {
        held_ += buffer_;
    } else {
        WriteAll(descriptor_, buffer_.data(), buffer_.size());
    }
    buffer_.clear();
}

void ScriptFile::Close()
{
    CheckKeepSaving();  // the last point at which a save may stop
    // Finish puts the result in place from what was flushed; the last partly filled buffer must be
    // there first.
    Flush();
    Finish();
}

}  // namespace script
