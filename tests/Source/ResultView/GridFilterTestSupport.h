// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the auto-filter tests: a browse window runs a SELECT of 150 rows (the first 100
// shown, the rest pending), switches the filter row on and off, chooses values, "<empty>",
// "<none>" and a user-defined pair of conditions through the filter cells' drop-down lists and
// the dialog, and checks the rows shown, the row-count label and the row-number colours. The
// kind fixture below it gives the connection.
#pragma once

#include "BrowseWindowTestSupport.h"
#include "Dialogs/ABrowseUserDefinedDlg.h"
#include "GridCtrl/InPlaceEdit.h"
#include "GridCtrl/InPlaceList.h"

#include "ui/CComboBox.h"
#include "ui/MessageBoxTestHooks.h"

#include <functional>
#include <set>
#include <sstream>

template <class KindFixture> class GridFilterTest : public BrowseWindowTest<KindFixture>
{
protected:
    using Base = BrowseWindowTest<KindFixture>;
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr COLORREF kBlack = RGB(0, 0, 0);

    static ABrowseGridCtrl& Grid(const BrowseWindow& window) { return *window.pResult->GetBrowseGridCtrl(); }

    // Everything the filter row may change: counts, texts, heights and the row-number colours.
    static std::string Snapshot(const BrowseWindow& window)
    {
        ABrowseGridCtrl& grid = Grid(window);
        std::ostringstream out;
        out << grid.GetRowCount() << " rows, " << grid.GetFixedRowCount() << " fixed\n";
        for (int r = 0; r < grid.GetRowCount(); ++r)
        {
            out << grid.GetRowHeight(r) << " " << std::hex << grid.GetItemFgColour(r, 0) << std::dec;
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                out << "|" << grid.GetItemText(r, c).GetString();
            out << "\n";
        }
        return out.str();
    }
    // The ids (column 1) of the rows shown below the filter row, joined by blanks.
    static std::string Shown(const BrowseWindow& window)
    {
        ABrowseGridCtrl& grid = Grid(window);
        std::string ids;
        for (int r = 2; r < grid.GetRowCount(); ++r)
            if (grid.GetRowHeight(r) != 0)
                ids += (ids.empty() ? "" : " ") + std::string(grid.GetItemText(r, 1).GetString());
        return ids;
    }
    // Every row number (column 0 below the filter row) has the colour.
    static bool RowNumbersAre(const BrowseWindow& window, COLORREF colour)
    {
        ABrowseGridCtrl& grid = Grid(window);
        for (int r = 2; r < grid.GetRowCount(); ++r)
            if (grid.GetItemFgColour(r, 0) != colour)
                return false;
        return true;
    }
    static COLORREF LabelColour(const BrowseWindow& window)
    {
        return window.pFrame->GetRowCountLabel()->GetTextColor();
    }

    // Opens the drop-down list of the column's filter cell as a double click does and chooses
    // the entry; returns the list's entries.
    std::vector<std::string> Choose(const BrowseWindow& window, int nCol, const char* pszEntry,
                                    const std::function<void()>& afterChoice = {})
    {
        ABrowseGridCtrl& grid = Grid(window);
        std::vector<std::string> entries;
        grid.EditCell(1, nCol, VK_LBUTTON);
        auto* pList = dynamic_cast<InPlaceList*>(grid.GetDlgItem(IDC_INPLACE_CONTROL));
        EXPECT_NE(pList, nullptr) << "no list for column " << nCol;
        if (pList == nullptr)
            return entries;
        // Dropping the list down fills it (no events run in between: the list is the test's).
        pList->ShowDropDown(TRUE);
        for (int i = 0; i < pList->GetCount(); ++i)
        {
            CString text;
            pList->GetLBText(i, text);
            entries.emplace_back(text.GetString());
        }
        const int nIndex = pList->FindStringExact(-1, pszEntry);
        EXPECT_NE(nIndex, CB_ERR) << pszEntry;
        pList->SetCurSel(nIndex);
        // The selection as the combo box reports it to its grid.
        grid.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INPLACE_CONTROL, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
        pList->ShowDropDown(FALSE);
        if (afterChoice)
            afterChoice();
        grid.SetFocus();
        AfxPumpTestEvents(1);
        return entries;
    }

    void RunFilterScenario()
    {
        ATreeElement* pRoot = this->ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << this->FirstBox();
        BrowseWindow window = this->OpenWithCtrlM();
        ASSERT_NE(window.pResult, nullptr);
        this->RunText(window, "DROP TABLE IF EXISTS filter_item");
        this->RunText(window, "CREATE TABLE filter_item (id INT, name VARCHAR(20), qty INT)");
        // Names: '' for every fifth id, "one" for ids ending in 1, 2, 6, 7, "two" for the rest.
        this->RunText(window,
                      "INSERT INTO filter_item SELECT g, CASE WHEN g % 5 = 0 THEN '' WHEN g % 5 IN (1, 2) "
                      "THEN 'one' ELSE 'two' END, g % 7 FROM " +
                          ManyRowsSource());
        this->Command(window, CSampleView::kCommitCommand);
        this->RunText(window, "SELECT id, name, qty FROM filter_item ORDER BY id");
        ABrowseGridCtrl& grid = Grid(window);
        ASSERT_EQ(grid.GetRowCount(), 101) << this->Output();
        // Boxes from here on are recorded; a question is answered No.
        std::vector<std::string> boxes;
        AfxSetMessageBoxHook(
            [&boxes](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                return (nType & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
            });
        ASSERT_TRUE(window.pResult->HasMoreRows());

        // On and off twice: the grid is as it was.
        const std::string before = Snapshot(window);
        for (int i = 0; i < 2; ++i)
        {
            window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
            ASSERT_TRUE(grid.GetAutoFilter());
            EXPECT_EQ(grid.GetRowCount(), 102);
            EXPECT_EQ(grid.GetFixedRowCount(), 2);
            EXPECT_EQ(window.Text(1, 0), "Autofilter");
            EXPECT_EQ(window.Text(1, 1), "<none>");
            EXPECT_EQ(window.Text(1, 3), "<none>");
            EXPECT_EQ(window.Text(2, 1), "1");
            EXPECT_EQ(window.RowCountLabel(), " Partial") << "rows still pending";
            window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
            EXPECT_FALSE(grid.GetAutoFilter());
            EXPECT_EQ(Snapshot(window), before);
        }
        EXPECT_TRUE(window.pResult->HasMoreRows()) << "switching reads no rows";

        // A value: every pending row is read first, then only its rows stay. A command that
        // arrives while the filter runs (posted behind the choice) must not reach the grid.
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
        const std::vector<std::string> entries =
            Choose(window, 2, "one",
                   [&window] { window.pResult->PostMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand); });
        ASSERT_GE(entries.size(), 3u) << (boxes.empty() ? "" : boxes[0]);
        EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()),
                  (std::set<std::string>{"<none>", "<empty>", "<User defined>", "one", "two"}));
        EXPECT_TRUE(grid.GetAutoFilter()) << "the posted command was refused";
        EXPECT_FALSE(window.pResult->HasMoreRows());
        ASSERT_EQ(grid.GetRowCount(), 152);
        std::string want;
        for (int id = 1; id <= 150; ++id)
            if (id % 5 == 1 || id % 5 == 2)
                want += (want.empty() ? "" : " ") + std::to_string(id);
        EXPECT_EQ(Shown(window), want);
        EXPECT_EQ(window.RowCountLabel(), "# 60");
        EXPECT_EQ(LabelColour(window), RGB(255, 0, 0));
        EXPECT_EQ(grid.GetItemFgColour(1, 2), kBlue);
        EXPECT_TRUE(RowNumbersAre(window, kBlue));
        EXPECT_TRUE(::IsWindowEnabled(this->Main()->GetSafeHwnd())) << "the main window takes input again";

        // "<empty>": the rows with an empty name.
        Choose(window, 2, "<empty>");
        EXPECT_EQ(Shown(window),
                  "5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100 105 110 115 120 125 "
                  "130 135 140 145 150");
        EXPECT_EQ(window.RowCountLabel(), "# 30");

        // "<none>" in the last filtered column: every row again, the row numbers black.
        Choose(window, 2, "<none>");
        EXPECT_EQ(window.RowCountLabel(), "# 150");
        EXPECT_TRUE(RowNumbersAre(window, kBlack));
        EXPECT_EQ(grid.GetItemFgColour(1, 2), kBlack);
        for (int r = 2; r < grid.GetRowCount(); ++r)
            ASSERT_EQ(grid.GetRowHeight(r), grid.GetRowHeight(2)) << "row " << r << " shown at its height";

        // A user-defined pair on the numeric column: greater than 100 and less or equal 110.
        int nDialogs = 0;
        AfxSetModalLoopHook(
            [&nDialogs](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<ABrowseUserDefinedDlg*>(pWnd);
                if (!pDlg)
                    return;
                ++nDialogs;
                auto& first =
                    *static_cast<CComboBox*>(pDlg->GetDlgItem(ABrowseUserDefinedDlg::kFirstOperatorId));
                auto& second =
                    *static_cast<CComboBox*>(pDlg->GetDlgItem(ABrowseUserDefinedDlg::kSecondOperatorId));
                if (nDialogs == 2)
                {
                    // Reopened: the record the first run stored.
                    EXPECT_EQ(first.GetCurSel(), 2);
                    EXPECT_EQ(second.GetCurSel(), 5);
                    pDlg->EndDialog(IDCANCEL);
                    return;
                }
                first.SetCurSel(2);
                pDlg->SetDlgItemText(ABrowseUserDefinedDlg::kFirstValueId, "100");
                second.SetCurSel(5);
                pDlg->SetDlgItemText(ABrowseUserDefinedDlg::kSecondValueId, "110");
                pDlg->SendMessage(WM_COMMAND, IDOK);
            });
        Choose(window, 1, "<User defined>");
        ASSERT_TRUE(AfxPumpTestEventsUntil([&nDialogs] { return nDialogs == 1; }, 10000)) << "timer 1077";
        AfxPumpTestEvents(1);
        EXPECT_EQ(window.Text(1, 1), "<User defined>");
        EXPECT_EQ(Shown(window), "101 102 103 104 105 106 107 108 109 110");
        EXPECT_EQ(window.RowCountLabel(), "# 10");
        EXPECT_TRUE(RowNumbersAre(window, kBlue));
        // Cancel on a second opening leaves the filter as it is.
        Choose(window, 1, "<User defined>");
        ASSERT_TRUE(AfxPumpTestEventsUntil([&nDialogs] { return nDialogs == 2; }, 10000));
        AfxPumpTestEvents(1);
        AfxSetModalLoopHook({});
        EXPECT_EQ(Shown(window), "101 102 103 104 105 106 107 108 109 110");

        // Together with a value in the name column.
        Choose(window, 2, "two");
        EXPECT_EQ(Shown(window), "103 104 108 109");
        EXPECT_EQ(window.RowCountLabel(), "# 4");

        // Reset: every column "<none>" in black, every row shown, black row numbers.
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kResetAutoFilterCommand);
        EXPECT_EQ(window.Text(1, 1), "<none>");
        EXPECT_EQ(window.Text(1, 2), "<none>");
        EXPECT_EQ(grid.GetItemFgColour(1, 2), kBlack);
        EXPECT_EQ(window.RowCountLabel(), "# 150");
        EXPECT_TRUE(RowNumbersAre(window, kBlack));
        int nShown = 0;
        for (int r = 2; r < grid.GetRowCount(); ++r)
            nShown += grid.GetRowHeight(r) != 0 ? 1 : 0;
        EXPECT_EQ(nShown, 150);

        // The progress window's Cancel (or Escape), answered Yes, stops the test of the rows: the
        // rows not tested stay and are counted.
        this->m_pApp->RequestCancel();
        Choose(window, 2, "one");
        EXPECT_EQ(window.RowCountLabel(), "# 150");
        EXPECT_TRUE(::IsWindowEnabled(this->Main()->GetSafeHwnd()));
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kResetAutoFilterCommand);

        // Off: the rows without the filter row, the label black again.
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
        EXPECT_EQ(grid.GetRowCount(), 151);
        EXPECT_EQ(grid.GetFixedRowCount(), 1);
        EXPECT_EQ(window.Text(1, 1), "1");
        EXPECT_EQ(window.RowCountLabel(), "# 150");
        EXPECT_EQ(LabelColour(window), kBlack);

        // A new statement sets the grid up without the filter row.
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
        ASSERT_TRUE(grid.GetAutoFilter());
        this->RunText(window, "SELECT id, name FROM filter_item WHERE id <= 3 ORDER BY id");
        EXPECT_FALSE(grid.GetAutoFilter());
        EXPECT_EQ(grid.GetFixedRowCount(), 1);
        EXPECT_EQ(window.Text(1, 1), "1");
        EXPECT_EQ(window.RowCountLabel(), "# 3");

        // A result without rows gets its filter row below the header, and loses it again.
        this->RunText(window, "SELECT id, name FROM filter_item WHERE id > 1000");
        ASSERT_EQ(grid.GetRowCount(), 1);
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
        EXPECT_EQ(grid.GetRowCount(), 2);
        EXPECT_EQ(grid.GetFixedRowCount(), 2);
        EXPECT_EQ(window.Text(1, 0), "Autofilter");
        EXPECT_EQ(window.Text(1, 2), "<none>");
        EXPECT_EQ(window.RowCountLabel(), "# 0") << "not # -1";
        Choose(window, 1, "<empty>");
        EXPECT_EQ(window.RowCountLabel(), "# 0");
        window.pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
        EXPECT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(grid.GetFixedRowCount(), 1);

        EXPECT_TRUE(boxes.empty()) << boxes[0];
        this->EndWithoutSaving();
    }
    // A FROM list yielding column g from 1 to 150.
    virtual std::string ManyRowsSource() const = 0;
};
