/*
 * Hands out standard cursors as handles whose value is their IDC_ id. The current cursor is kept
 * in the window state, and the backend is told only when it changes.
 */
#include <algorithm>
#include <array>

#include "plat/input.h"
#include "plat/window/window_state.h"

namespace plat {

namespace {

// Standard cursors are handles whose value is their id; they are shared and never freed.
constexpr std::array kStandard{IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,   IDC_CROSS, IDC_SIZENWSE, IDC_SIZENESW,
                               IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEALL, IDC_NO,   IDC_HAND};

}  // namespace

HCURSOR LoadCursor(int standardId)
{
    // Ids not in kStandard give an empty handle.
    if (std::find(kStandard.begin(), kStandard.end(), standardId) == kStandard.end()) return {};
    return HCURSOR(std::uint64_t(standardId));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    WindowState& s = State();
    HCURSOR old = s.cursor;
    s.cursor = cursor;
    if (old != cursor && s.backend) s.backend->setCursor(cursor);
    return old;
}

HCURSOR GetCursor() { return State().cursor; }

int StandardCursorId(HCURSOR cursor)
{
    // Made cursors lie above kLastStandardCursor and give 0, as do small values that are not
    // standard ids.
    if (cursor.value > kLastStandardCursor) return 0;
    int id = int(cursor.value);
    return std::find(kStandard.begin(), kStandard.end(), id) == kStandard.end() ? 0 : id;
}

}  // namespace plat
