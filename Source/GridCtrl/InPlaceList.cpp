// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: InPlaceList and InPlaceListEdit, the in-place drop-down list (see InPlaceList.h).
#include "GridCtrl/InPlaceList.h"

#include "GridCtrl/CGridCtrl.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"
#include "ui/WinUser.h"

namespace
{
// Tells the keys from Page Up to Down (codes 33 to 40, with End, Home and the arrows between) from
// characters, for a combo box that edits one grid cell. The combo box may have an edit part, which
// is subclassed as m_edit; that part passes some keys up to the list and ends the edit when the
// focus leaves both. Without an edit part the list handles its own keys and loss of focus. Either
// way EndEdit sends the text once and posts WM_CLOSE, after which PostNcDestroy deletes the
// object.
bool IsNavigationKey(UINT nChar)
{
    return nChar >= VK_PRIOR && nChar <= VK_DOWN;
}
} // namespace

// ---- InPlaceListEdit ----

BEGIN_MESSAGE_MAP(InPlaceListEdit, CEdit)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

BOOL InPlaceListEdit::PreTranslateMessage(MSG* pMsg)
{
    // Key messages are dispatched straight to this window's handlers, which keeps them from the
    // base class's pre-translation, where dialog or accelerator handling could take them.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP)
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

void InPlaceListEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsNavigationKey(nChar) && nChar != VK_HOME && nChar != VK_END && GetKeyState(VK_CONTROL) < 0)
    {
        // The combo box decides what Ctrl+arrow does. The lParam is rebuilt with the count in the
        // low word and the flags in the high word: count 1 and flags 0x50 give 0x500001.
        GetParent()->SendMessage(WM_KEYDOWN, nChar, nRepCnt + (static_cast<LPARAM>(nFlags) << 16));
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void InPlaceListEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_ESCAPE)
    {
        GetParent()->SendMessage(WM_KEYUP, nChar, nRepCnt + (static_cast<LPARAM>(nFlags) << 16));
        return;
    }
    CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void InPlaceListEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    auto* pList = static_cast<InPlaceList*>(GetParent());
    // Focus moving from the edit part to its own combo box does not end editing.
    if (pNewWnd != pList && pList != nullptr)
        pList->EndEdit();
}

// ---- InPlaceList ----

BEGIN_MESSAGE_MAP(InPlaceList, CComboBox)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_GETDLGCODE()
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

