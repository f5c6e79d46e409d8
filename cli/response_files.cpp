#include "cli/response_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include "cli/failures.h"
#include "script/io_error.h"

namespace cli {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void Unreadable(const std::string& fileName, int errorCode)
{
    throw FileFailure(fileName, script::InOutErrorText(errorCode));
}

// Adds one line, its line end taken off, unless it is empty.
void AddLine(std::string&& line, bool ended, std::vector<std::string>& arguments)
{
    if (ended && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (!line.empty())
        arguments.push_back(std::move(line));
}

// Room for the lines of a file that can be read twice: a long response
// file's arguments grow no list.
void ReserveLines(std::FILE* file, std::vector<std::string>& arguments)
{
    std::size_t lines = 1;
    char chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        lines += std::size_t(std::count(chunk, chunk + got, '\n'));
        if (got < sizeof chunk)
            break;
    }
    if (!std::ferror(file) && std::fseek(file, 0, SEEK_SET) == 0)
        arguments.reserve(arguments.size() + lines);
    std::clearerr(file);
}

// Reads the file in chunks, so that a long file is never held whole.
void AppendLines(const std::string& fileName, std::vector<std::string>& arguments)
{
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        Unreadable(fileName, errno);
    if (std::fseek(file.get(), 0, SEEK_END) == 0 && std::fseek(file.get(), 0, SEEK_SET) == 0)
        ReserveLines(file.get(), arguments);
    std::string line;  // the start of a line that runs on into the next chunk
    char chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        std::string_view bytes(chunk, got);
        for (auto end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
            line.append(bytes.data(), end);
            AddLine(std::move(line), true, arguments);
            line.clear();
            bytes.remove_prefix(end + 1);
        }
        line.append(bytes);
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(file.get()))
        Unreadable(fileName, errno);
    AddLine(std::move(line), false, arguments);
}

}  // namespace

std::vector<std::string> ExpandResponseFiles(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    arguments.reserve(std::size_t(argc > 1 ? argc - 1 : 0));
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 1 && argument.front() == '@')
            AppendLines(std::string(argument.substr(1)), arguments);
        else
            arguments.emplace_back(argument);
    }
    return arguments;
}

}  // namespace cli
