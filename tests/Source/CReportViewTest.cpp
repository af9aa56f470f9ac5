// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the report view and the column chooser: the fitting commands' widths with the column
// limits, the context menu only for fewer than two selected rows, the expanded rows expanded again
// after a sort, and a hidden column listed in the chooser, dragged as a picture of its header item
// and shown again when dropped on the header.
#include "ReportCtrl/CReportColumnListBox.h"
#include "ReportCtrl/CReportView.h"
#include "ReportCtrlTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CClientDC.h"
#include "ui/CFrameWnd.h"
#include "ui/MenuTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class CTestReportView : public CReportView
{
public:
    void PostNcDestroy() override {} // owned by the test

    // With nDetails 0 or more, expanding a row inserts that many bold detail rows directly below
    // it ("<row text>.<n>", image 5), as the lock monitor does; -1 keeps the base.
    int nDetails = -1;
    std::vector<std::string> expanded; // the texts of the rows expanded, in call order
    int ExpandItem(int iRow) override
    {
        CReportCtrl& report = GetReportCtrl();
        char szText[32] = {};
        report.GetItemText(report.GetItemFromRow(iRow), 0, szText, sizeof szText);
        expanded.emplace_back(szText);
        if (nDetails < 0)
            return CReportView::ExpandItem(iRow);
        for (int n = 0; n < nDetails; ++n)
        {
            std::string strDetail = std::string(szText) + "." + std::to_string(n);
            REPORTITEM item;
            item.mask = RIF_TEXT | RIF_IMAGE | RIF_STATE;
            item.iItem = iRow + 1 + n; // a new item is shown in the row of its index
            item.iSubItem = 0;
            item.pszText = strDetail.data();
            item.iImage = 5;
            item.nState = RIS_BOLD;
            report.InsertItem(&item);
        }
        return nDetails;
    }
};

class ReportViewTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "frame"));
        ASSERT_TRUE(m_view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), m_pFrame,
                                  AFX_IDW_PANE_FIRST));
        m_pFrame->MoveWindow(0, 0, 700, 500);
        m_pFrame->ShowWindow(SW_SHOW);
        m_view.OnInitialUpdate();
        CReportCtrl& report = m_view.GetReportCtrl();
        ASSERT_NE(report.GetSafeHwnd(), nullptr);
        const char* captions[] = {"Name", "A rather long caption", "Id"};
        for (int c = 0; c < 3; ++c)
        {
            REPORTCOLUMN column;
            column.iWidth = 60;
            column.lpszText = captions[c];
            if (c == 2)
                column.iMaxWidth = 50; // the fit is clamped to it
            ASSERT_EQ(report.DefineColumn(c, &column), c);
            ASSERT_GE(report.ShowColumn(c, c), 0);
        }
        for (const char* psz : {"x", "a much longer cell text", ""})
        {
            REPORTITEM item;
            item.mask = RIF_TEXT;
            item.iItem = report.GetItemCount();
            item.iSubItem = 0;
            item.pszText = const_cast<char*>(psz);
            const int i = report.InsertItem(&item);
            report.SetItemText(i, 1, "y");
            report.SetItemText(i, 2, "123456789012345678901234567890");
        }
    }
    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        if (m_view.GetSafeHwnd() != nullptr)
            m_view.DestroyWindow();
        if (m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    int Extent(const char* psz)
    {
        CClientDC dc(&m_view);
        return dc.GetTextExtent(CString(psz)).cx;
    }
    int Width(int iColumn)
    {
        REPORTCOLUMNDEF def;
        m_view.GetReportCtrl().GetColumn(iColumn, &def);
        return def.iWidth;
    }

    ReportResources m_resources;
    CFrameWnd* m_pFrame = nullptr;
    CTestReportView m_view;
};
} // namespace

