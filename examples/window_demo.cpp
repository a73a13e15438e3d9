// A window with the standard controls and a pop-up menu on the real desktop. With
// SENTAVIA_DEMO_STATE set it writes what it shows to that file after every change, for the
// display test.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/error.h"
#include "plat/backend/sdl/start_desktop.h"
#include "plat/controls/button_styles.h"
#include "plat/controls/edit_styles.h"
#include "plat/controls/status_bar_messages.h"
#include "plat/gdi/gdi.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_track.h"
#include "plat/system/sys_colors.h"
#include "plat/windowing.h"

using namespace plat;

namespace {

// Control ids are passed to ChildId and compared in WM_COMMAND. The menu's commands use 100 and
// 101, apart from every control id, so one switch on LOWORD tells them apart.
constexpr int kEdit = 1, kMemo = 2, kOk = 3, kMenuButton = 4, kStatus = 5, kMenuItem = 100;
constexpr std::uintptr_t kStateTimer = 1;
int g_okClicks = 0;
std::string g_lastCommand = "none";
HWND g_main;
bool g_menuOpen = false;  // a tracked pop-up menu is showing
RECT g_menuItem{};        // its first item, screen
const char* g_statePath = nullptr;
// Set only while TrackPopupMenu runs, so that WM_TIMER can measure the open menu's first item.
HMENU g_popup;

void Publish();

// Each control keeps a 10-pixel margin. With a client width of 460 the edit and memo are 440 wide,
// OK starts at 260 and Menu at 360. The memo ends 70 pixels above the bottom to leave room for the
// buttons, which sit at height minus 60.
void Layout(HWND main)
{
    RECT c = ClientRect(main);
    MoveWindow(GetDlgItem(main, kEdit), 10, 10, c.width() - 20, 22, TRUE);
    MoveWindow(GetDlgItem(main, kMemo), 10, 40, c.width() - 20, c.height() - 110, TRUE);
    MoveWindow(GetDlgItem(main, kOk), c.width() - 200, c.height() - 60, 90, 26, TRUE);
    MoveWindow(GetDlgItem(main, kMenuButton), c.width() - 100, c.height() - 60, 90, 26, TRUE);
    SendMessage(GetDlgItem(main, kStatus), WM_SIZE, 0, 0);  // the bar keeps itself along the bottom
}

void SetStatus(HWND main, const std::string& text)
{
    HWND status = GetDlgItem(main, kStatus);
    SendMessage(status, SB_SETTEXT, 0, LPARAM(text.c_str()));
}

void OpenMenu(HWND main)
{
    RECT b = WindowRect(GetDlgItem(main, kMenuButton));
    // A new menu is built for each opening and destroyed after it, so g_popup is valid only during
    // tracking.
    HMENU menu = g_popup = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, kMenuItem, "Пункт меню");
    AppendMenu(menu, MF_SEPARATOR, 0);
    AppendMenu(menu, MF_STRING, kMenuItem + 1, "Второй пункт");
    // The menu's loop runs inside this call; a timer keeps the state file current meanwhile.
    SetTimer(main, kStateTimer, 50);
    // The menu drops from the button's lower-left corner. WindowRect gives screen coordinates,
    // which TrackPopupMenu takes.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, b.left, b.bottom, main);
    KillTimer(main, kStateTimer);
    // WM_INITMENUPOPUP sets this flag during tracking. Clearing it here, before Publish, lets the
    // file show menu=closed once the menu is gone.
    g_menuOpen = false;
    DestroyMenu(menu);
    g_popup = HMENU{};
    Publish();
}

LRESULT MainProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_SIZE: Layout(h); return 0;
    // The desktop may move the window with nothing posted after it: the state is written here.
    case WM_MOVE: Publish(); return 0;
    case WM_COMMAND:
        // The comma operator both counts the click and records the command.
        if (LOWORD(w) == kOk) ++g_okClicks, g_lastCommand = "ok";
        if (LOWORD(w) == kMenuItem) g_lastCommand = "menu-item";
        if (LOWORD(w) == kMenuItem + 1) g_lastCommand = "menu-second";
        if (LOWORD(w) == kMenuButton) g_lastCommand = "menu-open";
        // The status text is set before OpenMenu blocks, so it reads menu-open while the menu is
        // showing.
        SetStatus(h, "Last command: " + g_lastCommand);
        // Tracking runs its own loop, so WM_INITMENUPOPUP and WM_TIMER come back into this
        // procedure while OpenMenu is still on the stack.
        if (LOWORD(w) == kMenuButton) OpenMenu(h);
        return 0;
    case WM_INITMENUPOPUP: g_menuOpen = true; return 0;
    case WM_TIMER:
        if (w == kStateTimer) {
            // Item 0 is the first item, and its screen rectangle becomes menupoint in the state.
            if (g_menuOpen) GetMenuItemRect(h, g_popup, 0, &g_menuItem);
            Publish();
        }
        return 0;
    // The posted quit makes GetMessage in main return false, which ends the loop.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(h, m, w, l);
    }
}

void Register(const char* name, WNDPROC proc, int background)
{
    WNDCLASSEX wc;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(IDC_ARROW);
    // A system colour index plus one is the Win32 convention for a class background given as a
    // colour instead of a brush.
    wc.hbrBackground = HBRUSH(HGDIOBJ(std::uint64_t(background + 1)));
    wc.lpszClassName = name;
    RegisterClassEx(wc);
}

