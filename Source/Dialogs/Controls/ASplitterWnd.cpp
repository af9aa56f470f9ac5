// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ASplitterWnd, the splitter with a pane that hides (see ASplitterWnd.h).
#include "Dialogs/Controls/ASplitterWnd.h"

#include "ui/CFrameWnd.h"
#include "ui/WindowFunctions.h"

// Hides a pane by giving its row or column no size and the other one the whole desktop's extent,
// and shows it again with sizes taken from the parent frame. The index 1 - n names the other pane,
// so the code relies on there being two. m_pHiddenPane steers RecalcLayout and m_bAllShown steers
// HitTest; HidePane and ShowPane keep both in step.
ASplitterWnd::ASplitterWnd() = default;

ASplitterWnd::~ASplitterWnd() = default;

int ASplitterWnd::GetRowIdeal(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_rowInfo.size())
               ? m_rowInfo[static_cast<size_t>(nRow)].nIdealSize
               : 0;
}

int ASplitterWnd::GetColumnIdeal(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_colInfo.size())
               ? m_colInfo[static_cast<size_t>(nColumn)].nIdealSize
               : 0;
}

void ASplitterWnd::HidePane(int nRow, int nColumn)
{
    if (nRow != 0 && nColumn != 0)
        return;
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    CWnd* pPane = nullptr;
    if (nRow != 0)
    {
        // With a minimum as large as the desktop, the layout has no room left to give the hidden
        // row. HidePane(1, 0) sets row 0 to the full height and row 1 to 0.
        SetRowInfo(1 - nRow, desktop.Height(), desktop.Height());
        SetRowInfo(nRow, 0, 0);
        pPane = GetPane(nRow, 0);
    }
    else
    {
        SetColumnInfo(1 - nColumn, desktop.Width(), desktop.Width());
        SetColumnInfo(nColumn, 0, 0);
        pPane = GetPane(0, nColumn);
    }
    if (pPane)
    {
        pPane->ShowWindow(SW_HIDE);
        pPane->EnableWindow(FALSE);
    }
    // Set before RecalcLayout, whose override hides this pane again if the layout has made it
    // visible.
    m_pHiddenPane = pPane;
    RecalcLayout();
    m_bAllShown = FALSE;
}

void ASplitterWnd::ShowPane(int nRow, int nColumn, double dFirstDivisor, double dSecondDivisor)
{
    if (nRow != 0 && nColumn != 0)
        return;
    CRect frame;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->GetWindowRect(&frame);
    CWnd* pPane = nullptr;
    const auto share = [](int nTotal, double dDivisor) { return static_cast<int>(nTotal / dDivisor); };
    if (nRow != 0)
    {
        // A frame 1200 high with divisors 1.5 and 4.0 gives 800 and 300. Without a parent frame
        // both are 0; a negative result leaves that row's sizes as they were.
        const int nOther = share(frame.Height(), dFirstDivisor);
        const int nThis = share(frame.Height(), dSecondDivisor);
        if (nOther >= 0)
            SetRowInfo(1 - nRow, nOther, 0);
        if (nThis >= 0)
            SetRowInfo(nRow, nThis, 0);
        pPane = GetPane(nRow, 0);
    }
    else
    {
        const int nOther = share(frame.Width(), dFirstDivisor);
        const int nThis = share(frame.Width(), dSecondDivisor);
        if (nOther >= 0)
            SetColumnInfo(1 - nColumn, nOther, 0);
        if (nThis >= 0)
            SetColumnInfo(nColumn, nThis, 0);
        pPane = GetPane(0, nColumn);
    }
    if (pPane)
    {
        pPane->ShowWindow(SW_SHOW);
        pPane->EnableWindow(TRUE);
    }
    // Must be cleared before RecalcLayout, or the override would hide the pane that has just been
    // shown.
    m_pHiddenPane = nullptr;
    RecalcLayout();
    m_bAllShown = TRUE;
}

int ASplitterWnd::HitTest(CPoint pt) const
{
    return m_bAllShown ? CSplitterWnd::HitTest(pt) : 0;
}

void ASplitterWnd::RecalcLayout()
{
    CSplitterWnd::RecalcLayout();
    // The handle test covers a pane whose window has been destroyed since it was hidden.
    if (m_pHiddenPane && m_pHiddenPane->GetSafeHwnd() && m_pHiddenPane->IsWindowVisible())
        m_pHiddenPane->ShowWindow(SW_HIDE);
}
