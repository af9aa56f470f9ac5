// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's drags. An item drag runs from TVN_BEGINDRAG to the
// left button's release with the mouse captured and the item's drag image following it; the
// auto-scroll timer (1) scrolls near the edges, the hover timer (1080) opens or closes the item
// the mouse rests on, and the release moves the dragged items (AWorkTreeDrop.cpp) or, outside
// the tree, tells the application. Text dragged in from other programs (AWorkTreeDropTarget)
// is saved as a project file. UI thread only.
#include "Tree/AWorkTree.h"

#include "ATreeElement.h"
#include "ATreeFolder.h"
#include "ATreeProject.h"
#include "AWorkTreeDropTarget.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATreeHost.h"

#include "core/Diagnostics.h"
#include "core/WinMemory.h"
#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"
#include "ui/CImageList.h"
#include "ui/COleDataObject.h"
#include "ui/CommCtrl.h"
#include "ui/CommDlg.h"
#include "ui/WindowFunctions.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr UINT kInformationTextDrop = 1477;
// The point of the drag image that lies under the mouse.
const CPoint kDragHotSpot(15, 15);
// How near an edge (pixels) the cursor makes the tree scroll, and how far beside the tree it
// may still be for vertical scrolling.
constexpr int kScrollMargin = 50;

BOOL g_bOleDragOverTree = FALSE; // text from another program is over the tree
CPoint g_ptPrevHover(0, 0);      // the drag point of the hover timer's previous tick
} // namespace

void AWorkTree::SetOleDragOverTree(BOOL bOver)
{
    g_bOleDragOverTree = bOver;
}

BOOL AWorkTree::IsOleDragOverTree()
{
    return g_bOleDragOverTree;
}

BOOL AWorkTree::CanDragItem(HTREEITEM)
{
    return TRUE;
}

HTREEITEM AWorkTree::GetDropTargetItem(HTREEITEM hItem)
{
    return hItem == m_hDragItem ? nullptr : hItem;
}

DROPEFFECT AWorkTree::OnDragOverItem(DWORD dwKeyState, CPoint point)
{
    if (const HTREEITEM hItem = HitTest(point))
    {
        SelectDropTarget(hItem);
        if (const HTREEITEM hBefore = GetPrevVisibleItem(hItem))
            EnsureVisible(hBefore);
        if (const HTREEITEM hAfter = GetNextVisibleItem(hItem))
            EnsureVisible(hAfter);
    }
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// ---- Item drag ----

void AWorkTree::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    m_nAutoScrollTimer = SetTimer(kAutoScrollTimer, kAutoScrollElapse, nullptr);
    m_nAutoScrollTicks = 0;
    m_hDragItem = pTree->itemNew.hItem;
    m_hDropTarget = nullptr;
    SelectItem(m_hDragItem);
    SetItemState(m_hDragItem, TVIS_SELECTED, TVIS_SELECTED);
    if (!CanDragItem(m_hDragItem))
        return;
    m_pDragImage.reset(CreateDragImage(m_hDragItem));
    if (!m_pDragImage)
        return;
    m_bDragging = TRUE;
    m_pDragImage->BeginDrag(0, kDragHotSpot);
    CPoint point(pTree->ptDrag);
    ClientToScreen(&point);
    CImageList::DragEnter(nullptr, point);
    SetCapture();
}

