// An output file that reports each failing step with the system's error code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace script {

// Asked between the steps of a save with the count of lines written so far;
// false stops the save (SaveCancelled).
using KeepSaving = std::function<bool(std::size_t linesWritten)>;

// The named file is opened for writing on construction (created empty if it
// does not exist), so that an unwritable one fails before anything is done.
// Nothing waits on the file: a pipe that no process reads is refused at once.
//
// A regular file is locked against the other saves and reads of this
// program's tools for as long as it is written, and is then not written in
// place: its lines go to a staging file beside it (beside the file a
// symbolic link leads to), which takes the file's owner, group, permission
// bits, ACL and extended attributes and replaces it on Close, complete and
// flushed to the disk, the folder flushed after it. Any failure before that
// leaves the former file whole, removes the staging file, and removes the
// file itself where the save created it.
//
// Where the replacement would lose something (the owner or group cannot be
// given, the file has other names, the folder takes no new names or refuses
// the replacement), the file is written in place instead: the lines are held
// until Close, room for them is reserved (so that a full disk fails before
// any byte changes), the former bytes are written over and the file is cut
// to its new length last. A process killed while the bytes are written over
// leaves a file that begins with UnfinishedMark, which the reader refuses.
// A device or a pipe is written as the lines come.
//
// Lines are buffered and reach the file when the buffer fills and on Close.
// Every failing step throws InOutError; a file that was not closed is left
// as it was.
class ScriptFile {
public:
    explicit ScriptFile(const std::filesystem::path& fileName, KeepSaving keepSaving = {});
    ~ScriptFile();
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // Appends the pieces and CR LF.
    void WriteLine(std::string_view text);
    void WriteLine(std::string_view a, std::string_view b);
    void WriteLine(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

    // Asks keepSaving now: SaveCancelled where it says stop.
    void CheckKeepSaving();

    void Close();

private:
    void Open(const std::filesystem::path& fileName);
    void StageBeside(const std::filesystem::path& fileName);
    bool NameStaging();
    void WriteInPlace();
    void PutInPlace();
    void CopyInPlace();
    void Finish();
    void Discard() noexcept;
#ifndef _WIN32
    void Discard(bool all) noexcept;
    void OverwriteInPlace();
#endif
    void FlushIfFull();
    void Flush();

    int descriptor_ = -1;  // where the lines go
    int target_ = -1;      // the named file, open for writing
    bool staged_ = false;
    bool created_ = false;  // the save made the named file
#ifdef _WIN32
    bool deleteOnClose_ = false;  // the staging file goes when its last handle closes
    std::filesystem::path staging_;   // the staging file's name, once it has one
#else
    int folder_ = -1;          // the folder of the replaced file
    std::string stagingName_;  // the staging file's name in it, once it has one
    std::string replacedName_; // the replaced file's name in it
    unsigned mode_ = 0;        // the replaced file's mode bits, set again once written
#endif
    std::filesystem::path replaced_;  // the file the staging file replaces
    std::string buffer_;
    bool holding_ = false;  // in place: the lines wait in held_ until Close
    std::string held_;
    std::size_t lines_ = 0;
    KeepSaving keepSaving_;
};

// What an in-place save writes over the start of the file first and puts
// back last: a file that begins with it was left unfinished.
inline constexpr std::string_view UnfinishedMark = "[UNFINISHED]";

// For tests: stage through a named file even where the file system offers
// unnamed ones, as happens on file systems that do not.
void UseNamedStagingForTesting(bool on);

}  // namespace script
