/*
 * Tests for letter-case folding and access keys over UTF-8 text. toUpperAscii changes only ASCII
 * letters. toUpper also changes Cyrillic, including the extra letters of other Cyrillic alphabets,
 * and Latin-1 letters. Comparison ignores case and orders by code point. Access keys come from the
 * first single '&' in a caption and match either case.
 */
#include "base/access_key.h"
#include "base/letter_case.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterCase, ToUpperCoversLatinAndCyrillic) {
    EXPECT_EQ(base::toUpperAscii("scrollBar1h_ёж"), "SCROLLBAR1H_ёж");
    EXPECT_EQ(base::toUpper("scrollBar1h"), "SCROLLBAR1H");
    EXPECT_EQ(base::toUpper("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    EXPECT_EQ(base::toUpper("ђѓєѕіїјљњћќўџґ"), "ЂЃЄЅІЇЈЉЊЋЌЎЏҐ");
    // ÷ has no case, and ß has no single-character capital here, so both pass through unchanged.
    EXPECT_EQ(base::toUpper("àéþ÷ß"), "ÀÉÞ÷ß");
    EXPECT_EQ(base::toUpper("a\xFF" "b"), "A\xFF" "B");  // damaged bytes are kept, not replaced
}

TEST(LetterCase, CompareIgnoresCaseInEveryAlphabet) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"GlobalInfo", "GLOBALINFO", 0},
        {"Ёлка", "ЁЛКА", 0},
        {"ёлка", "ЁЛКА", 0},
        {"Привет", "пРИВЕТ", 0},
        {"", "", 0},
        {"abc", "ABD", -1},
        {"abd", "ABC", 1},
        {"ab", "ABC", -1},
        {"abc", "AB", 1},
        {"я", "Z", 1},  // by code point: Cyrillic after Latin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = base::compareIgnoreCase(c.a, c.b);
        // Only the sign of the comparison is checked, reduced to -1, 0 or 1, because its magnitude
        // is not fixed.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Equality must agree with the comparison, so it holds exactly when the expected sign is
        // zero.
        EXPECT_EQ(base::equalsIgnoreCase(c.a, c.b), c.sign == 0);
    }
}

}  // namespace

namespace {

TEST(AccessKey, FirstSingleMarkInAnyCase) {
    struct Case {
        const char* caption;
        char32_t typed;
        bool matches;
    } cases[] = {
        {"&Open", U'o', true},
        {"&Open", U'O', true},
        {"&Файл", U'ф', true},   // Cyrillic folds like Latin
        {"&файл", U'Ф', true},
        {"&ёлка", U'Ё', true},
        {"Fish && &Chips", U'c', true},  // "&&" is a plain '&', not a mark
        {"Fish && Chips", U'c', false},
        {"Fish && Chips", U'&', false},
        {"&A &B", U'b', false},  // only the first mark counts
        {"Open&", U'o', false},
        {"&\xD0", U'\xFFFD', false},  // a damaged character is no key
        {"", U'a', false},
        {"&Open", U'p', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(base::isAccessKey(c.caption, c.typed), c.matches);
    }
    // The key is given in upper case: "&файл" yields Ф.
    EXPECT_EQ(base::accessKeyOf("&файл"), U'Ф');
    EXPECT_EQ(base::accessKeyOf("no key"), U'\0');
}

}  // namespace
