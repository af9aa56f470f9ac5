// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The browse window end to end on the run's PostgreSQL test server: a connection root, Ctrl+M,
// statements typed and run with F9 and Alt+F9, the labels and status panes, a refused second
// run, commit and rollback, and the editor's command availability.
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/PostgreSQLLoginTest.h"
#include "BrowseWindowTestSupport.h"

#include "ui/CDocument.h"
#include "ui/CMultiDocTemplate.h"

namespace
{
class CBrowseChildFramePostgreSQLTest : public BrowseWindowTest<PostgreSQLLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        Store().AddPostgreSQLConnection(User(), "", Host(), Port(), Database());
        return RunConnectCommand(32983,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                                         Click(pLogin, IDOK);
                                 });
    }
    std::string BeginText() const override { return "BEGIN"; }
    std::string KindName() const override { return "PostgreSQL"; }
};
} // namespace

TEST_F(CBrowseChildFramePostgreSQLTest, StatementsRunFromTheEditorOfABrowseWindow)
{
    RunScenario();
}

TEST_F(CBrowseChildFramePostgreSQLTest, PartialResultAndTheRowCountOfAFilteredGrid)
{
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr);
    RunText(window, "SELECT g FROM generate_series(1, 0) g");
    EXPECT_EQ(window.RowCountLabel(), "# 0") << "an empty result counts its header alone";
    RunText(window, "SELECT g FROM generate_series(1, 250) g");
    EXPECT_EQ(window.Grid().GetRowCount(), 101);
    EXPECT_EQ(window.RowCountLabel(), " Partial");

    // With the filter row shown, neither it nor the header is a data row; the label turns red.
    window.Grid().SetAutoFilter(TRUE);
    window.pEditor->ShowRowCount(window.pFrame, 12, window.pResult);
    EXPECT_EQ(window.RowCountLabel(), "# 10");
    EXPECT_EQ(window.pFrame->GetRowCountLabel()->GetTextColor(), RGB(255, 0, 0));
    window.pEditor->ShowRowCount(window.pFrame, -1, window.pResult);
    EXPECT_EQ(window.RowCountLabel(), " Partial");
    window.Grid().SetAutoFilter(FALSE);
    window.pEditor->ShowRowCount(window.pFrame, 1, nullptr);
    EXPECT_EQ(window.RowCountLabel(), "# 0");
    EXPECT_EQ(window.pFrame->GetRowCountLabel()->GetTextColor(), RGB(0, 0, 0));

    // The updateable label: green "updateable" or red "not updateable".
    window.pEditor->SetUpdateable(TRUE);
    window.pEditor->ShowUpdateableState();
    EXPECT_EQ(window.UpdateableLabel(), "updateable");
    EXPECT_EQ(window.pFrame->GetUpdateableLabel()->GetTextColor(), RGB(0, 128, 0));
    window.pEditor->SetUpdateable(FALSE);
    window.pEditor->ShowUpdateableState();
    EXPECT_EQ(window.UpdateableLabel(), "not updateable");
    EXPECT_EQ(window.pFrame->GetUpdateableLabel()->GetTextColor(), RGB(255, 0, 0));

    // Cells written to the database keep their colour through a rollback; a commit restores it.
    ABrowseGridCtrl* pGrid = window.pResult->GetBrowseGridCtrl();
    const COLORREF plain = pGrid->GetItemBkColour(2, 1);
    pGrid->SetItemBkColour(2, 1, ABrowseGridCtrl::kChangedCellBkColour);
    pGrid->AddChangedCell(2, 1);
    Command(window, CSampleView::kRollbackCommand);
    EXPECT_EQ(pGrid->GetItemBkColour(2, 1), ABrowseGridCtrl::kChangedCellBkColour);
    EXPECT_EQ(pGrid->GetChangedCells().GetSize(), 1);
    Command(window, CSampleView::kCommitCommand);
    EXPECT_EQ(pGrid->GetItemBkColour(2, 1), plain);
    EXPECT_EQ(pGrid->GetChangedCells().GetSize(), 0);

    // The Delete key empties no cell of a result grid (records have a command of their own).
    pGrid->SetFocusCell(3, 1);
    const std::string before = window.Text(3, 1);
    ASSERT_FALSE(before.empty());
    pGrid->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(window.Text(3, 1), before);
    pGrid->SetResultMode(FALSE);
    pGrid->SetEditable(TRUE); // the result was not updateable
    pGrid->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(window.Text(3, 1), "") << "outside result mode the grid's own Delete empties the cell";
    EndWithoutSaving();
}

