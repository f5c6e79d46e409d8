// File-name routines on 8-bit path texts: pure text work, no file-system access.
#pragma once

#include <string>
#include <string_view>

namespace script {

// The characters after which a file name starts: the backslash and the drive
// colon, and on POSIX also the slash, which is the separator there.
#ifdef _WIN32
inline constexpr std::string_view FileNameDelimiters = "\\:";
#else
inline constexpr std::string_view FileNameDelimiters = "\\:/";
#endif

// The index of the last character of `text` that is one of `set`, or npos:
// find_last_of without a search of the set for every character, for the
// sets of two or three characters used on paths.
inline constexpr std::size_t FindLastOf(std::string_view text, std::string_view set) noexcept
{
    for (std::size_t i = text.size(); i-- > 0;)
        for (const char c : set)
            if (text[i] == c)
                return i;
    return std::string_view::npos;
}

// Whether a character ends a path's segment: a backslash or a slash.
inline constexpr bool IsPathSeparator(char c) noexcept
{
    return c == '\\' || c == '/';
}

// The text after the last backslash or slash of a path (a colon does not
// stop it); the whole path when it has neither, empty when it ends with one.
inline constexpr std::string_view LastPathSegment(std::string_view path) noexcept
{
    const auto last = FindLastOf(path, "\\/");
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

// Index just past the last file-name delimiter, or 0.
inline constexpr std::size_t FileNameStart(std::string_view path) noexcept
{
    const auto last = FindLastOf(path, FileNameDelimiters);
    return last == std::string_view::npos ? 0 : last + 1;
}

// The file name of a path: the text after its last file-name delimiter.
inline constexpr std::string_view FileNameOf(std::string_view path) noexcept
{
    return path.substr(FileNameStart(path));
}

// LastPathSegment as a string of its own.
std::string ExtractLastPathSegment(std::string_view path);

// FileNameOf as a string of its own.
std::string ExtractFileName(std::string_view path);

// The folder part of a path up to and including its last file-name delimiter.
std::string ExtractFilePath(std::string_view path);

// The path with the extension of its file name (from the file name's last
// dot) replaced by newExtension, or newExtension appended when it has none.
std::string ChangeFileExt(std::string_view path, std::string_view newExtension);

}  // namespace script
