// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSplitterWnd — static and dynamic grids of panes, their layout, collapsing,
// and dragging the split bars (see CSplitterWnd.h).
#include "ui/CSplitterWnd.h"

#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CPaintDC.h"
#include "ui/CResourceManager.h"
#include "ui/CScrollBar.h"
#include "ui/CView.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

// Divides a window into a grid of panes separated by bars that can be dragged. Panes are found by
// child window id, not through stored pointers, so ids, the row and column counts and the two size
// lists have to change together. RecalcLayout turns ideal sizes into current ones and places panes
// and shared scroll bars; creating, splitting, deleting and dragging all end there. Static grids
// keep their number of panes, while dynamic ones grow to at most two by two and lose panes that
// are dragged shut.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace
{
// Also the step between rows in IdFromRowCol and the number of bar ids that ShowSharedScrollBars
// goes through, so the three have to agree.
constexpr int kMaxPanes = 16; // rows or columns of a static splitter

// Gives each row or column its current size out of nSize: the ideal sizes in order, a size
// below its minimum collapses to 0, the last one takes the rest, a bar lies between each two.
template <class Info> void layoutRowCol(std::vector<Info>& info, int nSize, int nGap)
{
    const int n = static_cast<int>(info.size());
    nSize = std::max(nSize, 0);
    for (int i = 0; i < n; ++i)
    {
        Info& cur = info[static_cast<size_t>(i)];
        const bool last = i == n - 1;
        // With 300 pixels, a gap of 5 and ideal sizes of 100 and 0, the first gets 100 and the
        // last the remaining 195. The ideal size of the last one is not used.
        int want = last ? nSize : (cur.nIdealSize < cur.nMinSize ? 0 : cur.nIdealSize);
        if (nSize == 0)
            want = 0;
        else if (i != 0 && want > 0 && nSize < cur.nMinSize)
        {
            // No room for a pane of its minimum size: the previous one takes the rest.
            info[static_cast<size_t>(i - 1)].nCurSize += nSize;
            // For example, 110 pixels, a gap of 5, a first size of 100 and a minimum of 20: just 5
            // remain for the second, so it gets 0 and the first grows to 105.
            want = 0;
            nSize = 0;
        }
        else if (want > nSize)
            want = nSize;
        cur.nCurSize = want;
        nSize -= want;
        // The gap is taken off even after a collapsed pane, so its bar keeps its place and can be
        // dragged open again.
        if (!last)
            nSize = std::max(nSize - nGap, 0);
    }
}
} // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() = default;

// ---- Creation ------------------------------------------------------------------------------------

BOOL CSplitterWnd::CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID)
{
    // Kept for later, because SplitRow and SplitColumn give new panes the same minimum.
    m_sizeMin = sizeMin;
    // The size lists are filled before the window is made, since a WM_SIZE during creation can
    // already lead to RecalcLayout, which indexes them by row and column.
    m_rowInfo.assign(static_cast<size_t>(m_nRows), CRowColInfo{});
    m_colInfo.assign(static_cast<size_t>(m_nCols), CRowColInfo{});
    for (CRowColInfo& row : m_rowInfo)
        row.nMinSize = sizeMin.cy;
    for (CRowColInfo& col : m_colInfo)
        col.nMinSize = sizeMin.cx;
    // The scroll-bar styles ask for the shared bars, not for bars of the splitter's own window.
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
    // WS_CLIPCHILDREN matters to OnPaint, which fills the whole client area and must not draw over
    // the panes.
    const DWORD style =
        (dwStyle & ~(WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT)) | WS_CHILD | WS_CLIPCHILDREN;
    CRect rect;
    if (pParentWnd)
        pParentWnd->GetClientRect(&rect);
    if (!CWnd::Create(AfxRegisterWndClass(CS_DBLCLKS), nullptr, style, rect, pParentWnd, nID))
        return FALSE;
    // Needs the window, as the bars are its children; without one the call returns at once.
    ShowSharedScrollBars();
    return TRUE;
}

// ---- Shared scroll bars ------------------------------------------------------------------------------

BOOL CSplitterWnd::CreateScrollBarCtrl(DWORD dwStyle, UINT nID)
{
    auto* pBar = new CScrollBar;
    if (!pBar->Create(dwStyle | WS_CHILD, CRect(0, 0, 1, 1), this, nID))
    {
        // The bar is not in m_scrollBars yet, so it has to be deleted here.
        delete pBar;
        return FALSE;
    }
    m_scrollBars.emplace_back(pBar);
    return TRUE;
}

