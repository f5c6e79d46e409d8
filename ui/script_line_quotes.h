// How a box quotes text from a script: a long text cut, many lines counted.
#pragma once

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

#include "script/script_reader.h"

// A longer quote is cut to this many characters and "…".
inline constexpr qsizetype LongestQuote = 200;

// How many lines a list quotes before it only counts the rest.
inline constexpr std::size_t MostListedLines = 20;

// A script text as a box quotes it.
QString QuotedText(std::string_view scriptText);

// "1 line", "2 lines".
QString LineCount(std::size_t count);

// "\nLine 19: Sfx=1" for each of the first MostListedLines lines, then
// "\n... and 6 more." for the rest.
QString ListedLines(const std::vector<script::UnkeptLine>& lines);