TEST_F(ReportViewTest, FitCommandsGiveTheirWidthsWithinTheColumnLimits)
{
    m_view.SendMessage(WM_COMMAND, ID_REPORT_FIT_BEST);
    EXPECT_EQ(Width(0), Extent("a much longer cell text")) << "the widest cell beats the caption";
    EXPECT_EQ(Width(1), Extent("A rather long caption  ")) << "the caption with two blanks beats the cells";
    EXPECT_EQ(Width(2), 50) << "clamped to the column's maximum";

    m_view.SendMessage(WM_COMMAND, ID_REPORT_FIT_HEADER);
    EXPECT_EQ(Width(0), Extent("Name  "));

    m_view.SendMessage(WM_COMMAND, ID_REPORT_FIT_VALUES);
    EXPECT_EQ(Width(0), Extent("a much longer cell text  "));
    EXPECT_EQ(Width(1), Extent("y  "));

    m_view.SendMessage(WM_COMMAND, ID_REPORT_FIT_CONSTANT);
    EXPECT_EQ(Width(0), 100);
    EXPECT_EQ(Width(1), 100);
    EXPECT_EQ(Width(2), 50);

    m_view.GetReportCtrl().DeleteAllItems();
    EXPECT_EQ(m_view.GetFitWidth(ID_REPORT_FIT_VALUES, 0), 0) << "an empty report";
}

TEST_F(ReportViewTest, ContextMenuOnlyForFewerThanTwoSelectedRows)
{
    std::vector<UINT> shown;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                shown.push_back(::GetMenuItemID(hMenu, i));
            return 0;
        });
    CReportCtrl& report = m_view.GetReportCtrl();
    EXPECT_TRUE(m_view.ShowContextMenu(&m_view, CPoint(10, 10))) << "nothing selected";
    EXPECT_EQ(shown, std::vector<UINT>({8904, 8905, 8906, 8907}));
    report.SelectRows(0, 1);
    shown.clear();
    EXPECT_FALSE(m_view.ShowContextMenu(&m_view, CPoint(10, 10)));
    EXPECT_TRUE(shown.empty());
    report.SelectRows(1, 1);
    EXPECT_TRUE(m_view.ShowContextMenu(&m_view, CPoint(10, 10)));
}

