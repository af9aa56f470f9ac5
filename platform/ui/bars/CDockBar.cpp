// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDockBar — rows of docked bars on one side of a frame or in a floating frame
// (see CDockBar.h).
#include "ui/CDockBar.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CDC.h"
#include "ui/CDockContext.h"
#include "ui/CFrameWnd.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <vector>

// Arranges control bars in rows along one side of a frame, or inside a floating frame when
// m_bFloating is set. The state shared by the methods is m_arrBars, a flat pointer array in which
// null ends a row: the rows A B and C are stored as null, A, B, null, C, null. Docking and
// removing pass it through SplitRows and JoinRows, which turn the array into row vectors and back.
// DockControlBar takes a bar from its old dock bar before choosing its row here. LayoutBars then
// measures and moves the bars, both for CalcFixedLayout and for OnSizeParentLayout.
IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

namespace
{
typedef std::vector<std::vector<CControlBar*>> Rows;
} // namespace

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating)
{
    // The leading null is present even without bars, so position 0 never holds a bar. SaveBarState
    // counts on this when it starts reading at position 1.
    m_arrBars.Add(nullptr);
    SetBorders(0, 0, 0, 0);
}

CDockBar::~CDockBar() = default;

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    m_dwStyle = dwStyle & CBRS_ALL;
    // The CBRS_ bits are kept in m_dwStyle and stripped here, since they are not window styles.
    // WS_CLIPCHILDREN keeps the fill in DoPaint from painting over the docked bars.
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return CWnd::Create(nullptr, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CDockBar::IsDockBar() const
{
    return TRUE;
}

BOOL CDockBar::IsHorz() const
{
    // A dock bar with no alignment bits at all counts as horizontal.
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || (m_dwStyle & CBRS_ALIGN_ANY) == 0;
}

// ---- The bars ------------------------------------------------------------------------------------

namespace
{
// Runs of nulls collapse here and empty rows vanish: null, null, B, null gives the single row B. A
// last row without its closing null is still returned.
Rows SplitRows(const CPtrArray& arr)
{
    Rows rows;
    std::vector<CControlBar*> row;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    {
        auto* pBar = static_cast<CControlBar*>(arr.GetAt(i));
        if (pBar)
            row.push_back(pBar);
        else if (!row.empty())
        {
            rows.push_back(row);
            row.clear();
        }
    }
    if (!row.empty())
        rows.push_back(row);
    return rows;
}

// Always writes the leading null and one null after each row, so an empty row list leaves an array
// holding a single null.
void JoinRows(CPtrArray& arr, const Rows& rows)
{
    arr.RemoveAll();
    arr.Add(nullptr);
    for (const auto& row : rows)
    {
        for (CControlBar* pBar : row)
            arr.Add(pBar);
        arr.Add(nullptr);
    }
}
} // namespace

// Position nPosExclude is skipped in the search; a value outside the array, such as -1, skips
// nothing.
int CDockBar::FindBar(CControlBar* pBar, int nPosExclude) const
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    {
        if (i != nPosExclude && m_arrBars.GetAt(i) == pBar)
            return static_cast<int>(i);
    }
    return -1;
}

// Counts bars, not array entries: null, A, B, null has four entries and gives 2.
int CDockBar::GetDockedCount() const
{
    int nCount = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        nCount += m_arrBars.GetAt(i) != nullptr;
    return nCount;
}

int CDockBar::GetDockedVisibleCount() const
{
    int nCount = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    {
        auto* pBar = static_cast<CControlBar*>(m_arrBars.GetAt(i));
        nCount += pBar && pBar->IsVisible();
    }
    return nCount;
}

