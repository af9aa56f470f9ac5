// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's drop target for text and files from other programs.
#include "Tree/AWorkTreeDropTarget.h"

#include "AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATreeHost.h"

#include "ui/COleDataObject.h"
#include "ui/WindowFunctions.h"

namespace
{
bool OffersText(COleDataObject* pDataObject)
{
    return pDataObject && pDataObject->IsDataAvailable(CF_TEXT);
}
bool OffersFiles(COleDataObject* pDataObject)
{
    return pDataObject && pDataObject->IsDataAvailable(CF_HDROP);
}
} // namespace

DROPEFFECT AWorkTreeDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint)
{
    m_pTree->SetOleDragOver(TRUE);
    if (!OffersText(pDataObject) && !OffersFiles(pDataObject))
        return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT AWorkTreeDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint point)
{
    AWorkTree::SetOleDragOverTree(TRUE);
    const HTREEITEM hItem = AWorkTree::GetItemAtPoint(m_pTree, point.x, point.y);
    if (hItem)
    {
        m_pTree->SelectItem(hItem);
        if (ATreeHost* pWorkBar = TarvikTreeHost())
            pWorkBar->SetActiveElement(hItem);
    }
    // Files go to the active node wherever they are dropped; text needs an item.
    if (OffersFiles(pDataObject))
        return DROPEFFECT_COPY;
    return hItem && OffersText(pDataObject) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

BOOL AWorkTreeDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT, CPoint point)
{
    AWorkTree::SetOleDragOverTree(FALSE);
    if (OffersFiles(pDataObject))
    {
        // Files from the desktop take the way of a shell drop; the handler frees the list.
        const HGLOBAL hDrop = pDataObject->GetGlobalData(CF_HDROP);
        m_pTree->SetOleDragOver(FALSE);
        if (hDrop == nullptr)
            return FALSE;
        m_pTree->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop), 0);
        return TRUE; // copied: the desktop keeps its files
    }
    if (!OffersText(pDataObject))
        return FALSE;
    m_pTree->DropText(pDataObject, point);
    return FALSE;
}

void AWorkTreeDropTarget::OnDragLeave(CWnd*)
{
    m_pTree->SetOleDragOver(FALSE);
}

DROPEFFECT AWorkTreeDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_COPY;
}
