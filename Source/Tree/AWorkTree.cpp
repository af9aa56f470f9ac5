// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's caret and multiple selection, its mouse and keys, the
// walks over its selected items, the items' fonts and colours, and the edit box's keys.
// The reflected notifications and the context menus are in AWorkTreeNotify.cpp.
#include "Tree/AWorkTree.h"

#include "ATreeElement.h"
#include "ATreeProjectItems.h"
#include "AWorkTreeDropTarget.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATreeHost.h"

#include "ui/CDC.h"
#include "ui/CEdit.h"
#include "ui/CImageList.h"
#include "ui/CommCtrl.h"
#include "ui/WinAccel.h"
#include "ui/WindowFunctions.h"

#include <cstring>

// Builds a multiple selection on top of a tree control that knows only one selected item, the
// caret. The marks are the items' TVIS_SELECTED bits, and no separate list is kept. Mouse and key
// handlers note the bits, let the caret move, which makes the control rewrite bits itself, and
// then put the wanted marks back. m_hAnchor is the fixed end of a Shift range and is null when
// none is in progress. Per-item fonts and colours sit in a map keyed by item handle, which custom
// drawing reads and item deletion prunes.
IMPLEMENT_DYNAMIC(AWorkTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(AWorkTree, CTreeCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT_EX(TVN_DELETEITEM, OnDeleteItem)
ON_NOTIFY_REFLECT(NM_SETFOCUS, OnSetFocusNotify)
ON_NOTIFY_REFLECT(NM_KILLFOCUS, OnKillFocusNotify)
ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClkNotify)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
ON_NOTIFY_REFLECT(NM_RCLICK, OnRClickNotify)
ON_NOTIFY_REFLECT(TVN_BEGINRDRAG, OnBeginRDrag)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_ERASEBKGND()
ON_WM_DROPFILES()
ON_COMMAND(32840, OnExecute)
ON_COMMAND(32843, OnAddObject)
ON_COMMAND_RANGE(1631, 1634, OnMoveCommand)
ON_UPDATE_COMMAND_UI_RANGE(1631, 1634, OnUpdateMoveCommand)
END_MESSAGE_MAP()

AWorkTree::AWorkTree()
{
    SetOleDragOverTree(FALSE);
}

AWorkTree::~AWorkTree()
{
    // The drag image belongs to the image list system and not to this window, so a tree destroyed
    // in mid-drag has to end it here.
    if (m_bDragging)
        CImageList::EndDrag();
}

// ---- Selection ----

BOOL AWorkTree::SelectItem(HTREEITEM hItem)
{
    // The control sends its selection notifications before Select returns, so handlers running
    // inside it see a value above zero. A counter lets calls nest: an inner call goes from 1 to 2
    // and back to 1, and the outer one still counts.
    ++m_nSelecting;
    const BOOL bSelected = Select(hItem, TVGN_CARET);
    --m_nSelecting;
    return bSelected;
}

// Walks the rows from the top, so the first item is the topmost marked one, not the one clicked
// first. Items under a collapsed parent are not visited.
HTREEITEM AWorkTree::GetFirstSelectedItem() const
{
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            return hItem;
    }
    return nullptr;
}

// The search starts below hItem, which need not be marked itself. Null gives null, so a finished
// walk does not start over.
HTREEITEM AWorkTree::GetNextSelectedItem(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return nullptr;
    for (hItem = GetNextVisibleItem(hItem); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            return hItem;
    }
    return nullptr;
}

BOOL AWorkTree::HasMultipleSelection() const
{
    const HTREEITEM hFirst = GetFirstSelectedItem();
    return hFirst && GetNextSelectedItem(hFirst);
}

// Answers through the walk and not from the item's own bit, so an item under a collapsed parent
// counts as not selected.
BOOL AWorkTree::IsItemSelected(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return FALSE;
    for (HTREEITEM hSelected = GetFirstSelectedItem(); hSelected; hSelected = GetNextSelectedItem(hSelected))
        if (hSelected == hItem)
            return TRUE;
    return FALSE;
}

// Removes the marks only. The caret stays where it is, and callers rely on still getting it from
// GetSelectedItem afterwards.
void AWorkTree::ClearSelection()
{
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            SetItemState(hItem, 0, TVIS_SELECTED);
    }
}

