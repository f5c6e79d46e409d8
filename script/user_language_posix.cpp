/*
 * Feeds the process environment to AskedLanguagesFrom, where getenv's null means unset.
 */
#include "script/user_language.h"

#include <cstdlib>

namespace script {

std::vector<std::string> AskedLanguages()
{
    return AskedLanguagesFrom([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace script
