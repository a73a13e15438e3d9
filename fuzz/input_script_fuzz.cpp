#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "base/utf8.h"
#include "plat/backend/headless/script_parser.h"
#include "plat/backend/headless/window_dump.h"

// Whatever the script, parsing either gives checked steps or a clear error; a typed text or file
// name, once escaped for a dump, never breaks a record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr gfx::Size kScreen{640, 480};
    try {
        for (const plat::ScriptStep& step : plat::ParseInputScript(text, kScreen)) {
            if (step.line < 1 || step.point.x < 0 || step.point.y < 0 || step.point.x >= kScreen.width ||
                step.point.y >= kScreen.height || step.waitMs > plat::kMaxScriptWaitMs || !base::isValidUtf8(step.text))
                __builtin_trap();
            std::string field = plat::EscapeDumpField(step.text);
            if (field.find_first_of("\t\r\n") != std::string::npos) __builtin_trap();
        }
    } catch (const base::Error&) {
    }
    return 0;
}
