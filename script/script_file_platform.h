// What the script file's shared part (script_file.cpp) asks of the system it
// runs on, and what it gives the two platform parts (script_file_posix.cpp,
// script_file_windows.cpp). Only these three files include it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace script::file_io {

// -- Defined by each platform part --------------------------------------------

// The system's code for the last failing call: errno on POSIX, the Windows
// error code on Windows.
int LastErrorCode();
// Whether the last failing call was interrupted and may simply be tried again.
bool Interrupted();
// The code of a write that took nothing: the disk is full.
int DiskFullCode();

// The named file, open for writing, created if missing; -1 on failure.
int OpenForWriting(const std::filesystem::path& fileName, bool truncate);
// One write or read of at most `size` bytes: the count done, -1 on failure.
long WriteSome(int fd, const char* data, std::size_t size);
long ReadSome(int fd, char* data, std::size_t size);
bool Rewind(int fd);
bool TruncateAtStart(int fd);
int CloseDescriptor(int fd);

// -- Defined by the shared part -----------------------------------------------

// Staging names are drawn at random; this many taken ones in a row is a failure.
inline constexpr int StagingAttempts = 100;

// A name for a staging file that no other file is likely to have.
std::string StagingName();
// The folder a file name stands in: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& fileName);
// Whether tests asked for named staging files only.
bool NamedStagingOnly();
// Hands all of `size` bytes to the file; InOutError on failure.
void WriteAll(int fd, const char* data, std::size_t size);

}  // namespace script::file_io