// Marks the rows between two items, both included, in whichever order they are given. With rows A
// to E, hFrom D and hTo B: A loses its mark, the first loop stops at B, hOther becomes D, B to D
// are marked and E is cleared. The same item for both ends marks just that one.
BOOL AWorkTree::SelectItems(HTREEITEM hFrom, HTREEITEM hTo)
{
    HTREEITEM hItem = GetRootItem();
    while (hItem && hItem != hFrom && hItem != hTo)
    {
        SetItemState(hItem, 0, TVIS_SELECTED);
        hItem = GetNextVisibleItem(hItem);
    }
    // Neither end was among the rows; by now each row passed has lost its mark.
    if (hItem == nullptr)
        return FALSE;
    // The caret must move before the marking pass, because the control changes the bits of the old
    // and new caret items as it moves.
    SelectItem(hTo);
    // From the end met first on, up to the other end; the items after it lose the bit.
    const HTREEITEM hOther = hItem == hFrom ? hTo : hFrom;
    BOOL bSelect = TRUE;
    for (; hItem; hItem = GetNextVisibleItem(hItem))
    {
        SetItemState(hItem, bSelect ? TVIS_SELECTED : 0, TVIS_SELECTED);
        // Tested after the bit is set, so the far end is still marked and clearing begins with the
        // row below it.
        if (hItem == hOther)
            bSelect = FALSE;
    }
    return TRUE;
}

HTREEITEM AWorkTree::GetItemAtPoint(CTreeCtrl* pTree, int x, int y)
{
    if (pTree == nullptr || !::IsWindow(pTree->GetSafeHwnd()))
        return nullptr;
    CRect rectClient;
    pTree->GetClientRect(&rectClient);
    const CPoint point(x, y);
    if (!rectClient.PtInRect(point))
        return nullptr;
    // Starts at the topmost row scrolled into view. The point is in client coordinates, and
    // GetItemRect with FALSE gives the full row width, so a point beside the label still hits the
    // item.
    for (HTREEITEM hItem = pTree->GetFirstVisibleItem(); hItem; hItem = pTree->GetNextVisibleItem(hItem))
    {
        CRect rectItem;
        if (!pTree->GetItemRect(hItem, &rectItem, FALSE))
            break; // below the last shown row
        if (rectItem.PtInRect(point))
            return hItem;
    }
    return nullptr;
}

// ---- Mouse and keys ----

void AWorkTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    ModifyStyle(0, TVS_NOTOOLTIPS);
    const HTREEITEM hClicked = HitTest(point);
    if ((nFlags & MK_CONTROL) && hClicked)
    {
        // The clicked item's mark toggles; the others keep theirs.
        const HTREEITEM hCaret = GetSelectedItem();
        // Both marks are read before the base handler runs, since it moves the caret and changes
        // them. Example: A is caret and marked, B is Ctrl-clicked. The base leaves only B marked,
        // then B is set and A restored, so both are marked.
        const BOOL bCaretSelected = hCaret && (GetItemState(hCaret, TVIS_SELECTED) & TVIS_SELECTED);
        const BOOL bClickedSelected = (GetItemState(hClicked, TVIS_SELECTED) & TVIS_SELECTED) != 0;
        if (hCaret == hClicked)
            SelectItem(nullptr); // a click on the caret would start label editing
        CTreeCtrl::OnLButtonDown(nFlags, point);
        SetItemState(hClicked, bClickedSelected ? 0 : TVIS_SELECTED, TVIS_SELECTED);
        // Skipped when the caret itself was clicked, as restoring its old mark would undo the
        // toggle just made.
        if (hCaret && hCaret != hClicked)
            SetItemState(hCaret, bCaretSelected ? TVIS_SELECTED : 0, TVIS_SELECTED);
        // With no anchor, the next Shift click starts its range at the caret.
        m_hAnchor = nullptr;
        return;
    }
    if (nFlags & MK_SHIFT)
    {
        const HTREEITEM hCaret = GetSelectedItem();
        // The anchor is taken from the caret once and kept through further Shift clicks, so the
        // range turns about one end: with the caret on row 2, Shift clicks on row 5 and then row 3
        // mark 2 to 5, then 2 to 3.
        if (m_hAnchor == nullptr)
            m_hAnchor = hCaret;
        // The caret is dropped for the same reason as in the Ctrl case, to keep the click from
        // starting label editing.
        if (hCaret && hCaret == hClicked)
            SelectItem(nullptr);
        CTreeCtrl::OnLButtonDown(nFlags, point);
        if (m_hAnchor && hClicked)
            SelectItems(m_hAnchor, hClicked);
        return;
    }
    // Ctrl on an empty area: the marks and the anchor are left alone here.
    if (nFlags & MK_CONTROL)
    {
        CTreeCtrl::OnLButtonDown(nFlags, point);
        return;
    }
    // A plain click ends a multiple selection.
    ClearSelection();
    // ClearSelection took the caret's mark too. It is put back so that a click on an empty area
    // still leaves the current item highlighted.
    if (const HTREEITEM hCaret = GetSelectedItem())
    {
        SelectItem(hCaret);
        SetItemState(hCaret, TVIS_SELECTED, TVIS_SELECTED);
    }
    m_hAnchor = nullptr;
    SetFocus();
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void AWorkTree::OnLButtonUp(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonUp(nFlags, point);
    EndItemDrag(point);
}