InPlaceList::InPlaceList(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                         const CStringArray& Items, CString sInitText, UINT nFirstChar)
    : m_sInitText(sInitText), m_nRow(nRow), m_nColumn(nColumn)
{
    auto* pGrid = dynamic_cast<CGridCtrl*>(pParent);
    const int nHeight = rect.Height();
    CRect dropRect = rect;
    // A combo box's height includes its dropped list. A cell 20 high gets 4 * 20 = 80 more pixels,
    // plus the height of a scroll bar.
    dropRect.bottom += m_nNumLines * nHeight + ::GetSystemMetrics(SM_CYHSCROLL);

    const DWORD dwComboStyle =
        WS_BORDER | WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_SORT | dwStyle;
    if (!Create(dwComboStyle, dropRect, pParent, nID))
        return;

    for (int i = 0; i < Items.GetSize(); ++i)
        AddString(Items[i]);
    // The list is sorted, so the filter text may land anywhere; the index AddString returns is the
    // one to select.
    if (pGrid != nullptr && pGrid->GetAutoFilter())
        SetCurSel(AddString(pGrid->GetFilterCellText()));

    // Wide enough for the widest entry, a scroll bar and a blank on each side.
    int nMaxLength = 0;
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(pParent->GetFont());
        for (int i = 0; i < Items.GetSize(); ++i)
            nMaxLength = std::max(nMaxLength, static_cast<int>(dc.GetTextExtent(Items[i]).cx));
        nMaxLength += ::GetSystemMetrics(SM_CXVSCROLL) + dc.GetTextExtent(" ").cx * 2;
        dc.SelectObject(pOldFont);
    }
    // A cell 60 wide whose entries need 95 is widened to 95; narrower entries leave the cell's
    // width. rect is the caller's object, so the caller sees the new right edge too.
    if (nMaxLength > rect.Width())
        rect.right = rect.left + nMaxLength;
    CRect windowRect = rect;
    windowRect.bottom = dropRect.bottom;
    MoveWindow(&windowRect);
    SetFont(pParent->GetFont());
    // Index -1 means the selection field, not a list entry; it gets the height of the cell.
    SetItemHeight(-1, nHeight);
    SetDroppedWidth(nMaxLength);
    SetHorizontalExtent(0);

    const int nIndex = FindStringExact(-1, sInitText);
    if (nIndex != CB_ERR)
        SetCurSel(nIndex);
    else
        SetWindowText(sInitText);

    // CBS_DROPDOWNLIST is 3 and contains the bit of CBS_DROPDOWN (2), so the whole mask is
    // compared; a test for non-zero would also accept combo boxes with an edit part.
    if ((dwStyle & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
        SetFocus();
    else if (CWnd* pEditChild = GetDlgItem(1001);
             pEditChild != nullptr && m_edit.SubclassWindow(pEditChild->GetSafeHwnd()))
    {
        m_edit.SetFocus();
        switch (nFirstChar)
        {
        case VK_LBUTTON:
        case VK_RETURN:
            m_edit.SetSel(sInitText.GetLength(), sInitText.GetLength());
            break;
        case VK_BACK:
            m_edit.SetSel(sInitText.GetLength(), sInitText.GetLength());
            m_edit.SendMessage(WM_CHAR, nFirstChar);
            break;
        default:
            m_edit.SetSel(0, -1);
            // Navigation keys leave the text selected; sent as WM_CHAR their codes would be typed
            // as characters.
            if (!IsNavigationKey(nFirstChar))
                m_edit.SendMessage(WM_CHAR, nFirstChar);
        }
    }
    else
        SetFocus();
    // Set last: until now m_pGrid is null, so OnSelChange and OnDropDown report nothing to the
    // grid while the list is being built.
    m_pGrid = pGrid;
}

InPlaceList::~InPlaceList() = default;

void InPlaceList::EndWithKey(UINT nKey)
{
    // The key comes first, since the focus change can run EndEdit before SetFocus returns.
    m_nLastChar = nKey;
    GetParent()->SetFocus();
}

void InPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Home and End stay with the combo box, even with Ctrl held.
    if (nChar == VK_TAB || (IsNavigationKey(nChar) && nChar != VK_HOME && nChar != VK_END &&
                            (m_bExitOnArrows || GetKeyState(VK_CONTROL) < 0)))
    {
        EndWithKey(nChar);
        return;
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void InPlaceList::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
    {
        // The starting text is restored before the focus moves, because EndEdit reads the combo
        // box at that point.
        const int nIndex = FindStringExact(-1, m_sInitText);
        if (nIndex != CB_ERR)
            SetCurSel(nIndex);
        else
            SetWindowText(m_sInitText);
        EndWithKey(nChar);
        return;
    }
    CComboBox::OnKeyUp(nChar, nRepCnt, nFlags);
}

void InPlaceList::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_edit.GetSafeHwnd())
        return;
    // With an edit part, InPlaceListEdit::OnKillFocus ends the edit instead; ending here as well
    // would close the list when the focus passes to that part.
    if (m_edit.GetSafeHwnd() == nullptr)
        EndEdit();
}

void InPlaceList::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CString str;
    // A selected entry wins; the window text is used when nothing is selected, as for a typed
    // value that is not in the list.
    if (GetCurSel() != CB_ERR)
        GetLBText(GetCurSel(), str);
    else
        GetWindowText(str);
    AfxSendInPlaceEditEnd(this, m_nRow, m_nColumn, str, m_nLastChar);
    // Posted so that the window outlives the focus handlers still running; its destruction ends in
    // delete this.
    PostMessage(WM_CLOSE, 0, 0);
}

void InPlaceList::OnSelChange()
{
    if (m_pGrid != nullptr)
        m_pGrid->OnInPlaceListSelChange(this, m_nRow, m_nColumn);
}

void InPlaceList::OnDropDown()
{
    if (m_pGrid != nullptr)
        m_pGrid->OnInPlaceListDropDown(this, m_nRow, m_nColumn);
}

void InPlaceList::PostNcDestroy()
{
    CComboBox::PostNcDestroy();
    delete this;
}
