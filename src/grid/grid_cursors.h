#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "plat/handle.h"
#include "plat/gdi/gdi_types.h"

namespace grid {

// The grid's selection cursors, drawn in code: a down arrow over the upper part of a title
// (whole columns), a right arrow over the indicator of a data row (whole records) and its mirror
// for right-to-left layout.
enum class TGridCursorEh { gcDownEh, gcRightEh, gcLeftEh };
using enum TGridCursorEh;

constexpr int kGridCursorSide = 32;
inline constexpr const char* kCannotLoadCursor = "Cannot load cursor resource";

// A cursor's picture: straight ARGB pixels (alpha 0 or 255), rows top-down, and its hot spot.
struct TGridCursorPictureEh {
    int Width = kGridCursorSide;
    int Height = kGridCursorSide;
    std::vector<std::uint32_t> Argb;
    plat::POINT HotSpot;
};
TGridCursorPictureEh MakeGridCursorPictureEh(TGridCursorEh cursor);

// The three cursors of a run, made through the window system's cursors-from-pixels service and
// destroyed with the set. Failing to make any of them throws EInvalidGridOperationEh with
// kCannotLoadCursor and leaves none behind.
class TGridCursorsEh {
public:
    using Maker = std::function<plat::HCURSOR(const TGridCursorPictureEh&)>;
    TGridCursorsEh();
    explicit TGridCursorsEh(const Maker& make);
    ~TGridCursorsEh();
    TGridCursorsEh(const TGridCursorsEh&) = delete;
    TGridCursorsEh& operator=(const TGridCursorsEh&) = delete;

    plat::HCURSOR Cursor(TGridCursorEh cursor) const { return handles_[int(cursor)]; }

private:
    void DestroyAll();
    plat::HCURSOR handles_[3] = {};
};

}  // namespace grid
