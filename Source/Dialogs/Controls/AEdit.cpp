// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AEdit, the forms' edit control (see AEdit.h).
#include "Dialogs/Controls/AEdit.h"

#include "AMenu/AMenu.h"

#include "core/AfxRes.h"
#include "ui/CMenuCmdUI.h"
#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNCREATE(AEdit, CEdit)

BEGIN_MESSAGE_MAP(AEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_AEDIT_DELETE, OnEditDelete)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_AEDIT_DELETE, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditCommand)
END_MESSAGE_MAP()

AEdit::AEdit() : m_bKeepDelete(TRUE) {}

AEdit::~AEdit() = default;

void AEdit::GetText(CString& rString) const
{
    GetWindowText(rString);
}

BOOL AEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_hWnd)
    {
        if ((pMsg->wParam == VK_DELETE && m_bKeepDelete) || pMsg->wParam == VK_BACK)
        {
            SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if (pMsg->wParam == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000))
            SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void AEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void AEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (::GetKeyState(VK_CONTROL) & 0x8000)
    {
        switch (nChar)
        {
        case 'A':
            SetSel(0, -1);
            break;
        case 'C':
            Copy();
            break;
        case 'X':
            Cut();
            break;
        default:
            break;
        }
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void AEdit::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    TrackEditMenu(this, point);
}

void AEdit::TrackEditMenu(CWnd* pTarget, CPoint ptScreen)
{
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(ID_EDIT_UNDO);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(ID_EDIT_CUT);
    menu.AppendCommand(ID_EDIT_COPY);
    menu.AppendCommand(ID_EDIT_PASTE);
    menu.AppendCommand(ID_AEDIT_DELETE, 1722);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(ID_EDIT_SELECT_ALL);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, ptScreen.x, ptScreen.y, pTarget);
}

void AEdit::RunEditCommand(CEdit* pEdit, UINT nID)
{
    if (!pEdit)
        return;
    switch (nID)
    {
    case ID_EDIT_UNDO:
        pEdit->Undo();
        break;
    case ID_EDIT_CUT:
        pEdit->Cut();
        break;
    case ID_EDIT_COPY:
        pEdit->Copy();
        break;
    case ID_EDIT_PASTE:
        pEdit->Paste();
        break;
    case ID_AEDIT_DELETE:
        pEdit->SetWindowText("");
        break;
    case ID_EDIT_SELECT_ALL:
        pEdit->SetSel(0, -1);
        break;
    default:
        break;
    }
}

void AEdit::OnEditUndo()
{
    RunEditCommand(this, ID_EDIT_UNDO);
}

void AEdit::OnEditCut()
{
    RunEditCommand(this, ID_EDIT_CUT);
}

void AEdit::OnEditCopy()
{
    RunEditCommand(this, ID_EDIT_COPY);
}

void AEdit::OnEditPaste()
{
    RunEditCommand(this, ID_EDIT_PASTE);
}

void AEdit::OnEditDelete()
{
    RunEditCommand(this, ID_AEDIT_DELETE);
}

void AEdit::OnEditSelectAll()
{
    RunEditCommand(this, ID_EDIT_SELECT_ALL);
}

void AEdit::OnUpdateEditCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
