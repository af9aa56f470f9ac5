// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: APropertyListEdit, the property list's in-place editor (see
// APropertyListEdit.h).
#include "Dialogs/Controls/APropertyListEdit.h"

#include "core/AfxRes.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNCREATE(APropertyListEdit, AEdit)

BEGIN_MESSAGE_MAP(APropertyListEdit, AEdit)
ON_WM_CREATE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
END_MESSAGE_MAP()

APropertyListEdit::APropertyListEdit() = default;

APropertyListEdit::~APropertyListEdit()
{
    delete m_pSavedText;
}

void APropertyListEdit::createSavedText()
{
    delete m_pSavedText;
    m_pSavedText = new CString(' ', 4096);
    m_bOriginalSet = FALSE;
}

int APropertyListEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pFocusTarget = nullptr;
    createSavedText();
    return 0;
}

void APropertyListEdit::SetOriginal(CWnd* pFocusTarget, const char* text)
{
    if (!m_pSavedText)
        createSavedText();
    *m_pSavedText = text ? text : "";
    m_pFocusTarget = pFocusTarget;
    m_bOriginalSet = TRUE;
}

BOOL APropertyListEdit::PreTranslateMessage(MSG* pMsg)
{
    // Only key messages carry a key in wParam; a mouse message's button flags are no key.
    const bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message == WM_CHAR;
    if (key && pMsg->wParam == 13)
    {
        pMsg->wParam = 9;
        return AEdit::PreTranslateMessage(pMsg);
    }
    if (key && pMsg->wParam == 27)
    {
        // Before any value was given there is nothing to go back to: the text stays.
        if (m_pSavedText && m_bOriginalSet)
            SetWindowText(*m_pSavedText);
        if (m_pFocusTarget && m_pFocusTarget->GetSafeHwnd())
            m_pFocusTarget->SetFocus();
        return TRUE;
    }
    return AEdit::PreTranslateMessage(pMsg);
}

void APropertyListEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == 'V' && (::GetKeyState(VK_CONTROL) & 0x8000))
        return;
    AEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void APropertyListEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == 0x16)
        return;
    AEdit::OnChar(nChar, nRepCnt, nFlags);
}

void APropertyListEdit::OnEditPaste() {}
