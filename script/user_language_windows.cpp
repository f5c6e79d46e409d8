#include "script/user_language.h"

#include <windows.h>

namespace script {

std::vector<std::string> AskedLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring buffer(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size))
        return {};
    // A list of names, each ended by a null, the list by a second one. The
    // names are ASCII ("de-DE"); anything else names no language we ship.
    std::vector<std::string> asked;
    std::string name;
    for (const wchar_t c : buffer) {
        if (c == L'\0') {
            if (name.empty())
                break;
            asked.push_back(name);
            name.clear();
        } else {
            name += c < 0x80 ? char(c) : '?';
        }
    }
    return asked;
}

}  // namespace script
