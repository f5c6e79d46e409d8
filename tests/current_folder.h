// Runs part of a test from another current folder (standard C++ only: the
// core's platform test uses it too).
#pragma once

#include <filesystem>

// Makes `folder` the current folder while it lives; the former one comes
// back after.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};