void CSplitterWnd::ShowSharedScrollBars()
{
    if (!m_hWnd)
        return;
    auto show = [&](BOOL bWanted, DWORD dwStyle, UINT nFirst, int nUsed)
    {
        // Goes through every possible id, not just those in use, so that bars left over from a
        // deleted row or column are hidden. They are kept and shown again after the next split.
        for (int n = 0; n < kMaxPanes; ++n)
        {
            const UINT nID = nFirst + static_cast<UINT>(n);
            HWND hBar = ::GetDlgItem(m_hWnd, static_cast<int>(nID));
            const bool bShown = bWanted && n < nUsed;
            // Bars are made when first needed and then looked up by id. If one cannot be made, it
            // is left out and the others go on.
            if (!hBar && bShown && CreateScrollBarCtrl(dwStyle, nID))
                hBar = ::GetDlgItem(m_hWnd, static_cast<int>(nID));
            if (hBar)
                ::ShowWindow(hBar, bShown ? SW_SHOWNA : SW_HIDE);
        }
    };
    show(m_bHasHScroll, SBS_HORZ, AFX_IDW_HSCROLL_FIRST, m_nCols);
    show(m_bHasVScroll, SBS_VERT, AFX_IDW_VSCROLL_FIRST, m_nRows);
}

void CSplitterWnd::SetScrollStyle(DWORD dwStyle)
{
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
    ShowSharedScrollBars();
}

DWORD CSplitterWnd::GetScrollStyle() const
{
    return (m_bHasHScroll ? WS_HSCROLL : 0) | (m_bHasVScroll ? WS_VSCROLL : 0);
}

void CSplitterWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    ForwardSharedScroll(WM_HSCROLL, nSBCode, nPos, pScrollBar);
}

void CSplitterWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    ForwardSharedScroll(WM_VSCROLL, nSBCode, nPos, pScrollBar);
}

void CSplitterWnd::ForwardSharedScroll(UINT message, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The splitter's own window has no scroll bars, so a message without a control is ignored.
    if (!pScrollBar || !pScrollBar->GetSafeHwnd())
        return;
    const bool bHorizontal = message == WM_HSCROLL;
    // A horizontal bar serves the panes of its column, a vertical one those of its row.
    const int nLine =
        pScrollBar->GetDlgCtrlID() - (bHorizontal ? AFX_IDW_HSCROLL_FIRST : AFX_IDW_VSCROLL_FIRST);
    if (nLine < 0 || nLine >= (bHorizontal ? m_nCols : m_nRows))
        return;
    // Each pane sets the bar from its own scrolling; the panes after the first start from the
    // same position.
    const int nOldPos = pScrollBar->GetScrollPos();
    const int nPanes = bHorizontal ? m_nRows : m_nCols;
    for (int n = 0; n < nPanes; ++n)
    {
        if (CWnd* pPane = bHorizontal ? GetPane(n, nLine) : GetPane(nLine, n))
            pPane->SendMessage(message, MAKEWPARAM(nSBCode, nPos),
                               reinterpret_cast<LPARAM>(pScrollBar->GetSafeHwnd()));
        // The window is tested again because a pane's handler may have destroyed the bar.
        if (n < nPanes - 1 && ::IsWindow(pScrollBar->GetSafeHwnd()))
            pScrollBar->SetScrollPos(nOldPos, FALSE);
    }
}