void AWorkTree::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging)
    {
        m_nHoverTimer = SetTimer(kHoverTimer, kHoverElapse, nullptr);
        ModifyStyle(TVS_TRACKSELECT, 0);
        m_ptLastDrag = point;
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CImageList::DragMove(ptScreen);
        if (const HTREEITEM hItem = HitTest(point))
        {
            CImageList::DragShowNolock(FALSE);
            m_hDropTarget = GetDropTargetItem(hItem);
            if (!IsItemSelected(hItem))
                SelectDropTarget(m_hDropTarget);
            CImageList::DragShowNolock(TRUE);
        }
        else
            m_hDropTarget = nullptr;
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void AWorkTree::EndItemDrag(CPoint point)
{
    if (m_hDragItem)
        SetItemState(m_hDragItem, TVIS_SELECTED, TVIS_SELECTED);
    ModifyStyle(TVS_NOTOOLTIPS, TVS_TRACKSELECT);
    if (m_nAutoScrollTimer)
        KillTimer(m_nAutoScrollTimer);
    if (m_nHoverTimer)
        KillTimer(m_nHoverTimer);
    m_nAutoScrollTimer = m_nHoverTimer = 0;
    if (!m_bDragging)
    {
        m_hDragItem = m_hDropTarget = nullptr;
        return;
    }
    // Where the cursor was released, in screen coordinates.
    CPoint ptCursor = point;
    ClientToScreen(&ptCursor);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (ptCursor.x < rectWindow.left || ptCursor.x >= rectWindow.right || ptCursor.y < rectWindow.top ||
        ptCursor.y >= rectWindow.bottom)
    {
        // Released over another window: an editor there inserts the item's text.
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetTreeItemDropped(TRUE);
    }
    m_bDragging = FALSE;
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    ReleaseCapture();
    m_pDragImage.reset();
    const HTREEITEM hDragged = m_hDragItem;
    const HTREEITEM hTarget = m_hDropTarget;
    m_hDragItem = m_hDropTarget = nullptr;
    MoveSelectedItems(hDragged, hTarget);
}

// ---- Timers ----

void AWorkTree::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kHoverTimer)
    {
        if (m_bDragging)
        {
            if (m_ptLastDrag == g_ptPrevHover)
            {
                if (const HTREEITEM hItem = GetItemAtPoint(this, m_ptLastDrag.x, m_ptLastDrag.y))
                {
                    Expand(hItem, TVE_TOGGLE);
                    KillTimer(kHoverTimer);
                    m_nHoverTimer = 0;
                }
            }
            g_ptPrevHover = m_ptLastDrag;
        }
        else if (g_bOleDragOverTree)
        {
            // Text resting over an item for a second opens or closes it once.
            g_bOleDragOverTree = FALSE;
            if (const HTREEITEM hSelected = GetSelectedItem())
                Expand(hSelected, TVE_TOGGLE);
            KillTimer(kHoverTimer);
            m_nHoverTimer = 0;
        }
        return;
    }
    if (nIDEvent == kAutoScrollTimer && nIDEvent == m_nAutoScrollTimer)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        AutoScrollTick(ptCursor);
        return;
    }
    CTreeCtrl::OnTimer(nIDEvent);
}

void AWorkTree::SendScroll(UINT nMessage, UINT nCode, int nSteps)
{
    CImageList::DragShowNolock(FALSE);
    for (int i = 0; i < nSteps; ++i)
        SendMessage(nMessage, nCode, 0);
    CImageList::DragShowNolock(TRUE);
}

void AWorkTree::AutoScrollTick(CPoint ptCursor)
{
    ++m_nAutoScrollTicks;
    CRect rect;
    GetClientRect(&rect);
    ClientToScreen(&rect);
    CImageList::DragMove(ptCursor);

    if (ptCursor.x >= rect.left - kScrollMargin && ptCursor.x <= rect.right + kScrollMargin)
    {
        const int nPos = GetScrollPos(SB_VERT);
        const int nLimit = GetScrollLimit(SB_VERT);
        const ScrollStep step =
            VerticalScrollStep(ptCursor.y, rect.top, rect.bottom, nPos == 0, nPos >= nLimit);
        if (step.nSteps > 0 && (step.nCode == SB_LINEUP || step.nCode == SB_PAGEUP || step.nCode == SB_TOP))
        {
            const HTREEITEM hFirst = GetFirstVisibleItem();
            SendScroll(WM_VSCROLL, step.nCode, step.nSteps);
            CImageList::DragShowNolock(FALSE);
            SelectDropTarget(hFirst);
            m_hDropTarget = hFirst;
            CImageList::DragShowNolock(TRUE);
        }
        else if (step.nSteps > 0)
        {
            const HTREEITEM hFirst = GetFirstVisibleItem();
            SendScroll(WM_VSCROLL, step.nCode, step.nSteps);
            HTREEITEM hItem = hFirst;
            const int nVisible = static_cast<int>(GetVisibleCount());
            for (int i = 0; hItem && i < nVisible - 1; ++i)
                hItem = GetNextVisibleItem(hItem);
            CImageList::DragShowNolock(FALSE);
            if (hItem)
                SelectDropTarget(hItem);
            m_hDropTarget = hItem;
            CImageList::DragShowNolock(TRUE);
        }
    }

    if (rect.PtInRect(ptCursor))
    {
        const int nPos = GetScrollPos(SB_HORZ);
        if (ptCursor.x < rect.left + kScrollMargin && nPos != 0)
            SendScroll(WM_HSCROLL, SB_LINELEFT, 1);
        else if (ptCursor.x > rect.right - kScrollMargin && nPos < GetScrollLimit(SB_HORZ))
            SendScroll(WM_HSCROLL, SB_LINERIGHT, 1);
    }
}

