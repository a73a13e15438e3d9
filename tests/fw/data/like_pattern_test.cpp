/*
 * Tests the matching used for LIKE searches on the statements the program recognises. It covers
 * the pattern matcher, the two case folders that must agree, and the parser that decides which
 * statements are recognised. The matcher cases are a table of pattern, text and expected result.
 * They are checked in a loop that names the failing pair.
 */
#include "fw/data/sqlite/like_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "fw/data/sqlite/case_fold.h"
#include "fw/data/sqlite/simple_select.h"

namespace {

using fw::sqlite::LikePattern;

// One row of the table: a pattern, a text, and whether the pattern must match the whole text.
struct LikeCase {
    const char* pattern;
    const char* text;
    bool matches;
};

TEST(LikePattern, WildcardsAndLetterCase) {
    const LikeCase cases[] = {
        {"%модуль%", "Модуль печати", true},   // Cyrillic case ignored
        {"%МОДУЛЬ%", "модуль связи", true},
        {"%ёлка", "ЁЛКА", true},
        {"%ß%", "STRASSE", false},            // simple folding: one letter stays one letter
        {"%%", "", true},
        {"%", "anything", true},
        {"", "", true},
        {"", "a", false},
        {"abc", "ABC", true},                 // no wildcard: the whole text
        {"abc", "abcd", false},
        {"a_c", "aЖc", true},                 // "_" is one character, however many bytes
        {"a_c", "ac", false},
        {"a__c", "aЖc", false},
        {"%_", "", false},
        {"%_", "Я", true},
        {"_%_", "Я", false},
        {"%a%b%c%", "xaxbxcx", true},
        {"%a%b%c%", "xcxbxa", false},
        {"a%a", "a", false},                  // prefix and suffix may not share a letter
        {"a%a", "aa", true},
        {"%b_d", "abcd", true},
        {"%b_d", "abcdx", false},
        {"%100%%", "100% sure", true},        // "%" is always a wildcard
        {"%1_0%", "100% sure", true},
        {"%e_c%", "snake_case", true},
        {"%ab'c%", "ab'c", true},
    };
    for (const LikeCase& c : cases)
        EXPECT_EQ(LikePattern(c.pattern).matches(c.text), c.matches) << c.pattern << " / " << c.text;
}

TEST(LikePattern, BrokenUtf8NeitherCrashesNorMatchesAsLetters) {
    // The string is split into two literals so that c is not read as one more hex digit of the
    // escape before it.
    const std::string broken = "a\xD0\xFF" "c";
    // The % wildcard spans bytes that do not form a character.
    EXPECT_TRUE(LikePattern("a%c").matches(broken));
    EXPECT_FALSE(LikePattern("a_c").matches(broken));  // two broken bytes are not one character
    // A broken byte in the pattern matches the same byte in the text literally.
    EXPECT_TRUE(LikePattern("%\xFF%").matches(broken));
    // The text is a single byte, which the pattern's literal needs, so nothing is left for either
    // underscore.
    EXPECT_FALSE(LikePattern("%_\xFF_%").matches("\xFF"));
}

// A column is folded by the table-driven folder, a pattern by the plain one: they must agree on
// every text, or a search misses rows.
TEST(CaseFolder, FoldsExactlyAsThePlainFolding) {
    // Built once and reused for every text in the loop.
    const fw::sqlite::CaseFolder folder;
    std::vector<std::string> texts = {
        "Модуль ПЕЧАТИ", "ΣΊΣΥΦΟΣ ς", "\xC8\xBA",  // U+023A folds to three bytes
        "\xC0\x80", "\xC1\xBF",                   // overlong
        "ab\xC3", "\xC3(", "\xDF\xFF",             // cut short, not followed by a continuation
        "Straße ẞ Ⅻ 𐐀", "\xE2\x82", "\xF0\x90\x90"};
    // Adds every code point from 0x80 to 0x7FF, the two-byte range of UTF-8. Each one sits between
    // a lowercase and an uppercase ASCII letter, so the neighbours show whether the folding stays
    // in place.
    for (char32_t c = 0x80; c < 0x800; ++c) texts.push_back("x" + base::encodeUtf8(c) + "Y");
    for (const std::string& text : texts) {
        // The folder appends to the string, so the prefix already in it must come through
        // untouched.
        std::string table = "kept ";
        folder.append(table, text);
        EXPECT_EQ(table, "kept " + fw::sqlite::caseFolded(text)) << text;
    }
    EXPECT_EQ(fw::sqlite::caseFolded("Модуль ΣΊΣΥΦΟΣ"), "модуль σίσυφοσ");
}

TEST(SimpleSelect, RecognisesTheProgramsStatements) {
    // A recognised statement yields its table, an optional LIKE column and pattern, and an
    // optional order column with its direction.
    auto initial = fw::sqlite::parseSimpleSelect("select * from dict order by basicname asc");
    ASSERT_TRUE(initial);
    EXPECT_EQ(initial->table, "dict");
    EXPECT_FALSE(initial->likeColumn);
    EXPECT_EQ(initial->orderColumn, "basicname");
    EXPECT_FALSE(initial->descending);

    // The doubled quote inside the literal comes out as a single quote.
    auto find = fw::sqlite::parseSimpleSelect("SELECT * FROM dict WHERE basicname LIKE('%ab''c%')");
    ASSERT_TRUE(find);
    EXPECT_EQ(find->likeColumn, "basicname");
    EXPECT_EQ(find->likePattern, "%ab'c%");

    auto all = fw::sqlite::parseSimpleSelect("SELECT * FROM dict");
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->orderColumn);

    // Mixed case, extra spaces, a newline, the three ways of quoting identifiers, a pattern
    // without brackets and a trailing semicolon are all accepted.
    auto quoted = fw::sqlite::parseSimpleSelect(" Select *\nFrom [dict] Where \"basicname\" like '%x%' Order By `basicname` DESC ; ");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->likePattern, "%x%");
    EXPECT_TRUE(quoted->descending);

    // Another column list, another condition, an extra clause, an unbalanced bracket or quote, a
    // second statement, a missing space and a second order column are all refused. Such a
    // statement is not recognised.
    for (const char* other : {"SELECT basicname FROM dict", "SELECT * FROM dict WHERE id = 1",
                              "SELECT * FROM dict WHERE basicname LIKE('%x%') AND 1",
                              "SELECT * FROM dict WHERE basicname LIKE('%x%'", "SELECT * FROM dict; DELETE FROM dict",
                              "SELECT * FROM dict WHERE basicname LIKE('unclosed)", "SELECT * FROMdict",
                              "SELECT * FROM dict ORDER BY basicname, id"})
        EXPECT_FALSE(fw::sqlite::parseSimpleSelect(other)) << other;
}

}  // namespace
