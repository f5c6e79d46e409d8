// Opening a file to read it without waiting on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace script {

// A file open for reading. A pipe that no process writes to is refused at
// once with InOutError (ENXIO), where opening it would wait for a writer
// that may never come; a pipe with a writer is read as it comes. A regular
// file is locked against this program's saves for as long as it is open, so
// that it is never read half written. Failures raise InOutError.
class FileToRead {
public:
    explicit FileToRead(const std::filesystem::path& fileName);
    ~FileToRead();
    FileToRead(const FileToRead&) = delete;
    FileToRead& operator=(const FileToRead&) = delete;

    // The size of a regular file; nothing for a pipe or a device.
    std::optional<std::uint64_t> Size() const { return size_; }

    // Reads at most `size` bytes; 0 at the end of the file.
    std::size_t Read(char* data, std::size_t size);

private:
    int fd_ = -1;
    bool pipeChecked_ = true;  // false: a pipe whose writer is not yet known
    std::optional<std::uint64_t> size_;
};

}  // namespace script
