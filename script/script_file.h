// An output file that reports each failing step with the system's error code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace script {

// Created (or truncated) on construction; lines are buffered and reach the
// file when the buffer fills and on Close. Every failing step throws
// InOutError; a file that was not closed is closed without a report.
class ScriptFile {
public:
    explicit ScriptFile(const std::filesystem::path& fileName);
    ~ScriptFile();
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // Appends the pieces and CR LF.
    void WriteLine(std::string_view text);
    void WriteLine(std::string_view a, std::string_view b);
    void WriteLine(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

    void Close();

private:
    void FlushIfFull();
    void Flush();

    // A descriptor on POSIX, a handle on Windows.
    static constexpr std::intptr_t NoFile = -1;
    std::intptr_t file_ = NoFile;
    std::string buffer_;
};

}  // namespace script