// Sets the maximum equal to the current count, so SplitRow and SplitColumn refuse. The panes start
// empty; the caller fills each one with CreateView.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    SOFT_ASSERT(nRows >= 1 && nRows <= kMaxPanes && nCols >= 1 && nCols <= kMaxPanes, return FALSE);
    m_nRows = m_nMaxRows = nRows;
    m_nCols = m_nMaxCols = nCols;
    return CreateCommon(pParentWnd, CSize(0, 0), dwStyle, nID);
}

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin,
                          CCreateContext* pContext, DWORD dwStyle, UINT nID)
{
    // A dynamic splitter starts with one pane and may have at most two rows and two columns. The
    // view class is required, because later splits create more views of it.
    SOFT_ASSERT(nMaxRows >= 1 && nMaxRows <= 2 && nMaxCols >= 1 && nMaxCols <= 2, return FALSE);
    SOFT_ASSERT(pContext && pContext->m_pNewViewClass, return FALSE);
    m_nMaxRows = nMaxRows;
    m_nMaxCols = nMaxCols;
    m_nRows = m_nCols = 1;
    m_pDynamicViewClass = pContext->m_pNewViewClass;
    if (!CreateCommon(pParentWnd, sizeMin, dwStyle, nID))
        return FALSE;
    if (!CreateView(0, 0, m_pDynamicViewClass, CSize(0, 0), pContext))
    {
        // Without its first view the splitter is of no use, so the window goes as well and the
        // caller is left with nothing half made.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext)
{
    SOFT_ASSERT(row >= 0 && row < m_nRows && col >= 0 && col < m_nCols && pViewClass, return FALSE);
    // A pane's id must be unique, as GetPane finds the window by it; a second window in the same
    // place is refused.
    if (GetPane(row, col))
    {
        TRACE("CSplitterWnd: pane (%d, %d) already has a window\n", row, col);
        return FALSE;
    }
    CObject* pObject = pViewClass->CreateObject();
    auto* pWnd = dynamic_cast<CWnd*>(pObject);
    if (!pWnd)
    {
        // The class may have made an object that is not a window. Deleting is also right for null.
        delete pObject;
        return FALSE;
    }
    // The size applies to the whole column and row, so the last view created in a line decides.
    // Sizes set earlier with SetRowInfo or SetColumnInfo are overwritten here.
    m_colInfo[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    m_rowInfo[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    // A view that fails deletes itself (PostNcDestroy).
    if (!pWnd->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(CPoint(0, 0), sizeInit), this,
                      static_cast<UINT>(IdFromRowCol(row, col)), pContext))
    {
        TRACE("CSplitterWnd: the view of pane (%d, %d) could not be made\n", row, col);
        return FALSE;
    }
    if (m_hWnd)
        RecalcLayout();
    return TRUE;
}

void CSplitterWnd::DeleteView(int row, int col)
{
    CWnd* pPane = GetPane(row, col);
    if (!pPane)
        return;
    // The frame's active view moves to another pane before this one goes.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame && pFrame->GetActiveView() == pPane)
    {
        CView* pOther = nullptr;
        for (int r = 0; r < m_nRows && !pOther; ++r)
        {
            for (int c = 0; c < m_nCols && !pOther; ++c)
            {
                if (r != row || c != col)
                    pOther = dynamic_cast<CView*>(GetPane(r, c));
            }
        }
        // The frame must not hold on to a view that is about to be destroyed. If no other pane
        // holds a view, the frame is left with no active view.
        pFrame->SetActiveView(pOther);
    }
    pPane->DestroyWindow();
    RecalcLayout();
}

// ---- Panes ---------------------------------------------------------------------------------------

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    // Row 1, column 2 gives an offset of 18. Columns stay below 16, so no two places share an id,
    // and IsChildPane can get both numbers back by division.
    return AFX_IDW_PANE_FIRST + row * 16 + col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // Testing the counts keeps a column of 16 or more from being read as a pane of the next row.
    if (!m_hWnd || row < 0 || col < 0 || row >= m_nRows || col >= m_nCols)
        return nullptr;
    const HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return hPane ? CWnd::FromHandle(hPane) : nullptr;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    // Only direct children count; a control inside a view is not a pane.
    if (!pWnd || !pWnd->m_hWnd || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    const int nID = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    const int row = nID / 16;
    const int col = nID % 16;
    // Other children, such as the shared scroll bars, have ids too, and the range test keeps them
    // from being taken for panes.
    if (nID < 0 || row >= m_nRows || col >= m_nCols)
        return FALSE;
    if (pRow)
        *pRow = row;
    if (pCol)
        *pCol = col;
    return TRUE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    // If the frame has no active view, the focus window is used. It counts only if it is itself a
    // pane of this splitter.
    if (!pView)
        pView = CWnd::GetFocus();
    return pView && IsChildPane(pView, pRow, pCol) ? pView : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pPane = pWnd ? pWnd : GetPane(row, col);
    if (!pPane)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    // A view is activated through the frame, so that the frame knows about it. Any other window,
    // or a view without a frame, just gets the focus.
    if (auto* pView = dynamic_cast<CView*>(pPane); pView && pFrame)
        pFrame->SetActiveView(pView);
    else
        pPane->SetFocus();
}

// ---- Sizes and layout -------------------------------------------------------------------------------

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    // With a row out of range both outputs keep what the caller put in them.
    SOFT_ASSERT(row >= 0 && row < m_nRows, return );
    cyCur = m_rowInfo[static_cast<size_t>(row)].nCurSize;
    cyMin = m_rowInfo[static_cast<size_t>(row)].nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    // Only stores the sizes; they take effect with the next RecalcLayout. An ideal size below the
    // minimum collapses the row, except for the last one, which takes what is left.
    SOFT_ASSERT(row >= 0 && row < m_nRows && cyIdeal >= 0 && cyMin >= 0, return );
    m_rowInfo[static_cast<size_t>(row)].nIdealSize = cyIdeal;
    m_rowInfo[static_cast<size_t>(row)].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    SOFT_ASSERT(col >= 0 && col < m_nCols, return );
    cxCur = m_colInfo[static_cast<size_t>(col)].nCurSize;
    cxMin = m_colInfo[static_cast<size_t>(col)].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    SOFT_ASSERT(col >= 0 && col < m_nCols && cxIdeal >= 0 && cxMin >= 0, return );
    m_colInfo[static_cast<size_t>(col)].nIdealSize = cxIdeal;
    m_colInfo[static_cast<size_t>(col)].nMinSize = cxMin;
}

void CSplitterWnd::GetInsideRect(CRect& rect) const
{
    GetClientRect(&rect);
    // Room for the shared bars is kept free at the right and bottom. The limits keep the rectangle
    // from turning inside out in a very small window.
    if (m_bHasVScroll)
        rect.right = std::max(rect.left, rect.right - ::GetSystemMetrics(SM_CXVSCROLL));
    if (m_bHasHScroll)
        rect.bottom = std::max(rect.top, rect.bottom - ::GetSystemMetrics(SM_CYHSCROLL));
}

void CSplitterWnd::RecalcLayout()
{
    if (!m_hWnd)
        return;
    CRect inside;
    GetInsideRect(inside);
    // Both directions are settled before any window is moved, as each pane needs the width of its
    // column and the height of its row.
    layoutRowCol(m_colInfo, inside.Width(), m_cxSplitterGap);
    layoutRowCol(m_rowInfo, inside.Height(), m_cySplitterGap);
    int y = inside.top;
    for (int row = 0; row < m_nRows; ++row)
    {
        const int cy = m_rowInfo[static_cast<size_t>(row)].nCurSize;
        int x = inside.left;
        for (int col = 0; col < m_nCols; ++col)
        {
            const int cx = m_colInfo[static_cast<size_t>(col)].nCurSize;
            if (CWnd* pPane = GetPane(row, col))
            {
                // A collapsed row or column hides its panes; the others take the room.
                if (cx > 0 && cy > 0)
                {
                    pPane->MoveWindow(x, y, cx, cy, TRUE);
                    // A pane hidden by an earlier collapse is shown again once it has room.
                    // SW_SHOWNA does so without activating it.
                    if (!pPane->IsWindowVisible())
                        pPane->ShowWindow(SW_SHOWNA);
                }
                else if (pPane->IsWindowVisible())
                    pPane->ShowWindow(SW_HIDE);
            }
            // The gap is added after a collapsed column too, in step with layoutRowCol and
            // HitTestBar. All three have to count alike, or the bars would not be where the mouse
            // finds them.
            x += cx + m_cxSplitterGap;
        }
        y += cy + m_cySplitterGap;
    }
    // Uses the sizes worked out above, so it has to come after them.
    LayoutScrollBars(inside);
    Invalidate(TRUE);
}

void CSplitterWnd::LayoutScrollBars(const CRect& inside)
{
    CRect client;
    GetClientRect(&client);
    if (m_bHasHScroll)
    {
        int x = inside.left;
        for (int col = 0; col < m_nCols; ++col)
        {
            const int cx = m_colInfo[static_cast<size_t>(col)].nCurSize;
            // The last bar reaches to the corner the vertical bars leave.
            const int right = col == m_nCols - 1 ? inside.right : x + cx;
            if (HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_HSCROLL_FIRST + col))
            {
                ::MoveWindow(hBar, x, inside.bottom, std::max(0, right - x), client.bottom - inside.bottom,
                             TRUE);
                ::ShowWindow(hBar, cx > 0 ? SW_SHOWNA : SW_HIDE);
            }
            x += cx + m_cxSplitterGap;
        }
    }
    if (m_bHasVScroll)
    {
        int y = inside.top;
        for (int row = 0; row < m_nRows; ++row)
        {
            const int cy = m_rowInfo[static_cast<size_t>(row)].nCurSize;
            // As with the columns, the last bar ends at the edge of the inside area; the others
            // are as long as their row.
            const int bottom = row == m_nRows - 1 ? inside.bottom : y + cy;
            if (HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_VSCROLL_FIRST + row))
            {
                ::MoveWindow(hBar, inside.right, y, client.right - inside.right, std::max(0, bottom - y),
                             TRUE);
                ::ShowWindow(hBar, cy > 0 ? SW_SHOWNA : SW_HIDE);
            }
            y += cy + m_cySplitterGap;
        }
    }
}

