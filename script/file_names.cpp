#include "script/file_names.h"

namespace script {

namespace {

// Index just past the last file-name delimiter, or 0.
std::size_t FileNameStart(std::string_view path)
{
    const auto last = FindLastOf(path, FileNameDelimiters);
    return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

std::string ExtractLastPathSegment(std::string_view path)
{
    return std::string(LastPathSegment(path));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(FileNameStart(path)));
}

std::string ExtractFilePath(std::string_view path)
{
    return std::string(path.substr(0, FileNameStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view newExtension)
{
    const auto nameStart = FileNameStart(path);
    const auto dot = path.rfind('.');
    const auto stem = (dot == std::string_view::npos || dot < nameStart) ? path : path.substr(0, dot);
    std::string result(stem);
    result += newExtension;
    return result;
}

}  // namespace script
