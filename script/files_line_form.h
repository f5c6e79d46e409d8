// What is known of a files-list entry's [FILES] line before the script is
// written. An entry read from a script knows the form its line had; an entry
// the user added or changed does not, and the file system decides its form
// when the script is written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace script {

class FilesLineForm {
public:
    // Not known: the existence test decides when the script is written.
    constexpr FilesLineForm() = default;

    // The folder form, "ENTRY,1,*.*,,%INSTALLPATH%\SEGMENT".
    static constexpr FilesLineForm Folder() { return FilesLineForm(FolderCode); }

    // The file form, "FOLDER,0,NAME,,,": NAME is the entry from nameStart on,
    // FOLDER what stands before it less its last character (the delimiter
    // the name follows), or nothing when nameStart is 0.
    static constexpr FilesLineForm File(std::size_t nameStart) { return FilesLineForm(std::int32_t(nameStart)); }

    constexpr bool Known() const { return code_ != UnknownCode; }
    constexpr bool IsFolder() const { return code_ == FolderCode; }
    constexpr bool IsFile() const { return code_ >= 0; }
    constexpr std::size_t NameStart() const { return std::size_t(code_); }

    // The form as one number, to be kept beside an entry elsewhere:
    // FromCode(form.Code()) == form.
    constexpr std::int32_t Code() const { return code_; }
    static constexpr FilesLineForm FromCode(std::int32_t code)
    {
        return FilesLineForm(code < FolderCode ? UnknownCode : code);
    }

    friend constexpr bool operator==(FilesLineForm, FilesLineForm) = default;

private:
    static constexpr std::int32_t UnknownCode = -1;
    static constexpr std::int32_t FolderCode = -2;

    constexpr explicit FilesLineForm(std::int32_t code) : code_(code) {}

    std::int32_t code_ = UnknownCode;
};

}  // namespace script
