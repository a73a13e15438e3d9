#pragma once

#include <string_view>

namespace base {

// The access key of a caption: the character after the first single '&' ("&&" stands for a
// plain '&'), in upper case by toUpperCodePoint; 0 when the caption has none or the mark is
// followed by a damaged sequence.
char32_t accessKeyOf(std::string_view caption);

// Whether a typed character is the caption's access key, in either letter case (Latin or
// Cyrillic).
bool isAccessKey(std::string_view caption, char32_t typed);

}  // namespace base
