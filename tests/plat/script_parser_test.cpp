/*
 * Exercises the headless input-script parser against a fixed 800 x 600 screen that bounds every
 * coordinate. ParseInputScript turns script text into ScriptStep records and throws base::Error
 * for the first bad line, naming its line number. ReadInputScript does the same for a file and
 * puts the file's path before the message. EscapeDumpField and FormatDump are also checked, to
 * show that each dump record stays on one line.
 */
#include <filesystem>
#include <string>

#include "base/error.h"
#include "base/file.h"
#include "base/utf8.h"
#include "gtest/gtest.h"
#include "plat/backend/headless/script_parser.h"
#include "plat/backend/headless/window_dump.h"
#include "plat/virtual_keys.h"

namespace plat {
namespace {

// 800 x 600 makes 799, 599 the last valid point and 800 out of range.
constexpr gfx::Size kScreen{800, 600};
using Kind = ScriptStep::Kind;

// When the parse yields nothing, a default step is returned, so the field checks that follow fail
// instead of indexing an empty vector.
ScriptStep ParseOne(const std::string& line)
{
    std::vector<ScriptStep> steps = ParseInputScript(line, kScreen);
    EXPECT_EQ(steps.size(), 1u) << line;
    return steps.empty() ? ScriptStep{} : steps[0];
}

// Returns a marker when the text parses, so a search for the expected problem fails on lines meant
// to be rejected.
std::string ErrorOf(const std::string& text)
{
    try {
        ParseInputScript(text, kScreen);
    } catch (const base::Error& e) {
        return e.message();
    }
    return "(no error)";
}

TEST(ScriptParser, GoodLines)
{
    // Fields default to zero or empty, so each row spells out only up to the last field it checks.
    struct Case {
        std::string line;
        Kind kind;
        gfx::Point point;
        int notches = 0;
        UINT key = 0;
        bool ctrl = false, shift = false, alt = false;
        std::uint64_t ms = 0;
        std::string text;
    };
    // Spaces and tabs separate arguments, and command and key names ignore case ("CLOSE",
    // "pagedown", "f" to 'F'). "type" keeps everything after the one space following the command,
    // including further spaces. "shot" keeps an inner space and accepts ".PNG" in capitals, while
    // "dump" drops trailing spaces.
    const Case cases[] = {
        {"move 0 0", Kind::Move, {0, 0}},
        {"click 799 599", Kind::Click, {799, 599}},
        {"  rclick\t10   20  ", Kind::RightClick, {10, 20}},
        {"dblclick 5 6", Kind::DoubleClick, {5, 6}},
        {"press 1 2", Kind::Press, {1, 2}},
        {"release 3 4", Kind::Release, {3, 4}},
        {"wheel 100 200 -3", Kind::Wheel, {100, 200}, -3},
        {"key Enter", Kind::Key, {}, 0, VK_RETURN},
        {"key pagedown", Kind::Key, {}, 0, VK_NEXT},
        {"key Delete ctrl", Kind::Key, {}, 0, VK_DELETE, true},
        {"key f alt shift", Kind::Key, {}, 0, 'F', false, true, true},
        {"key 7", Kind::Key, {}, 0, '7'},
        {"key F12", Kind::Key, {}, 0, VK_F12},
        {"key F7 ctrl shift alt", Kind::Key, {}, 0, VK_F1 + 6, true, true, true},
        {"type  два слова ", Kind::Type, {}, 0, 0, false, false, false, 0, " два слова "},
        {"type 100%'\"", Kind::Type, {}, 0, 0, false, false, false, 0, "100%'\""},
        {"wait 0", Kind::Wait},
        {"wait 600000", Kind::Wait, {}, 0, 0, false, false, false, 600000},
        {"shot out/Снимок 1.PNG", Kind::Shot, {}, 0, 0, false, false, false, 0, "out/Снимок 1.PNG"},
        {"dump state.txt ", Kind::Dump, {}, 0, 0, false, false, false, 0, "state.txt"},
        {"CLOSE", Kind::Close},
    };
    // Every field is compared, so a stray value in a field the row does not name also fails.
    for (const Case& c : cases) {
        ScriptStep s = ParseOne(c.line);
        EXPECT_EQ(s.kind, c.kind) << c.line;
        EXPECT_EQ(s.point, c.point) << c.line;
        EXPECT_EQ(s.wheelNotches, c.notches) << c.line;
        EXPECT_EQ(s.key, c.key) << c.line;
        EXPECT_EQ(s.ctrl, c.ctrl) << c.line;
        EXPECT_EQ(s.shift, c.shift) << c.line;
        EXPECT_EQ(s.alt, c.alt) << c.line;
        EXPECT_EQ(s.waitMs, c.ms) << c.line;
        EXPECT_EQ(s.text, c.text) << c.line;
    }
}

TEST(ScriptParser, BadLinesNameTheLineAndTheProblem)
{
    // Whole numbers reject a plus sign and decimals, and a number too long for any integer is
    // reported as out of range. Wheel notches must be nonzero and at most 100. Key names stop at
    // F12 and take no leading zero. The last row builds a line past kMaxScriptLineBytes.
    const std::pair<std::string, std::string> cases[] = {
        {"klick 1 2", "unknown command"},
        {"click 1", "missing y"},
        {"click", "missing x"},
        {"click a 2", "x must be a whole number"},
        {"click 1.5 2", "x must be a whole number"},
        {"click +1 2", "x must be a whole number"},
        {"click 800 2", "x out of range (0 to 799)"},
        {"click -1 2", "x out of range"},
        {"move 1 99999999999999999999999", "y out of range"},
        {"click 1 2 3", "too many arguments"},
        {"close now", "too many arguments"},
        {"wheel 1 2", "missing wheel notches"},
        {"wheel 1 2 0", "must not be 0"},
        {"wheel 1 2 101", "out of range"},
        {"key", "missing key name"},
        {"key Return", "unknown key name"},
        {"key F13", "unknown key name"},
        {"key F01", "unknown key name"},
        {"key Ж", "unknown key name"},
        {"key A meta", "unknown modifier"},
        {"type", "missing text to type"},
        {"type ", "missing text to type"},
        {"type a\tb", "control characters"},
        {"wait -1", "out of range"},
        {"wait 600001", "out of range"},
        {"shot picture.bmp", "must be a .png file"},
        {"shot", "missing file name"},
        {"dump   ", "missing file name"},
        {"type \xC3\x28", "not valid UTF-8"},
        {"type " + std::string(kMaxScriptLineBytes, 'x'), "line longer than"},
    };
    for (const auto& [line, problem] : cases) {
        std::string message = ErrorOf("# a comment\n\nmove 1 1\n" + line + "\nclick 1 1\n");
        EXPECT_EQ(message.rfind("Script line 4: ", 0), 0u) << line << " -> " << message;
        EXPECT_NE(message.find(problem), std::string::npos) << line << " -> " << message;
        // The first 20 bytes are made valid UTF-8 before searching, since one case holds an
        // invalid byte pair the message cannot quote as is.
        EXPECT_NE(message.find(base::toValidUtf8(line.substr(0, 20))), std::string::npos) << message;
        // The 300-byte cap shows that the over-long line is cut rather than quoted whole.
        EXPECT_LT(message.size(), 300u) << "a long line is cut in the message";
    }
}

TEST(ScriptParser, WholeFilesSkipBlanksAndCommentsAndCountLines)
{
    std::string text = "\xEF\xBB\xBF# start\r\n\r\n   # indented comment\r\nclick 1 2\r\n\t\r\ntype ab\r\nwait 10";
    std::vector<ScriptStep> steps = ParseInputScript(text, kScreen);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].line, 4);
    EXPECT_EQ(steps[1].line, 6);
    EXPECT_EQ(steps[1].text, "ab") << "the CR of a CR LF line is not typed";
    EXPECT_EQ(steps[2].line, 7);
    // The step keeps its line's text for error messages.
    EXPECT_EQ(steps[2].source, "wait 10");
    EXPECT_TRUE(ParseInputScript("", kScreen).empty());

