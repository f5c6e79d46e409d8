#include "script/file_search.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "script/name_patterns.h"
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

#else

namespace {

constexpr auto npos = std::string_view::npos;

// What an entry asks the file system.
struct Search {
    enum Kind { Fails, Name, Pattern } kind = Fails;
    std::string_view folder;   // a pattern's folder part with its last slash; empty: the current folder
    std::string_view pattern;  // the last part
};

Search Classify(std::string_view entry)
{
    // A zero byte cannot be passed on; a path that ends in a slash names a
    // folder whatever stands there.
    if (entry.empty() || entry.find('\0') != npos || entry.back() == '/')
        return {};
    const auto slash = entry.rfind('/');
    const std::string_view folder = slash == npos ? std::string_view() : entry.substr(0, slash + 1);
    const std::string_view last = entry.substr(folder.size());
    if (HasWildcards(folder))
        return {};
    if (!HasWildcards(last))
        return {Search::Name, {}, {}};
    return {Search::Pattern, folder, last};
}

std::string FolderPath(std::string_view folder)
{
    return folder.empty() ? std::string(".") : std::string(folder);
}

// What a search asks of the first thing found.
enum class Wanted { File, FileOrFolder };

// A name that ends in a slash is no search: it is found when it names a folder.
bool FolderNameIsFolder(const std::string& entry)
{
    if (entry.empty() || entry.back() != '/' || entry.find('\0') != npos || HasWildcards(entry))
        return false;
    struct stat info {};
    return ::stat(entry.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One status call; a symbolic link takes a second to see where it leads.
bool NameIsFile(const char* path)
{
    struct stat info {};
    if (::lstat(path, &info) != 0)
        return false;
    if (!S_ISLNK(info.st_mode))
        return !S_ISDIR(info.st_mode);
    // A link that cannot be followed is found, and it is no folder.
    return ::stat(path, &info) != 0 || !S_ISDIR(info.st_mode);
}

bool NameIsFound(const char* path, Wanted wanted)
{
    struct stat info {};
    return wanted == Wanted::File ? NameIsFile(path) : ::lstat(path, &info) == 0;
}

bool MatchIsFile(DIR* folder, const LeastMatches::Match& match, Wanted wanted)
{
    if (!match.found)
        return false;
    if (wanted == Wanted::FileOrFolder)
        return true;
    if (match.type != DT_LNK && match.type != DT_UNKNOWN)
        return match.type != DT_DIR;
    struct stat info {};
    return ::fstatat(::dirfd(folder), match.name.c_str(), &info, 0) != 0 || !S_ISDIR(info.st_mode);
}

// Reads the folder once and answers every pattern entry that searches it.
void SearchFolder(const std::string& path, std::span<const std::string> entries,
                  const std::vector<std::size_t>& searching, Wanted wanted, std::vector<bool>& found)
{
    DIR* folder = ::opendir(path.c_str());
    if (!folder)
        return;  // every pattern here fails
    LeastMatches matches;
    std::vector<std::size_t> numbers;
    numbers.reserve(searching.size());
    for (const std::size_t i : searching)
        numbers.push_back(matches.Add(Classify(entries[i]).pattern));
    while (const dirent* e = ::readdir(folder)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            matches.Offer(name, e->d_type);
    }
    for (std::size_t k = 0; k < searching.size(); ++k)
        found[searching[k]] = MatchIsFile(folder, matches.Result(numbers[k]), wanted);
    ::closedir(folder);
}

std::vector<bool> Searched(std::span<const std::string> entries, Wanted wanted)
{
    std::vector<bool> found(entries.size(), false);

    // Names are looked up at once; pattern entries are gathered by the
    // folder part as written.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byFolderText;
    std::vector<std::string_view> folderTexts;  // in the order first met
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Search search = Classify(entries[i]);
        if (search.kind == Search::Name) {
            found[i] = NameIsFound(entries[i].c_str(), wanted);
        } else if (search.kind == Search::Fails) {
            found[i] = wanted == Wanted::FileOrFolder && FolderNameIsFolder(entries[i]);
        } else {
            auto& searching = byFolderText[search.folder];
            if (searching.empty())
                folderTexts.push_back(search.folder);
            searching.push_back(i);
        }
    }
    if (folderTexts.size() == 1) {
        SearchFolder(FolderPath(folderTexts[0]), entries, byFolderText[folderTexts[0]], wanted, found);
        return found;
    }

    // One folder may be written several ways (a doubled slash, a linked
    // folder, relative and absolute): its patterns share one reading.
    std::map<std::pair<dev_t, ino_t>, std::pair<std::string, std::vector<std::size_t>>> folders;
    for (const std::string_view text : folderTexts) {
        std::string path = FolderPath(text);
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;  // its patterns fail
        auto [at, added] = folders.try_emplace({info.st_dev, info.st_ino});
        if (added)
            at->second.first = std::move(path);
        const auto& searching = byFolderText[text];
        at->second.second.insert(at->second.second.end(), searching.begin(), searching.end());
    }
    for (const auto& [id, folder] : folders)
        SearchFolder(folder.first, entries, folder.second, wanted, found);
    return found;
}

}  // namespace

bool FileSearchFindsFile(const std::string& entry)
{
    return Searched(std::span(&entry, 1), Wanted::File)[0];
}

std::vector<bool> FileSearchFindsFiles(std::span<const std::string> entries)
{
    return Searched(entries, Wanted::File);
}

bool FileSearchFindsFileOrFolder(const std::string& entry)
{
    return Searched(std::span(&entry, 1), Wanted::FileOrFolder)[0];
}

std::vector<bool> FileSearchFindsFilesOrFolders(std::span<const std::string> entries)
{
    return Searched(entries, Wanted::FileOrFolder);
}

#endif

}  // namespace script
