#pragma once

#include <string>

namespace grid {

class TCustomDBGridEh;

enum class TFindDirectionEh { fdUpEh = 0, fdDownEh = 1, fdAllEh = 2 };
using enum TFindDirectionEh;
enum class TFindMatchingEh { fmAnyPartEh = 0, fmWholeEh = 1, fmFromStartEh = 2 };
using enum TFindMatchingEh;

// One search through the records of a grid's data set.
struct TFindRequestEh {
    std::string FieldName;  // the column bound to it; empty: the grid's current column
    std::string Text;
    bool IgnoreCase = true;
    bool AllColumns = false;      // every visible column in turn
    bool UseDisplayText = true;   // the column's display text, else the field's plain value
    bool StopOnEscape = false;
    TFindDirectionEh Direction = fdAllEh;
    TFindMatchingEh Matching = fmAnyPartEh;
    int TreeRange = 0;  // passed on; the record source here is never a tree
};

// Searches from the current record (from the first with fdAllEh) and makes the first match the
// current record, and its column the current column. Without a match the data set and the
// rows the grid shows stay as they were. Returns whether something matched.
bool FindTextEh(TCustomDBGridEh& grid, const TFindRequestEh& request);

// Whether `value` matches `text` by the rule, Cyrillic included when case is ignored.
bool TextMatchesEh(const std::string& value, const std::string& text, TFindMatchingEh matching, bool ignoreCase);

}  // namespace grid