// Null means either a position out of range or the end of a row, so callers cannot tell the two
// apart by the result.
CControlBar* CDockBar::GetDockedControlBar(int nPos) const
{
    if (nPos < 0 || nPos >= m_arrBars.GetSize())
        return nullptr;
    return static_cast<CControlBar*>(m_arrBars.GetAt(nPos));
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar, int nPosExclude, int)
{
    const int nPos = FindBar(pBar, nPosExclude);
    if (nPos < 0)
        return FALSE;
    // Recorded only when leaving a side, so a bar that moves between floating frames keeps its
    // last docked place. The rectangle is in screen coordinates, the form in which DockControlBar
    // takes it back from ToggleDocking.
    if (!m_bFloating && pBar->m_pDockContext && pBar->m_hWnd)
    {
        // Remembered so that the bar can come back here from floating.
        pBar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(GetDlgCtrlID());
        pBar->GetWindowRect(&pBar->m_pDockContext->m_rectMRUDockPos);
    }
    m_arrBars.RemoveAt(nPos);
    // Taking out the only bar of a row leaves two nulls side by side; splitting and joining again
    // restores the one-null form. Null, A, null, B, null without A becomes null, B, null.
    JoinRows(m_arrBars, SplitRows(m_arrBars));
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
    // A floating frame left without bars would stay on the screen as an empty window.
    if (m_bFloating && m_hWnd && GetDockedCount() == 0)
    {
        if (CWnd* pFrame = GetParent())
            pFrame->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    SOFT_ASSERT(pBar && pBar->m_hWnd && m_hWnd, return );
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    // The bar leaves its old place first, even when that is this dock bar, so the rows split below
    // cannot contain it twice.
    if (pOldDockBar)
        pOldDockBar->RemoveControlBar(pBar);
    Rows rows = SplitRows(m_arrBars);
    const BOOL bHorz = IsHorz();
    bool bPlaced = false;
    if (lpRect)
    {
        CRect rect(*lpRect);
        ScreenToClient(&rect);
        // nKey runs across the rows and selects one, nAlong runs along a row and selects the place
        // in it. Both are client coordinates and are compared with where the last layout put the
        // bars.
        const int nKey = bHorz ? rect.top : rect.left;
        const int nAlong = bHorz ? rect.left : rect.top;
        for (size_t r = 0; r < rows.size() && !bPlaced; ++r)
        {
            int nStart = INT_MAX;
            int nEnd = INT_MIN;
            for (CControlBar* pRowBar : rows[r])
            {
                CRect rectBar;
                pRowBar->GetWindowRect(&rectBar);
                ScreenToClient(&rectBar);
                nStart = std::min<int>(nStart, bHorz ? rectBar.top : rectBar.left);
                nEnd = std::max<int>(nEnd, bHorz ? rectBar.bottom : rectBar.right);
            }
            // With rows at 0 to 26 and 26 to 52, a top of 30 joins the second row, a top of -5
            // opens a new row before the first, and a top of 60 matches none and gets a new row at
            // the end.
            if (nKey < nStart)
            {
                rows.insert(rows.begin() + static_cast<long>(r), std::vector<CControlBar*>{pBar});
                bPlaced = true;
            }
            else if (nKey < nEnd)
            {
                auto& row = rows[r];
                size_t i = 0;
                while (i < row.size())
                {
                    CRect rectBar;
                    row[i]->GetWindowRect(&rectBar);
                    ScreenToClient(&rectBar);
                    // The new bar goes before the first bar that starts further along; one that
                    // starts at the same point stays in front of it.
                    if ((bHorz ? rectBar.left : rectBar.top) > nAlong)
                        break;
                    ++i;
                }
                row.insert(row.begin() + static_cast<long>(i), pBar);
                bPlaced = true;
            }
        }
    }
    if (!bPlaced)
        rows.push_back(std::vector<CControlBar*>{pBar});
    JoinRows(m_arrBars, rows);

    pBar->m_pDockBar = this;
    // The bar takes over the alignment of this dock bar, whatever side it was on before, while its
    // other style bits stay.
    DWORD dwStyle = pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING);
    dwStyle |= m_dwStyle & CBRS_ALIGN_ANY;
    if (m_bFloating)
        dwStyle |= CBRS_FLOATING;
    pBar->SetBarStyle(dwStyle);
    if (::GetParent(pBar->m_hWnd) != m_hWnd)
        pBar->SetParent(this);
    // Overwrites the id that RemoveControlBar may have just stored for the old side. A floating
    // dock bar leaves it alone, so the bar still knows which side to return to.
    if (!m_bFloating && pBar->m_pDockContext)
        pBar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(GetDlgCtrlID());

    // A floating frame left without bars has no more reason to exist.
    if (pOldDockBar && pOldDockBar != this && pOldDockBar->m_bFloating && pOldDockBar->GetDockedCount() == 0)
    {
        // This must come after SetParent above, because destroying the frame also destroys its
        // child windows. The old dock bar is a member of that frame and must not be used
        // afterwards.
        if (CWnd* pMiniFrame = pOldDockBar->GetParent())
            pMiniFrame->DestroyWindow();
    }
}

// ---- Layout --------------------------------------------------------------------------------------

