// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the edit-record dialog on a result view whose SQL Server result carries its row
// identity (stand-in DB-Library, which records every batch): the rows it builds in insert and
// edit mode, what OK and Cancel write, the insert that stays open on failure and reads the new
// row's identity back, and the Tab ring over rows, OK and Cancel.
#include "ResultView/ABrowseGridCtrl.h"
#include "ResultView/AEditRecordsDlg.h"
#include "ResultViewTestSupport.h"

#include "DbLibStandInLink.h"
#include "Kernel/AMSSQLConnection.h"

#include "ui/UiTestHooks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char kRewritten[] = "select item.IDENTITYCOL  AS \"item?IDENTITYCOL\", id, name from item";
// The values are written by column type: id is an int and stays bare, name is a varchar and is
// quoted, so the typed n'3 becomes 'n''3'. SELECT SCOPE_IDENTITY() travels in the same batch, so
// one call both inserts the row and gives its identity back.
const char kInsert[] = "INSERT INTO item (id, name) VALUES (3, 'n''3') SELECT SCOPE_IDENTITY()";

class AEditRecordsDlgTest : public ResultViewTest
{
protected:
    // The order matters here: the script is loaded before anything is sent, the source is
    // connected before the view opens its own connection from it, and the editor is updateable
    // before the select runs.
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath();
        Load("");
        m_source = std::make_unique<AMSSQLConnection>(DbLibStandInLink::LibraryPath());
        CString server("MS1"), user("sa"), password("secret");
        ASSERT_EQ(m_source->connect(&server, &user, &password, 0), 0);
        StartProgram();
        m_pView->OpenOwnConnection(m_source.get(), DBKIND_MSSQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        // This has to come before Run, because it is what makes the view ask for the identity
        // column. With it off, as in the last test, the same select gives an identity column count
        // of 0.
        Editor()->SetUpdateableOn(TRUE);
        Run("select id, name from item");
        ASSERT_EQ(m_pView->GetIdentityColumnCount(), 1);
        // Three rows are the header row 0 and the two data rows, so identity 501 belongs to grid
        // row 1 and 502 to row 2. Column 0 holds the row number, which puts id in column 1 and
        // name in column 2.
        ASSERT_EQ(Grid().GetRowCount(), 3);
        // Drops the calls made by connecting and by the first select, so that Sent() in a test
        // starts with that test's own batches.
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        // Removed first, so that no dialog loop during teardown can call a lambda whose captured
        // locals are gone. The source connection goes last, after the base class has taken down
        // the view that was opened from it.
        AfxSetModalLoopHook({});
        ResultViewTest::TearDown();
        m_source.reset();
    }
    // The result of two rows (identities 501 and 502) and the batches given.
    void Load(const std::string& more)
    {
        CString error;
        // The text in more follows the last row directly, so it has to begin with its own "batch"
        // line. A later Load can change the answer to a batch scripted before, as the insert test
        // does. A failed ASSERT here leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(
            standIn.LoadScript((std::string("batch ") + kRewritten +
                                "\ncolumn item?IDENTITYCOL int\ncolumn id int\ncolumn name varchar 20\n"
                                "row 501|1|n1\nrow 502|2|n2\n" +
                                more)
                                   .c_str(),
                               &error))
            << error;
    }
    // The batches sent, trimmed.
    std::vector<CString> Sent()
    {
        std::vector<CString> batches;
        for (CString call : standIn.Calls("dbsqlexec"))
        {
            // A recorded call starts with the name "dbsqlexec", which is nine characters long.
            // Cutting these leaves the batch, and Trim removes the blanks around it.
            call = call.Mid(9);
            call.Trim();
            batches.push_back(call);
        }
        return batches;
    }
    ABrowseGridCtrl& BrowseGrid() { return *m_pView->GetBrowseGridCtrl(); }
    // Runs the command with the function acting on the dialog; FALSE when no dialog came.
    bool WithDialog(UINT nCommand, const std::function<void(AEditRecordsDlg*)>& act)
    {
        bool seen = false;
        // The command does not return until the dialog has closed, so everything done to the open
        // dialog has to happen inside this hook. It captures by reference, which holds because the
        // hook is removed again before this method returns.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<AEditRecordsDlg*>(pWnd);
                if (!pDlg)
                    return;
                // Set after the cast has succeeded, so a command that opens no dialog, or one of
                // another type, makes the method return false.
                seen = true;
                // The first paint opens the first row's editor.
                AfxPumpTestEvents(1);
                act(pDlg);
                // Closes what act left open, such as a dialog that refused OK or one whose act
                // returned early on a failed ASSERT, which leaves just the lambda. A dialog
                // already closed by act keeps its own result.
                if (pDlg->ContinueModal())
                    pDlg->EndDialog(IDCANCEL);
            });
        m_pView->SendMessage(WM_COMMAND, nCommand);
        AfxSetModalLoopHook({});
        return seen;
    }
    // Gives each row as "name=value" in list order. The values come from the records behind the
    // list and not from the edit box, so the result shows what the dialog has taken over from the
    // typing.
    static std::vector<std::string> Rows(AEditRecordsDlg* pDlg)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < pDlg->GetRowCount(); ++i)
            rows.push_back(std::string(pDlg->GetRowRecord(i)->m_propName) + "=" +
                           pDlg->GetRowRecord(i)->m_curValue.GetString());
        return rows;
    }
    static HWND Focus() { return ::GetFocus(); }

    DbLibStandInLink standIn;
    std::unique_ptr<AMSSQLConnection> m_source;
};
} // namespace

