// Which settings a saved script gives back exactly when it is read, written
// out from the rules the reader documents (script_reader.cpp), for the
// round-trip test and the reader's fuzz target. Standard C++ only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script/file_names.h"
#include "script/file_search.h"
#include "script/setup_settings.h"

// A file-form entry: the writer dropped the delimiter before the file name,
// and the reader puts back a backslash unless the folder part holds a slash
// and no backslash, nothing when it is empty, and splits at the first ",0,"
// after the folder part's last delimiter.
inline bool FileFormComesBack(const std::string& entry)
{
    constexpr auto npos = std::string::npos;
    const auto d = entry.find_last_of(script::FileNameDelimiters);
    if (d == npos)
        return true;
    const std::string folder = entry.substr(0, d);
    const std::string name = entry.substr(d + 1);
    if (folder.empty() || entry[d] == ':')
        return false;
    const bool slashOnly = folder.find('/') != npos && folder.find('\\') == npos;
    if (entry[d] != (slashOnly ? '/' : '\\'))
        return false;
    const auto last = folder.find_last_of("\\:/");
    const std::string tail = folder.substr(last == npos ? 0 : last + 1) + ",0," + name;
    return tail.find(",0,") == tail.size() - name.size() - 3;
}

// Whether every files-list entry comes back exactly: the file system decides
// each entry's form, as the writer does.
inline bool FilesComeBack(const script::SetupSettings& s)
{
    for (const auto& entry : s.FileEntries)
        if (script::FileSearchFindsFile(entry) && !FileFormComesBack(entry))
            return false;
    return true;
}

// A list whose entries could end the list early: an empty entry followed by
// the header that comes after the list. Such a file reads as more than one
// set of settings (all of which write it again byte for byte).
inline bool MayEndEarly(const std::vector<std::string>& entries, std::string_view nextHeader)
{
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i] == nextHeader && entries[i - 1].empty())
            return true;
    return false;
}

// Whether the shortcut and association lists come back as they were.
inline bool ListsComeBack(const script::SetupSettings& s)
{
    return !MayEndEarly(s.ShortcutEntries, "[REGISTRY]") && !MayEndEarly(s.AssociationEntries, "[EXECUTE]");
}
