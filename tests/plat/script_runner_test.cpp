/*
 * Drives a headless desktop holding one top-level window, with an edit box and a button, through
 * parsed input scripts, then checks the dumps and screenshots the scripts wrote. SetUp registers
 * the class, creates the windows and a 100 ms timer, and runs the desktop once so they exist
 * before any script is queued. QueueScript then attaches the steps, and the next desk.run plays
 * them, throwing base::Error for a step that fails. ScriptedProc records timer ticks and the
 * message box answer in globals.
 */
#include <filesystem>
#include <string>

#include "base/error.h"
#include "base/file.h"
#include "base/text_file.h"
#include "gfx/image_file.h"
#include "gtest/gtest.h"
#include "plat/backend/headless/script_runner.h"
#include "plat/controls/edit_styles.h"
#include "plat/dialogs/dialog.h"
#include "plat/dialogs/message_box.h"
#include "plat/system/sys_colors.h"
#include "plat/windowing.h"

namespace plat {
namespace {

// Written by the window procedure and reset in each SetUp, since they outlive a single test.
int gTicks = 0;
int gAnswer = 0;

LRESULT ScriptedProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_TIMER) ++gTicks;
    // Command id 1 is the button's child id, so pressing it opens a modal OK/Cancel box inside the
    // procedure, and its answer lands in gAnswer.
    if (m == WM_COMMAND && LOWORD(w) == 1) gAnswer = MessageBox(h, "Сохранить?", "Sentavia", MB_OKCANCEL);
    return DefWindowProc(h, m, w, l);
}

std::string Out(const std::string& name) { return std::string(SENTAVIA_TEST_OUT) + "/" + name; }

// The record of the window with this class and text, or empty.
std::string WindowLine(const std::string& dump, const std::string& cls, const std::string& text)
{
    // Fields are tab-separated; tabs on both sides match class and text whole, not as prefixes of
    // longer fields.
    for (const std::string& line : base::splitLines(dump))
        if (line.find("\t" + cls + "\t" + text + "\t") != std::string::npos) return line;
    return {};
}

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(SENTAVIA_TEST_OUT);
        gTicks = gAnswer = 0;
        WNDCLASSEX wc;
        wc.lpfnWndProc = ScriptedProc;
        wc.lpszClassName = "Scripted";
        // A system colour index plus one stands as the background brush.
        wc.hbrBackground = HBRUSH(HGDIOBJ(COLOR_BTNFACE + 1));
        RegisterClassEx(wc);
        top = CreateWindowEx(0, "Scripted", "Скрипт", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 360, 200, {});
        edit = CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10,
                              200, 21, top, ChildId(10));
        button = CreateWindowEx(0, "Button", "Сохранить", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 220, 10, 100, 23, top,
                                ChildId(1));
        // Timer id 7 every 100 ms; gTicks counts how often it fires while the script waits.
        SetTimer(top, 7, 100);
        // One run lets creation and first painting settle before a script is queued.
        desk.run();
    }

    // 640 x 400 is the size the screenshot is checked against.
    HeadlessDesktop desk{{640, 400}};
    HWND top, edit, button;
};

