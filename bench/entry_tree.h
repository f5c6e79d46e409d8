// The files-list entries of the benchmarks that read, write and show
// scripts: real files and folders made once under a tree of their own, in
// the proportions users' lists have.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace entry_tree {

constexpr int EntriesPerFolder = 1000;  // keeps every folder of the tree small

// What each entry of a hundred is: 60 files, 15 folders, 24 names that do
// not exist and one pattern (a name's start and a star).
enum class Kind { File, Folder, Missing, Pattern };

inline Kind KindOf(int i)
{
    const int k = i % 100;
    return k < 60 ? Kind::File : k < 75 ? Kind::Folder : k < 99 ? Kind::Missing : Kind::Pattern;
}

// What the i-th entry's pattern finds changes from one pattern to the next:
// a file, a folder, nothing.
enum class PatternFinds { File, Folder, Nothing };

inline PatternFinds PatternFindsOf(int i)
{
    return PatternFinds(i / 100 % 3);
}

inline void MakeFolder(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        std::perror(folder.c_str());
        std::exit(1);
    }
}

inline void MakeFile(const std::filesystem::path& file, std::string_view bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::close(fd) != 0) {
        std::perror(file.c_str());
        std::exit(1);
    }
}

// Makes `count` entries under `tree` (which may not exist yet), 1,000 to a
// folder, all as absolute paths, and returns them in order. Entries of one
// folder stand together.
inline std::vector<std::string> MakeEntryTree(const std::filesystem::path& tree, int count)
{
    MakeFolder(tree);
    std::vector<std::string> entries;
    entries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path folder = tree / ("part" + std::to_string(i / EntriesPerFolder));
        if (i % EntriesPerFolder == 0)
            MakeFolder(folder);
        const std::string n = std::to_string(i);
        std::string entry;
        switch (KindOf(i)) {
        case Kind::File:
            MakeFile(folder / ("file" + n + ".dat"), n);
            entry = (folder / ("file" + n + ".dat")).string();
            break;
        case Kind::Folder:
            MakeFolder(folder / ("folder" + n));
            entry = (folder / ("folder" + n)).string();
            break;
        case Kind::Missing:
            entry = (folder / ("missing" + n + ".dat")).string();
            break;
        case Kind::Pattern:
            switch (PatternFindsOf(i)) {
            case PatternFinds::File:
                MakeFile(folder / ("match" + n + ".dat"), n);
                break;
            case PatternFinds::Folder:
                MakeFolder(folder / ("match" + n + ".dir"));
                break;
            case PatternFinds::Nothing:
                break;
            }
            entry = (folder / ("match" + n)).string() + "*";
            break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The entries a search of files or folders finds nothing for.
inline bool NamesNothing(int i)
{
    return KindOf(i) == Kind::Missing || (KindOf(i) == Kind::Pattern && PatternFindsOf(i) == PatternFinds::Nothing);
}

}  // namespace entry_tree

using entry_tree::MakeEntryTree;
