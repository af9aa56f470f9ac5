// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the grid-control tests: a grid that lets tests reach its column order, margin,
// mouse mode and column-drag cells, counts the cells it paints, and fills itself from a table of
// texts; a fixture with the program's strings (the filter texts, the sort progress message) and
// an application object, since the numeric sort and the filter script talk to it; and a window
// fixture with an owner window that records the grid's notifications and an owner view that
// records what scrolling tells it.
#pragma once

#include "Source/ProgramResourcesTest.h"

#include "GridCtrl/AGridOwnerView.h"
#include "GridCtrl/CGridCtrl.h"
#include "CTarvikApp.h"
#include "GridCtrl/GridFilterScript.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <initializer_list>
#include <string>
#include <vector>

class TestGrid : public CGridCtrl
{
public:
    using CGridCtrl::CGridCtrl;
    using CGridCtrl::m_arColumnOrder;
    using CGridCtrl::m_CurCol;
    using CGridCtrl::m_LastCol;
    using CGridCtrl::m_MouseMode;
    using CGridCtrl::m_nMargin;
    using CGridCtrl::m_nRowsPerWheelNotch;
    using CGridCtrl::m_PrevSelectedCellMap;
    using CGridCtrl::m_SelectionStartCell;

    // Cells that DrawCell painted (returned TRUE), and calls that painted nothing, since the
    // last Clear.
    std::vector<AGridCellId> painted;
    int refused = 0;
    void ClearPainted()
    {
        painted.clear();
        refused = 0;
    }
    BOOL DrawCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBk = FALSE) override
    {
        const BOOL bPainted = CGridCtrl::DrawCell(pDC, nRow, nCol, rect, bEraseBk);
        if (bPainted)
            painted.emplace_back(nRow, nCol);
        else
            ++refused;
        return bPainted;
    }

    // Rows of texts from row 0 on; the grid grows to fit them.
    void Fill(std::initializer_list<std::vector<const char*>> rows)
    {
        int nRow = 0;
        for (const auto& texts : rows)
        {
            if (GetRowCount() <= nRow)
                SetRowCount(nRow + 1);
            if (GetColumnCount() < static_cast<int>(texts.size()))
                SetColumnCount(static_cast<int>(texts.size()));
            for (int c = 0; c < static_cast<int>(texts.size()); ++c)
                SetItemText(nRow, c, texts[c]);
            ++nRow;
        }
    }

    // The texts of one column from row nFirst down, joined by '|'.
    std::string Column(int nCol, int nFirst = 0)
    {
        std::string out;
        for (int r = nFirst; r < GetRowCount(); ++r)
        {
            if (r > nFirst)
                out += '|';
            out += GetItemText(r, nCol).GetString();
        }
        return out;
    }

    // The column order joined by ',' (an empty entry shows as nothing).
    std::string Order() const
    {
        std::string out;
        for (int i = 0; i < m_arColumnOrder.GetSize(); ++i)
        {
            if (i > 0)
                out += ',';
            out += m_arColumnOrder.GetAt(i).GetString();
        }
        return out;
    }
};

class GridCtrlTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxSetGridFilterScriptStarter({});
        ProgramResourcesTest::TearDown();
    }

    CTarvikApp m_app;
};

// One WM_NOTIFY of the grid as its owner window received it.
struct GridNotice
{
    UINT code;
    int row;
    int col;
    UINT_PTR idFrom;
};

class GridOwnerWnd : public CWnd
{
public:
    std::vector<GridNotice> notices;
    BOOL CreateTop(int cx, int cy)
    {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Grid owner", WS_OVERLAPPEDWINDOW, 10, 10, cx, cy,
                        nullptr, nullptr);
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pNotify = reinterpret_cast<const AGridNotify*>(lParam);
        notices.push_back({pNotify->hdr.code, pNotify->iRow, pNotify->iColumn, pNotify->hdr.idFrom});
        *pResult = 0;
        (void)wParam;
        return TRUE;
    }
};

// One call of the owner view.
struct GridScrollCall
{
    int nTopRow;
    int nRowCount;
    BOOL bToEnd;
    bool operator==(const GridScrollCall& o) const
    {
        return nTopRow == o.nTopRow && nRowCount == o.nRowCount && bToEnd == o.bToEnd;
    }
};

class RecordingGridOwnerView : public AGridOwnerView
{
public:
    std::vector<GridScrollCall> calls;
    void OnGridScroll(int nTopRow, int nRowCount, BOOL bToEnd) override
    {
        calls.push_back({nTopRow, nRowCount, bToEnd});
    }
};

// Registers the program's resources before the grid is constructed (it loads its icons then).
struct GridResources
{
    GridResources() { AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR); }
};

// A grid window of 400 x 200 client pixels in a shown owner window; rows of 20 and columns of
// 60 pixels.
class GridWindowTest : public GridCtrlTest
{
protected:
    static constexpr UINT kId = 55;
    static constexpr int kRowHeight = 20;
    static constexpr int kColumnWidth = 60;

    void SetUp() override
    {
        GridCtrlTest::SetUp();
        ASSERT_TRUE(m_owner.CreateTop(640, 400));
        m_owner.ShowWindow(SW_SHOW);
    }
    void Make(int nRows, int nCols, int nFixedRows = 1, int nFixedCols = 1,
              const CRect& rect = CRect(0, 0, 400, 200))
    {
        ASSERT_TRUE(m_grid.Create(rect, &m_owner, kId, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL));
        m_grid.SetRowCount(nRows);
        m_grid.SetColumnCount(nCols);
        m_grid.SetFixedRowCount(nFixedRows);
        m_grid.SetFixedColumnCount(nFixedCols);
        for (int r = 0; r < nRows; ++r)
            m_grid.SetRowHeight(r, kRowHeight);
        for (int c = 0; c < nCols; ++c)
            m_grid.SetColumnWidth(c, kColumnWidth - 20); // SetColumnWidth adds 20
        m_grid.SetOwnerView(&m_view);
        m_grid.SetRedraw(TRUE, TRUE);
    }
    // The texts "r<row>c<col>" in every cell.
    void Label()
    {
        for (int r = 0; r < m_grid.GetRowCount(); ++r)
            for (int c = 0; c < m_grid.GetColumnCount(); ++c)
                m_grid.SetItemText(r, c, ("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
    }
    AFX_RENDERED_WINDOW Render()
    {
        m_grid.Invalidate();
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&m_grid, image));
        return image;
    }
    CRect Cell(int nRow, int nCol)
    {
        CRect rect;
        EXPECT_TRUE(m_grid.GetCellRect(nRow, nCol, &rect)) << nRow << "," << nCol;
        return rect;
    }
    void VScroll(UINT nCode) { m_grid.SendMessage(WM_VSCROLL, nCode, 0); }
    void HScroll(UINT nCode) { m_grid.SendMessage(WM_HSCROLL, nCode, 0); }

    GridResources m_resources;
    GridOwnerWnd m_owner;
    RecordingGridOwnerView m_view;
    TestGrid m_grid;
};
