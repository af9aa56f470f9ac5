// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: InPlaceEdit, the text editor of a grid cell (see InPlaceEdit.h).
#include "GridCtrl/InPlaceEdit.h"

#include "core/CCmdUI.h"
#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"
#include "ui/WinUser.h"

#include <algorithm>

// Reports the end of an edit to the owner for all in-place editors, then implements the text
// editor that uses it. The record lives on the stack and is sent, not posted, so the receiver has
// to copy what it keeps. In the editor, the constructor places the caret and replays the starting
// character; later an ending key is stored and the focus given to the parent, which leads through
// OnKillFocus to EndEdit. EndEdit reports once and posts WM_CLOSE, and PostNcDestroy deletes the
// object.
void AfxSendInPlaceEditEnd(CWnd* pEditor, int nRow, int nCol, const CString& strText, UINT nLastKey)
{
    CWnd* pOwner = pEditor->GetOwner();
    if (pOwner == nullptr || !::IsWindow(pOwner->GetSafeHwnd()))
        return;
    AGridDispInfo dispinfo;
    dispinfo.hdr.hwndFrom = pEditor->GetSafeHwnd();
    dispinfo.hdr.idFrom = pEditor->GetDlgCtrlID();
    dispinfo.hdr.code = LVN_ENDLABELEDIT;
    dispinfo.item.mask = GVIF_TEXT | GVIF_PARAM;
    dispinfo.item.row = nRow;
    dispinfo.item.col = nCol;
    dispinfo.item.szText = strText;
    dispinfo.item.lParam = static_cast<LPARAM>(nLastKey);
    pOwner->SendMessage(WM_NOTIFY, pEditor->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&dispinfo));
}

BEGIN_MESSAGE_MAP(InPlaceEdit, AEdit)
ON_WM_KILLFOCUS()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_COMMAND(ID_AEDIT_DELETE, OnDeleteCommand)
ON_UPDATE_COMMAND_UI(ID_AEDIT_DELETE, OnUpdateDeleteCommand)
END_MESSAGE_MAP()

InPlaceEdit::InPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                         CString sInitText, UINT nFirstChar)
    : m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText), m_Rect(rect)
{
    const DWORD dwEditStyle = WS_BORDER | WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | dwStyle;
    if (!Create(dwEditStyle, rect, pParent, nID))
        return; // nothing is sent; the caller deletes an editor without a window
    SetFont(pParent->GetFont());
    SetWindowText(sInitText);
    SetFocus();

    switch (nFirstChar)
    {
    case VK_LBUTTON:
    case VK_RETURN:
        SetSel(sInitText.GetLength(), sInitText.GetLength());
        return;
    // The caret goes to the end and the Backspace is then replayed below, so "abc" opens as "ab".
    case VK_BACK:
        SetSel(sInitText.GetLength(), sInitText.GetLength());
        break;
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // Returns without replaying the key: these are key codes, not characters. VK_LEFT is 37,
        // for example, which as WM_CHAR would type a percent sign.
        SetSel(0, -1);
        return;
    default:
        // With everything selected, the character sent below replaces the old text.
        SetSel(0, -1);
    }
    SendMessage(WM_CHAR, nFirstChar);
}

InPlaceEdit::~InPlaceEdit() = default;

BOOL InPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Alt+character is swallowed here, before it can be dispatched.
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return AEdit::PreTranslateMessage(pMsg);
}

UINT InPlaceEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void InPlaceEdit::OnUpdateDeleteCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void InPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_DOWN || nChar == VK_UP || nChar == VK_RIGHT ||
         nChar == VK_LEFT) &&
        (m_bExitOnArrows || GetKeyState(VK_CONTROL) < 0))
    {
        // The key has to be stored first, because SetFocus runs OnKillFocus and with it EndEdit
        // before it returns.
        m_nLastChar = nChar;
        GetParent()->SetFocus();
        return;
    }
    AEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void InPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE)
    {
        // The old text is put back before the focus moves, since EndEdit sends whatever the window
        // holds at that moment.
        if (nChar == VK_ESCAPE)
            SetWindowText(m_sInitText);
        m_nLastChar = nChar;
        GetParent()->SetFocus();
        return;
    }
    AEdit::OnChar(nChar, nRepCnt, nFlags);

    // Grow to the right while the text (and two blanks) does not fit, within the grid.
    CString str;
    GetWindowText(str);
    str += "  ";
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetFont());
    const CSize size = dc.GetTextExtent(str);
    dc.SelectObject(pOldFont);
    if (size.cx > m_Rect.Width())
    {
        CRect parentRect;
        GetParent()->GetClientRect(&parentRect);
        // With left 100, a text of 180 pixels and a grid 250 wide, right becomes 250 rather than
        // 280. m_Rect keeps the new width, so deleting text does not shrink the edit again.
        m_Rect.right = std::min(m_Rect.left + static_cast<int>(size.cx), static_cast<int>(parentRect.right));
        MoveWindow(&m_Rect);
    }
}

void InPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    AEdit::OnKillFocus(pNewWnd);
    EndEdit();
}

void InPlaceEdit::EndEdit()
{
    if (m_bEnded)
        return;
    // Set before the notification goes out, so a further loss of focus while the owner handles it
    // sends no second one.
    m_bEnded = TRUE;
    CString str;
    GetWindowText(str);
    AfxSendInPlaceEditEnd(this, m_nRow, m_nColumn, str, m_nLastChar);
    PostMessage(WM_CLOSE, 0, 0);
}

void InPlaceEdit::PostNcDestroy()
{
    AEdit::PostNcDestroy();
    delete this;
}