// The sign tells the direction: 1 is the bar after the first column, -1 the bar after the first
// row, 0 no bar. Columns are tested first, so where two bars cross, the column bar is taken.
int CSplitterWnd::HitTestBar(CPoint pt) const
{
    if (!m_hWnd)
        return 0;
    CRect inside;
    GetInsideRect(inside);
    int x = inside.left;
    for (int col = 0; col + 1 < m_nCols; ++col)
    {
        const int cx = m_colInfo[static_cast<size_t>(col)].nCurSize;
        x += cx;
        if (pt.x >= x && pt.x < x + m_cxSplitterGap)
            return 1 + col;
        x += m_cxSplitterGap;
    }
    int y = inside.top;
    for (int row = 0; row + 1 < m_nRows; ++row)
    {
        const int cy = m_rowInfo[static_cast<size_t>(row)].nCurSize;
        y += cy;
        if (pt.y >= y && pt.y < y + m_cySplitterGap)
            return -(1 + row);
        y += m_cySplitterGap;
    }
    return 0;
}

// ---- Dynamic splitting -------------------------------------------------------------------------------

namespace
{
// A context for a new pane that shows the same document as pane (0, 0).
CCreateContext paneContext(CWnd* pFirst, CRuntimeClass* pViewClass)
{
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    if (auto* pView = dynamic_cast<CView*>(pFirst))
    {
        // The new view joins the document of the first pane, and the template comes from that
        // document. If the first pane is not a view, these fields keep their defaults.
        context.m_pCurrentDoc = pView->GetDocument();
        context.m_pLastView = pView;
        if (context.m_pCurrentDoc)
            context.m_pNewDocTemplate = context.m_pCurrentDoc->GetDocTemplate();
    }
    return context;
}
} // namespace

BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    // A static splitter stops here, because its maximum equals its count.
    if (m_nCols >= m_nMaxCols || !m_pDynamicViewClass)
        return FALSE;
    CCreateContext context = paneContext(GetPane(0, 0), m_pDynamicViewClass);
    // The count and the size entry have to grow before the loop: CreateView refuses a column
    // outside the count and writes to its entry.
    const int col = m_nCols++;
    m_colInfo.push_back(CRowColInfo{m_sizeMin.cx, 0, 0});
    // Set ahead of the loop because CreateView already lays out the grid for each new pane.
    m_colInfo[static_cast<size_t>(col - 1)].nIdealSize = cxBefore;
    for (int row = 0; row < m_nRows; ++row)
    {
        if (!CreateView(row, col, m_pDynamicViewClass, CSize(0, 0), &context))
        {
            // Takes back the column with whatever panes it got so far; rows without a pane are
            // skipped by DeleteView.
            DeleteColumn(col);
            return FALSE;
        }
        // The first update is sent here, as these views are added after the frame gave its own
        // views theirs.
        GetPane(row, col)->SendMessage(WM_INITIALUPDATE);
    }
    m_colInfo[static_cast<size_t>(col - 1)].nIdealSize = cxBefore;
    ShowSharedScrollBars();
    RecalcLayout();
    return TRUE;
}

BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    if (m_nRows >= m_nMaxRows || !m_pDynamicViewClass)
        return FALSE;
    CCreateContext context = paneContext(GetPane(0, 0), m_pDynamicViewClass);
    const int row = m_nRows++;
    m_rowInfo.push_back(CRowColInfo{m_sizeMin.cy, 0, 0});
    for (int col = 0; col < m_nCols; ++col)
    {
        if (!CreateView(row, col, m_pDynamicViewClass, CSize(0, 0), &context))
        {
            // DeleteRow also lowers the count and removes the size entry, so the grid is again as
            // large as before the call.
            DeleteRow(row);
            return FALSE;
        }
        GetPane(row, col)->SendMessage(WM_INITIALUPDATE);
    }
    m_rowInfo[static_cast<size_t>(row - 1)].nIdealSize = cyBefore;
    ShowSharedScrollBars();
    RecalcLayout();
    return TRUE;
}

// Works as a switch: an existing split is removed, columns before rows, and otherwise one is made
// in the middle. With a width of 405 and a gap of 5, the first column gets 200. Rows are split
// this way only if columns cannot be.
BOOL CSplitterWnd::DoKeyboardSplit()
{
    if (!IsDynamic() || !m_hWnd)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (m_nCols > 1)
    {
        DeleteColumn(m_nCols - 1);
        return TRUE;
    }
    if (m_nRows > 1)
    {
        DeleteRow(m_nRows - 1);
        return TRUE;
    }
    if (m_nMaxCols > 1)
        return SplitColumn((client.Width() - m_cxSplitterGap) / 2);
    if (m_nMaxRows > 1)
        return SplitRow((client.Height() - m_cySplitterGap) / 2);
    return FALSE;
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    std::vector<CWnd*> panes;
    for (int row = 0; row < m_nRows; ++row)
    {
        for (int col = 0; col < m_nCols; ++col)
        {
            CWnd* pPane = GetPane(row, col);
            // Collapsed panes are hidden and therefore left out of the round.
            if (pPane && pPane->IsWindowVisible())
                panes.push_back(pPane);
        }
    }
    if (panes.empty())
        return;
    CWnd* pActive = GetActivePane();
    auto it = std::find(panes.begin(), panes.end(), pActive);
    const size_t n = panes.size();
    size_t index = it == panes.end() ? 0 : static_cast<size_t>(it - panes.begin());
    // The index is unsigned, so n is added before 1 is taken off: going back from 0 with 3 panes
    // gives 2, the last one.
    index = bPrev ? (index + n - 1) % n : (index + 1) % n;
    int row = 0;
    int col = 0;
    if (IsChildPane(panes[index], &row, &col))
        SetActivePane(row, col, panes[index]);
}

void CSplitterWnd::DeleteColumn(int colDelete)
{
    // The last remaining column cannot be deleted.
    if (m_nCols <= 1 || colDelete < 0 || colDelete >= m_nCols)
        return;
    for (int row = 0; row < m_nRows; ++row)
    {
        // The pane has to go before its right neighbour takes over its id; otherwise two windows
        // would share one id and GetPane could find the wrong one.
        DeleteView(row, colDelete);
        // The panes to the right move one column left.
        for (int col = colDelete + 1; col < m_nCols; ++col)
        {
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetDlgCtrlID(IdFromRowCol(row, col - 1));
        }
    }
    m_colInfo.erase(m_colInfo.begin() + colDelete);
    // Lowered only after the loop, since GetPane must still reach the last column while the ids
    // are being moved.
    --m_nCols;
    ShowSharedScrollBars();
    RecalcLayout();
}

void CSplitterWnd::DeleteRow(int rowDelete)
{
    if (m_nRows <= 1 || rowDelete < 0 || rowDelete >= m_nRows)
        return;
    for (int col = 0; col < m_nCols; ++col)
    {
        // Works as in DeleteColumn: the id is freed first, then the panes below move up by one
        // row.
        DeleteView(rowDelete, col);
        for (int row = rowDelete + 1; row < m_nRows; ++row)
        {
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetDlgCtrlID(IdFromRowCol(row - 1, col));
        }
    }
    m_rowInfo.erase(m_rowInfo.begin() + rowDelete);
    --m_nRows;
    ShowSharedScrollBars();
    RecalcLayout();
}