// ---- Selection changes made by the program ----

void AWorkTree::OnProgramSelChange(const NMTREEVIEW* pTree)
{
    if (pTree->action != TVC_UNKNOWN)
        return;
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (pTree->itemOld.hItem && pTree->itemNew.hItem && (m_bDragging || g_bOleDragOverTree) &&
        !(pWorkBar && pWorkBar->IsInsertingRoot()))
        m_nHoverTimer = SetTimer(kHoverTimer, kHoverElapse, nullptr);

    // Landing on the first shown item scrolls up, the faster the nearer the cursor is to the top.
    if (pTree->itemNew.hItem == nullptr || pTree->itemNew.hItem != GetFirstVisibleItem())
        return;
    CRect rect;
    GetClientRect(&rect);
    ClientToScreen(&rect);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const int d = rect.top - ptCursor.y;
    const int nSteps = d > -10 ? 2 : 1;
    const UINT nCode = d > -1 ? SB_TOP : d > -5 ? SB_PAGEUP : SB_LINEUP;
    const HTREEITEM hFirst = GetFirstVisibleItem();
    SendScroll(WM_VSCROLL, nCode, nSteps);
    m_hDropTarget = hFirst;
}

// ---- Text drops ----

void AWorkTree::RegisterDropTarget()
{
    if (m_pDropTarget)
        return;
    m_pDropTarget = std::make_unique<AWorkTreeDropTarget>(this);
    if (!m_pDropTarget->Register(this))
    {
        TRACE("Warning: Unable to register drop target for AWorkTree.\n");
        m_pDropTarget.reset();
    }
    // Files dropped from the desktop reach the dropped-files handler (through the drop target
    // while it is registered).
    DragAcceptFiles(TRUE);
}

void AWorkTree::OnDestroy()
{
    CTreeCtrl::OnDestroy();
    if (m_pDropTarget)
        m_pDropTarget->Revoke();
    m_pDropTarget.reset();
}

void AWorkTree::DropText(COleDataObject* pDataObject, CPoint point)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pActive =
        pWorkBar && pWorkBar->PeekActiveElement() ? pWorkBar->GetActiveElement() : nullptr;
    const int nType = pActive ? pActive->GetElementType() : 0;
    if (nType == ATreeProject::kElementType || nType == ATreeFolder::kElementType)
        SaveDroppedText(pDataObject, point);
    else
        AUtil().ShowInformationById(kInformationTextDrop);
}

void AWorkTree::SaveDroppedText(COleDataObject* pDataObject, CPoint)
{
    CString strFile = "unknown.sql";
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr || pApp->GetLastEditorDocument() == nullptr)
        return;
    m_bOleDragOver = FALSE;
    if (!pApp->DoPromptFileName(strFile, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                pApp->GetLastEditorTemplate()))
        return;
    FILE* pFile = std::fopen(strFile, "wb");
    if (pFile == nullptr)
        return;
    const HGLOBAL hText = pDataObject ? pDataObject->GetGlobalData(CF_TEXT) : nullptr;
    const auto* pText = hText ? static_cast<const char*>(::GlobalLock(hText)) : nullptr;
    if (pText == nullptr)
    {
        std::fclose(pFile);
        if (hText)
            ::GlobalFree(hText);
        return;
    }
    // The text as it came, up to its terminating zero byte and no further than its block.
    const size_t nBlock = ::GlobalSize(hText);
    const void* pEnd = std::memchr(pText, '\0', nBlock);
    const size_t nLength = pEnd ? static_cast<size_t>(static_cast<const char*>(pEnd) - pText) : nBlock;
    const bool bWritten = std::fwrite(pText, 1, nLength, pFile) == nLength;
    const bool bClosed = std::fclose(pFile) == 0;
    ::GlobalUnlock(hText);
    ::GlobalFree(hText);
    if (!bWritten || !bClosed)
        return;
    if (ATreeHost* pWorkBar = TarvikTreeHost())
        pWorkBar->AddFile(strFile);
}
