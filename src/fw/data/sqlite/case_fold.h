#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fw::sqlite {

// Simple case folding of every code point (ICU's, for every alphabet), so that two texts that
// differ only in letter case fold to the same bytes. Bytes that are not valid UTF-8 are kept.
void appendCaseFolded(std::string& out, std::string_view text);
std::string caseFolded(std::string_view text);

// The same folding for many texts in a row (a whole column): the folds of the two-byte code
// points (Latin letters with marks, Greek, Cyrillic ...) are looked up once when it is made, so
// such text costs no decoding and no call per character.
class CaseFolder {
public:
    CaseFolder();
    void append(std::string& out, std::string_view text) const;

private:
    // The UTF-8 bytes of the fold of U+0080 + i, and how many there are.
    struct Fold {
        std::array<char, 4> bytes;
        std::uint8_t length;
    };
    std::array<Fold, 0x800 - 0x80> twoByte_;
};

}  // namespace fw::sqlite
