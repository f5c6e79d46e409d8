// The existence test the [FILES] section uses: the platform's file search.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace script {

// True when the file search on the unchanged entry finds something and the
// first thing it finds is not a folder; a relative entry is searched from
// the current folder. An empty entry, a folder, a missing name and an entry
// that cannot be searched fail.
//
// On Windows this is the system's own search. Elsewhere the search follows
// the same rules: only "*" (any run of characters, none too) and "?" (one
// character) are wildcards, and only in the last part of the path (after the
// last slash); a wildcard in a folder part fails. Every other byte, the
// backslash, brackets, braces and tilde included, stands for itself. Names
// that begin with a dot match like any other; a folder's "." and ".." are
// never found. Of several matches the first in byte order decides. An entry
// that ends in a slash fails. A symbolic link is found as itself and is a
// folder when it leads to one; one that leads nowhere is not a folder.
bool FileSearchFindsFile(const std::string& entry);

// FileSearchFindsFile for each entry, in order, with the answers the same as
// each alone. Elsewhere than on Windows, a folder that patterns search, or in
// which 8 or more names are looked up, is read once for all of them however
// its path is written: its listing gives each name with its type, and a
// status call is made only where the type is not told (a link, to follow it)
// or the listing cannot stand for one (a folder that may not be read or not
// searched, one that finds names it does not list, such as a folder that
// ignores case). Other names cost one status call each.
std::vector<bool> FileSearchFindsFiles(std::span<const std::string> entries);

// True when the entry names anything, a file or a folder: the same search
// finds something, whatever it is (a link that leads nowhere included), or
// the entry ends in a separator and, without wildcards, names a folder (the
// search itself takes no such name). What the window marks as not found is
// what fails this.
bool FileSearchFindsFileOrFolder(const std::string& entry);

// FileSearchFindsFileOrFolder for each entry, in order, reading each folder
// once as FileSearchFindsFiles does.
std::vector<bool> FileSearchFindsFilesOrFolders(std::span<const std::string> entries);

// Both answers for one entry: File where FileSearchFindsFile holds, Nothing
// where FileSearchFindsFileOrFolder fails, Other where only the second holds
// (a folder, or a name that ends in a separator and names one).
enum class FileSearchFound : std::uint8_t { Nothing, File, Other };

// Both answers for each entry, in order, from one search: each folder is
// read once for both, as FileSearchFindsFiles reads it.
std::vector<FileSearchFound> FileSearchFinds(std::span<const std::string> entries);

}  // namespace script
