// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditView's drag and drop — the effects it offers as a drag source and the
// removal of moved text, the grey drop caret, scrolling near the edges while text is dragged
// over the view, and inserting the dropped text.
#include "Editor/CCrystalEditView.h"

#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/WinClipboard.h"
#include "ui/WindowFunctions.h"

#include <cstring>

DWORD CCrystalEditView::GetDragEffects()
{
    return DROPEFFECT_COPY | DROPEFFECT_MOVE;
}

void CCrystalEditView::OnDragFinished(DWORD dwEffect)
{
    if (!m_bDraggingText || dwEffect != DROPEFFECT_MOVE || !IsEditable())
        return;
    // The dragged range has followed a drop into the same text.
    CPoint ptBegin = m_ptDraggedTextBegin;
    CPoint ptEnd = m_ptDraggedTextEnd;
    if (ptBegin == ptEnd)
        return;
    m_pTextBuffer->DeleteText(this, ptBegin.y, ptBegin.x, ptEnd.y, ptEnd.x, CE_ACTION_DRAGDROP);
}

void CCrystalEditView::ShowDropCaret(CPoint point)
{
    if (!m_bDropPosVisible)
    {
        HideCursor();
        m_ptSavedCaretPos = GetCursorPos();
        m_bDropPosVisible = TRUE;
    }
    // The grey caret of the drop position.
    ::CreateCaret(m_hWnd, reinterpret_cast<HBITMAP>(1), 2, GetLineHeight());
    m_ptDropPos = ClientToText(point);
    if (CalculateActualOffset(m_ptDropPos.y, m_ptDropPos.x) >= m_nOffsetChar)
    {
        const CPoint pt = TextToClient(m_ptDropPos);
        ::SetCaretPos(pt.x, pt.y);
        ::ShowCaret(m_hWnd);
    }
    else
        ::HideCaret(m_hWnd);
}

void CCrystalEditView::HideDropCaret()
{
    if (!m_bDropPosVisible)
        return;
    SetCursorPos(m_ptSavedCaretPos);
    m_bDropPosVisible = FALSE;
    ShowCursor();
}

void CCrystalEditView::ScrollWhileDragging(CPoint point)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (point.y < rcClient.top + 5)
    {
        HideDropCaret();
        ScrollLineUp();
    }
    else if (point.y < rcClient.bottom - 5)
    {
        if (point.x < rcClient.left + GetMarginWidth() + 5)
        {
            HideDropCaret();
            ScrollColumnLeft();
        }
        else if (point.x >= rcClient.right - 5)
        {
            HideDropCaret();
            ScrollColumnRight();
        }
        else
            return;
    }
    else
    {
        HideDropCaret();
        ScrollLineDown();
    }
    UpdateWindow();
    ShowDropCaret(point);
}

BOOL CCrystalEditView::DropText(COleDataObject* pDataObject, CPoint point)
{
    HGLOBAL hData = pDataObject->GetGlobalData(CF_TEXT);
    if (hData == nullptr)
        return FALSE;
    const CPoint ptDrop = ClientToText(point);
    if (m_bDraggingText && IsInsideSelection(ptDrop))
    {
        // A drop into the dragged text itself changes nothing.
        MoveCaretTo(ptDrop);
        ::GlobalFree(hData);
        return FALSE;
    }
    const char* pszText = static_cast<const char*>(::GlobalLock(hData));
    if (pszText == nullptr)
    {
        ::GlobalFree(hData);
        return FALSE;
    }
    // The block need not end in a zero: the text ends at the block's end at the latest.
    const CString text(pszText, static_cast<int>(::strnlen(pszText, ::GlobalSize(hData))));
    ::GlobalUnlock(hData);
    ::GlobalFree(hData);
    int nEndLine = ptDrop.y;
    int nEndChar = ptDrop.x;
    if (!m_pTextBuffer->InsertText(this, ptDrop.y, ptDrop.x, text, nEndLine, nEndChar, CE_ACTION_DRAGDROP))
        return FALSE;
    const CPoint ptEnd(nEndChar, nEndLine);
    SetAnchor(ptDrop);
    SetSelection(ptDrop, ptEnd);
    SetCursorPos(ptEnd);
    EnsureVisible(ptEnd);
    return TRUE;
}
