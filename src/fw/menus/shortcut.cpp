/*
 * Converts shortcut numbers to and from text. ShortCutToText names the low-byte key and puts the
 * modifier prefixes before it in the fixed order Shift, Ctrl, Alt; TextToShortCut strips prefixes
 * in any order and letter case, then reads the key name, giving scNone for anything unknown.
 */
#include "fw/menus/shortcut.h"

#include <array>
#include <cctype>

#include "plat/virtual_keys.h"

namespace fw {

namespace {

struct KeyName {
    unsigned short key;
    std::string_view name;
};

// The named keys; letters, digits and F1..F12 are spelled out by the code.
constexpr std::array<KeyName, 15> kKeyNames{{
    {plat::VK_BACK, "BkSp"},    {plat::VK_TAB, "Tab"},     {plat::VK_RETURN, "Enter"}, {plat::VK_ESCAPE, "Esc"},
    {plat::VK_SPACE, "Space"},  {plat::VK_PRIOR, "PgUp"},  {plat::VK_NEXT, "PgDn"},    {plat::VK_END, "End"},
    {plat::VK_HOME, "Home"},    {plat::VK_LEFT, "Left"},   {plat::VK_UP, "Up"},        {plat::VK_RIGHT, "Right"},
    {plat::VK_DOWN, "Down"},    {plat::VK_INSERT, "Ins"},  {plat::VK_DELETE, "Del"},
}};

struct Modifier {
    TShortCut bit;
    std::string_view name;
};
constexpr std::array<Modifier, 3> kModifiers{{{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}}};

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string KeyText(unsigned key)
{
    // Letter and digit virtual keys equal their upper-case character codes, so 'A' is named "A".
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    // F-keys are consecutive: VK_F1 + 2 gives "F3".
    if (key >= plat::VK_F1 && key <= plat::VK_F12) return "F" + std::to_string(key - plat::VK_F1 + 1);
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return std::string(k.name);
    return {};
}

unsigned KeyFromText(std::string_view text)
{
    // A single character is a letter or digit in either case, so "f" gives 'F'; any other single
    // character is unknown.
    if (text.size() == 1) {
        unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
        return 0;
    }
    for (unsigned key = plat::VK_F1; key <= plat::VK_F12; ++key)
        if (SameText(text, KeyText(key))) return key;
    for (const KeyName& k : kKeyNames)
        if (SameText(text, k.name)) return k.key;
    return 0;
}

}  // namespace

TShortCut ShortCut(unsigned short key, TShiftState shift)
{
    // Keys above 0xFF do not fit the low byte and give scNone; other shift states are ignored.
    // Example: 'S' with ssCtrl gives 0x4053.
    if (key > 0xFF) return scNone;
    TShortCut s = key;
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return s;
}

std::string ShortCutToText(TShortCut shortCut)
{
    std::string key = KeyText(shortCut & 0xFF);
    // An unnamed key gives empty text, whatever modifiers are set.
    if (key.empty()) return {};
    std::string text;
    for (const Modifier& m : kModifiers)
        if (shortCut & m.bit) text += m.name;
    return text + key;
}

TShortCut TextToShortCut(std::string_view text)
{
    TShortCut modifiers = 0;
    // Passes repeat until none strips a prefix, so "alt+ctrl+del" loses "alt+" and then "ctrl+";
    // the size check leaves "Ctrl+" on its own unstripped, which then gives scNone.
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& m : kModifiers)
            if (text.size() > m.name.size() && SameText(text.substr(0, m.name.size()), m.name)) {
                modifiers |= m.bit;
                text.remove_prefix(m.name.size());
                found = true;
            }
    }
    unsigned key = KeyFromText(text);
    // Modifiers without a known key still give scNone.
    return key ? TShortCut(modifiers | key) : scNone;
}

}  // namespace fw
