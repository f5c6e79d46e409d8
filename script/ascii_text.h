// Whether a text is plain ASCII: bytes below 0x80 only, which UTF-8 and
// every 8-bit character set the system may use keep as they are.
#pragma once

#include <string_view>

namespace script {

inline bool IsAsciiText(std::string_view text)
{
    // No early exit: the loop runs over whole words of bytes at once.
    unsigned char bits = 0;
    for (const char c : text)
        bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

}  // namespace script
