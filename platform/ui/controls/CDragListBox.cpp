// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDragListBox, reordering a list box by dragging (see CDragListBox.h).
#include "ui/CDragListBox.h"

#include "ui/CommCtrl.h"

// Lets the user reorder a list box with the mouse. MakeDragList makes the window report drags to
// its parent; OnChildNotify receives those reports and runs BeginDrag, then Dragging for each
// move, then Dropped or CancelDrag. m_nLast remembers where the insert mark stands between these
// calls.
IMPLEMENT_DYNAMIC(CDragListBox, CListBox)

CDragListBox::CDragListBox() = default;

BOOL CDragListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CListBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    ::MakeDragList(m_hWnd);
    return TRUE;
}

void CDragListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    ::MakeDragList(m_hWnd);
}

int CDragListBox::ItemFromPt(CPoint pt, BOOL bAutoScroll) const
{
    return ::LBItemFromPt(m_hWnd, pt, bAutoScroll);
}

BOOL CDragListBox::BeginDrag(CPoint pt)
{
    // Forgets the mark of an earlier drag; otherwise DrawInsert would skip the drawing when the
    // new drag starts at the same item.
    m_nLast = -1;
    DrawInsert(ItemFromPt(pt));
    return TRUE;
}

void CDragListBox::CancelDrag(CPoint)
{
    DrawInsert(-1);
}

UINT CDragListBox::Dragging(CPoint pt)
{
    const int nIndex = ItemFromPt(pt, FALSE);
    DrawInsert(nIndex);
    return nIndex < 0 ? DL_STOPCURSOR : DL_MOVECURSOR;
}

void CDragListBox::DrawInsert(int nItem)
{
    // Mouse moves within one item end here, so the mark is not drawn again.
    if (m_nLast == nItem)
        return;
    m_nLast = nItem;
    ::DrawInsert(::GetParent(m_hWnd), m_hWnd, nItem);
}

void CDragListBox::Dropped(int nSrcIndex, CPoint pt)
{
    DrawInsert(-1);
    int nDestIndex = ItemFromPt(pt);
    // Dropped outside, or before or after itself: nothing moves.
    if (nSrcIndex < 0 || nDestIndex < 0 || nDestIndex == nSrcIndex || nDestIndex == nSrcIndex + 1)
        return;
    CString text;
    // Text and data must be read before the delete, which discards both.
    GetText(nSrcIndex, text);
    const DWORD_PTR data = GetItemData(nSrcIndex);
    DeleteString(static_cast<UINT>(nSrcIndex));
    // The delete moved the target up by one. With A B C D, dragging A (0) onto C (2) leaves B C D,
    // and inserting at 1 gives B A C D.
    if (nSrcIndex < nDestIndex)
        --nDestIndex;
    nDestIndex = InsertString(nDestIndex, text);
    SetItemData(nDestIndex, data);
    SetCurSel(nDestIndex);
}

BOOL CDragListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    static const UINT nDragListMessage = ::RegisterWindowMessage(DRAGLISTMSGSTRING);
    if (message != nDragListMessage)
        return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    const auto* info = reinterpret_cast<const DRAGLISTINFO*>(lParam);
    if (!info)
        return FALSE;
    const CPoint pt(info->ptCursor);
    // Stays 0 for a cancel or a drop; for the other two it carries the hook's answer, such as the
    // cursor to show.
    LRESULT result = 0;
    switch (info->uNotification)
    {
    case DL_BEGINDRAG:
        result = BeginDrag(pt);
        break;
    case DL_CANCELDRAG:
        CancelDrag(pt);
        break;
    case DL_DRAGGING:
        result = Dragging(pt);
        break;
    case DL_DROPPED:
        // DRAGLISTINFO has no item index, so the selected item is taken as the one dragged.
        Dropped(GetCurSel(), pt);
        break;
    default:
        return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}
