// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditViewDropTarget, the edit view's drop side.
#include "Editor/CCrystalEditViewDropTarget.h"

#include "Editor/CCrystalEditView.h"

#include "ui/COleDataObject.h"
#include "ui/WinClipboard.h"

namespace
{
// Tests the Ctrl bit alone, since the key state also carries mouse buttons and other keys. The
// result matters to the source: after a move, CCrystalEditView::OnDragFinished deletes the dragged
// text.
DROPEFFECT EffectOfKeys(DWORD dwKeyState)
{
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
} // namespace

BOOL CCrystalEditViewDropTarget::Accepts(COleDataObject* pDataObject) const
{
    return m_pOwner != nullptr && m_pOwner->IsEditable() && !m_pOwner->IsDragDropDisabled() &&
           pDataObject->IsDataAvailable(CF_TEXT);
}

DROPEFFECT CCrystalEditViewDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                                                   CPoint point)
{
    if (m_pOwner == nullptr)
        return DROPEFFECT_NONE;
    if (!pDataObject->IsDataAvailable(CF_TEXT))
    {
        m_pOwner->HideDropCaret();
        return DROPEFFECT_NONE;
    }
    m_pOwner->ShowDropCaret(point);
    return EffectOfKeys(dwKeyState);
}

DROPEFFECT CCrystalEditViewDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                                                  CPoint point)
{
    // Asked again on each movement, so the caret disappears as soon as the view stops accepting
    // the data.
    if (!Accepts(pDataObject))
    {
        if (m_pOwner)
            m_pOwner->HideDropCaret();
        return DROPEFFECT_NONE;
    }
    m_pOwner->ShowDropCaret(point);
    return EffectOfKeys(dwKeyState);
}

BOOL CCrystalEditViewDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT, CPoint point)
{
    if (m_pOwner == nullptr)
        return FALSE;
    // Must come before DropText: hiding the drop caret puts the text caret back to its saved
    // position, which would otherwise undo the placing of the caret behind the dropped text. A
    // refused drop is cleaned up here as well.
    m_pOwner->HideDropCaret();
    if (!Accepts(pDataObject))
        return FALSE;
    return m_pOwner->DropText(pDataObject, point);
}

void CCrystalEditViewDropTarget::OnDragLeave(CWnd*)
{
    // No drop follows, so this also restores the caret position saved when the drop caret first
    // appeared.
    if (m_pOwner)
        m_pOwner->HideDropCaret();
}

DROPEFFECT CCrystalEditViewDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    if (m_pOwner == nullptr || pWnd != static_cast<CWnd*>(m_pOwner))
        return DROPEFFECT_NONE;
    m_pOwner->ScrollWhileDragging(point);
    return EffectOfKeys(dwKeyState);
}
