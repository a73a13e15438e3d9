#pragma once

#include <string>
#include <string_view>

namespace app {

// The statements behind the entry list. Only the first list is ordered by name; the others
// come in the engine's order.
inline constexpr const char* kInitialListSql = "select * from dict order by basicname asc";
inline constexpr const char* kShowAllSql = "SELECT * FROM dict";
inline constexpr const char* kNothingFoundText = "Ничего не найдено. Попробуйте уточнить запрос.";

// The text as an SQL string literal: enclosed in single quotes, each quote inside doubled.
std::string QuoteSqlString(std::string_view text);
// The names containing the search text, which is taken as typed: no trimming, no change of
// case, and "%" and "_" in it stay wildcards.
std::string FindEntriesSql(std::string_view searchText);

}  // namespace app
