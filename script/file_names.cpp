/*
 * Cuts paths at the positions found by the header's inline helpers and returns the pieces as
 * strings that own their text.
 */
#include "script/file_names.h"

namespace script {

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
    // A dot before the file name belongs to a folder: "a.b\c" with ".lnk" gives "a.b\c.lnk".
    const auto stem = (dot == std::string_view::npos || dot < nameStart) ? path : path.substr(0, dot);
    std::string result(stem);
    result += newExtension;
    return result;
}

}  // namespace script