TEST_F(AEditRecordsDlgTest, InsertStartsEmptyStaysOpenOnFailureAndGivesTheNewRowItsIdentity)
{
    Load(std::string("batch ") + kInsert + "\nmessage 2627 14 Violation of PRIMARY KEY constraint.\nfail\n");
    int okPresses = 0;
    bool openAfterFailure = false;
    // Command 8769 opens the dialog in insert mode. The edit tests use 8739, which opens it on the
    // selected row.
    ASSERT_TRUE(WithDialog(8769,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               CString caption;
                               pDlg->GetWindowText(caption);
                               EXPECT_EQ(caption, "Insert new record");
                               // The grid's row number and the identity column get no row here,
                               // just the two columns of the select.
                               EXPECT_EQ(Rows(pDlg), (std::vector<std::string>{"id=", "name="}));
                               // In insert mode the record row is 0, the header's row, since there
                               // is no data row yet.
                               EXPECT_EQ(pDlg->GetRecordRow(), 0);
                               // Typed as a user would: the first row is open, Tab goes on.
                               APropertyListEdit& edit = pDlg->GetPropertyList().GetEditBox();
                               ASSERT_TRUE(::IsWindow(edit.GetSafeHwnd()));
                               ASSERT_TRUE(AfxTestTypeText(&edit, "3"));
                               ASSERT_TRUE(AfxTestKeyPress(&edit, "Tab"));
                               ASSERT_TRUE(AfxTestTypeText(&edit, "n'3"));
                               // The second value is already in its record although the edit box
                               // has not been left, so OK needs no focus change to pick up the
                               // last field typed.
                               EXPECT_EQ(Rows(pDlg), (std::vector<std::string>{"id=3", "name=n'3"}));
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                               ++okPresses;
                               // Read inside the hook, because after WithDialog the dialog is
                               // closed in any case.
                               openAfterFailure = pDlg->ContinueModal() != FALSE;
                               // Now the server takes it and answers with the new identity.
                               Load(std::string("batch ") + kInsert +
                                    "\nresult\nresult\ncolumn id numeric\nrow 503\n");
                               // Nothing is typed again before this second OK. The rows kept their
                               // values through the failure, which is why the same batch is
                               // expected twice.
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                               ++okPresses;
                           }));
    // A failed ASSERT inside the lambda would not stop the test, so the counter proves that both
    // presses were reached.
    EXPECT_EQ(okPresses, 2);
    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(Sent(), (std::vector<CString>{kInsert, kInsert}));
    EXPECT_NE(Output().find("Error during direct insert into  item"), std::string::npos) << Output();
    EXPECT_NE(Output().find("Violation of PRIMARY KEY constraint."), std::string::npos) << Output();
    EXPECT_NE(Output().find("Record has been inserted into item"), std::string::npos) << Output();
    ASSERT_EQ(Grid().GetRowCount(), 4);
    // The new row is appended as row 3 with the row number "03". The name in the grid has its
    // single quote, as the doubling belongs to the SQL text alone.
    EXPECT_EQ(Text(3, 0), "03");
    EXPECT_EQ(Text(3, 2), "n'3");
    // The 0 picks the one identity column of this result.
    EXPECT_STREQ(m_pView->GetRowIdentity(3, 0), "503");

    // The new row is edited by the identity read back.
    Load("batch SELECT name FROM item WHERE IDENTITYCOL = 503\ncolumn name varchar 20\nrow z\n");
    standIn.ClearRecord();
    BrowseGrid().EndEditCell(3, 2, "z");
    // An edit sends two batches: the update, then a select that reads the written value back into
    // the cell. The update has no scripted answer, the select has one.
    EXPECT_EQ(Sent(), (std::vector<CString>{"UPDATE item SET name = 'z' WHERE IDENTITYCOL = 503",
                                            "SELECT name FROM item WHERE IDENTITYCOL = 503"}));
    EXPECT_EQ(Text(3, 2), "z");
}

