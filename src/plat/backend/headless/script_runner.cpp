/*
 * Turns parsed steps into entries on the headless desktop's input script, in step order. Mouse,
 * key, text and wait steps map straight onto script calls. Shot, dump and close become queued
 * callbacks, wrapped by AtLine so that a base::Error thrown when they finally run is rethrown with
 * the step's line and source. The callbacks copy the file name and hook, but the shot callback
 * holds the desktop by reference, so the desktop must outlive the queued script.
 */
#include "plat/backend/headless/script_runner.h"

#include "base/error.h"
#include "base/file.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/virtual_keys.h"

namespace plat {

namespace {

using Kind = ScriptStep::Kind;

// Runs a step's own work, putting its line in front of any failure.
std::function<void()> AtLine(const ScriptStep& step, std::function<void()> work)
{
    // Line and source are captured by value because the callback runs later, when the caller's
    // step vector may already be gone.
    return [line = step.line, source = step.source, work = std::move(work)] {
        try {
            work();
        } catch (const base::Error& e) {
            throw base::Error("Script line " + std::to_string(line) + " (" + source + "): " + e.message());
        }
    };
}

void QueueKey(InputScript& script, const ScriptStep& step)
{
    // Modifiers go down in Ctrl, Shift, Alt order and come up in reverse, so the key arrives with
    // all of them held: Ctrl+Shift+A queues Ctrl down, Shift down, A, Shift up, Ctrl up.
    if (step.ctrl) script.keyDown(VK_CONTROL);
    if (step.shift) script.keyDown(VK_SHIFT);
    if (step.alt) script.keyDown(VK_MENU);
    script.key(step.key);
    if (step.alt) script.keyUp(VK_MENU);
    if (step.shift) script.keyUp(VK_SHIFT);
    if (step.ctrl) script.keyUp(VK_CONTROL);
}

void CloseActiveWindow()
{
    HWND active = GetActiveWindow();
    if (!active) throw base::Error("there is no active window to close");
    PostMessage(active, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

void QueueScript(HeadlessDesktop& desktop, const std::vector<ScriptStep>& steps, DumpHook dumpHook)
{
    InputScript& script = desktop.script();
    for (const ScriptStep& step : steps) {
        const gfx::Point p = step.point;
        switch (step.kind) {
        case Kind::Move: script.move(p.x, p.y); break;
        case Kind::Click: script.click(p.x, p.y); break;
        case Kind::RightClick: script.click(p.x, p.y, MouseButton::Right); break;
        case Kind::DoubleClick: script.doubleClick(p.x, p.y); break;
        case Kind::Press: script.move(p.x, p.y).press(); break;
        case Kind::Release: script.move(p.x, p.y).release(); break;
        // Notches are scaled by WHEEL_DELTA, so 3 notches queue one wheel event of 3 * WHEEL_DELTA
        // at the point.
        case Kind::Wheel: script.move(p.x, p.y).wheel(step.wheelNotches * WHEEL_DELTA); break;
        case Kind::Key: QueueKey(script, step); break;
        case Kind::Type: script.type(step.text); break;
        case Kind::Wait: script.advance(step.waitMs); break;
        case Kind::Shot:
            script.call(AtLine(step, [&desktop, file = step.text] { desktop.saveScreenshot(file); }));
            break;
        case Kind::Dump:
            // The hook appends its records after the window records, and both are formatted into
            // the same file.
            script.call(AtLine(step, [file = step.text, dumpHook] {
                std::vector<DumpRecord> records = WindowDumpRecords();
                if (dumpHook) dumpHook(records);
                base::writeFileBytes(file, FormatDump(records));
            }));
            break;
        case Kind::Close: script.call(AtLine(step, CloseActiveWindow)); break;
        }
    }
}

}  // namespace plat
