// An output file that reports each failing step with the system's error code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace script {

// The named file is opened for writing on construction (created empty if it
// does not exist), so that an unwritable one fails before anything is done.
// A regular file is then not written in place: its lines go to a staging
// file beside it (beside the file a symbolic link leads to), which takes the
// file's permission bits, owner and group and replaces it on Close, complete
// and flushed to the disk. Any failure before that leaves the former file
// whole and removes the staging file; on Linux the staging file has no name
// until it is complete, so that even a killed process leaves none. A device
// or a pipe is written in place, and so is a writable file whose folder takes
// no new names or refuses the replacement (a sticky folder, another user's
// file), truncated first, as before.
//
// Lines are buffered and reach the file when the buffer fills and on Close.
// Every failing step throws InOutError; a file that was not closed is closed
// without a report.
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
    void StageBeside(const std::filesystem::path& fileName);
    bool NameStaging();
    void WriteInPlace();
    void PutInPlace();
    void CopyInPlace();
    void Discard() noexcept;
    void FlushIfFull();
    void Flush();

    int descriptor_ = -1;  // where the lines go
    int target_ = -1;      // the named file, open for writing
    bool staged_ = false;
#ifdef _WIN32
    bool deleteOnClose_ = false;  // the staging file goes when its last handle closes
#endif
    std::filesystem::path replaced_;  // the file the staging file replaces
    std::filesystem::path staging_;   // the staging file's name, once it has one
    std::string buffer_;
};

// For tests: stage through a named file even where the file system offers
// unnamed ones, as happens on file systems that do not.
void UseNamedStagingForTesting(bool on);

}  // namespace script
