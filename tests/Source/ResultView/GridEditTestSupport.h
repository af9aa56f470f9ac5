// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the result-editing tests: with the editor's update switch on, a SELECT of one
// table in a browse window is edited cell by cell, pasted into, has rows deleted, a record
// inserted and edited through the edit-record dialog, and gets a WHERE clause from selected
// cells; every change is checked on the server through a second window. The kind fixture below
// gives the connection.
#pragma once

#include "BrowseWindowTestSupport.h"
#include "ResultView/AEditRecordsDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include <functional>
#include <vector>

template <class KindFixture> class GridEditTest : public BrowseWindowTest<KindFixture>
{
protected:
    using Base = BrowseWindowTest<KindFixture>;

    ABrowseGridCtrl& Grid(const BrowseWindow& window) { return *window.pResult->GetBrowseGridCtrl(); }

    // The rows of the table on the server, "id:name:qty" joined by blanks, read in the checker.
    std::string ServerRows(const BrowseWindow& checker)
    {
        this->RunText(checker, "SELECT id, name, qty FROM edit_item ORDER BY id");
        std::string rows;
        for (int r = 1; r < checker.Grid().GetRowCount(); ++r)
            rows += (rows.empty() ? "" : " ") + checker.Text(r, 1) + ":" + checker.Text(r, 2) + ":" +
                    checker.Text(r, 3);
        return rows;
    }
    // The grid row that shows the id.
    static int RowOf(const BrowseWindow& window, const std::string& id)
    {
        for (int r = 1; r < window.Grid().GetRowCount(); ++r)
            if (window.Text(r, 1) == id)
                return r;
        return -1;
    }
    // Ends an edit of the cell with the text, as the in-place editor does.
    void Edit(const BrowseWindow& window, int row, int col, const char* text)
    {
        Grid(window).EndEditCell(row, col, text);
    }

    void RunEditScenario()
    {
        ATreeElement* pRoot = this->ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << this->FirstBox();
        this->Main()->ShowOutputBar(TRUE);
        BrowseWindow window = this->OpenWithCtrlM();
        ASSERT_NE(window.pResult, nullptr);
        this->RunText(window, "DROP TABLE IF EXISTS edit_item");
        this->RunText(window, "DROP TABLE IF EXISTS edit_other");
        this->RunText(window, "CREATE TABLE edit_item (id INT PRIMARY KEY, name VARCHAR(40), qty INT)");
        for (const char* row :
             {"1, 'one', 10", "2, 'two', 20", "3, 'three', 30", "4, 'four', 40", "5, 'five', 50"})
            this->RunText(window, std::string("INSERT INTO edit_item VALUES (") + row + ")");
        this->Command(window, CSampleView::kCommitCommand);
        BrowseWindow checker = this->OpenWithCtrlM();
        ASSERT_NE(checker.pResult, nullptr);
        ASSERT_EQ(ServerRows(checker), "1:one:10 2:two:20 3:three:30 4:four:40 5:five:50");

        window.pFrame->MDIActivate();
        window.pEditor->SetUpdateableOn(TRUE);
        this->RunText(window, "SELECT id, name, qty FROM edit_item ORDER BY id");
        ASSERT_EQ(window.Grid().GetRowCount(), 6) << this->Output();
        ASSERT_EQ(window.pResult->GetIdentityColumnCount(), 1);
        EXPECT_EQ(window.UpdateableLabel(), "updateable") << this->Output();

        // An edit writes exactly the row shown, colours the cell and lists it.
        Edit(window, 2, 2, "zwei");
        EXPECT_EQ(window.Text(2, 2), "zwei");
        EXPECT_EQ(Grid(window).GetItemBkColour(2, 2), ABrowseGridCtrl::kChangedCellBkColour);
        ASSERT_EQ(Grid(window).GetChangedCells().GetSize(), 1);
        EXPECT_EQ(std::string(Grid(window).GetChangedCells()[0].GetString()), "2-2");
        EXPECT_NE(this->Output().find("Field name has been updated to 'zwei'"), std::string::npos)
            << this->Output();
        // The same row again (its identity followed the first update).
        Edit(window, 2, 3, "21");
        EXPECT_EQ(window.Text(2, 3), "21");

        // The same text writes nothing.
        size_t before = this->Output().size();
        Edit(window, 3, 2, "three");
        EXPECT_EQ(this->Output().find("Field", before), std::string::npos);
        EXPECT_EQ(Grid(window).GetChangedCells().GetSize(), 2);

        // Fault inputs change one row or nothing: a number column refuses a non-number and keeps
        // the old text; a text is a value, quotes and backslashes included.
        before = this->Output().size();
        Edit(window, 3, 3, "0 WHERE 1=1 --");
        EXPECT_EQ(window.Text(3, 3), "30");
        EXPECT_NE(this->Output().find("Error during direct update Field qty", before), std::string::npos)
            << this->Output();
        Edit(window, 4, 2, "x\\' WHERE 1=1 --");
        EXPECT_EQ(window.Text(4, 2), "x\\' WHERE 1=1 --");
        this->Command(window, CSampleView::kCommitCommand);
        EXPECT_EQ(Grid(window).GetChangedCells().GetSize(), 0) << "the commit gives the colours back";
        EXPECT_EQ(ServerRows(checker), "1:one:10 2:zwei:21 3:three:30 4:x\\' WHERE 1=1 --:40 5:five:50");

        // After a sort the edit still lands on the row shown.
        window.pFrame->MDIActivate();
        Grid(window).SortNumericItems(1, FALSE);
        ASSERT_EQ(window.Text(1, 1), "5");
        Edit(window, 1, 2, "fuenf");
        // A paste splits at tabs only and keeps empty fields: "a,b<TAB><TAB>" fills name with
        // "a,b" and refuses the empty qty (old text back).
        const int row1 = RowOf(window, "1");
        ASSERT_GT(row1, 0);
        Grid(window).PasteResultText(AGridCellId(row1, 2), "a,b\t\n");
        EXPECT_EQ(window.Text(row1, 2), "a,b");
        EXPECT_EQ(window.Text(row1, 3), "10");

        // Cutting a result cell does not empty it; the Delete key does nothing.
        Grid(window).SetSelectedRange(row1, 2, row1, 2);
        Grid(window).CutSelectedText();
        EXPECT_EQ(window.Text(row1, 2), "a,b");
        Grid(window).SetFocusCell(row1, 2);
        ASSERT_TRUE(AfxTestKeyPress(&Grid(window), "Delete"));
        EXPECT_EQ(window.Text(row1, 2), "a,b");
        EXPECT_EQ(window.Grid().GetRowCount(), 6);

        // Deleting the records of three selected rows: asked once, each deleted once, counted.
        std::vector<std::string> questions;
        AfxSetMessageBoxHook(
            [&questions](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                questions.emplace_back(lpszText);
                return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
            });
        Grid(window).SetSelectedRange(2, 1, 4, 3);
        before = this->Output().size();
        Grid(window).OnDeleteRecords();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "Are you sure, you want to delete all the selected records ?");
        EXPECT_NE(this->Output().find("3 record(s) deleted", before), std::string::npos) << this->Output();
        ASSERT_EQ(window.Grid().GetRowCount(), 3);
        EXPECT_EQ(window.Text(1, 1), "5");
        EXPECT_EQ(window.Text(2, 1), "1");

        // Editing after the deletes still finds the right rows.
        Edit(window, 2, 3, "11");
        EXPECT_EQ(window.Text(2, 3), "11");

        // With a filter row in row 1 the data rows move down and keep their identities; an edit
        // of the filter row writes nothing.
        ASSERT_EQ(Grid(window).InsertRow("", 1), 1);
        Grid(window).SetAutoFilter(TRUE);
        before = this->Output().size();
        Edit(window, 1, 2, "<none>");
        EXPECT_EQ(this->Output().find("Field", before), std::string::npos);
        ASSERT_EQ(window.Text(3, 1), "1");
        Edit(window, 3, 3, "12");
        EXPECT_EQ(window.Text(3, 3), "12") << this->Output();
        Grid(window).DeleteRow(1);
        Grid(window).SetAutoFilter(FALSE);

        // New entry (8769): a refused value keeps the dialog open; the insert appends its row
        // with the next row number, and Ctrl+E edits it at once.
        bool openAfterRefusal = false;
        ASSERT_TRUE(WithRecordDialog(window, 8769,
                                     [&](AEditRecordsDlg* pDlg)
                                     {
                                         SetValues(pDlg, {"x", "nine's", "90"});
                                         pDlg->SendMessage(WM_COMMAND, IDOK);
                                         openAfterRefusal = pDlg->ContinueModal() != FALSE;
                                         SetValues(pDlg, {"9", "nine's", "90"});
                                         pDlg->SendMessage(WM_COMMAND, IDOK);
                                     }));
        EXPECT_TRUE(openAfterRefusal);
        ASSERT_EQ(window.Grid().GetRowCount(), 4) << this->Output();
        EXPECT_EQ(window.Text(3, 0), "06");
        EXPECT_EQ(window.Text(3, 2), "nine's");
        EXPECT_NE(this->Output().find("Record has been inserted into edit_item"), std::string::npos);
        Grid(window).SetSelectedRange(3, 1, 3, 1);
        window.pFrame->SetActiveView(window.pResult);
        before = this->Output().size();
        ASSERT_TRUE(WithRecordDialog(window, "Ctrl+E",
                                     [&](AEditRecordsDlg* pDlg)
                                     {
                                         EXPECT_EQ(pDlg->GetRowRecord(2)->m_curValue, "90");
                                         SetValues(pDlg, {"9", "nine's", "99"});
                                         pDlg->SendMessage(WM_COMMAND, IDOK);
                                     }));
        EXPECT_EQ(window.Text(3, 3), "99") << this->Output();
        EXPECT_EQ(this->Output().find("Field name", before), std::string::npos) << "unchanged: not written";

        this->Command(window, CSampleView::kCommitCommand);
        EXPECT_EQ(ServerRows(checker), "1:a,b:12 5:fuenf:50 9:nine's:99");

        // A row another session deleted matches no row: the edit fails and the old text stays.
        this->RunText(checker, "DELETE FROM edit_item WHERE id = 9");
        this->Command(checker, CSampleView::kCommitCommand);
        window.pFrame->MDIActivate();
        ASSERT_EQ(window.Text(3, 1), "9");
        before = this->Output().size();
        Edit(window, 3, 2, "gone");
        EXPECT_EQ(window.Text(3, 2), "nine's");
        EXPECT_NE(this->Output().find("Error during direct update Field name", before), std::string::npos)
            << this->Output();

        // Generate WHERE: refused without cells and above 100; else the clause after the statement.
        window.pFrame->MDIActivate();
        questions.clear();
        Grid(window).ResetSelectedRange();
        window.pResult->OnGenerateWhere();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0],
                  "Please select the fields in the grid you want to put into the where clause.");
        Grid(window).SetSelectedRange(1, 1, 1, 2);
        window.pEditor->ReplaceAllText("");
        // The editor's Ctrl+Alt+G goes to the result view.
        ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "Ctrl+Alt+G"));
        CCrystalTextBuffer* pBuffer = window.pEditor->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        CString text;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        EXPECT_EQ(std::string(text.GetString()),
                  "SELECT id, name, qty FROM edit_item ORDER BY id\nWHERE (name = 'fuenf' AND id = 5)\n");
        this->RunText(window, "SELECT g, g AS h FROM " + ManyRowsSource());
        Grid(window).SetSelectedRange(1, 1, 51, 2);
        questions.clear();
        window.pResult->OnGenerateWhere();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].rfind("Too many cells selected.", 0), 0u) << questions[0];

        // A result of more than one table is neither edited nor deleted from.
        this->RunText(window, "CREATE TABLE edit_other (id INT PRIMARY KEY, note VARCHAR(10))");
        this->RunText(window, "INSERT INTO edit_other VALUES (5, 'n')");
        this->Command(window, CSampleView::kCommitCommand);
        this->RunText(window, "SELECT edit_item.id, edit_other.note FROM edit_item, edit_other WHERE "
                              "edit_item.id = edit_other.id");
        ASSERT_EQ(window.Grid().GetRowCount(), 2) << this->Output();
        ASSERT_EQ(window.pResult->GetIdentityColumnCount(), 2);
        before = this->Output().size();
        Edit(window, 1, 2, "z");
        EXPECT_EQ(window.Text(1, 2), "n");
        EXPECT_NE(this->Output().find("more than one table", before), std::string::npos) << this->Output();
        Grid(window).SetSelectedRange(1, 1, 1, 2);
        Grid(window).OnDeleteRecords();
        EXPECT_EQ(window.Grid().GetRowCount(), 2);
        // Commit from the result view goes to the editor.
        before = this->Output().size();
        window.pResult->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
        AfxPumpTestEvents(1);
        EXPECT_NE(this->Output().find(this->KindName() + " transaction committed ...", before),
                  std::string::npos)
            << this->Output();
        EXPECT_EQ(ServerRows(checker), "1:a,b:12 5:fuenf:50");

        this->EndWithoutSaving();
    }
    // A FROM list yielding column g with at least 101 rows.
    virtual std::string ManyRowsSource() const = 0;
    // The column type of a key that the server numbers itself.
    virtual std::string AutoKeyType() const = 0;

    // Runs the command of the result view with the function acting on its edit-record dialog;
    // false when no dialog came.
    bool WithRecordDialog(const BrowseWindow& window, UINT nCommand,
                          const std::function<void(AEditRecordsDlg*)>& act)
    {
        return WithRecordDialog(
            window, [&] { window.pResult->SendMessage(WM_COMMAND, nCommand); }, act);
    }
    // The same with the key pressed on the grid.
    bool WithRecordDialog(const BrowseWindow& window, const char* key,
                          const std::function<void(AEditRecordsDlg*)>& act)
    {
        return WithRecordDialog(
            window, [&] { EXPECT_TRUE(AfxTestKeyPress(&Grid(window), key)); }, act);
    }
    bool WithRecordDialog(const BrowseWindow& window, const std::function<void()>& trigger,
                          const std::function<void(AEditRecordsDlg*)>& act)
    {
        bool seen = false;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<AEditRecordsDlg*>(pWnd);
                if (!pDlg)
                    return;
                seen = true;
                act(pDlg);
                if (pDlg->ContinueModal())
                    pDlg->EndDialog(IDCANCEL);
            });
        trigger();
        AfxSetModalLoopHook({});
        return seen;
    }
    static void SetValues(AEditRecordsDlg* pDlg, const std::vector<const char*>& values)
    {
        ASSERT_EQ(pDlg->GetRowCount(), static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            pDlg->GetRowRecord(static_cast<int>(i))->m_curValue = values[i];
    }

    // A record inserted with its key left to the server gets the key the server gave it as its
    // identity, so it can be edited before the statement runs again.
    void RunAutoKeyScenario()
    {
        ATreeElement* pRoot = this->ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << this->FirstBox();
        this->Main()->ShowOutputBar(TRUE);
        BrowseWindow window = this->OpenWithCtrlM();
        ASSERT_NE(window.pResult, nullptr);
        this->RunText(window, "DROP TABLE IF EXISTS edit_auto");
        this->RunText(window,
                      "CREATE TABLE edit_auto (id " + AutoKeyType() + " PRIMARY KEY, name VARCHAR(20))");
        this->RunText(window, "INSERT INTO edit_auto (name) VALUES ('first')");
        this->Command(window, CSampleView::kCommitCommand);
        BrowseWindow checker = this->OpenWithCtrlM();
        ASSERT_NE(checker.pResult, nullptr);

        window.pFrame->MDIActivate();
        window.pEditor->SetUpdateableOn(TRUE);
        this->RunText(window, "SELECT id, name FROM edit_auto");
        ASSERT_EQ(window.Grid().GetRowCount(), 2) << this->Output();
        ASSERT_EQ(window.pResult->GetIdentityColumnCount(), 1);
        ASSERT_TRUE(WithRecordDialog(window, 8769,
                                     [&](AEditRecordsDlg* pDlg)
                                     {
                                         EXPECT_EQ(pDlg->GetRowRecord(0)->m_curValue, "");
                                         SetValues(pDlg, {"", "second"});
                                         pDlg->SendMessage(WM_COMMAND, IDOK);
                                     }));
        ASSERT_EQ(window.Grid().GetRowCount(), 3) << this->Output();
        EXPECT_EQ(window.Text(2, 2), "second");
        Grid(window).SetSelectedRange(2, 2, 2, 2);
        ASSERT_TRUE(WithRecordDialog(window, 8739,
                                     [&](AEditRecordsDlg* pDlg)
                                     {
                                         SetValues(pDlg, {"", "zweite"});
                                         pDlg->SendMessage(WM_COMMAND, IDOK);
                                     }));
        EXPECT_EQ(window.Text(2, 2), "zweite") << this->Output();
        this->Command(window, CSampleView::kCommitCommand);
        this->RunText(checker, "SELECT id, name FROM edit_auto ORDER BY id");
        ASSERT_EQ(checker.Grid().GetRowCount(), 3);
        EXPECT_EQ(checker.Text(1, 2), "first");
        EXPECT_EQ(checker.Text(2, 1), "2");
        EXPECT_EQ(checker.Text(2, 2), "zweite");

        this->EndWithoutSaving();
    }
};
