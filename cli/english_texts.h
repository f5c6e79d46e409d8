// Machine-readable output (show, show --json, check's json, sarif and github
// formats, diff --json) is the same bytes in every language: the texts it
// carries are made in English.
#pragma once

#include <string>

#include "script/translation.h"

namespace cli {

// While one lives, the core and the command line make their texts in
// English; the language set before comes back when it goes.
class EnglishTexts {
public:
    EnglishTexts() : saved_(script::Language()) { script::SetLanguage({}); }
    ~EnglishTexts() { script::SetLanguage(saved_); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    std::string saved_;
};

}  // namespace cli
