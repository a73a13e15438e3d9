/*
 * Builds the SQL text for the entry search, quoting the typed text as a string literal.
 */
#include "app/entry_queries.h"

namespace app {

std::string QuoteSqlString(std::string_view text)
{
    std::string quoted = "'";
    for (char c : text) {
        // A quote is doubled, so it's becomes 'it''s'.
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}

std::string FindEntriesSql(std::string_view searchText)
{
    // Searching for ab gives LIKE('%ab%'), which matches names containing ab anywhere.
    return "SELECT * FROM dict WHERE basicname LIKE(" + QuoteSqlString("%" + std::string(searchText) + "%") + ")";
}

}  // namespace app
