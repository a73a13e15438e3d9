#pragma once

#include <string>
#include <vector>

namespace app {

class TForm1;

// The program's own lines of a headless dump, after the windows: "row" index text current for
// each row of the list shown, top to bottom (index from 0, current 1 for the current record),
// then "memo" with the description shown. Fields are raw; the dump escapes them.
std::vector<std::vector<std::string>> ProgramDumpRecords(TForm1& form);

}  // namespace app