    // Text of only '#' one byte over kMaxScriptBytes is rejected for its total size, not read as a
    // comment.
    EXPECT_NE(ErrorOf(std::string(kMaxScriptBytes + 1, '#')).find("too large"), std::string::npos);

    // A file: errors name it as well as the line; a missing file is a clear error too.
    std::filesystem::create_directories(SENTAVIA_TEST_OUT);
    std::string path = std::string(SENTAVIA_TEST_OUT) + "/bad_script.txt";
    base::writeFileBytes(path, "click 1 1\nwait 5\nscroll 3\n");
    try {
        ReadInputScript(path, kScreen);
        // Reaching here means nothing was thrown.
        ADD_FAILURE() << "a bad third line must stop the whole script";
    } catch (const base::Error& e) {
        // The file path comes first, then the line number, then the problem with the line quoted.
        EXPECT_NE(std::string(e.message()).find(path + ": Script line 3: unknown command: \"scroll 3\""), std::string::npos)
            << e.message();
    }
    EXPECT_THROW(ReadInputScript(path + ".missing", kScreen), base::Error);
}

TEST(WindowDump, FieldsStayOnOneLine)
{
    EXPECT_EQ(EscapeDumpField("plain Текст"), "plain Текст");
    // Tabs become \t and backslashes are doubled, so the escapes read back unambiguously.
    EXPECT_EQ(EscapeDumpField("a\tb\\c"), "a\\tb\\\\c");
    // A CR LF pair collapses to one \n, while a lone CR becomes \r.
    EXPECT_EQ(EscapeDumpField("one\r\ntwo\nthree\rfour"), "one\\ntwo\\nthree\\rfour");
    // Fields are joined by tabs and records end with a newline; an empty field keeps its place as
    // two adjacent tabs.
    EXPECT_EQ(FormatDump({{"memo", "x\ty"}, {"row", "0", "", "1"}}), "memo\tx\\ty\nrow\t0\t\t1\n");
}

}  // namespace
}  // namespace plat
