// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the Adaptor templates page — the template tree's anchor, the drag of a template item
// and the main frame's shortcuts.
#include "DockableWindow/AWorkBarTemplate.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DockableWindow/AFileDropTarget.h"

#include "core/Diagnostics.h"

#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/WinAccel.h"

// The page sets itself up in OnInitDialog, then reacts to what its tree and the mouse send it. A
// drag starts with the tree's TVN_BEGINDRAG, which OnNotify lets through to OnBeginDrag. From then
// on the page holds the mouse capture, OnMouseMove carries the picture along, and endDrag puts
// everything back on button release or destruction. The drag flag ties these together: endDrag
// does nothing without it, so it may be called at any time.
IMPLEMENT_DYNAMIC(AWorkBarTemplate, CTabPageSSL)

BEGIN_MESSAGE_MAP(AWorkBarTemplate, CTabPageSSL)
ON_WM_CONTEXTMENU()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
ON_NOTIFY(TVN_BEGINDRAG, AWorkBarTemplate::kIdTemplateTree, OnBeginDrag)
END_MESSAGE_MAP()

AWorkBarTemplate::AWorkBarTemplate() : CTabPageSSL(IDD) {}

// Defined here because the header only declares CImageList and AFileDropTarget; their unique_ptr
// members need the complete types to delete them.
AWorkBarTemplate::~AWorkBarTemplate() = default;

BOOL AWorkBarTemplate::OnInitDialog()
{
    CTabPageSSL::OnInitDialog();
    m_hDragCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kDragCursor));
    // The tree must be attached to its window first: the drop registration and the anchor below
    // both use its handle.
    m_wndTemplateTree.SubclassDlgItem(kIdTemplateTree, this);
    // Files dropped on the template tree from other programs reach this page as WM_DROPFILES.
    m_pFileDropTarget = std::make_unique<AFileDropTarget>();
    if (FAILED(::RegisterDragDrop(m_wndTemplateTree.GetSafeHwnd(), m_pFileDropTarget.get())))
    {
        TRACE("Warning: Unable to register drop target for AWorkBarTemplate.\n");
        // An empty pointer is also how OnDestroy knows that there is no registration to revoke.
        m_pFileDropTarget.reset();
    }
    AddAnchor(m_wndTemplateTree.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    m_hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(kAccelerators));
    return TRUE;
}

BOOL AWorkBarTemplate::PreTranslateMessage(MSG* pMsg)
{
    // WM_SYSKEYDOWN is included because key presses with Alt arrive under that message. A
    // translated key becomes a command sent to the main frame, and TRUE keeps the key itself from
    // being dispatched as well.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && m_hAccel)
    {
        ATarvikAppServices* pApp = TarvikApp();
        CWnd* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
        if (pFrame && pFrame->GetSafeHwnd() && ::TranslateAccelerator(pFrame->GetSafeHwnd(), m_hAccel, pMsg))
            return TRUE;
    }
    return CTabPageSSL::PreTranslateMessage(pMsg);
}

// The empty handler is needed: default processing would pass the request on to the parent window.
void AWorkBarTemplate::OnContextMenu(CWnd*, CPoint) {}

BOOL AWorkBarTemplate::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    // Naming CWnd explicitly skips the page base's OnNotify, so the message map is searched and
    // OnBeginDrag runs.
    if (pHdr != nullptr && pHdr->idFrom == kIdTemplateTree && pHdr->code == TVN_BEGINDRAG)
        return CWnd::OnNotify(wParam, lParam, pResult);
    return CTabPageSSL::OnNotify(wParam, lParam, pResult);
}

void AWorkBarTemplate::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    endDrag();
    // The item's picture (image and label) lies under the pointer as the item lay under it when
    // the drag began: the drag point, taken into the picture, is its hot spot.
    m_pDragImage.reset(m_wndTemplateTree.CreateDragImage(pTree->itemNew.hItem));
    CRect rcLabel;
    if (m_pDragImage && m_wndTemplateTree.GetItemRect(pTree->itemNew.hItem, &rcLabel, TRUE))
    {
        int cxPicture = 0;
        int cyPicture = 0;
        ImageList_GetIconSize(m_pDragImage->GetSafeHandle(), &cxPicture, &cyPicture);
        // The picture's right edge is the label's right edge, so its left edge is that minus the
        // picture width. With a label ending at 150, a picture 70 wide and a drag point at x 95,
        // the left edge is 80 and the hot spot x is 15.
        const CPoint ptHotSpot(pTree->ptDrag.x - (rcLabel.right - cxPicture), pTree->ptDrag.y - rcLabel.top);
        m_pDragImage->BeginDrag(0, ptHotSpot);
        CPoint ptScreen(pTree->ptDrag);
        m_wndTemplateTree.ClientToScreen(&ptScreen);
        // With no window given, the drag position is in screen coordinates, hence the conversion
        // here and in OnMouseMove.
        CImageList::DragEnter(nullptr, ptScreen);
    }
    else
        m_pDragImage.reset();
    if (m_hDragCursor)
        ::SetCursor(m_hDragCursor);
    // The drag began over the tree, a child window; without the capture, the moves and the button
    // release would not reach this page and the drag would not end.
    SetCapture();
    m_hDragItem = pTree->itemNew.hItem;
    m_bDragging = TRUE;
}

void AWorkBarTemplate::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging && m_pDragImage)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CImageList::DragMove(ptScreen);
    }
    CTabPageSSL::OnMouseMove(nFlags, point);
}

void AWorkBarTemplate::endDrag()
{
    if (!m_bDragging)
        return;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    if (m_wndTemplateTree.GetSafeHwnd())
        m_wndTemplateTree.SelectDropTarget(nullptr);
    if (m_pDragImage)
    {
        // The picture leaves the screen before the image list drag is ended, and only then is it
        // deleted.
        CImageList::DragLeave(nullptr);
        CImageList::EndDrag();
        m_pDragImage.reset();
    }
    if (CWnd::GetCapture() == this)
        ReleaseCapture();
    m_bDragging = FALSE;
    m_hDragItem = nullptr;
}

void AWorkBarTemplate::OnLButtonUp(UINT nFlags, CPoint point)
{
    // A template dropped anywhere does nothing yet.
    endDrag();
    CTabPageSSL::OnLButtonUp(nFlags, point);
}

void AWorkBarTemplate::OnDestroy()
{
    // Ended while the windows still exist, since the tree's highlight and the capture are reset
    // through them.
    endDrag();
    CTabPageSSL::OnDestroy();
    if (m_pFileDropTarget)
        ::RevokeDragDrop(m_wndTemplateTree.GetSafeHwnd());
    m_pFileDropTarget.reset();
    m_hDragCursor = nullptr; // resource cursors are shared; nothing to destroy
}