// A point of the main window's frame that answers `code` to hit-testing: the middle of the first
// run of such points, rows scanned from the top (or from the bottom). Only redone when the window
// moves or changes size: hit-testing every pixel is slow.
std::string FramePoint(HWND h, LRESULT code, bool fromBottom)
{
    RECT r = WindowRect(h);
    auto hit = [&](int x, int y) { return SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code; };
    // Rows are scanned in order and the first row with any match wins. If row y hits from x 120
    // through 300, the result is "210,y".
    for (int i = 0; i < r.height(); ++i) {
        int y = fromBottom ? r.bottom - 1 - i : r.top + i;
        for (int x = r.left; x < r.right; ++x) {
            if (!hit(x, y)) continue;
            int right = x;
            while (right + 1 < r.right && hit(right + 1, y)) ++right;
            return std::to_string((x + right) / 2) + "," + std::to_string(y);
        }
    }
    return "none";
}

std::string FramePoints(HWND h)
{
    // The points are cached against the window rectangle. The empty string forces the first
    // computation, and any later move or resize redoes it.
    static RECT known{};
    static std::string points;
    RECT r = WindowRect(h);
    if (points.empty() || r != known) {
        known = r;
        points = "caption=" + FramePoint(h, HTCAPTION, false) + "\n";
        points += "close=" + FramePoint(h, HTCLOSE, false) + "\n";
        // The bottom-right grip lies at the bottom of the frame, so scanning from the bottom finds
        // it first.
        points += "grip=" + FramePoint(h, HTBOTTOMRIGHT, true) + "\n";
    }
    return points;
}

// Builds one key=value line per fact, with rectangles as left,top,width,height and points as
// centres. The frame points are appended at the end.
std::string State()
{
    RECT r = WindowRect(g_main);
    std::string s = "window=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                    std::to_string(r.width()) + "," + std::to_string(r.height()) + "\n";
    s += "edit=" + GetWindowText(GetDlgItem(g_main, kEdit)) + "\n";
    s += "ok=" + std::to_string(g_okClicks) + "\n";
    s += "last=" + g_lastCommand + "\n";
    s += std::string("menu=") + (g_menuOpen ? "open" : "closed") + "\n";
    RECT e = WindowRect(GetDlgItem(g_main, kEdit)), ok = WindowRect(GetDlgItem(g_main, kOk)),
         mb = WindowRect(GetDlgItem(g_main, kMenuButton));
    auto mid = [](RECT q) { return std::to_string((q.left + q.right) / 2) + "," + std::to_string((q.top + q.bottom) / 2); };
    s += "editrect=" + std::to_string(e.left) + "," + std::to_string(e.top) + "," + std::to_string(e.width()) + "," +
         std::to_string(e.height()) + "\n";
    s += "editpoint=" + mid(e) + "\nokpoint=" + mid(ok) + "\nmenubutton=" + mid(mb) + "\n";
    // The menu point is written only once a rectangle has been measured. A width of 0 means the
    // timer has not fired yet.
    if (g_menuOpen && g_menuItem.width() > 0) s += "menupoint=" + mid(g_menuItem) + "\n";
    s += FramePoints(g_main);
    return s;
}

void WriteState(const char* path, const std::string& state)
{
    // The state goes to a side file and is then renamed over path, so the reader is not handed the
    // file while it is being written.
    std::string tmp = std::string(path) + ".tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        f << state;
    }
    std::rename(tmp.c_str(), path);
}

std::string g_published;

void Publish()
{
    // Calls made before the path is read, such as WM_SIZE and WM_MOVE during creation, do nothing.
    // Calls after the window is destroyed also do nothing.
    if (!g_statePath || !IsWindow(g_main)) return;
    std::string now = State();
    // The file is written only when the state changed, and g_published takes the new text in the
    // same step.
    if (now != g_published) WriteState(g_statePath, g_published = now);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        std::unique_ptr<Backend> desktop = StartDesktop(DesktopOptionsFromCommandLine(argc, argv));
        Register("DemoMain", MainProc, COLOR_BTNFACE);
        g_main = CreateWindowEx(0, "DemoMain", "Sentavia demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 100, 80, 480,
                                340, HWND{});
        std::string longText;
        for (int i = 1; i <= 12; ++i)
            longText += "Строка " + std::to_string(i) + ": a memo with a long text that wraps at the right edge. ";
        DWORD child = WS_CHILD | WS_VISIBLE;
        CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "", child | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 10, 10, g_main,
                       ChildId(kEdit));
        CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", longText, child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                       0, 0, 10, 10, g_main, ChildId(kMemo));
        CreateWindowEx(0, "Button", "OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 10, 10, g_main, ChildId(kOk));
        CreateWindowEx(0, "Button", "Меню", child | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 10, 10, g_main,
                       ChildId(kMenuButton));
        CreateWindowEx(0, "msctls_statusbar32", "Ready", child | SBARS_SIZEGRIP, 0, 0, 10, 10, g_main, ChildId(kStatus));
        Layout(g_main);
        ShowWindow(g_main, SW_SHOWNORMAL);
        UpdateWindow(g_main);

        // The environment is read only after the window is shown, so the first record reflects the
        // laid-out window.
        g_statePath = std::getenv("SENTAVIA_DEMO_STATE");
        MSG msg;
        while (GetMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            // Publishing after every dispatched message catches changes that no WM_MOVE or timer
            // reports.
            Publish();
        }
        // The last state seen is written with closed=1 appended, since the window can no longer be
        // queried.
        if (g_statePath) WriteState(g_statePath, g_published + "closed=1\n");
        // This is the code from PostQuitMessage(0), so it is 0.
        return int(msg.wParam);
    } catch (const base::Error& e) {
        std::fprintf(stderr, "window_demo: %s\n", e.message());
        return 1;
    }
}
