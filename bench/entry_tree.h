// The files-list entries of the benchmarks that read and write scripts: real
// files and folders made once under a tree of their own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Makes `count` entries under `tree`, at most 1,000 to a folder, so that
// every folder stays small: a third are files, a third folders and a third
// names that do not exist, all as absolute paths, so that the writer meets
// both [FILES] forms. Returns them in order.
inline std::vector<std::string> MakeEntryTree(const std::filesystem::path& tree, int count)
{
    constexpr int EntriesPerFolder = 1000;
    std::vector<std::string> entries;
    entries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path folder = tree / ("part" + std::to_string(i / EntriesPerFolder));
        std::filesystem::create_directories(folder);
        const std::string n = std::to_string(i);
        std::filesystem::path entry;
        switch (i % 3) {
        case 0:
            entry = folder / ("file" + n + ".dat");
            std::ofstream(entry) << n;
            break;
        case 1:
            entry = folder / ("folder" + n);
            std::filesystem::create_directory(entry);
            break;
        default:
            entry = folder / ("missing" + n + ".dat");
            break;
        }
        entries.push_back(entry.string());
    }
    return entries;
}
