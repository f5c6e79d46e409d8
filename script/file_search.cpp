#include "script/file_search.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "script/name_patterns.h"
#include "script/text_index.h"
#endif

namespace script {

#ifdef _WIN32

bool FileSearchFindsFile(const std::string& entry)
{
    // A NUL byte would end the name early: such an entry cannot be searched.
    if (entry.empty() || entry.find('\0') != std::string::npos)
        return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(entry.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<bool> FileSearchFindsFiles(std::span<const std::string> entries)
{
    std::vector<bool> found;
    found.reserve(entries.size());
    for (const std::string& entry : entries)
        found.push_back(FileSearchFindsFile(entry));
    return found;
}

bool FileSearchFindsFileOrFolder(const std::string& entry)
{
    if (entry.empty() || entry.find('\0') != std::string::npos)
        return false;
    // The search takes no name that ends in a separator: such a name is
    // found when it names a folder.
    if (entry.back() == '\\' || entry.back() == '/') {
        if (entry.find_first_of("*?") != std::string::npos)
            return false;
        const DWORD attributes = GetFileAttributesA(entry.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(entry.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

std::vector<bool> FileSearchFindsFilesOrFolders(std::span<const std::string> entries)
{
    std::vector<bool> found;
    found.reserve(entries.size());
    for (const std::string& entry : entries)
        found.push_back(FileSearchFindsFileOrFolder(entry));
    return found;
}

std::vector<FileSearchFound> FileSearchFinds(std::span<const std::string> entries)
{
    std::vector<FileSearchFound> found;
    found.reserve(entries.size());
    for (const std::string& entry : entries) {
        // One search answers both, but for a name that ends in a separator,
        // which the search does not take.
        if (entry.empty() || entry.find('\0') != std::string::npos || entry.back() == '\\' || entry.back() == '/') {
            found.push_back(FileSearchFindsFileOrFolder(entry) ? FileSearchFound::Other : FileSearchFound::Nothing);
            continue;
        }
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA(entry.c_str(), &data);
        if (search == INVALID_HANDLE_VALUE) {
            found.push_back(FileSearchFound::Nothing);
            continue;
        }
        FindClose(search);
        found.push_back((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? FileSearchFound::File
                                                                                : FileSearchFound::Other);
    }
    return found;
}

#else

namespace {

constexpr auto npos = std::string_view::npos;

// What an entry asks the file system.
struct Search {
    enum Kind { Fails, Name, Pattern } kind = Fails;
    std::string_view folder;  // the folder part with its last slash; empty: the current folder
    std::string_view last;    // the last part
};

// Where the last slash of a text is, or npos.
std::size_t LastSlash(std::string_view text)
{
    const void* at = ::memrchr(text.data(), '/', text.size());
    return at ? std::size_t(static_cast<const char*>(at) - text.data()) : npos;
}

// The last part of an entry that is a search.
std::string_view LastPart(const std::string& entry)
{
    return std::string_view(entry).substr(LastSlash(entry) + 1);
}

Search Classify(std::string_view entry)
{
    // A zero byte cannot be passed on; a path that ends in a slash names a
    // folder whatever stands there.
    if (entry.empty() || std::memchr(entry.data(), '\0', entry.size()) || entry.back() == '/')
        return {};
    const auto slash = LastSlash(entry);
    const std::string_view folder = slash == npos ? std::string_view() : entry.substr(0, slash + 1);
    const std::string_view last = entry.substr(folder.size());
    if (HasWildcards(folder))
        return {};
    return {HasWildcards(last) ? Search::Pattern : Search::Name, folder, last};
}

std::string FolderPath(std::string_view folder)
{
    return folder.empty() ? std::string(".") : std::string(folder);
}

// What a search asks of the first thing found: whether it is a file,
// whether it is anything, or both.
enum class Wanted { File, FileOrFolder, Both };

using Found = FileSearchFound;

// A name that ends in a slash is no search: it is found when it names a folder.
bool FolderNameIsFolder(const std::string& entry)
{
    if (entry.empty() || entry.back() != '/' || entry.find('\0') != npos || HasWildcards(entry))
        return false;
    struct stat info {};
    return ::stat(entry.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether what a folder's listing (or a status call relative to the folder,
// `at`) shows under `name` with `type` is a file. A symbolic link is a
// folder when it leads to one; one that leads nowhere is no folder. What
// vanishes before its status call counts as no file.
bool IsFile(int at, const char* name, unsigned char type)
{
    if (type != DT_LNK && type != DT_UNKNOWN)
        return type != DT_DIR;
    struct stat info {};
    if (type == DT_UNKNOWN) {
        if (::fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (!S_ISLNK(info.st_mode))
            return !S_ISDIR(info.st_mode);
    }
    return ::fstatat(at, name, &info, 0) != 0 || !S_ISDIR(info.st_mode);
}

// The answer for something found: a search for anything asks no more; one
// for a file does not tell what else it found.
Found Judge(int at, const char* name, unsigned char type, Wanted wanted)
{
    if (wanted == Wanted::FileOrFolder)
        return Found::Other;
    if (IsFile(at, name, type))
        return Found::File;
    return wanted == Wanted::Both ? Found::Other : Found::Nothing;
}

// One status call on the whole entry (a link a second, to follow it).
Found NameIsFound(const std::string& entry, Wanted wanted)
{
    struct stat info {};
    if (::lstat(entry.c_str(), &info) != 0)
        return Found::Nothing;
    const unsigned char type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
    return Judge(AT_FDCWD, entry.c_str(), type, wanted);
}

// Below this many names looked up in one folder, a status call each costs
// less than reading the folder.
constexpr std::size_t NamesWorthAListing = 8;
// A folder read for names alone is given up once it has shown this many
// names for each looked up: its names are then looked up one by one.
constexpr std::size_t ListedPerNameLookedUp = 32;

// The entries that ask one folder, however its path is written.
struct Folder {
    std::string path;  // as first written
    std::vector<std::size_t> names;
    std::vector<std::size_t> patterns;
};

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What a status call on one name would say that a listing cannot: whether
// the folder may be searched at all (reading it needs another right), and
// whether a name it does not list is not found. A folder may find a name
// under another spelling (one that ignores case), which asking for a listed
// name in the other case shows; and only file systems known to list every
// name they find are taken at their word (the process table, for one, finds
// names it does not list).
struct Lookups {
    bool searchable = false;
    bool exact = false;
};

bool ListsEveryNameItFinds(int at)
{
    struct statfs system {};
    if (::fstatfs(at, &system) != 0)
        return false;
    switch (static_cast<unsigned long>(system.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // XFS
    case 0x9123683EUL:  // Btrfs
    case 0x01021994UL:  // tmpfs
    case 0x794C7630UL:  // overlay
    case 0xF2F52010UL:  // F2FS
    case 0x2FC12FC1UL:  // ZFS
    case 0xCA451A4EUL:  // bcachefs
    case 0x6969UL:      // NFS
        return true;
    default:
        return false;
    }
}

Lookups ProbeLookups(int at, const std::string& listedName, ino_t listedInode)
{
    Lookups lookups;
    struct stat info {};
    if (listedName.empty()) {
        // No listed name has a letter to turn: whether names are found under
        // another spelling stays open.
        lookups.searchable = ::fstatat(at, ".", &info, AT_SYMLINK_NOFOLLOW) == 0;
        return lookups;
    }
    std::string turned = listedName;
    for (char& c : turned)
        if (IsAsciiLetter(c))
            c ^= 0x20;
    if (::fstatat(at, turned.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        lookups.searchable = true;
        // Another name of its own, or the same one found another way.
        lookups.exact = info.st_ino != listedInode;
    } else {
        lookups.searchable = errno == ENOENT;
        lookups.exact = lookups.searchable;
    }
    lookups.exact = lookups.exact && ListsEveryNameItFinds(at);
    return lookups;
}

// Reads the folder once and answers every entry that asks it: the patterns
// from the least match each, the names from the listing where it tells what
// a status call on each would. Returns false when the names are better
// looked up one by one: the folder could not be read (its patterns then
// fail), was given up on, or may not be searched.
bool SearchFolder(const Folder& folder, std::span<const std::string> entries, Wanted wanted,
                  std::vector<Found>& found)
{
    DIR* listing = ::opendir(folder.path.c_str());
    if (!listing)
        return false;
    struct Looked {
        bool listed = false;
        unsigned char type = DT_UNKNOWN;
    };
    TextIndex names(folder.names.size());  // each name's place in `distinct`
    std::vector<Looked> distinct;
    distinct.reserve(folder.names.size());
    std::vector<std::uint32_t> looked;  // by name looked up, in folder.names' order
    looked.reserve(folder.names.size());
    for (const std::size_t i : folder.names) {
        const auto [at, added] = names.TryEmplace(LastPart(entries[i]), std::uint32_t(distinct.size()));
        if (added)
            distinct.emplace_back();
        looked.push_back(*at);
    }
    LeastMatches matches;
    std::vector<std::size_t> numbers;
    numbers.reserve(folder.patterns.size());
    for (const std::size_t i : folder.patterns)
        numbers.push_back(matches.Add(LastPart(entries[i])));

    const std::size_t mostListed =
        folder.patterns.empty() ? ListedPerNameLookedUp * folder.names.size() : ~std::size_t(0);
    std::size_t listed = 0;
    std::string probeName;
    ino_t probeInode = 0;
    bool complete = true;
    while (const dirent* e = ::readdir(listing)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        if (++listed > mostListed) {
            complete = false;
            break;
        }
        if (!folder.patterns.empty())
            matches.Offer(name, e->d_type);
        if (!distinct.empty()) {
            if (const std::uint32_t* at = names.Find(name))
                distinct[*at] = {true, e->d_type};
            if (probeName.empty() && std::any_of(name.begin(), name.end(), IsAsciiLetter)) {
                probeName = name;
                probeInode = e->d_ino;
            }
        }
    }
    const int at = ::dirfd(listing);
    if (complete) {
        for (std::size_t k = 0; k < folder.patterns.size(); ++k) {
            const LeastMatches::Match& match = matches.Result(numbers[k]);
            found[folder.patterns[k]] = match.found ? Judge(at, match.name.c_str(), match.type, wanted) : Found::Nothing;
        }
    }
    bool answered = complete;
    if (complete && !folder.names.empty()) {
        const Lookups lookups = ProbeLookups(at, probeName, probeInode);
        answered = lookups.searchable;
        if (answered) {
            for (std::size_t k = 0; k < folder.names.size(); ++k) {
                const std::size_t i = folder.names[k];
                const Looked& name = distinct[looked[k]];
                if (name.listed)
                    found[i] = Judge(at, LastPart(entries[i]).data(), name.type, wanted);
                else if (lookups.exact)
                    found[i] = Found::Nothing;
                else
                    found[i] = NameIsFound(entries[i], wanted);
            }
        }
    }
    ::closedir(listing);
    return answered;
}

std::vector<Found> Searched(std::span<const std::string> entries, Wanted wanted)
{
    std::vector<Found> found(entries.size(), Found::Nothing);

    // Entries are gathered by their folder part as written.
    std::unordered_map<std::string_view, Folder> byFolderText;
    std::vector<std::string_view> folderTexts;  // in the order first met
    Folder* previous = nullptr;  // entries of one folder often stand together
    std::string_view previousText;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Search search = Classify(entries[i]);
        if (search.kind == Search::Fails) {
            if (wanted != Wanted::File && FolderNameIsFolder(entries[i]))
                found[i] = Found::Other;
            continue;
        }
        // "." and ".." may be missing from a listing; a path too long for a
        // status call may still have its folder read.
        if (search.kind == Search::Name
            && (search.last == "." || search.last == ".." || entries[i].size() >= PATH_MAX)) {
            found[i] = NameIsFound(entries[i], wanted);
            continue;
        }
        if (!previous || search.folder != previousText) {
            auto [at, added] = byFolderText.try_emplace(search.folder);
            if (added)
                folderTexts.push_back(search.folder);
            previous = &at->second;
            previousText = search.folder;
        }
        (search.kind == Search::Name ? previous->names : previous->patterns).push_back(i);
    }

    // A folder with patterns is read; one with many names too. One folder
    // may be written several ways (a doubled slash, a linked folder, relative
    // and absolute): its entries share one reading.
    std::map<std::pair<dev_t, ino_t>, Folder> folders;
    std::vector<std::pair<dev_t, ino_t>> order;
    for (const std::string_view text : folderTexts) {
        Folder& asking = byFolderText[text];
        if (asking.patterns.empty() && asking.names.size() < NamesWorthAListing) {
            for (const std::size_t i : asking.names)
                found[i] = NameIsFound(entries[i], wanted);
            continue;
        }
        std::string path = FolderPath(text);
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;  // nothing in it can be found
        const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
        auto [at, added] = folders.try_emplace(id);
        Folder& folder = at->second;
        if (added) {
            folder.path = std::move(path);
            folder.names = std::move(asking.names);
            folder.patterns = std::move(asking.patterns);
            order.push_back(id);
            continue;
        }
        folder.names.insert(folder.names.end(), asking.names.begin(), asking.names.end());
        folder.patterns.insert(folder.patterns.end(), asking.patterns.begin(), asking.patterns.end());
    }
    for (const auto& id : order) {
        const Folder& folder = folders[id];
        if (!SearchFolder(folder, entries, wanted, found))
            for (const std::size_t i : folder.names)
                found[i] = NameIsFound(entries[i], wanted);
    }
    return found;
}

}  // namespace

namespace {

std::vector<bool> Answers(const std::vector<Found>& found)
{
    std::vector<bool> answers(found.size(), false);
    for (std::size_t i = 0; i < found.size(); ++i)
        answers[i] = found[i] != Found::Nothing;
    return answers;
}

}  // namespace

bool FileSearchFindsFile(const std::string& entry)
{
    return Searched(std::span(&entry, 1), Wanted::File)[0] == Found::File;
}

std::vector<bool> FileSearchFindsFiles(std::span<const std::string> entries)
{
    return Answers(Searched(entries, Wanted::File));
}

bool FileSearchFindsFileOrFolder(const std::string& entry)
{
    return Searched(std::span(&entry, 1), Wanted::FileOrFolder)[0] != Found::Nothing;
}

std::vector<bool> FileSearchFindsFilesOrFolders(std::span<const std::string> entries)
{
    return Answers(Searched(entries, Wanted::FileOrFolder));
}

std::vector<FileSearchFound> FileSearchFinds(std::span<const std::string> entries)
{
    return Searched(entries, Wanted::Both);
}

#endif

}  // namespace script
