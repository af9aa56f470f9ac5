// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the stand-in Velocis client over unixODBC and SQLite: every
// column shown as type 99 in blocks, a statement without result run once, and a fetch error that
// ends the block. unixODBC reads its ini files once per process: each case runs on its own.
#include "ResultViewTestSupport.h"

#include "Kernel/AVelocisConnection.h"
#include "OdbcTestSources.h"

#include "support/TestSupport.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace
{
class CMyGridViewVelocisTest : public ResultViewTest
{
protected:
    CMyGridViewVelocisTest() : sources(tarvik::test::SettingsFolder() + "/odbc") {}
    void SetUp() override
    {
        ResultViewTest::SetUp();
        file = tarvik::test::MakeTempFolder("velocis") + "/demo.db";
        sources.AddSQLite("VELOCISDB", file);
        standIn = dlopen(TARVIK_VELOCIS_STANDIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(standIn, nullptr) << dlerror();
        answerFetch = reinterpret_cast<void (*)(int, int)>(dlsym(standIn, "velocisstandin_answer_fetch"));
        ASSERT_NE(answerFetch, nullptr);
        Sql("CREATE TABLE item (id INTEGER, name VARCHAR(20));"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 130) "
            "INSERT INTO item SELECT i, 'n' || i FROM n");
        m_source = std::make_unique<AVelocisConnection>(TARVIK_VELOCIS_STANDIN);
        CString user("ann"), password("pw"), database("VELOCISDB");
        ASSERT_EQ(m_source->connect(&user, &password, &database), 0);
        StartProgram();
        m_pView->OpenOwnConnection(m_source.get(), DBKIND_VELOCIS);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    void TearDown() override
    {
        ResultViewTest::TearDown();
        m_source.reset();
        if (answerFetch)
            answerFetch(0, 0);
        if (standIn)
            dlclose(standIn);
    }
    // Runs SQLite statements on the test's database directly; the first value of a query.
    std::string Sql(const char* sql)
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        std::string first;
        char* error = nullptr;
        const int rc = sqlite3_exec(
            db, sql,
            [](void* pFirst, int, char** values, char**)
            {
                *static_cast<std::string*>(pFirst) = values[0] ? values[0] : "";
                return 0;
            },
            &first, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        return first;
    }

    std::string file;
    tarvik::test::OdbcTestSources sources;
    void* standIn = nullptr;
    void (*answerFetch)(int, int) = nullptr;
    std::unique_ptr<AVelocisConnection> m_source;
};
} // namespace

TEST_F(CMyGridViewVelocisTest, SelectShowsEveryColumnAsOtherTypeInBlocks)
{
    Run("SELECT id, name\nFROM item ORDER BY id");
    ASSERT_EQ(Grid().GetColumnCount(), 3);
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_LEFT));
    EXPECT_FALSE(Numeric(1));
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 2), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("Birdstep RDM(Velocis) statement processed ..."), std::string::npos) << Output();
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 131);
    EXPECT_EQ(Text(130, 1), "130");
}

TEST_F(CMyGridViewVelocisTest, StatementWithoutResultRunsOnce)
{
    Run("INSERT INTO item VALUES (131, 'n131')");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    EXPECT_FALSE(m_pView->IsStatusError());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM item WHERE id = 131"), "1");
}

TEST_F(CMyGridViewVelocisTest, FetchErrorEndsTheBlockAndKeepsTheRowsFetched)
{
    Run("SELECT id, name FROM item ORDER BY id");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    m_pMain->ClearOutput();
    answerFetch(4, 1); // the next fetch fails with native code 4711
    m_pView->OnGridScroll(60, 101, FALSE);
    // The row read ahead at the end of the first block still comes; the failed fetch ends there,
    // with its text in the status pane too.
    ExpectResultEndedByFetchError(101, "Fetch failed", true);
    EXPECT_EQ(Text(101, 1), "101");
}

TEST_F(CMyGridViewVelocisTest, FailingStatementGoesToTheStatusPane)
{
    Run("SELECT nope FROM item");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_EQ(Output().find("statement processed"), std::string::npos) << Output();
}

TEST_F(CMyGridViewVelocisTest, RefusedCommitWritesNoLineAndRefusedRollbackWritesTheError)
{
    // Without an open transaction the database refuses both statements; the commit's error is
    // the connection's to show.
    CSampleView* pEditor = Editor();
    m_pMain->ClearOutput();
    pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    EXPECT_TRUE(Output().empty()) << Output();
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    EXPECT_FALSE(Output().empty());
    EXPECT_EQ(Output().find("transaction rollbacked"), std::string::npos) << Output();
}

TEST_F(CMyGridViewVelocisTest, CommitAndRollbackOfAnOpenTransactionWriteTheirLines)
{
    CSampleView* pEditor = Editor();
    Run("BEGIN");
    Run("INSERT INTO item VALUES (131, 'n131')");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    EXPECT_NE(Output().find("Birdstep RDM(Velocis) transaction committed ..."), std::string::npos)
        << Output();
    Run("BEGIN");
    Run("DELETE FROM item WHERE id = 131");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    EXPECT_NE(Output().find("Birdstep RDM(Velocis) transaction rollbacked ..."), std::string::npos)
        << Output();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM item WHERE id = 131"), "1");
}
