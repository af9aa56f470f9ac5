// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test of the SQL history window against the run's PostgreSQL test server: with "Clear browser on
// select" and "Direct execute SQL statement" set, a double click replaces the text of a browse
// window's editor by the chosen statement and runs it there; the browse thread's history entry
// comes back into the window's list, on top, with the PostgreSQL image.
#include "ResultView/ResultViewTestSupport.h"

#include "SqlEditor/ASQLHistorie.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/APostgreSQLClient.h"
#include "Kernel/APostgreSQLConnection.h"
#include "PostgreSQLTestDatabase.h"

#include "core/CStringArray.h"
#include "ui/WinControls.h"

namespace
{
class ASQLHistoriePostgreSQLTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        AUtil::GetSqlHistory().RemoveAll();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        ASSERT_TRUE(db.Exec("CREATE TABLE fruit (name text); INSERT INTO fruit VALUES ('apple'), ('pear')"));
        StartProgram();
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        ASSERT_EQ(m_source.connect(&user, &password, &host, &port, &database), 0);
        m_pView->OpenOwnConnection(&m_source, DBKIND_POSTGRESQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        Editor()->SetServerKind(DBKIND_POSTGRESQL);
        m_app.SetActiveEditor(Editor());
    }
    void TearDown() override
    {
        m_app.SetActiveEditor(nullptr);
        ResultViewTest::TearDown();
        AUtil::GetSqlHistory().RemoveAll();
    }
    CString editorText()
    {
        CCrystalTextBuffer* pBuffer = Editor()->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        CString text;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        return text;
    }

    tarvik::test::PostgreSQLTestDatabase db;
    APostgreSQLConnection m_source;
};
} // namespace

TEST_F(ASQLHistoriePostgreSQLTest, DoubleClickWithBothOptionsRunsTheStatementInTheEditorsWindow)
{
    AUtil util;
    util.AddToSqlHistory("SELECT name FROM fruit ORDER BY name", 132);
    util.AddToSqlHistory("SELECT 1", 132);
    int nEndLine = 0;
    int nEndChar = 0;
    ASSERT_TRUE(
        Editor()->LocateTextBuffer()->InsertText(nullptr, 0, 0, "-- old text\nSELECT 2", nEndLine, nEndChar));

    m_pMain->SendMessage(WM_COMMAND, 8751);
    ASQLHistorie* pDlg = m_pMain->GetSqlHistoryDialog();
    ASSERT_NE(pDlg, nullptr);
    pDlg->GetDlgItem(ASQLHistorie::kExecuteOptionId)->SendMessage(BM_CLICK);
    pDlg->GetDlgItem(ASQLHistorie::kClearOptionId)->SendMessage(BM_CLICK);
    ASQLListBox& list = pDlg->GetList();
    ASSERT_EQ(list.GetCount(), 2);
    list.SetSel(1, TRUE);
    CRect rcItem;
    list.GetItemRect(1, &rcItem);
    list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rcItem.left + 4, rcItem.top + 2));
    Finish();

    EXPECT_EQ(editorText(), "SELECT name FROM fruit ORDER BY name");
    ASSERT_EQ(Grid().GetRowCount(), 3) << Output();
    EXPECT_EQ(Text(1, 1), "apple");
    EXPECT_EQ(Text(2, 1), "pear");
    // The run put the statement back on top of the history, and the window shows it there.
    ASSERT_EQ(AUtil::GetSqlHistory().GetSize(), 2);
    EXPECT_EQ(AUtil::GetSqlHistory()[0], "132-SELECT name FROM fruit ORDER BY name");
    ASSERT_EQ(list.GetCount(), 2);
    CString text;
    list.GetText(0, text);
    EXPECT_EQ(text, "SELECT name FROM fruit ORDER BY name");
    EXPECT_EQ(list.GetItemRecord(0)->nImage, 132);
}
