/*
 * Draws the grid's three selection arrows as 32 x 32 ARGB pictures and turns them into cursor
 * handles owned by TGridCursorsEh. MakeGridCursorPictureEh paints black where the arrow shape lies
 * and white on each transparent pixel next to it, and puts the hot spot at the tip. The shape
 * stays within the top-left 16 x 16 corner and the rest is transparent. The default constructor
 * hands the pixels to the platform's cursor-from-pixels call, while the other constructor takes
 * any maker.
 */
#include "grid/grid_cursors.h"

#include "grid/grid_types.h"
#include "plat/services/bitmap_cursors.h"

namespace grid {

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The down arrow in a 16 x 16 corner: a shaft 3 wide over a head 11 wide, tip at (7, 13).
bool InDownArrow(int x, int y)
{
    if (y >= 1 && y <= 7) return x >= 6 && x <= 8;
    if (y >= 8 && y <= 13) {
        const int half = 13 - y;
        // The head narrows by one pixel on each side per row: row 8 spans 2 … 12 and row 13 is
        // only x = 7.
        return x >= 7 - half && x <= 7 + half;
    }
    return false;
}

}  // namespace

TGridCursorPictureEh MakeGridCursorPictureEh(TGridCursorEh cursor)
{
    TGridCursorPictureEh p;
    p.Argb.assign(std::size_t(p.Width) * std::size_t(p.Height), 0);
    // The right arrow is the down one turned over its diagonal; the left one its mirror.
    auto inside = [cursor](int x, int y) {
        if (x < 0 || y < 0 || x >= 16 || y >= 16) return false;
        switch (cursor) {
        case gcDownEh: return InDownArrow(x, y);
        // Swapping x and y mirrors the shape across the diagonal, moving the tip to (13, 7). Using
        // 15 − x then mirrors that horizontally, with the tip at (2, 7).
        case gcRightEh: return InDownArrow(y, x);
        case gcLeftEh: return InDownArrow(y, 15 - x);
        }
        return false;
    };
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            std::uint32_t& pixel = p.Argb[std::size_t(y) * std::size_t(p.Width) + std::size_t(x)];
            if (inside(x, y)) {
                pixel = kBlack;
                continue;
            }
            // A white rim keeps the black arrow visible on dark cells.
            for (int dy = -1; dy <= 1 && pixel == 0; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inside(x + dx, y + dy)) {
                        pixel = kWhite;
                        break;
                    }
        }
    switch (cursor) {
    case gcDownEh: p.HotSpot = {7, 13}; break;
    case gcRightEh: p.HotSpot = {13, 7}; break;
    case gcLeftEh: p.HotSpot = {2, 7}; break;
    }
    return p;
}

TGridCursorsEh::TGridCursorsEh()
    : TGridCursorsEh([](const TGridCursorPictureEh& p) {
          return plat::CreateCursorFromPixels(p.Width, p.Height, p.Argb.data(), p.HotSpot);
      })
{
}

TGridCursorsEh::TGridCursorsEh(const Maker& make)
{
    for (TGridCursorEh cursor : {gcDownEh, gcRightEh, gcLeftEh}) {
        const plat::HCURSOR handle = make(MakeGridCursorPictureEh(cursor));
        // The cursors already made are destroyed before throwing, because the destructor does not
        // run for an object whose constructor throws.
        if (!handle) {
            DestroyAll();
            throw EInvalidGridOperationEh(kCannotLoadCursor);
        }
        handles_[int(cursor)] = handle;
    }
}

TGridCursorsEh::~TGridCursorsEh() { DestroyAll(); }

void TGridCursorsEh::DestroyAll()
{
    for (plat::HCURSOR& handle : handles_) {
        if (handle) plat::DestroyCursor(handle);
        // Zeroing each slot makes a second call find nothing to destroy.
        handle = {};
    }
}

}  // namespace grid
