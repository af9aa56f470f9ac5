// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view's stop and record count against the run's MariaDB test server: the
// count of DISTINCT and UNION results on the server, and Stop (32908) asking first and then
// breaking off a statement waiting in SLEEP with KILL QUERY, the session staying usable.
#include "ResultViewTestSupport.h"

#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "TestServerEnv.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{
class CMyGridViewStopMySqlTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        CString host(env.Get("TARVIK_MARIADB_HOST").c_str()), user(env.Get("TARVIK_MARIADB_USER").c_str()),
            pass(env.Get("TARVIK_MARIADB_PASSWORD").c_str()), port(env.Get("TARVIK_MARIADB_PORT").c_str());
        ASSERT_EQ(m_source.connect(&host, &user, &pass, &port), 0) << m_source.GetError();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_database.Format("st%d_%s", static_cast<int>(getpid()), info->name());
        m_database = m_database.Left(60);
        m_source.DropDatabase(m_database);
        ASSERT_EQ(m_source.CreateDatabase(m_database), 1) << m_source.GetError();
        m_source.UseDatabase(m_database);
        CString create("CREATE TABLE item (id int, name varchar(20)) ENGINE=InnoDB");
        CString fill("INSERT INTO item SELECT seq, CONCAT('n', seq % 7) FROM seq_1_to_250");
        for (CString* pSql : {&create, &fill})
        {
            AMySqlCursor cursor(&m_source, pSql, FALSE);
            ASSERT_EQ(cursor.execute(0), 0) << pSql->GetString() << ": " << m_source.GetError().GetString();
            cursor.close();
        }
        StartProgram();
        m_pView->OpenOwnConnection(&m_source, DBKIND_MYSQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR lpszCaption, UINT)
            {
                m_boxes.emplace_back(lpszText);
                m_captions.emplace_back(lpszCaption);
                return m_nAnswer;
            });
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        ResultViewTest::TearDown();
        if (m_source.isConnected())
            m_source.DropDatabase(m_database);
    }
    // Sessions other than the test's own that run a statement beginning with the text.
    int Running(const char* pszStart)
    {
        CString text;
        text.Format("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO LIKE '%s%%' AND "
                    "ID <> CONNECTION_ID()",
                    pszStart);
        AMySqlCursor cursor(&m_source, &text, FALSE);
        CString value(' ', 64);
        cursor.describeSelect(&m_source, &value);
        int count = -1;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            count = std::atoi(value.GetString());
        cursor.close();
        return count;
    }

    tarvik::test::TestServerEnv env{"mariadb"};
    AMySqlConnection m_source{nullptr};
    CString m_database;
    std::vector<std::string> m_boxes;
    std::vector<std::string> m_captions;
    int m_nAnswer = IDOK;
};
} // namespace

TEST_F(CMyGridViewStopMySqlTest, DistinctAndUnionCountOnTheServerWhileRowsArePending)
{
    // Counting the rows of "SELECT 1 FROM item" gave 250 for both.
    struct Case
    {
        const char* sql;
        const char* expected;
    };
    for (const Case& c :
         {Case{"select distinct id % 150 from item;", "Record Count = 150"},
          Case{"SELECT id FROM item UNION SELECT id + 100 FROM item", "Record Count = 350"},
          // Not taken as a derived table (the name id twice): counted from its FROM.
          Case{"SELECT a.id, b.id FROM item a JOIN item b ON b.id = a.id", "Record Count = 250"}})
    {
        Run(c.sql);
        ASSERT_TRUE(m_pView->HasMoreRows()) << c.sql;
        m_boxes.clear();
        m_pView->OnCountRecords();
        ASSERT_EQ(m_boxes.size(), 1u) << c.sql;
        EXPECT_EQ(m_boxes[0], c.expected) << c.sql;
    }
    // The streamed result of the view's own session is still read on.
    m_pView->OnGridScroll(60, 101, FALSE);
    EXPECT_EQ(Grid().GetRowCount(), 201);
}

TEST_F(CMyGridViewStopMySqlTest, StopAsksThenKillsTheQueryAndTheSessionGoesOn)
{
    m_app.SetPendingSql("SELECT SLEEP(600), name FROM item");
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return Running("SELECT SLEEP(600)") == 1; }, 60000));

    m_nAnswer = IDNO;
    m_pView->SendMessage(WM_COMMAND, 32908);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Are you sure, you want to stop the running MySQL query ?");
    EXPECT_EQ(m_captions[0], "TarvikSQL Question");
    EXPECT_NE(m_pView->GetBrowseThread(), nullptr) << "No leaves the statement running";
    EXPECT_EQ(Running("SELECT SLEEP(600)"), 1);

    m_nAnswer = IDYES;
    m_pView->SendMessage(WM_COMMAND, 32908);
    EXPECT_EQ(m_pView->GetBrowseThread(), nullptr) << "the stop returns once the run has ended";
    // The server lists a killed statement until its thread has cleaned up, which can come a little
    // after the client had the error (seen on a loaded machine).
    EXPECT_TRUE(AfxPumpTestEventsUntil([this] { return Running("SELECT SLEEP(600)") == 0; }, 60000));
    EXPECT_NE(Output().find("MySQL query has been stopped. You are no longer able to scroll in the query."),
              std::string::npos)
        << Output();
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u);

    m_nAnswer = IDOK;
    Run("SELECT name FROM item WHERE id = 7");
    EXPECT_EQ(Text(1, 1), "n0") << "the session was kept and runs the next statement";
}
