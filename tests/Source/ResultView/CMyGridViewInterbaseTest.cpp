// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the run's Firebird (embedded, a database file of the test's
// own): typed columns in blocks, Jump to end, an empty result, a statement without a result, an
// error, and a result whose fetch fails part-way (the first block, Jump to end, the record count).
#include "ResultViewTestSupport.h"

#include "ResultView/InterbaseItemDatabase.h"

#include "ui/MessageBoxTestHooks.h"

#include <string>
#include <vector>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class CMyGridViewInterbaseTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_database.Create("rv"));
        StartProgram();
        m_pView->OpenOwnConnection(&m_database.connection, DBKIND_INTERBASE);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    void TearDown() override
    {
        ResultViewTest::TearDown();
        m_database.Remove();
    }
    InterbaseItemDatabase m_database;
};
} // namespace

TEST_F(CMyGridViewInterbaseTest, SelectShowsTypedColumnsInBlocksAndEveryRowOnJumpToEnd)
{
    Run("SELECT id, amount, d, name FROM item ORDER BY id");
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 1), "ID");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
    EXPECT_TRUE(Numeric(1));
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 0), "100");
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("Interbase statement processed ..."), std::string::npos) << Output();

    m_pView->OnGridScroll(60, 101, FALSE);
    EXPECT_EQ(Grid().GetRowCount(), 201);
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    EXPECT_EQ(Text(250, 1), "250");
    EXPECT_FALSE(m_pView->HasMoreRows());
}

TEST_F(CMyGridViewInterbaseTest, EmptyResultStatementWithoutResultAndError)
{
    Run("SELECT id FROM item WHERE id > 1000");
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_TRUE(m_pView->IsEmptyResult());
    m_pView->ReleaseCursors(FALSE);

    Run("UPDATE item SET name = 'x' WHERE id = 1");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    EXPECT_EQ(Grid().GetColumnCount(), 1);
    m_pView->ReleaseCursors(FALSE);

    Run("SELECT * FROM missing_table");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("MISSING_TABLE"), std::string::npos) << Output();
}

TEST_F(CMyGridViewInterbaseTest, AFetchFailingPartWayEndsTheResultWithTheServersTextAndKeepsTheRows)
{
    // The third row's division by zero left two rows and "Ready": no error anywhere.
    m_pMain->ClearOutput();
    Run("select id, 1/(id-3) from item order by id");
    ExpectResultEndedByFetchError(2, "divide by zero", true);
    EXPECT_EQ(Text(2, 1), "2");
    m_pView->ReleaseCursors(FALSE);

    // The same on Jump to end: the rows up to the failing one stay.
    m_pMain->ClearOutput();
    m_pView->SetStatusError(FALSE);
    Run("select id, 1/(id-150) from item order by id");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_FALSE(m_pView->IsStatusError());
    m_pView->OnGridScroll(0, 0, TRUE);
    ExpectResultEndedByFetchError(149, "divide by zero", true);
    m_pView->ReleaseCursors(FALSE);

    // The record count of a result an error ended is no count of the rows in the grid: it is
    // counted on the server, where the error ends the count too. (The filter fails some rows
    // after the first block, as far as the engine reads ahead.)
    Run("select id from item where 1/(id-150) > -1");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_FALSE(m_pView->HasMoreRows());
    ASSERT_FALSE(m_pView->GetFetchError().IsEmpty());
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDOK;
        });
    m_pView->OnCountRecords();
    AfxSetMessageBoxHook({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("divide by zero"), std::string::npos) << boxes[0];
    m_pView->ReleaseCursors(FALSE);
}
