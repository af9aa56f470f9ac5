// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view's stop and record count against the run's embedded Firebird: the count
// of a DISTINCT result over a derived table, and Stop breaking off a long statement through the
// client's cancel, or, with a client without one, Stop returning at once while the statement
// goes on.
#include "ResultViewTestSupport.h"

#include "Kernel/AInterbaseClient.h"
#include "ResultView/InterbaseItemDatabase.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdlib>
#include <vector>

namespace
{
class CMyGridViewStopInterbaseTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_database.Create("st"));
        StartProgram();
        m_pView->OpenOwnConnection(&m_database.connection, DBKIND_INTERBASE);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        ResultViewTest::TearDown();
        m_database.Remove();
    }
    // Statements of other attachments that run now and begin with the text (a fresh snapshot of
    // the monitoring tables each time).
    int Running(const char* pszStart)
    {
        CString text;
        text.Format("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                    "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT STARTING WITH '%s'",
                    pszStart);
        int count = -1;
        {
            AInterbaseCursor cursor(&m_database.connection, &text, FALSE);
            CString value(' ', 64);
            cursor.describeSelect(&m_database.connection, &value);
            if (cursor.execute(0) == 0 && cursor.fetch() == 0)
                count = std::atoi(value.GetString());
            cursor.close();
        }
        m_database.connection.CommitTransaction();
        return count;
    }

    InterbaseItemDatabase m_database;
    std::vector<std::string> m_boxes;
};
} // namespace

TEST_F(CMyGridViewStopInterbaseTest, DistinctCountsOverADerivedTable)
{
    // An unnamed column, as Firebird does not take it in a derived table without a name.
    Run("SELECT DISTINCT MOD(id, 150) FROM item;");
    ASSERT_TRUE(m_pView->HasMoreRows());
    m_pView->OnCountRecords();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Record Count = 150");
}

TEST_F(CMyGridViewStopInterbaseTest, StopBreaksOffALongStatement)
{
    // Stop had no effect on InterBase: the window stayed busy until the statement ended.
    const char* sql = "SELECT COUNT(*) FROM item a, item b, item c, item d";
    m_app.SetPendingSql(sql);
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    ASSERT_TRUE(AfxPumpTestEventsUntil([this, sql] { return Running(sql) == 1; }, 60000));

    m_pView->SendMessage(WM_COMMAND, 32908);
    EXPECT_EQ(m_pView->GetBrowseThread(), nullptr) << "the stop returns once the run has ended";
    EXPECT_TRUE(m_boxes.empty()) << "no question";
    EXPECT_EQ(Grid().GetRowCount(), 1) << "the count was broken off before its row";

    Run("SELECT name FROM item WHERE id = 7");
    EXPECT_EQ(Text(1, 1), "n7") << "the window runs the next statement";
}

TEST_F(CMyGridViewStopInterbaseTest, WithoutAClientCancelStopReturnsWhileTheStatementGoesOn)
{
    // Without fb_cancel_operation Stop waited for the run on the window's thread: every window
    // was held until the statement ended by itself.
    auto* pOwn = dynamic_cast<AInterbaseConnection*>(m_pView->GetOwnConnection());
    ASSERT_NE(pOwn, nullptr);
    // As with a client library older than the cancel.
    const_cast<AInterbaseClient*>(pOwn->GetClient())->cancel_operation = nullptr;
    ASSERT_FALSE(pOwn->CanCancel());

    const char* sql = "SELECT COUNT(*) FROM item a, item b, item c, item d";
    m_app.SetPendingSql(sql);
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    ASSERT_TRUE(AfxPumpTestEventsUntil([this, sql] { return Running(sql) == 1; }, 60000));

    m_pView->SendMessage(WM_COMMAND, 32908);
    EXPECT_NE(m_pView->GetBrowseThread(), nullptr) << "the stop returned while the statement runs";
    EXPECT_TRUE(m_pView->IsStopRequested());
    EXPECT_TRUE(m_boxes.empty()) << "no question";
    EXPECT_EQ(Running(sql), 1);

    // Another session ends the statement; the run then ends as usual.
    m_database.Exec("DELETE FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                    "MON$SQL_TEXT STARTING WITH 'SELECT COUNT(*) FROM item a'");
    m_database.connection.CommitTransaction();
    ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return m_pView->GetBrowseThread() == nullptr; }, 60000));

    Run("SELECT name FROM item WHERE id = 8");
    EXPECT_EQ(Text(1, 1), "n8") << "the window runs the next statement";
}