CSize CDockBar::LayoutBars(int nLength, BOOL bMove)
{
    // An nLength of 0 sets no limit along the row. With bMove FALSE nothing changes and only the
    // size is computed. Horizontal rows of 26 and 30 at nLength 800 give 800 by 56; a floating
    // dock bar reports its longest row instead of nLength.
    const BOOL bHorz = IsHorz();
    const Rows rows = SplitRows(m_arrBars);
    int nAcross = 0;  // sum of the row thicknesses
    int nLongest = 0; // the longest row
    for (const auto& row : rows)
    {
        int nAlong = 0;
        int nThick = 0;
        for (CControlBar* pBar : row)
        {
            // Delayed show and hide requests take effect only in a moving pass, and before the
            // visibility test, so the bar gains or loses its room in the same pass.
            if (bMove && pBar->m_nDelayShow != -1)
            {
                pBar->ShowWindow(pBar->m_nDelayShow);
                pBar->m_nDelayShow = -1;
            }
            if (!pBar->IsVisible())
                continue;
            CSize size;
            if (m_bFloating)
            {
                size = (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC)
                           ? pBar->CalcDynamicLayout(static_cast<int>(pBar->m_nMRUWidth),
                                                     LM_MRUWIDTH | (bHorz ? LM_HORZ : 0))
                           : pBar->CalcFixedLayout(FALSE, bHorz);
            }
            else if (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC)
                size = pBar->CalcDynamicLayout(-1, bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
            else
                size = pBar->CalcFixedLayout(FALSE, bHorz);
            int cxAlong = bHorz ? size.cx : size.cy;
            const int cyThick = bHorz ? size.cy : size.cx;
            // Bars share what is left of the row: at nLength 300, bars of 200 and 150 get 200 and
            // 100, and a third one gets 0.
            if (nLength > 0 && !m_bFloating)
                cxAlong = std::max(0, std::min(cxAlong, nLength - nAlong));
            if (bMove)
            {
                CRect rect = bHorz ? CRect(nAlong, nAcross, nAlong + cxAlong, nAcross + cyThick)
                                   : CRect(nAcross, nAlong, nAcross + cyThick, nAlong + cxAlong);
                CRect rectOld;
                pBar->GetWindowRect(&rectOld);
                ScreenToClient(&rectOld);
                if (rectOld != rect)
                    pBar->MoveWindow(&rect, TRUE);
            }
            nAlong += cxAlong;
            nThick = std::max(nThick, cyThick);
        }
        nAcross += nThick;
        nLongest = std::max(nLongest, nAlong);
    }
    const int nOuter = m_bFloating ? nLongest : nLength;
    return bHorz ? CSize(nOuter, nAcross) : CSize(nAcross, nOuter);
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    return LayoutBars(bStretch ? 32767 : 0, FALSE);
}

void CDockBar::OnSizeParentLayout(AFX_SIZEPARENTPARAMS* pLayout)
{
    // The window's own style bit is tested, so a hidden dock bar takes no room, while one in a
    // frame not yet shown is still laid out.
    if (!(GetStyle() & WS_VISIBLE))
        return;
    const DWORD dwAlign = m_dwStyle & CBRS_ALIGN_ANY;
    CRect rect(pLayout->rect);
    m_rectLayout = rect;
    const BOOL bHorz = IsHorz();
    const int nLength = std::max<int>(bHorz ? rect.Width() : rect.Height(), 0);
    CSize size = LayoutBars(nLength, pLayout->hDWP != nullptr);
    if (bHorz)
    {
        // The thickness is limited to the room left. For a top bar of 26 in an area from 0 to 600,
        // the window gets 0 to 26 and the area passed on starts at 26.
        size.cy = std::min<LONG>(size.cy, std::max<LONG>(rect.Height(), 0));
        if (dwAlign & CBRS_ALIGN_BOTTOM)
        {
            rect.top = rect.bottom - size.cy;
            pLayout->rect.bottom -= size.cy;
        }
        else
        {
            rect.bottom = rect.top + size.cy;
            pLayout->rect.top += size.cy;
        }
        pLayout->sizeTotal.cy += size.cy;
    }
    else
    {
        size.cx = std::min<LONG>(size.cx, std::max<LONG>(rect.Width(), 0));
        if (dwAlign & CBRS_ALIGN_RIGHT)
        {
            rect.left = rect.right - size.cx;
            pLayout->rect.right -= size.cx;
        }
        else
        {
            rect.right = rect.left + size.cx;
            pLayout->rect.left += size.cx;
        }
        pLayout->sizeTotal.cx += size.cx;
    }
    // Without hDWP this is a measuring pass: the area and the total are updated as usual, but no
    // window moves.
    if (pLayout->hDWP)
        MoveWindow(&rect, TRUE);
}

void CDockBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The docked bars update themselves; the dock bar has no items.
}

void CDockBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
}
