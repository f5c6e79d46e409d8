// What the window refuses before it saves to a file or opens one: anything
// but a regular file, on which it would wait or which it cannot hold, and a
// script larger than its lists can hold.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The largest script the window opens: its size, and the entries of its
// four lists together. At the limit the window takes about 810 MB (2,000,000
// entries of 46 bytes; README, "How a script is saved").
inline constexpr std::uint64_t MaxWindowScriptBytes = std::uint64_t(128) << 20;  // 128 MiB
inline constexpr std::size_t MaxWindowScriptEntries = 2'000'000;

// Raise an error for the standard error box, naming the file.
// A name that does not exist yet, and a folder, pass: saving and opening say
// what they make of them.
void RefuseUnlessRegularFileToSave(const QString& fileName);
void RefuseUnlessRegularFileToOpen(const QString& fileName);
// A script file larger than MaxWindowScriptBytes, before it is read.
void RefuseScriptFileTooLarge(const QString& fileName);
// A script read whose lists hold more than MaxWindowScriptEntries entries,
// before any list is filled.
void RefuseTooManyEntries(const QString& fileName, std::size_t entries);