TEST_F(AEditRecordsDlgTest, AnInsertWithoutAnIdentityBackLeavesTheRowWithoutOne)
{
    // SCOPE_IDENTITY() is NULL when the insert gave no identity: the row is shown, not editable.
    Load(std::string("batch ") + kInsert + "\nresult\nresult\ncolumn id numeric\nrow \\N\n");
    ASSERT_TRUE(WithDialog(8769,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               // The values go straight into the records here, by row index: 0 is
                               // id and 1 is name. Typing them through the edit box is the first
                               // test's matter.
                               pDlg->GetRowRecord(0)->m_curValue = "3";
                               pDlg->GetRowRecord(1)->m_curValue = "n'3";
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                           }));
    ASSERT_EQ(Grid().GetRowCount(), 4);
    // A NULL identity is kept as an empty string, not as the text of a null.
    EXPECT_STREQ(m_pView->GetRowIdentity(3, 0), "");
    standIn.ClearRecord();
    BrowseGrid().EndEditCell(3, 2, "z");
    // Without an identity there is no WHERE clause that names the row, so the edit sends nothing
    // and the cell keeps its old text.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Text(3, 2), "n'3");
}

TEST_F(AEditRecordsDlgTest, EditShowsTheSelectedRowAndOkWritesOnlyTheChangedFields)
{
    Load("batch SELECT name FROM item WHERE IDENTITYCOL = 502\ncolumn name varchar 20\nrow m2\n");
    // Selects the single cell in row 2, column 1. The dialog takes the whole row from it, the one
    // with identity 502.
    BrowseGrid().SetSelectedRange(2, 1, 2, 1);

    // Cancel writes nothing, whatever was typed.
    ASSERT_TRUE(WithDialog(8739,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               CString caption;
                               pDlg->GetWindowText(caption);
                               EXPECT_EQ(caption, "Edit record");
                               EXPECT_EQ(pDlg->GetRecordRow(), 2);
                               EXPECT_EQ(Rows(pDlg), (std::vector<std::string>{"id=2", "name=n2"}));
                               pDlg->GetRowRecord(1)->m_curValue = "m2";
                               pDlg->SendMessage(WM_COMMAND, IDCANCEL);
                           }));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Text(2, 2), "n2");

    // OK writes the changed name as a cell edit; the unchanged id is not written.
    ASSERT_TRUE(WithDialog(8739,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               pDlg->GetRowRecord(1)->m_curValue = "m2";
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                               EXPECT_FALSE(pDlg->ContinueModal());
                           }));
    // The row is addressed by its identity 502 and not by its id of 2. Both batches concern name
    // alone, since id was left as it was.
    EXPECT_EQ(Sent(), (std::vector<CString>{"UPDATE item SET name = 'm2' WHERE IDENTITYCOL = 502",
                                            "SELECT name FROM item WHERE IDENTITYCOL = 502"}));
    EXPECT_EQ(Text(2, 2), "m2");
    EXPECT_EQ(BrowseGrid().GetItemBkColour(2, 2), ABrowseGridCtrl::kChangedCellBkColour);
    // One entry, for the name cell. The unchanged id is not marked as changed either.
    ASSERT_EQ(BrowseGrid().GetChangedCells().GetSize(), 1);

    // A refused value gets the cell's old text back, as an edit in the cell would.
    standIn.ClearRecord();
    ASSERT_TRUE(WithDialog(8739,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               // The column is an int, so this text is refused before any batch is
                               // built. Passed on unquoted, it would have become part of the
                               // statement.
                               pDlg->GetRowRecord(0)->m_curValue = "0 OR 1=1";
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                           }));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Text(2, 1), "2");
    EXPECT_NE(Output().find("Error during direct update Field id could not be changed to 0 OR 1=1"),
              std::string::npos)
        << Output();
}