// Click into the edit, type, press the button: its message box takes a shot and a dump from inside its
// own loop, and Escape answers it; time passes with the timer; close ends the window as its close box would.
TEST_F(ScriptRun, DrivesAPlainWindowThroughAModalBox)
{
    // Clicks are placed from the windows' own rectangles so they land inside the edit and the
    // button.
    RECT e = WindowRect(edit), b = WindowRect(button);
    std::string script = "# fill in and save\n"
                         "click " + std::to_string(e.left + 20) + " " + std::to_string(e.top + 10) + "\n"
                         "type Привет,\tмир\n"
                         "key Left ctrl shift\n"
                         "type «мир»\n"
                         "click " + std::to_string(b.left + 10) + " " + std::to_string(b.top + 10) + "\n"
                         "shot " + Out("script_box.png") + "\n"
                         "dump " + Out("script_box.txt") + "\n"
                         "key Escape\n"
                         "wait 250\n"
                         "dump " + Out("script_after.txt") + "\n"
                         "shot " + Out("script_after.png") + "\n"
                         "close\n";
    // The tab in the typed text is not allowed; a line made right is.
    EXPECT_THROW(ParseInputScript(script, desk.screenSize()), base::Error);
    // The first tab in the script is the one in the typed text.
    script.replace(script.find("\t"), 1, " ");

    // The callback adds the program's own records to the dump; the CR LF in the memo checks their
    // escaping.
    QueueScript(desk, ParseInputScript(script, desk.screenSize()), [](std::vector<DumpRecord>& records) {
        records.push_back({"memo", "строка 1\r\nстрока 2"});
    });
    desk.run();

    // Escape answers the box with Cancel.
    EXPECT_EQ(gAnswer, IDCANCEL);
    // The 250 ms wait at a 100 ms period gives two ticks.
    EXPECT_EQ(gTicks, 2);
    EXPECT_FALSE(IsWindow(top)) << "close ends the window";

    std::string inBox = base::readTextFile(Out("script_box.txt")).text;
    std::string box = WindowLine(inBox, "#32770", "Sentavia");
    ASSERT_FALSE(box.empty()) << inBox;
    // The last three fields read shown, enabled and focused, per the messages here.
    EXPECT_TRUE(box.ends_with("\t1\t1\t0")) << "the box shows, enabled: " << box;
    std::string mainLine = WindowLine(inBox, "Scripted", "Скрипт");
    EXPECT_TRUE(mainLine.ends_with("\t1\t0\t0")) << "its owner is disabled while it runs: " << mainLine;
    // Records run from the topmost window down.
    EXPECT_LT(inBox.find(box), inBox.find(mainLine)) << "topmost first";
    EXPECT_NE(inBox.find("\tСохранить?\t"), std::string::npos) << "the box's text is among its children";

    std::string after = base::readTextFile(Out("script_after.txt")).text;
    EXPECT_EQ(WindowLine(after, "#32770", "Sentavia"), "") << "the box is gone";
    // The typed text is "Привет, мир"; ctrl+shift+Left selects the last word, and typing «мир»
    // replaces it.
    std::string editLine = WindowLine(after, "Edit", "Привет, «мир»");
    ASSERT_FALSE(editLine.empty()) << after;
    // The edit keeps its rectangle, is shown and enabled, and has lost the focus to the button.
    EXPECT_TRUE(editLine.ends_with("\t" + std::to_string(e.left) + "\t" + std::to_string(e.top) + "\t" +
                                   std::to_string(e.right) + "\t" + std::to_string(e.bottom) + "\t1\t1\t0"))
        << editLine;
    EXPECT_TRUE(WindowLine(after, "Button", "Сохранить").ends_with("\t1\t1\t1")) << "the pressed button has the focus";
    // The memo's CR LF appears as one escaped \n.
    EXPECT_TRUE(after.ends_with("memo\tстрока 1\\nстрока 2\n")) << "the program's records come last";

    gfx::Bitmap shot = gfx::loadImageFile(Out("script_box.png"));
    // The shot covers the whole desktop, not just the box.
    EXPECT_EQ(shot.width(), 640);
    EXPECT_EQ(shot.height(), 400);
}

TEST_F(ScriptRun, AFailingStepNamesItsLine)
{
    // The folder does not exist, so the second line's shot fails to write.
    QueueScript(desk, ParseInputScript("move 5 5\nshot " + Out("no/such/folder/x.png") + "\n", desk.screenSize()));
    try {
        desk.run();
        ADD_FAILURE() << "a shot that cannot be written must fail";
    } catch (const base::Error& e) {
        // The message starts with the step's line number and its command.
        EXPECT_EQ(std::string(e.message()).rfind("Script line 2 (shot ", 0), 0u) << e.message();
    }
    DestroyWindow(top);
    QueueScript(desk, ParseInputScript("close", desk.screenSize()));
    // With the window destroyed, close has no window to act on.
    EXPECT_THROW(desk.run(), base::Error) << "nothing to close";
}

}  // namespace
}  // namespace plat
