#include "cli/response_files.h"

#include <new>
#include <string_view>

#include "cli/failures.h"
#include "script/io_error.h"
#include "script/script_file_reading.h"
#include "script/translation.h"

namespace cli {

namespace {

// A response file is refused past these, so that a file that never ends
// (a device such as /dev/zero) ends the program with an error.
constexpr std::uint64_t MaxResponseFileSize = std::uint64_t(1) << 30;  // 1 GiB
constexpr std::size_t MaxResponseLineLength = 16u << 20;               // 16 MiB
constexpr std::size_t MaxResponseLines = std::size_t(1) << 24;         // 16,777,216

// Adds one line, its line end taken off, unless it is empty.
void AddLine(std::string&& line, bool ended, std::vector<std::string>& arguments)
{
    if (ended && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (!line.empty())
        arguments.push_back(std::move(line));
}

[[noreturn]] void LineTooLong(const std::string& fileName, std::size_t lineNumber)
{
    throw FileFailure(fileName, script::Format(script::Translate("zebrix-script", "line %1 is longer than 16 MiB"),
                                               {std::to_string(lineNumber)}));
}

// Reads the file in chunks, so that a long file is never held whole.
void AppendLines(const std::string& fileName, std::vector<std::string>& arguments)
{
    try {
        script::FileToRead file(fileName);
        // Room for the lines of a regular file: a long response file's
        // arguments grow no list. A guess from the size, one line per 32 bytes.
        if (const auto size = file.Size(); size && *size <= MaxResponseFileSize)
            arguments.reserve(arguments.size() + std::size_t(*size / 32) + 1);
        std::string line;  // the start of a line that runs on into the next chunk
        std::size_t lineNumber = 1;
        std::uint64_t total = 0;
        char chunk[1 << 16];
        for (;;) {
            const std::size_t got = file.Read(chunk, sizeof chunk);
            if (got == 0)
                break;
            total += got;
            if (total > MaxResponseFileSize)
                throw FileFailure(fileName,
                                  std::string(script::Translate("zebrix-script", "the file is larger than 1 GiB")));
            std::string_view bytes(chunk, got);
            for (auto end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
                line.append(bytes.data(), end);
                if (line.size() > MaxResponseLineLength + 1)  // + 1: a CR before the LF
                    LineTooLong(fileName, lineNumber);
                AddLine(std::move(line), true, arguments);
                line.clear();
                if (++lineNumber > MaxResponseLines)
                    throw FileFailure(fileName, std::string(script::Translate(
                                                    "zebrix-script", "the file holds more than 16777216 lines")));
                bytes.remove_prefix(end + 1);
            }
            line.append(bytes);
            if (line.size() > MaxResponseLineLength + 1)
                LineTooLong(fileName, lineNumber);
        }
        AddLine(std::move(line), false, arguments);
    } catch (const script::InOutError& error) {
        throw FileFailure(fileName, error.what());
    } catch (const std::bad_alloc&) {
        throw FileFailure(fileName,
                          std::string(script::Translate("zebrix-script", "Not enough memory for its arguments")));
    }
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
