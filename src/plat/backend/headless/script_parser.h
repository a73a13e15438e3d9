#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/geometry.h"
#include "plat/types.h"

namespace plat {

// One line of a text input script, checked and ready to run.
struct ScriptStep {
    enum class Kind { Move, Click, RightClick, DoubleClick, Press, Release, Wheel, Key, Type, Wait, Shot, Dump, Close };
    Kind kind = Kind::Move;
    int line = 0;         // 1-based, for errors met while running
    std::string source;   // the line as written
    gfx::Point point;     // mouse commands
    int wheelNotches = 0;  // positive: away from the user
    UINT key = 0;
    bool ctrl = false, shift = false, alt = false;
    std::uint64_t waitMs = 0;
    std::string text;  // typed text (UTF-8) or a file name
};

// Limits on outside scripts: anything larger is refused, never read into memory piecemeal.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
inline constexpr std::uint64_t kMaxScriptWaitMs = 600000;
inline constexpr int kMaxWheelNotches = 100;

// Parses the whole text before anything runs. Coordinates must fall on a screen of `screen`
// pixels. A bad line throws base::Error naming its number and its text.
std::vector<ScriptStep> ParseInputScript(std::string_view text, gfx::Size screen);
// Reads and parses a script file (UTF-8, a byte-order mark allowed).
std::vector<ScriptStep> ReadInputScript(const std::string& path, gfx::Size screen);

// The virtual-key code of a key name ("Enter", "F5", "A", "7"), any letter case; 0 when unknown.
UINT ScriptKeyCode(std::string_view name);

}  // namespace plat