void AWorkTree::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    // The base handler is what makes the control send NM_DBLCLK, so it runs only when expanding is
    // wanted. It also runs without a work bar, as there is then no active element to open.
    if (ProjectItems::ExpandsOnDoubleClick() || pWorkBar == nullptr)
    {
        CTreeCtrl::OnLButtonDblClk(nFlags, point);
        return;
    }
    // Without expanding on double clicks the node's form opens instead.
    if (ATreeElement* pElement = pWorkBar->GetActiveElement())
        pElement->OnAlterObject();
}

void AWorkTree::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The native control does not move the caret on a right click, so it is moved first, and the
    // item under the pointer is then the current one. On an empty area HitTest gives null and the
    // caret is removed.
    SelectItem(HitTest(point));
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void AWorkTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((nChar == VK_UP || nChar == VK_DOWN) && (::GetKeyState(VK_SHIFT) & 0x8000))
    {
        const HTREEITEM hCaret = GetSelectedItem();
        if (m_hAnchor == nullptr)
        {
            // The first Shift+arrow starts a new range at the caret and drops the earlier marks;
            // later ones find the anchor set and extend the range.
            m_hAnchor = hCaret;
            ClearSelection();
        }
        if (hCaret == nullptr)
            return;
        const HTREEITEM hNext = nChar == VK_UP ? GetPrevVisibleItem(hCaret) : GetNextVisibleItem(hCaret);
        if (hNext)
        {
            // Tells growing from shrinking. From row 3, Shift+Down moves the caret to unmarked row
            // 4 and marks row 3 again, giving 3 and 4. Shift+Up then finds row 3 already marked,
            // so row 4 stays cleared by the caret move and the range shrinks to 3.
            const BOOL bWasSelected = (GetItemState(hNext, TVIS_SELECTED) & TVIS_SELECTED) != 0;
            SelectItem(hNext);
            if (!bWasSelected)
                SetItemState(hCaret, TVIS_SELECTED, TVIS_SELECTED);
        }
        // The base must not see this key, or the control would move the caret a second time.
        return;
    }
    // Shift, Ctrl, Alt, Enter and Escape have key codes below 0x20 and keep the marks. Without
    // this limit, pressing Shift itself would wipe the selection it is about to extend.
    if (nChar >= 0x20)
    {
        m_hAnchor = nullptr;
        ClearSelection();
    }
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL AWorkTree::OnEraseBkgnd(CDC*)
{
    return FALSE; // the control paints its own background
}

BOOL AWorkTree::PreTranslateMessage(MSG* pMsg)
{
    // While a label is being edited, these keys go straight to the edit box and TRUE ends their
    // handling, so Delete or Ctrl+C acts on the text and is not taken as an accelerator. The
    // window is tested first because GetEditControl has to ask it.
    CEdit* pEdit = GetSafeHwnd() ? GetEditControl() : nullptr;
    if (pEdit && pEdit->GetSafeHwnd() && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_DELETE || pMsg->wParam == VK_ESCAPE ||
         (::GetKeyState(VK_CONTROL) & 0x8000)))
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

