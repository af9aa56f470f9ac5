// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's SQL history: entry form, the same statement run again, the limit and the
// history window's notice.
#include "DBUtilities/AUtil.h"

#include "core/CStringArray.h"

#include <gtest/gtest.h>

namespace
{
// The history is static and shared by every AUtil object, so it is emptied before and after each
// test. The listener is taken off as well, or later tests would go on raising the counter.
class AUtilHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override { AUtil::GetSqlHistory().RemoveAll(); }
    void TearDown() override
    {
        AUtil::GetSqlHistory().RemoveAll();
        AUtil::SetSqlHistoryListener(nullptr);
    }
    CStringArray& history() { return AUtil::GetSqlHistory(); }
};

// The listener is a plain function without a state of its own, so it counts in a global that the
// test sets to zero first.
int g_notices = 0;
void countNotice()
{
    ++g_notices;
}
} // namespace

TEST_F(AUtilHistoryTest, EntryIsNumberMinusAndCleanedStatement)
{
    // Cleaning drops \r and the control byte, trims both ends and halves runs of blanks once: two
    // become one, four become two. An empty statement still gets an entry.
    struct
    {
        const char* pszStatement;
        const char* pszEntry;
    } const cases[] = {
        {"select 1 from dual", "23-select 1 from dual"},
        {"  select  a,    b\r\nfrom t\x0e  ", "23-select a,  b\nfrom t"},
        {"select a - b from t", "23-select a - b from t"},
        {"", "23-"},
    };
    for (const auto& test : cases)
    {
        history().RemoveAll();
        AUtil().AddToSqlHistory(test.pszStatement, 23);
        ASSERT_EQ(history().GetSize(), 1) << test.pszStatement;
        EXPECT_EQ(history()[0], test.pszEntry) << test.pszStatement;
    }
}

TEST_F(AUtilHistoryTest, SameStatementAgainLeavesOneEntryAtTheFront)
{
    AUtil util;
    util.AddToSqlHistory("select 1\r\nfrom dual", 23);
    util.AddToSqlHistory("select 2", 23);
    // Equal to the first statement once cleaned. The number does not count in the comparison, so
    // the old entry goes and the new one stands in front with 47.
    util.AddToSqlHistory("select 1\nfrom dual ", 47);
    ASSERT_EQ(history().GetSize(), 2);
    EXPECT_EQ(history()[0], "47-select 1\nfrom dual");
    EXPECT_EQ(history()[1], "23-select 2");

    util.AddToSqlHistory("SELECT 2", 23); // case counts
    EXPECT_EQ(history().GetSize(), 3);
    // The statement holds a minus itself, so the stored entry must be split at its first minus
    // only: "23-a-b" is number 23 and "a-b".
    util.AddToSqlHistory("a-b", 23);
    util.AddToSqlHistory("a-b", 5);
    EXPECT_EQ(history().GetSize(), 4);
    EXPECT_EQ(history()[0], "5-a-b");
}

TEST_F(AUtilHistoryTest, HoldsAtMostOneHundredEntriesAndTellsTheWindow)
{
    g_notices = 0;
    AUtil::SetSqlHistoryListener(countNotice);
    AUtil util;
    CString statement;
    // Runs 101 times. The last entry pushes out "select 0", the oldest, and the listener is still
    // told about each addition when the list is full.
    for (int i = 0; i <= 100; ++i)
    {
        statement.Format("select %d", i);
        util.AddToSqlHistory(statement, 1);
    }
    ASSERT_EQ(history().GetSize(), 100);
    EXPECT_EQ(history()[0], "1-select 100");
    EXPECT_EQ(history()[99], "1-select 1");
    EXPECT_EQ(g_notices, 101);
}
