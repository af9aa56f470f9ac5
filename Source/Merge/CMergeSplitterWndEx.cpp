// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeSplitterWndEx, the compare window's splitter.
#include "Merge/CMergeSplitterWndEx.h"

#include "core/AfxRes.h"
#include "ui/CScrollBar.h"

// Keeps the columns of the compare window at the same relative horizontal place. The base class
// first scrolls the column whose shared bar was moved; the handler then reads that bar's final
// position, scales it to each other column's range, stores it in that column's bar and sends the
// scroll to its panes.
IMPLEMENT_DYNAMIC(CMergeSplitterWndEx, CSplitterWnd)

BEGIN_MESSAGE_MAP(CMergeSplitterWndEx, CSplitterWnd)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

int CMergeSplitterWndEx::FollowingPosition(int nSourcePos, int nSourceLimit, int nOtherLimit)
{
    // A source without a range has no share to pass on, and dividing by it would fail.
    if (nSourceLimit <= 0)
        return 0;
    // The product is formed in 64 bits so large limits cannot overflow, and half the limit rounds
    // it: position 30 of 200 against a limit of 90 gives (2700 + 100) / 200 = 14.
    return static_cast<int>((static_cast<long long>(nSourcePos) * nOtherLimit + nSourceLimit / 2) /
                            nSourceLimit);
}

void CMergeSplitterWndEx::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CSplitterWnd::OnHScroll(nSBCode, nPos, pScrollBar);
    if (!(GetScrollStyle() & WS_HSCROLL) || !pScrollBar || !pScrollBar->GetSafeHwnd())
        return;
    const int nColumn = pScrollBar->GetDlgCtrlID() - AFX_IDW_HSCROLL_FIRST;
    const int nLimit = pScrollBar->GetScrollLimit();
    if (nLimit == 0)
        return;
    // Read after the base class handled the scroll, so it is the settled position and not the nPos
    // of the message.
    const int nPosNow = pScrollBar->GetScrollPos();
    for (int nOther = 0; nOther < GetColumnCount(); ++nOther)
    {
        if (nOther == nColumn)
            continue;
        CWnd* pPane = GetPane(0, nOther);
        CScrollBar* pOtherBar = pPane ? pPane->GetScrollBarCtrl(SB_HORZ) : nullptr;
        if (!pOtherBar)
            continue;
        const int nNewPos = FollowingPosition(nPosNow, nLimit, pOtherBar->GetScrollLimit());
        // The panes read a thumb position from their bar, so the bar holds it first.
        pOtherBar->SetScrollPos(nNewPos, FALSE);
        for (int nRow = 0; nRow < GetRowCount(); ++nRow)
            if (CWnd* pRowPane = GetPane(nRow, nOther))
                pRowPane->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nNewPos),
                                      reinterpret_cast<LPARAM>(pOtherBar->GetSafeHwnd()));
    }
}