TEST_F(ReportViewTest, SortingExpandsTheExpandedRowsAgainEachUnderItsRow)
{
    // Symptom: a sort dropped the detail rows and never showed them again.
    CReportCtrl& report = m_view.GetReportCtrl();
    report.DeleteAllItems();
    // Expanded rows (image 4) next to each other after the sort, and a collapsed one (image 3).
    const struct
    {
        const char* text;
        int image;
    } rows[] = {{"b", 4}, {"d", 3}, {"a", 4}, {"c", 4}};
    for (const auto& row : rows)
    {
        REPORTITEM item;
        item.mask = RIF_TEXT | RIF_IMAGE;
        item.iItem = report.GetItemCount();
        item.iSubItem = 0;
        item.pszText = const_cast<char*>(row.text);
        item.iImage = row.image;
        ASSERT_GE(report.InsertItem(&item), 0);
    }
    m_view.nDetails = 2;
    auto shown = [&report]()
    {
        std::vector<std::string> texts;
        for (int r = 0; r < report.GetItemCount(); ++r)
        {
            char szText[32] = {};
            report.GetItemText(report.GetItemFromRow(r), 0, szText, sizeof szText);
            texts.emplace_back(szText);
        }
        return texts;
    };

    ASSERT_TRUE(report.SortItems(0, TRUE));
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"a", "a.0", "a.1", "b", "b.0", "b.1", "c", "c.0", "c.1", "d"}));
    EXPECT_EQ(m_view.expanded, (std::vector<std::string>{"a", "b", "c"})) << "each expanded row once";

    // Sorting again drops the details first: none doubles.
    m_view.expanded.clear();
    ASSERT_TRUE(report.SortItems(0, FALSE));
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"d", "c", "c.0", "c.1", "b", "b.0", "b.1", "a", "a.0", "a.1"}));
    EXPECT_EQ(m_view.expanded, (std::vector<std::string>{"c", "b", "a"}));

    // A view that inserts nothing (the base answers -1) still gets every expanded row.
    m_view.nDetails = -1;
    m_view.expanded.clear();
    ASSERT_TRUE(report.SortItems(0, TRUE));
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(m_view.expanded, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ReportViewTest, ChooserListsHiddenColumnsAndDropShowsThemAgain)
{
    CReportCtrl& report = m_view.GetReportCtrl();
    CReportColumnListBox chooser;
    ASSERT_TRUE(chooser.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                               CRect(510, 0, 650, 200), m_pFrame, 5));
    EXPECT_FALSE(chooser.SetReportCtrl(nullptr));
    ASSERT_TRUE(chooser.SetReportCtrl(&report));
    report.SetColumnListBox(&chooser);
    report.HideColumn(1);
    ASSERT_EQ(chooser.GetCount(), 1);
    EXPECT_EQ(chooser.GetItemData(0), 1u);

    CRect rcItem;
    chooser.GetItemRect(0, &rcItem);
    CPoint ptItem = rcItem.CenterPoint();
    chooser.ClientToScreen(&ptItem);
    EXPECT_EQ(chooser.GetDragWnd(), nullptr);
    ASSERT_TRUE(chooser.BeginDrag(ptItem));

    // The dragged column shows as a header item as wide as the list and one item high.
    CFHDragWnd* pDrag = chooser.GetDragWnd();
    ASSERT_NE(pDrag, nullptr) << "dragging a column shows its picture";
    char szClass[32] = {};
    ::GetClassName(pDrag->GetSafeHwnd(), szClass, sizeof szClass);
    EXPECT_STREQ(szClass, "MFCFHDragWnd");
    EXPECT_STREQ(pDrag->GetCaption(), "A rather long caption");
    CRect rcList, rcDrag;
    chooser.GetClientRect(&rcList);
    pDrag->GetWindowRect(&rcDrag);
    EXPECT_EQ(rcDrag.Size(), CSize(rcList.Width(), chooser.GetItemHeight(0)));
    EXPECT_TRUE(pDrag->GetExStyle() & WS_EX_TOPMOST);

    CRect rcHeader;
    report.GetHeaderCtrl()->GetWindowRect(&rcHeader);
    const CPoint ptHeader(rcHeader.left + 2, rcHeader.CenterPoint().y);
    EXPECT_EQ(chooser.Dragging(ptHeader), static_cast<UINT>(DL_MOVECURSOR));
    EXPECT_TRUE(pDrag->IsWindowVisible());
    pDrag->GetWindowRect(&rcDrag);
    EXPECT_EQ(rcDrag.CenterPoint(), ptHeader) << "centred on the pointer";
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pDrag, image));
    const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(image.At(image.cx / 2, 2), crFace) << "a button face";
    EXPECT_LT(image.Count(crFace, 3, 3, image.cx - 3, image.cy - 3), (image.cx - 6) * (image.cy - 6))
        << "with its caption";
    EXPECT_EQ(chooser.Dragging(CPoint(rcHeader.left + 2, rcHeader.bottom + 300)),
              static_cast<UINT>(DL_STOPCURSOR));
    chooser.Dragging(ptHeader);
    chooser.Dropped(0, ptHeader);
    EXPECT_EQ(chooser.GetDragWnd(), nullptr) << "the picture goes with the drop";
    EXPECT_TRUE(report.IsColumnShown(1));
    EXPECT_EQ(report.GetColumnFromPosition(0), 1) << "shown at the divider left of the first column";
    EXPECT_EQ(chooser.GetCount(), 0);

    // A cancelled drag takes its picture along as well.
    report.HideColumn(2);
    ASSERT_EQ(chooser.GetCount(), 1);
    ASSERT_TRUE(chooser.BeginDrag(ptItem));
    ASSERT_NE(chooser.GetDragWnd(), nullptr);
    chooser.CancelDrag(ptItem);
    EXPECT_EQ(chooser.GetDragWnd(), nullptr);
    EXPECT_EQ(chooser.GetDraggedColumn(), -1);
    report.SetColumnListBox(nullptr);
}

namespace
{
class CLockingChooser : public CReportColumnListBox
{
public:
    BOOL IsColumnLocked(int iColumn) override { return iColumn == 0; }
};
} // namespace

TEST_F(ReportViewTest, LockedColumnsAreListedButNotDragged)
{
    CReportCtrl& report = m_view.GetReportCtrl();
    CLockingChooser chooser;
    ASSERT_TRUE(chooser.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                               CRect(510, 0, 650, 200), m_pFrame, 5));
    ASSERT_TRUE(chooser.SetReportCtrl(&report));
    report.SetColumnListBox(&chooser);
    report.HideColumn(0);
    ASSERT_EQ(chooser.GetCount(), 1);
    CRect rcItem;
    chooser.GetItemRect(0, &rcItem);
    CPoint pt = rcItem.CenterPoint();
    chooser.ClientToScreen(&pt);
    EXPECT_FALSE(chooser.BeginDrag(pt));
    EXPECT_EQ(chooser.GetDraggedColumn(), -1);
    report.SetColumnListBox(nullptr);
}
