/*
 * Bridges our services to SDL. ConnectDesktopServices installs a clipboard backend that reads and
 * writes text through SDL's clipboard, and DisconnectDesktopServices replaces it with an empty
 * backend. PictureCursor turns a picture cursor's ARGB image into an SDL colour cursor, caching it
 * by handle value in the caller's map.
 */
#include "plat/backend/sdl/sdl_services.h"

#include "plat/services/bitmap_cursors.h"
#include "plat/services/clipboard.h"

namespace plat {

void ConnectDesktopServices()
{
    ClipboardBackend b;
    b.setText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    b.getText = []() -> std::optional<std::string> {
        if (!SDL_HasClipboardText()) return std::nullopt;
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        std::string s(text);
        // SDL returns an allocated copy of the text, which is released once it has been copied
        // into the std::string.
        SDL_free(text);
        return s;
    };
    SetClipboardBackend(std::move(b));
}

void DisconnectDesktopServices() { SetClipboardBackend({}); }

SDL_Cursor* PictureCursor(HCURSOR cursor, std::map<std::uint64_t, SDL_Cursor*>& made)
{
    const CursorImage* image = CursorImageOf(cursor);
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    // A null slot means the cursor has not been made yet, or an earlier attempt failed, so
    // creation is tried again.
    SDL_Cursor*& c = made[cursor.value];
    if (c) return c;
    // The surface wraps the image's pixels without copying them. The row stride is width times 4
    // bytes, so a 32-pixel-wide image gives 128.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image->argb.data()), image->width,
                                                        image->height, 32, image->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    c = SDL_CreateColorCursor(s, image->hotSpot.x, image->hotSpot.y);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace plat