TEST_F(CBrowseChildFramePostgreSQLTest, EditorDestroyedDuringARunCancelsItAndWaits)
{
    // Closing is refused with 880 while the run waits on the server; a destruction that happens
    // anyway (the program's end) cancels the statement and waits for the thread before the editor
    // the thread reports to goes away.
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr);
    RunText(window, "CREATE TABLE item (id INT, name VARCHAR(20))");
    RunText(window, "INSERT INTO item VALUES (1, 'one')");
    BrowseWindow locker = OpenWithCtrlM();
    ASSERT_NE(locker.pResult, nullptr);
    RunText(locker, "BEGIN");
    RunText(locker, "UPDATE item SET name = 'locked' WHERE id = 1");

    window.pFrame->MDIActivate();
    window.pEditor->ReplaceAllText("UPDATE item SET name = 'never' WHERE id = 1");
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&window] { return window.pEditor->IsRunning() != FALSE; }, 10000));
    std::vector<std::string> shown;
    AfxSetMessageBoxHook(
        [&shown](LPCTSTR lpszText, LPCTSTR, UINT nType)
        {
            shown.emplace_back(lpszText);
            const UINT nButtons = nType & MB_TYPEMASK;
            return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDNO : IDOK;
        });
    window.pFrame->SendMessage(WM_CLOSE);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(),
              "You can not close the browser during a running SQL statement. Please stop the SQL statement "
              "and after that close the browser.");
    ASSERT_TRUE(::IsWindow(window.pFrame->GetSafeHwnd()));

    window.pFrame->DestroyWindow();
    AfxPumpTestEvents(1);
    Command(locker, CSampleView::kRollbackCommand);
    RunText(locker, "SELECT name FROM item");
    EXPECT_EQ(locker.Text(1, 1), "one") << "the cancelled UPDATE changed nothing";
    EndWithoutSaving();
}

TEST_F(CBrowseChildFramePostgreSQLTest, PlainFileEditorRunsItsStatementInANewBrowseWindow)
{
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    CDocument* pDoc = m_pApp->GetSqlEditorTemplate()->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    POSITION pos = pDoc->GetFirstViewPosition();
    auto* pFileEditor = dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
    ASSERT_NE(pFileEditor, nullptr);
    ASSERT_EQ(pFileEditor->GetResultView(), nullptr);
    pFileEditor->ReplaceAllText("SELECT 'from the file' AS origin");
    ASSERT_TRUE(AfxTestKeyPress(pFileEditor, "F9"));

    BrowseWindow window;
    window.pFrame = dynamic_cast<CBrowseChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(window.pFrame, nullptr);
    window.pEditor = dynamic_cast<CSampleView*>(window.pFrame->GetEditorView());
    ASSERT_NE(window.pEditor, nullptr);
    window.pResult = window.pEditor->GetResultView();
    ASSERT_NE(window.pResult, nullptr);
    Finish(window);
    EXPECT_EQ(window.pEditor->GetHandedConnection(), WorkBar()->GetActiveElement()->GetConnection());
    EXPECT_EQ(window.pEditor->GetServerKind(), DBKIND_POSTGRESQL);
    ASSERT_EQ(window.Grid().GetRowCount(), 2);
    EXPECT_EQ(window.Text(1, 1), "from the file");
    EXPECT_EQ(window.RowCountLabel(), "# 1");
    EndWithoutSaving();
}

TEST_F(CBrowseChildFramePostgreSQLTest, OpenSqlEditorWithoutAConnectionRootShowsMessage566)
{
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    boxes.clear();
    ASSERT_TRUE(AfxTestKeyPress(Main(), "Ctrl+M"));
    AfxPumpTestEvents(1);
    EXPECT_EQ(Main()->MDIGetActive(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Select a tree element in the navigation tree that has a valid connection to a database. "
              "Otherwise TarvikSQL does not know for which database you want to use the Browser tool.");
}
