/*
 * Builds the text window dump. WindowDumpRecords walks every top-level window and its children,
 * and WindowRecord turns each into an eleven-field "window" record. FormatDump then joins the
 * records into tab-separated lines, escaping each field with EscapeDumpField so that tabs,
 * backslashes and line breaks inside a field never split a record.
 */
#include "plat/backend/headless/window_dump.h"

#include "plat/input.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

DumpRecord WindowRecord(HWND h, HWND focus)
{
    RECT r = WindowRect(h);
    // Boolean fields are written as "1" or "0".
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    return {"window",
            std::to_string(h.value),
            GetClassName(h),
            GetWindowText(h),
            std::to_string(r.left),
            std::to_string(r.top),
            std::to_string(r.right),
            std::to_string(r.bottom),
            flag(IsWindowVisible(h)),
            flag(IsWindowEnabled(h)),
            flag(h == focus)};
}

}  // namespace

std::string EscapeDumpField(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r':
            // A CR LF pair collapses to a single \n, so "a\r\nb" and "a\nb" escape alike; only a
            // CR not followed by LF becomes \r.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                out += "\\n";
                ++i;
            } else {
                out += "\\r";
            }
            break;
        default: out += c;
        }
    }
    return out;
}

std::string FormatDump(const std::vector<DumpRecord>& records)
{
    std::string out;
    for (const DumpRecord& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            // Tabs go only between fields; each record ends with a newline, so an empty record
            // gives an empty line.
            if (i) out += '\t';
            out += EscapeDumpField(record[i]);
        }
        out += '\n';
    }
    return out;
}

std::vector<DumpRecord> WindowDumpRecords()
{
    // Focus is read once, before the walk, so every record compares against the same handle.
    HWND focus = GetFocus();
    std::vector<DumpRecord> records;
    EnumWindows([&](HWND top) {
        records.push_back(WindowRecord(top, focus));
        // Each window's children are recorded right after it, before the next top-level window.
        EnumChildWindows(top, [&](HWND child) {
            records.push_back(WindowRecord(child, focus));
            return true;
        });
        return true;
    });
    return records;
}

}  // namespace plat
