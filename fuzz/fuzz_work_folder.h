// What both fuzz targets need around the fuzzer: file arguments made
// absolute before the target moves into a folder of its own, and that
// folder, made fresh for each run and removed at exit.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <limits.h>
#include <unistd.h>

namespace fuzz_work_folder {

// Stays empty until EnterNewFolder has made its folder and moved into it. The exit handler is
// registered after this object is built, so it runs before the object is destroyed.
inline std::filesystem::path g_workFolder;
inline std::vector<std::string> g_arguments;
// Point into the strings of g_arguments. The caller's argv is left pointing at this array, so both
// vectors must stay unchanged after MakeAbsolute, which appends to them and so is meant for a
// single call.
inline std::vector<char*> g_argumentPointers;

inline void RemoveWorkFolder()
{
    std::error_code ignored;
    if (!g_workFolder.empty())
        std::filesystem::remove_all(g_workFolder, ignored);
}

inline std::string Absolute(const std::string& origin, std::string_view path)
{
    return path.empty() || path.front() == '/' ? std::string(path) : origin + "/" + std::string(path);
}

inline std::string AbsoluteList(const std::string& origin, std::string_view list)
{
    std::string result;
    // The bound is `<=` so that an empty last piece is kept. With origin "/w", "a,b" gives "/w/a"
    // at start 0 and "/w/b" at start 2, then start 4 ends the loop; "a," gives "/w/a,".
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (start > 0)
            result += ',';
        result += Absolute(origin, list.substr(start, comma - start));
        start = comma + 1;
    }
    return result;
}

inline void MakeAbsolute(int* argc, char*** argv)
{
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr) {
        std::perror("getcwd");
        std::exit(1);
    }
    const std::string origin = here;

    bool hasArtifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (i > 0 && !argument.starts_with("-")) {
            argument = Absolute(origin, argument);
        } else {
            for (std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
                if (argument.starts_with(flag))
                    argument = std::string(flag) + Absolute(origin, std::string_view(argument).substr(flag.size()));
            }
            constexpr std::string_view seeds = "-seed_inputs=";
            if (argument.starts_with(seeds) && !argument.starts_with("-seed_inputs=@"))
                argument = std::string(seeds) + AbsoluteList(origin, std::string_view(argument).substr(seeds.size()));
            hasArtifactPrefix = hasArtifactPrefix || argument.starts_with("-artifact_prefix=");
        }
        g_arguments.push_back(argument);
    }
    // Without a prefix, crash files would go to the current folder, which by then is the work
    // folder that is deleted at exit.
    if (!hasArtifactPrefix)
        g_arguments.push_back("-artifact_prefix=" + origin + "/");
    // Pointers are taken only once g_arguments is complete: a later push_back could move the
    // strings and leave them dangling.
    for (auto& argument : g_arguments)
        g_argumentPointers.push_back(argument.data());
    // argv ends with a null pointer, which argc does not count.
    g_argumentPointers.push_back(nullptr);
    *argc = static_cast<int>(g_arguments.size());
    *argv = g_argumentPointers.data();
}

// Makes a fresh folder named from `prefix` under $TMPDIR (or /tmp), moves
// into it and removes it at exit; returns its path.
inline std::string EnterNewFolder(const char* prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + ".XXXXXX";
    // mkdtemp replaces the X's in place, so from here on `pattern` holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        std::perror(pattern.c_str());
        std::exit(1);
    }
    g_workFolder = pattern;
    std::atexit(RemoveWorkFolder);
    return pattern;
}

}  // namespace fuzz_work_folder
