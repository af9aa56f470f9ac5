// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the stand-in OpenAPI library: the session's read lock before
// the statement, the statement sent once, typed columns in blocks, and a failing statement.
#include "ResultViewTestSupport.h"

#include "IiapiStandInLink.h"
#include "Kernel/AIngresConnection.h"

#include <memory>

namespace
{
class CMyGridViewIngresTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << IiapiStandInLink::LibraryPath();
        CString error;
        ASSERT_TRUE(
            standIn.Sql("CREATE TABLE item (id INTEGER, amount FLOAT, d DATE, name VARCHAR(20));"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
                        "INSERT INTO item SELECT i, i * 1.5, '2026-01-01', 'n' || i FROM n",
                        &error))
            << error;
        m_source = std::make_unique<AIngresConnection>(IiapiStandInLink::LibraryPath());
        CString target("DEMODB"), user("ANN"), password("pw");
        ASSERT_EQ(m_source->connect(&target, &user, &password), 0);
        StartProgram();
        m_pView->OpenOwnConnection(m_source.get(), DBKIND_INGRES);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        ResultViewTest::TearDown();
        m_source.reset();
    }

    IiapiStandInLink standIn;
    std::unique_ptr<AIngresConnection> m_source;
};
} // namespace

TEST_F(CMyGridViewIngresTest, SelectRunsOnceAfterTheReadLockAndShowsTypedColumnsInBlocks)
{
    Run("SELECT id, amount, d, name FROM item ORDER BY id");
    EXPECT_EQ(standIn.Calls("IIapi_query"),
              (std::vector<CString>{"IIapi_query SET lockmode SESSION WHERE readlock = shared",
                                    "IIapi_query SELECT id, amount, d, name FROM item ORDER BY id"}));
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
    EXPECT_TRUE(Numeric(1));
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("Ingres statement processed ..."), std::string::npos) << Output();
    // The run is over: the connection is free for the next statement.
    EXPECT_EQ(static_cast<AIngresConnection*>(m_pView->GetOwnConnection())->GetBusy(), 0);
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 151);
    EXPECT_EQ(Text(150, 1), "150");
}

TEST_F(CMyGridViewIngresTest, StatementWithoutResultAndFailingStatement)
{
    Run("UPDATE item SET name = 'x' WHERE id = 1");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    EXPECT_EQ(standIn.Calls("IIapi_query").size(), 2u);
    m_pView->ReleaseCursors(FALSE);
    m_pMain->ClearOutput();

    Run("SELECT nope FROM item");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_EQ(Output().find("Ingres statement processed"), std::string::npos) << Output();
}

TEST_F(CMyGridViewIngresTest, CommitKeepsAndRollbackTakesBackWithTheirLines)
{
    CSampleView* pEditor = Editor();
    Run("UPDATE item SET name = 'kept' WHERE id = 1");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    EXPECT_NE(Output().find("Ingres transaction committed ..."), std::string::npos) << Output();
    Run("UPDATE item SET name = 'gone' WHERE id = 1");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    EXPECT_NE(Output().find("Ingres transaction rollbacked ..."), std::string::npos) << Output();
    EXPECT_FALSE(standIn.Calls("IIapi_rollback").empty());
    const char* pszName = standIn.Query("SELECT name FROM item WHERE id = 1").empty()
                              ? ""
                              : standIn.Query("SELECT name FROM item WHERE id = 1")[0].GetString();
    EXPECT_STREQ(pszName, "kept");
}
