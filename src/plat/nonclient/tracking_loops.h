#pragma once

#include <functional>

#include "plat/gdi/gdi_types.h"
#include "plat/handle.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/types.h"

namespace plat {

// Modal loops that hold the mouse until the left button comes up.
// Moving (SC_MOVE) or sizing (SC_SIZE + WMSZ edge) with live updates.
void RunMoveSizeLoop(HWND hwnd, WPARAM command, POINT screenStart);
// Holds a caption button pressed while the pointer is over it; true when released over it.
bool TrackCaptionButton(HWND hwnd, LRESULT hitCode);
// Arrow and track clicks with auto-repeat, and thumb dragging, sending WM_HSCROLL / WM_VSCROLL.
void TrackScrollBar(HWND hwnd, int bar, POINT screenStart);

// A scroll bar held by the mouse, wherever it lives: a window's own bar or a scroll-bar control.
struct ScrollTrackTarget {
    HWND window;  // holds the mouse and the repeat timer
    bool vertical = true;
    std::function<RECT()> screenRect;
    std::function<ScrollBarState&()> state;
    std::function<void()> redraw;
    std::function<void(WORD code, int pos)> send;  // the request to whoever scrolls
};
void TrackScrollBarParts(const ScrollTrackTarget& target, POINT screenStart);

// Auto-repeat of held scroll-bar parts.
constexpr UINT kScrollFirstRepeatMs = 400;
constexpr UINT kScrollRepeatMs = 50;

}  // namespace plat
