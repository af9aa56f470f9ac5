// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxGroupEdit, the outlook bar's rename edit (see CGfxGroupEdit.h).
#include "Dialogs/Controls/CGfxGroupEdit.h"

#include "Dialogs/Controls/CGfxOutBarCtrl.h"

#include "ui/CWindowDC.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

// Runs an in-place rename from window creation to self-deletion. Enter and Escape are taken before
// dispatch and post WM_CLOSE, while typed characters may resize the window to its text. However
// the edit ends, OnKillFocus is the one place that reads the text and offers it to the owner, so
// m_bCancelled must be set before the focus goes.
BEGIN_MESSAGE_MAP(CGfxGroupEdit, AEdit)
ON_WM_CREATE()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CGfxGroupEdit::CGfxGroupEdit() = default;

CGfxGroupEdit::~CGfxGroupEdit() = default;

int CGfxGroupEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return 0;
}

BOOL CGfxGroupEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        if (pMsg->wParam == VK_ESCAPE)
            m_bCancelled = TRUE;
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    return AEdit::PreTranslateMessage(pMsg);
}

void CGfxGroupEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A folder name's edit keeps its size; only an item's goes on to GrowToText.
    if (m_nKind == OBE_FOLDER_NAME_EDITED)
    {
        AEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
    {
        if (nChar == VK_ESCAPE)
            m_bCancelled = TRUE;
        if (CWnd* pParent = GetParent())
            pParent->SetFocus(); // the loss of focus ends the edit
        return;
    }
    AEdit::OnChar(nChar, nRepCnt, nFlags);
    // Runs after the base call, because GetWindowText must already return the new character.
    GrowToText();
}

void CGfxGroupEdit::GrowToText()
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    CRect bounds;
    pParent->GetClientRect(&bounds);
    CString strText;
    GetWindowText(strText);
    CWindowDC dc(this);
    CGdiObject* pOldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    CRect needed(rect.left, rect.top, rect.right, rect.top);
    if (m_bSingleLine)
    {
        dc.DrawText(strText, &needed, DT_CALCRECT);
        rect.right = std::min(needed.right, bounds.right - 1);
        MoveWindow(&rect, TRUE);
    }
    else
    {
        // With DT_WORDBREAK, DT_CALCRECT keeps the given width and adds height, widening only for
        // a word that does not fit; hence the width is tried first, then the height.
        dc.DrawText(strText, &needed, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        if (needed.Width() > rect.Width())
        {
            rect.right = std::min(rect.left + needed.Width(), bounds.right);
            MoveWindow(&rect, TRUE);
        }
        else if (needed.Height() > rect.Height())
        {
            rect.bottom = std::min(rect.top + needed.Height(), bounds.bottom);
            MoveWindow(&rect, TRUE);
        }
    }
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
}

void CGfxGroupEdit::OnKillFocus(CWnd* pNewWnd)
{
    AEdit::OnKillFocus(pNewWnd);
    const HWND hWnd = m_hWnd;
    // Sending WM_CLOSE here could delete the object while this method still uses it; posting
    // leaves the close to the message loop.
    PostMessage(WM_CLOSE);
    if (m_bCancelled)
        return;
    GetWindowText(m_strText);
    if (m_strText.IsEmpty())
        return;
    // The owner gets a pointer to this edit, which it must not keep past the call: the object
    // deletes itself.
    if (CWnd* pOwner = GetOwner(); pOwner != nullptr && ::IsWindow(hWnd))
        pOwner->SendMessage(WM_OUTBAR_NOTIFY, static_cast<WPARAM>(m_nKind), reinterpret_cast<LPARAM>(this));
}

void CGfxGroupEdit::PostNcDestroy()
{
    delete this;
}