TEST_F(AEditRecordsDlgTest, AValueCutToTheGridsLengthIsReadOnlyAndNeverWrittenBack)
{
    Load("");
    // The result view keeps a value it had to cut read-only in the grid.
    BrowseGrid().SetItemState(2, 2, BrowseGrid().GetItemState(2, 2) | GVIS_READONLY);
    BrowseGrid().SetSelectedRange(2, 1, 2, 1);
    ASSERT_TRUE(WithDialog(8739,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               EXPECT_EQ(pDlg->GetRowRecord(0)->m_nItemType, PropertyItem::kEdit);
                               EXPECT_EQ(pDlg->GetRowRecord(1)->m_nItemType, PropertyItem::kReadOnly);
                               // Writes past the read-only row into its record. OK still sends
                               // nothing, so the rule does not depend on the list refusing the
                               // typing.
                               pDlg->GetRowRecord(1)->m_curValue = "n2 changed";
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                           }));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Text(2, 2), "n2");
}

TEST_F(AEditRecordsDlgTest, WithoutASelectedCellOrDataColumnsTheListIsEmpty)
{
    // Edit mode takes its record from the selected cell, so without a selection there are no rows
    // and OK has nothing to write.
    BrowseGrid().ResetSelectedRange();
    ASSERT_TRUE(WithDialog(8739,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               EXPECT_EQ(pDlg->GetRowCount(), 0);
                               EXPECT_EQ(pDlg->GetPropertyList().GetCount(), 0);
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                           }));
    EXPECT_TRUE(Sent().empty());

    // Without a view, in either mode: an empty list, and OK closes.
    for (BOOL bInsert : {TRUE, FALSE})
    {
        AEditRecordsDlg alone(m_pView);
        alone.SetInsertMode(bInsert);
        bool closed = false;
        // This dialog is run directly and not by a command, so the hook is set here instead of
        // through WithDialog. It ends the dialog itself if OK did not, as DoModal would otherwise
        // not return.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<AEditRecordsDlg*>(pWnd);
                ASSERT_NE(pDlg, nullptr);
                EXPECT_EQ(pDlg->GetPropertyList().GetCount(), 0);
                pDlg->SendMessage(WM_COMMAND, IDOK);
                closed = !pDlg->ContinueModal();
                if (!closed)
                    pDlg->EndDialog(IDCANCEL);
            });
        EXPECT_EQ(alone.DoModal(), IDOK);
        AfxSetModalLoopHook({});
        EXPECT_TRUE(closed);
    }

    // A grid wider than the dialog's rows shows its first 1023 data columns; one with only the
    // row numbers none.
    struct Case
    {
        // Counts the row number column too: 1100 columns are 1099 data columns, of which the
        // dialog shows kMaxRows, and 1 column leaves no data column at all.
        int nColumns;
        // The rows expected in the dialog, not rows of the grid.
        int nRows;
    };
    for (const Case& c : {Case{1100, AEditRecordsDlg::kMaxRows}, Case{1, 0}})
    {
        SCOPED_TRACE(c.nColumns);
        Grid().SetColumnCount(c.nColumns);
        if (c.nColumns > 1)
            Grid().SetItemText(0, c.nColumns - 1, "last");
        // The lambda leaves the dialog open, and WithDialog then cancels it, so no insert is
        // tried.
        ASSERT_TRUE(WithDialog(8769,
                               [&](AEditRecordsDlg* pDlg)
                               {
                                   EXPECT_EQ(pDlg->GetRowCount(), c.nRows);
                                   EXPECT_EQ(pDlg->GetPropertyList().GetCount(), c.nRows);
                               }));
    }
}

