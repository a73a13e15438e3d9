/*
 * Checks the LIKE pattern FindEntriesSql builds: the typed text sits between two '%' with each
 * single quote doubled, and blanks, '%' and '_' are kept. For example, "ab'c" becomes '%ab''c%',
 * and an empty search becomes '%%'.
 */
#include <gtest/gtest.h>

#include "app/entry_queries.h"

namespace app {
namespace {

TEST(EntryQueries, TheSearchTextGoesIntoTheLikePatternAsTypedWithItsQuotesDoubled)
{
    const struct {
        const char* typed;
        const char* sql;
    } cases[] = {
        {"ab'c", "SELECT * FROM dict WHERE basicname LIKE('%ab''c%')"},
        {"", "SELECT * FROM dict WHERE basicname LIKE('%%')"},
        {"''", "SELECT * FROM dict WHERE basicname LIKE('%''''%')"},
        {"  Модуль_1%", "SELECT * FROM dict WHERE basicname LIKE('%  Модуль_1%%')"},
        {"x') OR 1=1 --", "SELECT * FROM dict WHERE basicname LIKE('%x'') OR 1=1 --%')"},
    };
    for (const auto& c : cases) EXPECT_EQ(FindEntriesSql(c.typed), c.sql) << c.typed;
}

}  // namespace
}  // namespace app