// ---- Commands ----

void AWorkTree::OnExecute()
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (ATreeElement* pElement = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pElement->OnExecute();
}

void AWorkTree::OnAddObject()
{
    // What the main frame's Add object handler does: the active node makes a new object.
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (ATreeElement* pElement = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pElement->OnNewObject();
}

void AWorkTree::OnMoveCommand(UINT) {}

void AWorkTree::OnUpdateMoveCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// ---- Item appearance ----

void AWorkTree::SetItemFont(HTREEITEM hItem, const LOGFONT& lf)
{
    m_appearance[hItem].font = lf;
    // The entry is stored even without a window; only the repaint needs one.
    if (GetSafeHwnd())
        Invalidate();
}

void AWorkTree::SetItemColor(HTREEITEM hItem, COLORREF color)
{
    m_appearance[hItem].color = color;
    if (GetSafeHwnd())
        Invalidate();
}

// A font counts as set only when it has a face name, so an item given just a colour returns FALSE
// and leaves plf untouched. Pass null to ask only whether there is one.
BOOL AWorkTree::GetItemFont(HTREEITEM hItem, LOGFONT* plf) const
{
    const auto it = m_appearance.find(hItem);
    if (it == m_appearance.end() || it->second.font.lfFaceName[0] == '\0')
        return FALSE;
    if (plf)
        *plf = it->second.font;
    return TRUE;
}

COLORREF AWorkTree::GetItemColor(HTREEITEM hItem) const
{
    const auto it = m_appearance.find(hItem);
    // -1 stands for no colour of its own; it cannot clash with an RGB value, whose top byte is
    // zero.
    return it == m_appearance.end() ? static_cast<COLORREF>(-1) : it->second.color;
}

CFont* AWorkTree::FontFor(const LOGFONT& lf)
{
    // The whole structure is compared, including bytes after the end of the face name. Such a
    // difference costs one more font but never returns a wrong one.
    for (auto& [font, pFont] : m_fonts)
        if (std::memcmp(&font, &lf, sizeof lf) == 0)
            return pFont.get();
    auto pFont = std::make_unique<CFont>();
    if (!pFont->CreateFontIndirect(&lf))
        return nullptr;
    // The list owns the fonts through unique_ptr, so pointers handed out stay valid when it grows.
    // A font that could not be created is not stored and is tried again at the next draw.
    m_fonts.emplace_back(lf, std::move(pFont));
    return m_fonts.back().second.get();
}

void AWorkTree::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Drawing starts with one notification for the whole control. Item notifications are asked for
    // only when some item has its own look, so a plain tree is drawn without them.
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT)
    {
        *pResult = m_appearance.empty() ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    // For a tree control dwItemSpec carries the item handle, the key of the map.
    const auto it = m_appearance.find(reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec));
    if (it == m_appearance.end())
        return;
    // A selected item keeps the highlight colours, so its text stays readable.
    if (it->second.color != static_cast<COLORREF>(-1) && !(pDraw->nmcd.uItemState & CDIS_SELECTED))
        pDraw->clrText = it->second.color;
    if (it->second.font.lfFaceName[0] != '\0')
    {
        CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
        CFont* pFont = FontFor(it->second.font);
        if (pDC && pFont)
        {
            // The control draws the text after this handler returns, so the font must live on; the
            // list in FontFor keeps it.
            pDC->SelectObject(pFont);
            *pResult = CDRF_NEWFONT;
        }
    }
}

BOOL AWorkTree::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    // The control may give a freed handle to a new item, which would then inherit this look. The
    // anchor and the drag handles are cleared for the same reason: none may outlive its item.
    m_appearance.erase(pTree->itemOld.hItem);
    if (m_hAnchor == pTree->itemOld.hItem)
        m_hAnchor = nullptr;
    if (m_hDragItem == pTree->itemOld.hItem)
        m_hDragItem = nullptr;
    if (m_hDropTarget == pTree->itemOld.hItem)
        m_hDropTarget = nullptr;
    *pResult = 0;
    // FALSE lets the notification go on to the parent window, which the _EX form of the map entry
    // makes possible.
    return FALSE;
}