// ---- Messages ------------------------------------------------------------------------------------

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized window has no useful size; laying it out would collapse the panes.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE; // the bars are painted in OnPaint, the panes paint themselves
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The panes are clipped out, so the colour shows only in the bars and in places no child
    // window covers.
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The sign of the result is kept in m_nTracking for the whole drag: above zero a column bar,
    // below zero a row bar.
    const int bar = HitTest(point);
    if (bar == 0)
    {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    m_nTracking = bar;
    // Where inside the bar the drag started, so the bar does not jump under the mouse.
    CRect inside;
    GetInsideRect(inside);
    int start = bar > 0 ? inside.left : inside.top;
    if (bar > 0)
    {
        for (int col = 0; col < bar - 1; ++col)
            start += m_colInfo[static_cast<size_t>(col)].nCurSize + m_cxSplitterGap;
        // If the first column is 100 wide and the press is at x = 103, the offset is 3. Moving to
        // 150 then gives a width of 147.
        m_nTrackOffset = point.x - (start + m_colInfo[static_cast<size_t>(bar - 1)].nCurSize);
    }
    else
    {
        for (int row = 0; row < -bar - 1; ++row)
            start += m_rowInfo[static_cast<size_t>(row)].nCurSize + m_cySplitterGap;
        m_nTrackOffset = point.y - (start + m_rowInfo[static_cast<size_t>(-bar - 1)].nCurSize);
    }
    // With the capture the moves keep coming while the mouse is over a pane or outside the window.
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nTracking == 0)
    {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    // The pane before the bar follows the mouse; dragged below its minimum it collapses.
    CRect inside;
    GetInsideRect(inside);
    if (m_nTracking > 0)
    {
        const int col = m_nTracking - 1;
        int left = inside.left;
        for (int c = 0; c < col; ++c)
            left += m_colInfo[static_cast<size_t>(c)].nCurSize + m_cxSplitterGap;
        // Only the ideal size of the column before the bar changes; RecalcLayout decides what it
        // really gets. Sizes below 0 are cut off when the mouse passes the column's left edge.
        m_colInfo[static_cast<size_t>(col)].nIdealSize = std::max<int>(point.x - m_nTrackOffset - left, 0);
    }
    else
    {
        const int row = -m_nTracking - 1;
        int top = inside.top;
        for (int r = 0; r < row; ++r)
            top += m_rowInfo[static_cast<size_t>(r)].nCurSize + m_cySplitterGap;
        m_rowInfo[static_cast<size_t>(row)].nIdealSize = std::max<int>(point.y - m_nTrackOffset - top, 0);
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nTracking == 0)
    {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // Applies the final position first, since the button may come up at a point that no move
    // message reported.
    OnMouseMove(nFlags, point);
    // The bar is remembered because m_nTracking is cleared before the capture is released, which
    // calls OnCaptureChanged.
    const int bar = m_nTracking;
    m_nTracking = 0;
    ::ReleaseCapture();
    if (!IsDynamic())
        return;
    // In a dynamic splitter a pane dragged shut goes away with its column or row.
    if (bar > 0)
    {
        // Runs from the end because DeleteColumn shifts the later columns down. The test on
        // m_nCols keeps the last column even if its size is 0.
        for (int col = m_nCols - 1; col >= 0 && m_nCols > 1; --col)
        {
            if (m_colInfo[static_cast<size_t>(col)].nCurSize == 0)
                DeleteColumn(col);
        }
    }
    else
    {
        for (int row = m_nRows - 1; row >= 0 && m_nRows > 1; --row)
        {
            if (m_rowInfo[static_cast<size_t>(row)].nCurSize == 0)
                DeleteRow(row);
        }
    }
}

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Ends the drag when another window takes the capture. The sizes reached by then stay.
    m_nTracking = 0;
    CWnd::OnCaptureChanged(pWnd);
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message also arrives from the panes, with pWnd naming the pane; those keep their own
    // cursor.
    if (pWnd == this && nHitTest == HTCLIENT)
    {
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        // During a drag the tracked bar decides, so the cursor stays the same even if the mouse
        // has run ahead of the bar.
        const int bar = m_nTracking != 0 ? m_nTracking : HitTest(pt);
        if (bar != 0)
        {
            ::SetCursor(::LoadCursor(nullptr, bar > 0 ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Panes send their commands and notifications to their parent, which is the splitter. What it does
// not handle goes on to the frame, so a view works here as it would directly in the frame.
BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame != nullptr ? BOOL(pFrame->SendMessage(WM_COMMAND, wParam, lParam)) : FALSE;
}
