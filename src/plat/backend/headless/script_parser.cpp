/*
 * Parses a headless input script into a list of steps, one per non-blank, non-comment line.
 * ParseInputScript splits the text into lines and applies the size, UTF-8 and length limits. A
 * fresh LineParser then reads the command word and its arguments. Coordinates are checked against
 * the screen size. Every problem throws a base::Error that names the line number and quotes the
 * line. ReadInputScript adds the file path to that message.
 */
#include "plat/backend/headless/script_parser.h"

#include <array>
#include <charconv>

#include "base/error.h"
#include "base/file.h"
#include "base/letter_case.h"
#include "base/utf8.h"
#include "plat/virtual_keys.h"

namespace plat {

namespace {

using Kind = ScriptStep::Kind;

struct NamedKey {
    std::string_view name;
    UINT code;
};

// Key names are matched without regard to case. Names not listed here go through the rules for
// single characters and F keys in ScriptKeyCode.
constexpr std::array kNamedKeys{
    NamedKey{"Enter", VK_RETURN},   NamedKey{"Escape", VK_ESCAPE}, NamedKey{"Tab", VK_TAB},
    NamedKey{"Delete", VK_DELETE},  NamedKey{"Insert", VK_INSERT}, NamedKey{"Backspace", VK_BACK},
    NamedKey{"Space", VK_SPACE},    NamedKey{"Up", VK_UP},         NamedKey{"Down", VK_DOWN},
    NamedKey{"Left", VK_LEFT},      NamedKey{"Right", VK_RIGHT},   NamedKey{"PageUp", VK_PRIOR},
    NamedKey{"PageDown", VK_NEXT},  NamedKey{"Home", VK_HOME},     NamedKey{"End", VK_END},
    NamedKey{"Apps", VK_APPS},
};

struct Command {
    std::string_view name;
    Kind kind;
};

// Command words are matched without regard to case; any other word fails as an unknown command.
constexpr std::array kCommands{
    Command{"move", Kind::Move},       Command{"click", Kind::Click},     Command{"rclick", Kind::RightClick},
    Command{"dblclick", Kind::DoubleClick}, Command{"press", Kind::Press}, Command{"release", Kind::Release},
    Command{"wheel", Kind::Wheel},     Command{"key", Kind::Key},         Command{"type", Kind::Type},
    Command{"wait", Kind::Wait},       Command{"shot", Kind::Shot},       Command{"dump", Kind::Dump},
    Command{"close", Kind::Close},
};

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipSeparators(std::string_view s)
{
    while (!s.empty() && IsSeparator(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view TrimSeparatorsRight(std::string_view s)
{
    while (!s.empty() && IsSeparator(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next word off the front of `rest`.
std::string_view NextWord(std::string_view& rest)
{
    // Leading separators are skipped first, so an empty word means the line has no arguments left.
    rest = SkipSeparators(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// Reports a bad line; the quoted line is cut and made valid so the message stays readable.
[[noreturn]] void Fail(int line, std::string_view source, std::string_view problem)
{
    constexpr std::size_t kShown = 120;
    // The quote is cut to at most 120 bytes at a UTF-8 boundary, and "..." is added when anything
    // was dropped.
    std::string shown = base::toValidUtf8(source.substr(0, base::utf8PrefixLength(source, kShown)));
    if (shown.size() < source.size()) shown += "...";
    throw base::Error("Script line " + std::to_string(line) + ": " + std::string(problem) + ": \"" + shown + "\"");
}

class LineParser {
public:
    LineParser(int line, std::string_view source, gfx::Size screen) : line_(line), source_(source), screen_(screen) {}

    // `body` starts at the command word. The quoted source is the whole line, and a copy of it is
    // kept in the step for later messages.
    ScriptStep parse(std::string_view body)
    {
        std::string_view rest = body;
        std::string_view name = NextWord(rest);
        ScriptStep step;
        step.line = line_;
        step.source = std::string(source_);
        step.kind = commandKind(name);
        switch (step.kind) {
        case Kind::Move:
        case Kind::Click:
        case Kind::RightClick:
        case Kind::DoubleClick:
        case Kind::Press:
        case Kind::Release: step.point = point(rest); break;
        case Kind::Wheel:
            step.point = point(rest);
            // The notch count may be negative, up to the limit on either side.
            step.wheelNotches = int(number(rest, "wheel notches", -kMaxWheelNotches, kMaxWheelNotches));
            if (step.wheelNotches == 0) fail("wheel notches must not be 0");
            break;
        case Kind::Key: key(rest, step); break;
        case Kind::Type: step.text = typedText(rest); break;
        case Kind::Wait: step.waitMs = std::uint64_t(number(rest, "milliseconds", 0, std::int64_t(kMaxScriptWaitMs))); break;
        case Kind::Shot:
            step.text = fileName(rest);
            if (!base::equalsIgnoreCase(base::fileExtension(step.text), ".png")) fail("a screenshot must be a .png file");
            break;
        case Kind::Dump: step.text = fileName(rest); break;
        case Kind::Close: break;
        }
        // type, shot and dump take the rest of the line as their argument. Every other command
        // fails on any word left over.
        if (step.kind != Kind::Type && step.kind != Kind::Shot && step.kind != Kind::Dump && !NextWord(rest).empty())
            fail("too many arguments");
        return step;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const { Fail(line_, source_, problem); }

    Kind commandKind(std::string_view name) const
    {
        for (const Command& c : kCommands)
            if (base::equalsIgnoreCase(c.name, name)) return c.kind;
        fail("unknown command");
    }

    std::int64_t number(std::string_view& rest, std::string_view what, std::int64_t low, std::int64_t high) const
    {
        std::string_view word = NextWord(rest);
        if (word.empty()) fail("missing " + std::string(what));
        std::int64_t value = 0;
        // from_chars rejects a leading plus sign and partly numeric words such as "12x". Values
        // too large for 64 bits are reported as out of range.
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc::result_out_of_range) fail(std::string(what) + " out of range");
        if (error != std::errc() || end != word.data() + word.size()) fail(std::string(what) + " must be a whole number");
        if (value < low || value > high)
            fail(std::string(what) + " out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
        return value;
    }

    gfx::Point point(std::string_view& rest) const
    {
        // A point must lie on the screen. For a width of 800, x runs from 0 to 799.
        int x = int(number(rest, "x", 0, screen_.width - 1));
        int y = int(number(rest, "y", 0, screen_.height - 1));
        return {x, y};
    }

    void key(std::string_view& rest, ScriptStep& step) const
    {
        std::string_view name = NextWord(rest);
        if (name.empty()) fail("missing key name");
        step.key = ScriptKeyCode(name);
        if (!step.key) fail("unknown key name");
        // Modifiers can come in any order and may repeat.
        for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
            if (base::equalsIgnoreCase(word, "ctrl")) step.ctrl = true;
            else if (base::equalsIgnoreCase(word, "shift")) step.shift = true;
            else if (base::equalsIgnoreCase(word, "alt")) step.alt = true;
            else fail("unknown modifier (ctrl, shift or alt)");
        }
    }

    // The rest of the line after one separator, as typed: leading blanks count.
    std::string typedText(std::string_view rest) const
    {
        // NextWord stopped at the first separator after the command, so dropping exactly one byte
        // keeps any further blanks. For example, "type  hi" types " hi".
        if (!rest.empty()) rest.remove_prefix(1);
        if (rest.empty()) fail("missing text to type");
        for (char32_t c : base::Utf8View(rest))
            if (c < 0x20 || c == 0x7F) fail("control characters cannot be typed (use key)");
        return std::string(rest);
    }

    std::string fileName(std::string_view rest) const
    {
        // File names keep inner blanks; only the blanks at either end are trimmed.
        std::string_view name = TrimSeparatorsRight(SkipSeparators(rest));
        if (name.empty()) fail("missing file name");
        return std::string(name);
    }

    int line_;
    std::string_view source_;
    gfx::Size screen_;
};

}  // namespace

UINT ScriptKeyCode(std::string_view name)
{
    for (const NamedKey& k : kNamedKeys)
        if (base::equalsIgnoreCase(k.name, name)) return k.code;
    // A single character counts only if it is an ASCII letter (in either case) or a digit. Its
    // upper-case character is the code, so "a" gives 'A'.
    if (name.size() == 1) {
        // Letter and digit keys have their upper-case character as their code.
        char32_t c = base::toUpperCodePoint(char32_t(static_cast<unsigned char>(name[0])));
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? UINT(c) : 0;
    }
    // Accepts F1 to F12 in either case. The check on name[1] rejects forms such as "F01", and the
    // length limit rejects longer ones.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (error == std::errc() && end == name.data() + name.size() && name[1] != '0' && n >= 1 && n <= 12)
            return VK_F1 + UINT(n - 1);
    }
    return 0;
}

std::vector<ScriptStep> ParseInputScript(std::string_view text, gfx::Size screen)
{
    // The whole script is limited in size before any line is read.
    if (text.size() > kMaxScriptBytes)
        throw base::Error("The script is too large (more than " + std::to_string(kMaxScriptBytes) + " bytes)");
    // A leading UTF-8 byte order mark is dropped.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<ScriptStep> steps;
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline is still read, and a trailing carriage return is cut so
        // CRLF scripts parse the same.
        std::size_t end = text.find('\n');
        std::string_view source = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!source.empty() && source.back() == '\r') source.remove_suffix(1);
        ++lineNumber;
        if (source.size() > kMaxScriptLineBytes)
            Fail(lineNumber, source, "line longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
        if (!base::isValidUtf8(source)) Fail(lineNumber, source, "not valid UTF-8");
        std::string_view body = SkipSeparators(source);
        // Blank lines and lines whose first non-blank character is '#' are skipped, but they still
        // count in the line numbers.
        if (body.empty() || body.front() == '#') continue;
        steps.push_back(LineParser(lineNumber, source, screen).parse(body));
    }
    return steps;
}

std::vector<ScriptStep> ReadInputScript(const std::string& path, gfx::Size screen)
{
    // The read is limited to the same size as the parser, which checks the size again.
    std::string bytes = base::readFileBytes(path, kMaxScriptBytes);
    try {
        return ParseInputScript(bytes, screen);
    } catch (const base::Error& e) {
        // The message is rethrown with the path in front so the user knows which script failed.
        throw base::Error(path + ": " + e.message());
    }
}

}  // namespace plat
