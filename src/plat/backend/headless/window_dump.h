#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A dump is UTF-8 text, one record per line, fields separated by tabs. Fields are written with
// backslash escapes (\\, \t, \n for a line break, \r for a lone CR), so a record never spans lines.
using DumpRecord = std::vector<std::string>;
std::string EscapeDumpField(std::string_view text);
std::string FormatDump(const std::vector<DumpRecord>& records);

// One "window" record for every window, top-level windows topmost first, each followed by its
// children in z-order: handle class text left top right bottom visible enabled focused
// (screen coordinates, 0/1 flags).
std::vector<DumpRecord> WindowDumpRecords();

}  // namespace plat
