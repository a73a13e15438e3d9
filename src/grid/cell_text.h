#pragma once

#include <string_view>

#include "fw/classes/alignment.h"
#include "fw/graphics/canvas.h"
#include "fw/stdctrls/control_borders.h"

namespace grid {

// How a cell's text is placed: its alignment and layout, the offsets from the cell's edges, and
// whether it is cut with "...", wrapped, right-to-left, and drawn over a filled background.
struct TCellTextEh {
    fw::TAlignment Alignment = fw::taLeftJustify;
    fw::TTextLayout Layout = fw::tlTop;
    int Dx = 2, Dy = 2;
    bool EndEllipsis = false;
    bool MultiLine = false;
    bool RightToLeft = false;
    bool Fill = true;
};

// Writes `text` in `rect` with the canvas's font and brush. Single-line text is clipped to the
// rectangle (a centred text wider than the cell loses both ends) unless EndEllipsis shortens it.
void WriteTextEh(fw::TCanvas& canvas, const fw::TRect& rect, std::string_view text, const TCellTextEh& how);

// `text` shortened by whole characters with "..." until it fits `width`, as WriteTextEh does.
std::string EllipsisTextEh(fw::TCanvas& canvas, std::string_view text, int width);

}  // namespace grid