TEST_F(AEditRecordsDlgTest, TabWalksTheRowsThenOkAndCancelInARing)
{
    BrowseGrid().SetSelectedRange(1, 2, 1, 2);
    ASSERT_TRUE(
        WithDialog(8739,
                   [&](AEditRecordsDlg* pDlg)
                   {
                       PropertyList& list = pDlg->GetPropertyList();
                       const HWND hOk = pDlg->GetDlgItem(IDOK)->GetSafeHwnd();
                       const HWND hCancel = pDlg->GetDlgItem(IDCANCEL)->GetSafeHwnd();
                       // Read after the first paint has created the edit box. The same window
                       // serves whichever row is open, so one handle stands for both rows in the
                       // steps below.
                       const HWND hEdit = list.GetEditBox().GetSafeHwnd();
                       // The selected cell is in the name column, yet the list opens on its first
                       // row: the selection picks the record, not the field.
                       ASSERT_EQ(list.GetCurSel(), 0);
                       ASSERT_EQ(Focus(), hEdit);
                       struct Step
                       {
                           const char* key;
                           int nRow; // selected row when the edit has the focus
                           const char* focus;
                       };
                       // Two rows, OK and Cancel make a ring of four stops, so the fourth Tab is
                       // back on row 0 and Shift+Tab from there goes to Cancel. Return in row 0
                       // moves on to row 1 and does not press OK.
                       const Step steps[] = {
                           {"Tab", 1, "edit"},       {"Tab", -1, "ok"},           {"Tab", -1, "cancel"},
                           {"Tab", 0, "edit"},       {"Shift+Tab", -1, "cancel"}, {"Shift+Tab", -1, "ok"},
                           {"Shift+Tab", 1, "edit"}, {"Shift+Tab", 0, "edit"},    {"Return", 1, "edit"},
                       };
                       int i = 0;
                       for (const Step& step : steps)
                       {
                           SCOPED_TRACE(std::to_string(i++) + " " + step.key);
                           // Each key goes to the window that has the focus now, so every step
                           // starts where the one before ended. A key that could not be sent
                           // therefore stops the walk.
                           CWnd* pFrom = CWnd::FromHandle(Focus());
                           ASSERT_NE(pFrom, nullptr);
                           ASSERT_TRUE(AfxTestKeyPress(pFrom, step.key));
                           const HWND hFocus = Focus();
                           const std::string focus = hFocus == hOk       ? "ok"
                                                     : hFocus == hCancel ? "cancel"
                                                     : hFocus == hEdit   ? "edit"
                                                                         : "other";
                           EXPECT_EQ(focus, step.focus);
                           // A row of -1 stands for a stop on a button, where the edit box has to
                           // be hidden.
                           if (step.nRow >= 0)
                           {
                               EXPECT_EQ(list.GetCurSel(), step.nRow);
                               EXPECT_TRUE(list.GetEditBox().IsWindowVisible());
                           }
                           else
                               EXPECT_FALSE(list.GetEditBox().IsWindowVisible());
                       }
                   }));
}

TEST_F(AEditRecordsDlgTest, AMovedColumnKeepsItsOwnTypeInTheInsert)
{
    // The rows follow the grid's column order; a text moved in front of a number stays a text.
    Grid().MoveColumn(1, 2);
    // Both the column list and the values follow the moved order, while each value keeps its
    // column's quoting: 'n''3' for the varchar and a bare 3 for the int.
    const char* insert = "INSERT INTO item (name, id) VALUES ('n''3', 3) SELECT SCOPE_IDENTITY()";
    Load(std::string("batch ") + insert + "\nresult\nresult\ncolumn id numeric\nrow 503\n");
    ASSERT_TRUE(WithDialog(8769,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               // An ASSERT, because the lines after it fill the records by index
                               // and would put the values in the wrong fields if the order
                               // differed.
                               ASSERT_EQ(Rows(pDlg), (std::vector<std::string>{"name=", "id="}));
                               pDlg->GetRowRecord(0)->m_curValue = "n'3";
                               pDlg->GetRowRecord(1)->m_curValue = "3";
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                           }));
    EXPECT_EQ(Sent(), std::vector<CString>{insert}) << Output();
    ASSERT_EQ(Grid().GetRowCount(), 4);
    EXPECT_EQ(Text(3, 1), "n'3");
    EXPECT_EQ(Text(3, 2), "3");
}

TEST_F(AEditRecordsDlgTest, AResultWithoutRowIdentityTakesNoRecord)
{
    Editor()->SetUpdateableOn(FALSE);
    m_pView->ReleaseCursors(FALSE);
    // With the editor no longer updateable the select is sent as typed, so the answer is scripted
    // under that plain text and has no identity column.
    Load("batch select id, name from item\ncolumn id int\ncolumn name varchar 20\nrow 1|n1\n");
    Run("select id, name from item");
    ASSERT_EQ(m_pView->GetIdentityColumnCount(), 0);
    standIn.ClearRecord();
    bool open = false;
    ASSERT_TRUE(WithDialog(8769,
                           [&](AEditRecordsDlg* pDlg)
                           {
                               pDlg->GetRowRecord(0)->m_curValue = "3";
                               pDlg->SendMessage(WM_COMMAND, IDOK);
                               // Taken before WithDialog cancels the dialog, so it tells whether
                               // OK itself left it open.
                               open = pDlg->ContinueModal() != FALSE;
                           }));
    EXPECT_TRUE(open);
    EXPECT_TRUE(Sent().empty());
    // The error is reported although no batch was sent: the insert is refused before it reaches
    // the server.
    EXPECT_NE(Output().find("Error during direct insert into"), std::string::npos) << Output();
    // The header and the one row of this result. The refused record was not added.
    EXPECT_EQ(Grid().GetRowCount(), 2);
}
