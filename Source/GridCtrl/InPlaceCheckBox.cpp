// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: InPlaceCheckBox, the in-place check box (see InPlaceCheckBox.h).
#include "GridCtrl/InPlaceCheckBox.h"

#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"
#include "ui/WinUser.h"

// The constructor fits a 15 pixel box into the cell, loads the value, takes the focus and replays
// the character that started editing. Ending keys all take one path: OnKeyDown or OnChar stores
// the key and gives the focus to the parent, and the loss of focus makes OnKillFocus report the
// result and post WM_CLOSE. The object deletes itself in PostNcDestroy, so it has to be created
// with new.
BEGIN_MESSAGE_MAP(InPlaceCheckBox, CButton)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

InPlaceCheckBox::InPlaceCheckBox(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                                 CString sInitText, UINT nFirstChar)
    : m_nRow(nRow), m_nColumn(nColumn), m_bExitOnArrows(nFirstChar != VK_LBUTTON), m_Rect(rect)
{
    // A cell with left 100 and width 60 gives 100 + 30 - 7 = 123 to 138.
    CRect boxRect;
    boxRect.left = rect.left + rect.Width() / 2 - 7;
    boxRect.right = boxRect.left + 15;
    boxRect.top = rect.top;
    boxRect.bottom = boxRect.top + 15;
    if (!Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | BS_AUTOCHECKBOX | dwStyle, boxRect, pParent, nID))
        return;
    SetFont(pParent->GetFont());
    // Any text but exactly "1", an empty one included, starts unchecked.
    SetCheck(sInitText == "1" ? BST_CHECKED : BST_UNCHECKED);
    SetFocus();
    // Sent after SetCheck, so a starting blank flips the loaded value: a cell with "1" becomes
    // unchecked at once.
    SendMessage(WM_CHAR, nFirstChar);
}

InPlaceCheckBox::~InPlaceCheckBox() = default;

BOOL InPlaceCheckBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CButton::PreTranslateMessage(pMsg);
}

void InPlaceCheckBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool bNavigation = nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_DOWN || nChar == VK_UP ||
                             nChar == VK_RIGHT || nChar == VK_LEFT;
    if (nChar == VK_TAB || (bNavigation && (m_bExitOnArrows || GetKeyState(VK_CONTROL) < 0)))
    {
        // Stored before SetFocus, which runs OnKillFocus before it returns, and that reads the
        // key.
        m_nLastChar = nChar;
        GetParent()->SetFocus();
        return;
    }
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void InPlaceCheckBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
    {
        m_nLastChar = nChar;
        GetParent()->SetFocus();
        return;
    }
    if (nChar == VK_SPACE)
    {
        SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        return;
    }
    CButton::OnChar(nChar, nRepCnt, nFlags);
}

void InPlaceCheckBox::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CString str;
    str.Format("%i", GetCheck() == BST_CHECKED ? 1 : 0);
    AfxSendInPlaceEditEnd(this, m_nRow, m_nColumn, str, m_nLastChar);
    PostMessage(WM_CLOSE, 0, 0);
}

void InPlaceCheckBox::PostNcDestroy()
{
    CButton::PostNcDestroy();
    delete this;
}
