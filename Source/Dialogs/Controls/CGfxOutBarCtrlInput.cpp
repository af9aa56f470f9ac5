// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxOutBarCtrl's left-button loops (the press on a folder button, on an item
// with its drag, and on an arrow), the context menu and its commands, and the in-place rename of
// folders and items.
#include "Dialogs/Controls/CGfxOutBarCtrl.h"

#include "Dialogs/Controls/CGfxGroupEdit.h"

#include "AMenu/AMenu.h"
#include "core/Diagnostics.h"
#include "ui/CClientDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
// String resource numbers for the captions that OnRButtonDown puts in the context menu.
constexpr UINT kSmallIconsString = 960;
constexpr UINT kLargeIconsString = 961;
constexpr UINT kSaveStatisticString = 1603;
constexpr UINT kLoadStatisticString = 1604;
constexpr UINT kNewStatisticString = 1605;
} // namespace

// ---- Left button: the tracking loops ---------------------------------------------------------------------

bool CGfxOutBarCtrl::NextTrackingMessage(MSG& msg)
{
    // GetMessage returns 0 only for WM_QUIT and takes that message off the queue. It has to be
    // posted again with the same exit code, or the program's main loop would never see it. The
    // false result makes TrackCapture leave its loop.
    if (!::GetMessage(&msg, nullptr, 0, 0))
    {
        ::PostQuitMessage(static_cast<int>(msg.wParam)); // the outer loop ends the program
        return false;
    }
    return true;
}

// Runs a private message loop while the bar holds the mouse capture, asking onMessage about each
// message first. kTrackEnd stops the loop, kTrackTaken drops the message, and anything else is
// dispatched normally, so painting goes on during the press. The result says only whether the
// window still exists: it is also true when the capture was lost or WM_QUIT arrived, so callers
// must record for themselves that the button was released.
template <class OnMessage> bool CGfxOutBarCtrl::TrackCapture(bool bSwallowKeys, OnMessage onMessage)
{
    // Kept in a local because a dispatched message can destroy the window, after which no member
    // may be read. The callers keep their own copy for the same reason.
    const HWND hWnd = m_hWnd;
    SetCapture();
    MSG msg;
    // The condition is tested again before each message, so the loop also ends when another window
    // takes the capture or something releases it.
    while (::GetCapture() == hWnd)
    {
        if (!NextTrackingMessage(msg))
            break;
        // The point is built from lParam for every message, whatever its kind, so it means
        // something only for mouse messages. The signed macros matter: with the capture held, the
        // pointer can be left of or above the client area, giving negative coordinates.
        const TrackAnswer answer = onMessage(msg, CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)));
        if (answer == kTrackEnd)
            break;
        if (answer == kTrackTaken)
            continue;
        // Escape is let through to the window procedure, while other key presses are dropped if
        // the caller asked for that.
        if (bSwallowKeys && msg.message == WM_KEYDOWN && msg.wParam != VK_ESCAPE)
            continue;
        ::DispatchMessage(&msg);
        if (!::IsWindow(hWnd))
            return false;
    }
    // Released only if still held, so that a capture taken meanwhile by another window is left
    // alone.
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    return true;
}

// Finds what was pressed and runs the matching loop, which returns only when the press is over.
// The base class gets the message after that, and only if the bar still exists.
void CGfxOutBarCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CWnd::GetFocus() != this)
        SetFocus();
    int nIndex = -1;
    const int nKind = HitTest(point, nIndex);
    if (nKind != OBHT_ITEM)
        HighlightItem(-1);
    // A loop is not started while a window of this thread already holds the capture, which also
    // keeps one tracking loop from starting inside another.
    if (::GetCapture() == nullptr)
    {
        bool bAlive = true;
        switch (nKind)
        {
        case OBHT_FOLDER:
            bAlive = TrackFolder(nIndex);
            break;
        case OBHT_ITEM:
            bAlive = TrackItem(nIndex);
            break;
        case OBHT_UPSCROLL:
        case OBHT_DOWNSCROLL:
            bAlive = TrackArrow(nKind == OBHT_UPSCROLL);
            break;
        default:
            break;
        }
        if (!bAlive)
            return; // the bar went away while the loop ran
    }
    AWnd::OnLButtonDown(nFlags, point);
}

// Draws the folder button pressed or raised as the pointer moves in and out, then selects a folder
// on release. Returns false if the bar was destroyed, in which case the caller must not touch the
// object.
bool CGfxOutBarCtrl::TrackFolder(int nFolder)
{
    const HWND hWnd = m_hWnd;
    CRect rect;
    GetFolderRect(nFolder, rect);
    {
        // The inner block releases the device context before the message loop starts.
        CClientDC dc(this);
        DrawFolder(&dc, nFolder, rect, true);
    }
    bool bPressed = true;
    int nSelect = -1;
    const bool bAlive = TrackCapture(true,
                                     [&](const MSG& msg, const CPoint& point)
                                     {
                                         // The loop receives messages for the thread's other
                                         // windows too, so the handle is compared before the point
                                         // is read as this bar's client coordinates.
                                         if (msg.hwnd == hWnd && msg.message == WM_MOUSEMOVE)
                                         {
                                             bPressed = rect.PtInRect(point) != FALSE;
                                             CClientDC dc(this);
                                             DrawFolder(&dc, nFolder, rect, bPressed);
                                             return kTrackTaken;
                                         }
                                         if (msg.hwnd == hWnd && msg.message == WM_LBUTTONUP)
                                         {
                                             CClientDC dc(this);
                                             DrawFolder(&dc, nFolder, rect, false);
                                             bPressed = false;
                                             int nHit = -1;
                                             // The position is hit-tested afresh at release, and a
                                             // release on the folder already open selects nothing.
                                             // The choice is only noted here; SelectFolder runs
                                             // once the loop has ended and the capture is free.
                                             if (HitTest(point, nHit) == OBHT_FOLDER && nHit != m_nSelFolder)
                                                 nSelect = nHit;
                                             return kTrackEnd;
                                         }
                                         return kTrackDispatch;
                                     });
    if (!bAlive)
        return false;
    if (nSelect >= 0)
        SelectFolder(nSelect);
    // Still true only if the loop ended without a button release while the button was drawn
    // pressed, for example when the capture was lost. The repaint then restores its look.
    if (bPressed)
        InvalidateRect(&rect, FALSE);
    return ::IsWindow(hWnd) != FALSE;
}

// Handles a press on an item, which ends as a click, as a drop or as nothing. The loop only
// records the release; the outcome is worked out afterwards, because DropItem and ClickItem notify
// the owner, whose handler may destroy the bar.
bool CGfxOutBarCtrl::TrackItem(int nIndex)
{
    const HWND hWnd = m_hWnd;
    DrawDropMarker(-1);
    HighlightItem(nIndex, true);
    m_hTrackCursor = ::GetCursor();
    bool bDragging = false;
    bool bReleased = false;
    CPoint release;
    CRect area;
    GetItemAreaRect(area);
    // Keys are not swallowed here, unlike in the folder and arrow loops.
    const bool bAlive = TrackCapture(false,
                                     [&](const MSG& msg, const CPoint& point)
                                     {
                                         if (msg.hwnd == hWnd && msg.message == WM_MOUSEMOVE)
                                         {
                                             TrackItemMove(nIndex, point, area, bDragging);
                                             return kTrackTaken;
                                         }
                                         if (msg.hwnd == hWnd && msg.message == WM_LBUTTONUP)
                                         {
                                             bReleased = true;
                                             release = point;
                                             return kTrackEnd;
                                         }
                                         return kTrackDispatch;
                                     });
    if (!bAlive)
        return false;
    m_hTrackCursor = nullptr;
    DrawDropMarker(-1);
    // Read before the highlight is removed and m_bHotItemPressed is cleared, since the final
    // repaint of the item depends on both fields.
    const bool bShownPressed = m_nHotItem == nIndex && m_bHotItemPressed;
    HighlightItem(-1);
    // If the capture was lost without a button release, neither a drop nor a click takes place.
    if (bReleased)
    {
        int nHit = -1;
        const int nKind = HitTest(release, nHit);
        int nTarget = -1; // where the dragged item goes; -2: to the end
        // With item 2 being dragged, a release on item 4 gives target 4, a release below the last
        // item gives -2, and a release on item 2 itself leaves -1. That last case is no click
        // either, because a drag has begun.
        if (bDragging && nKind == OBHT_ITEM && nHit != nIndex)
            nTarget = nHit;
        else if (bDragging && nKind != OBHT_ITEM && InBandAfterLastItem(release, area))
            nTarget = -2;
        if (nTarget != -1)
        {
            if (!DropItem(nIndex, nTarget))
                return false;
        }
        else if (!bDragging && nKind == OBHT_ITEM && nHit == nIndex)
        {
            if (!ClickItem(nIndex))
                return false;
        }
    }
    if (bDragging)
        Invalidate(TRUE);
    m_bHotItemPressed = false;
    // The index is checked again because the handlers notified above may have changed the list.
    if (bShownPressed && IsValidItem(nIndex))
    {
        CRect rect;
        GetItemRect(nIndex, rect);
        InvalidateRect(&rect, FALSE);
    }
    return true;
}

// Tells whether a point lies in the empty strip below the last item. Both limits are exclusive:
// with the last item ending at 180 and the area at 300, y from 181 to 299 qualifies. Only the
// vertical position is tested.
bool CGfxOutBarCtrl::InBandAfterLastItem(const CPoint& point, const CRect& area)
{
    CRect last;
    GetItemRect(GetItemCount() - 1, last);
    return point.y > last.bottom && point.y < area.bottom;
}

void CGfxOutBarCtrl::ShowTrackCursor(HCURSOR hCursor)
{
    // A null cursor is ignored, so the previous one stays both on screen and in m_hTrackCursor.
    if (hCursor != nullptr)
    {
        m_hTrackCursor = hCursor;
        ::SetCursor(hCursor);
    }
}

// Updates highlight, drop marker and cursor for one mouse move. bDragging belongs to TrackItem and
// is only ever switched on here, so a drag that has begun lasts until the loop ends.
void CGfxOutBarCtrl::TrackItemMove(int nIndex, const CPoint& point, const CRect& area, bool& bDragging)
{
    int nHit = -1;
    const bool bOnItem = HitTest(point, nHit) == OBHT_ITEM;
    if (!bDragging)
    {
        // Pressed while over itself; leaving the items starts a drag where the bar allows one.
        if (bOnItem)
            HighlightItem(nIndex, nHit == nIndex);
        else if ((m_dwFlags & OBF_DRAG_ITEMS) != 0)
        {
            bDragging = true;
            HighlightItem(nIndex, true);
            ShowTrackCursor(m_hDragCursor);
        }
    }
    else if (bOnItem)
    {
        DrawDropMarker(nHit);
        ShowTrackCursor(m_hDragCursor);
    }
    else if (InBandAfterLastItem(point, area))
    {
        // An index one past the last item marks the end of the list; TrackItem expresses the same
        // place as -2.
        DrawDropMarker(GetItemCount());
        ShowTrackCursor(m_hDragCursor);
    }
    else
    {
        DrawDropMarker(-1);
        ShowTrackCursor(m_hNoDropCursor);
    }
}

// Asks the owner about the move and carries it out if the answer is not zero. The return value
// tells only whether the window survived the notification, so a refused move also returns true.
bool CGfxOutBarCtrl::DropItem(int nIndex, int nTarget)
{
    const HWND hWnd = m_hWnd;
    OutBarEventInfo info{};
    info.folder = m_nSelFolder;
    info.item = nIndex;
    const LRESULT lAccepted = Notify(OBE_ITEM_DRAGGED, reinterpret_cast<LPARAM>(&info));
    if (!::IsWindow(hWnd))
        return false;
    // The handler may have altered the list, so the index is checked after the notification and
    // not before.
    if (lAccepted != 0 && IsValidItem(nIndex))
    {
        std::vector<Item>& items = m_folders[static_cast<size_t>(m_nSelFolder)]->items;
        Item moved = std::move(items[static_cast<size_t>(nIndex)]);
        items.erase(items.begin() + nIndex);
        // Removing the item shifts those after it down by one, hence the correction for a move
        // towards the end. With A B C D, dragging 0 onto 2 inserts at 1 and gives B A C D;
        // dragging 3 onto 1 inserts at 1 and gives A D B C. The dragged item thus lands in front
        // of the target, and -2 appends it.
        int nAt = nTarget == -2 ? static_cast<int>(items.size()) : (nTarget > nIndex ? nTarget - 1 : nTarget);
        // Keeps the position valid even if the handler shortened the list.
        nAt = std::clamp(nAt, 0, static_cast<int>(items.size()));
        items.insert(items.begin() + nAt, std::move(moved));
    }
    return true;
}

// Makes the item the selected one and notifies the owner. Everything that concerns the old
// selection must come before m_nSelItem is overwritten.
bool CGfxOutBarCtrl::ClickItem(int nIndex)
{
    const HWND hWnd = m_hWnd;
    if (m_nSelAnimTiming > 0 && m_nSelItem >= 0 && m_nSelItem != nIndex)
        DrawAnimatedItem(0, 0, m_nSelItem);
    CRect icon;
    if ((m_dwFlags & OBF_SELECT_HIGHLIGHT) != 0 && IsValidItem(m_nSelItem))
    {
        GetIconRect(m_nSelItem, icon);
        icon.InflateRect(1, 1);
        InvalidateRect(&icon, TRUE);
    }
    m_nSelItem = nIndex;
    GetIconRect(nIndex, icon);
    // The repaint covers one pixel more than the icon on each side, as it does for the old
    // selection above.
    icon.InflateRect(1, 1);
    InvalidateRect(&icon, TRUE);
    // The new selection is already stored, so a handler that reads it sees the clicked item. This
    // notification passes the bare index, not the address of an OutBarEventInfo.
    Notify(OBE_ITEM_CLICKED, nIndex);
    return ::IsWindow(hWnd) != FALSE;
}

// Scrolls one item per timer tick while the pointer is on the arrow, and once more on release. A
// click shorter than 300 ms therefore scrolls once; holding for a second gives about three ticks
// plus the release, if there is that much left to scroll.
bool CGfxOutBarCtrl::TrackArrow(bool bUp)
{
    const HWND hWnd = m_hWnd;
    // A copy, so the area tested stays the same even if the member rectangles change while the
    // list scrolls.
    const CRect arrow = bUp ? m_rcUpArrow : m_rcDownArrow;
    CRect area;
    GetItemAreaRect(area);
    (bUp ? m_bUpPressed : m_bDownPressed) = TRUE;
    {
        CClientDC dc(this);
        DrawArrow(&dc, bUp, true);
    }
    SetTimer(kArrowTimer, 300, nullptr);
    // Scrolling up is possible until the first item is at the top, and scrolling down as long as
    // the last item ends below the visible area. It is checked before each step, which keeps
    // m_nFirstItem from going below 0.
    const auto canScroll = [&]
    {
        if (bUp)
            return m_nFirstItem > 0;
        if (GetItemCount() == 0)
            return false;
        CRect last;
        GetItemRect(GetItemCount() - 1, last);
        return last.bottom > area.bottom;
    };
    const auto step = [&]
    {
        m_nFirstItem += bUp ? -1 : 1;
        InvalidateRect(&area, TRUE);
    };
    const bool bAlive =
        TrackCapture(true,
                     [&](const MSG& msg, const CPoint& point)
                     {
                         if (msg.hwnd == hWnd && msg.message == WM_MOUSEMOVE)
                         {
                             CClientDC dc(this);
                             DrawArrow(&dc, bUp, arrow.PtInRect(point) != FALSE);
                             return kTrackTaken;
                         }
                         if (msg.hwnd == hWnd && msg.message == WM_TIMER && msg.wParam == kArrowTimer)
                         {
                             if (!canScroll())
                                 return kTrackEnd; // nothing left: the press ends by itself
                             // A timer message carries no mouse position in lParam, so the screen
                             // position stored with the message is converted instead. While the
                             // pointer is off the arrow, ticks pass without scrolling but the
                             // press goes on.
                             CPoint cursor(msg.pt);
                             ScreenToClient(&cursor);
                             if (arrow.PtInRect(cursor))
                                 step();
                             return kTrackTaken;
                         }
                         if (msg.hwnd == hWnd && msg.message == WM_LBUTTONUP)
                         {
                             CClientDC dc(this);
                             DrawArrow(&dc, bUp, false);
                             if (arrow.PtInRect(point) && canScroll())
                                 step();
                             return kTrackEnd;
                         }
                         return kTrackDispatch;
                     });
    if (!bAlive)
        return false;
    // Not needed on the early return above, since a window's timers go when it is destroyed.
    KillTimer(kArrowTimer);
    m_bUpPressed = m_bDownPressed = FALSE;
    (bUp ? m_bUpArrow : m_bDownArrow) = FALSE;
    InvalidateRect(&area, TRUE);
    return true;
}

// ---- Context menu and its commands --------------------------------------------------------------------

void CGfxOutBarCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    int nIndex = -1;
    // The hit is stored in members because the menu commands arrive later without a position;
    // OnRemoveItem and OnRenameItem read it from there.
    m_nLastRightClickKind = HitTest(point, nIndex);
    m_nLastRightClickIndex = nIndex;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_GFX_SMALLICON, AfxLoadText(kSmallIconsString));
    menu.AppendMenu(MF_STRING, ID_GFX_LARGEICON, AfxLoadText(kLargeIconsString));
    if (m_bStatisticsCommands)
    {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendCommand(ID_GFX_NEWSTATISTIC, kNewStatisticString, TRUE);
        menu.AppendCommand(ID_GFX_LOADSTATISTIC, kLoadStatisticString, TRUE);
        menu.AppendCommand(ID_GFX_SAVESTATISTIC, kSaveStatisticString, TRUE);
    }
    const bool bItem = m_nLastRightClickKind == OBHT_ITEM;
    const bool bFolder = m_nLastRightClickKind == OBHT_FOLDER;
    // Away from items and folders both masks are 0, so the test below fails and neither the
    // separator nor the two entries are added.
    const DWORD dwRemove = bItem ? OBF_REMOVE_ITEMS : bFolder ? OBF_REMOVE_FOLDERS : 0;
    const DWORD dwRename = bItem ? OBF_RENAME_ITEMS : bFolder ? OBF_RENAME_FOLDERS : 0;
    if ((m_dwFlags & (dwRemove | dwRename)) != 0)
    {
        menu.AppendMenu(MF_SEPARATOR);
        if ((m_dwFlags & dwRemove) != 0)
            menu.AppendMenu(MF_STRING, ID_GFX_REMOVEITEM, "Rimuovi");
        if ((m_dwFlags & dwRename) != 0)
            menu.AppendMenu(MF_STRING, ID_GFX_RENAMEITEM, "Rinomina");
    }
    CPoint screen(point);
    ClientToScreen(&screen);
    // The menu runs its own message loop, during which the bar can be destroyed, so the base class
    // is called only after a check of the saved handle.
    const HWND hWnd = m_hWnd;
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    menu.DestroyMenu();
    if (::IsWindow(hWnd))
        AWnd::OnRButtonDown(nFlags, point);
}

void CGfxOutBarCtrl::OnLargeIcon()
{
    SetSmallIconMode(FALSE);
    Invalidate(TRUE);
}

void CGfxOutBarCtrl::OnUpdateLargeIcon(CCmdUI* pCmdUI)
{
    // The entry is enabled only in the opposite mode, so the mode already in force cannot be
    // chosen again.
    pCmdUI->Enable(IsSmallIconMode());
}

void CGfxOutBarCtrl::OnSmallIcon()
{
    SetSmallIconMode(TRUE);
    Invalidate(TRUE);
}

void CGfxOutBarCtrl::OnUpdateSmallIcon(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSmallIconMode());
}

void CGfxOutBarCtrl::OnRemoveItem()
{
    if (m_nLastRightClickKind == OBHT_FOLDER)
        RemoveFolder(m_nLastRightClickIndex);
    else if (m_nLastRightClickKind == OBHT_ITEM)
        RemoveItem(m_nLastRightClickIndex);
}

// Leaves the entry's state alone; OnRButtonDown has already decided from the flags whether it
// appears at all.
void CGfxOutBarCtrl::OnUpdateRemoveItem(CCmdUI*) {}

void CGfxOutBarCtrl::OnRenameItem()
{
    if (m_nLastRightClickKind == OBHT_FOLDER)
        BeginFolderRename(m_nLastRightClickIndex);
    else if (m_nLastRightClickKind == OBHT_ITEM)
        BeginItemRename(m_nLastRightClickIndex);
}

void CGfxOutBarCtrl::OnUpdateRenameItem(CCmdUI*) {}

// Passes the command number on unchanged. SendMessage returns only when the frame has handled it,
// and without a parent frame nothing happens.
void CGfxOutBarCtrl::OnStatisticsCommand(UINT nID)
{
    // The DBA toolbox window carries out the statistics operations as its own commands.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_COMMAND, nID, 0);
}

// ---- In-place rename ------------------------------------------------------------------------------------

void CGfxOutBarCtrl::BeginFolderRename(int nFolder)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    CRect rect;
    GetFolderRect(nFolder, rect);
    rect.DeflateRect(2, 2);
    // The editor is deleted here only if its window cannot be created. After a successful Create,
    // no pointer to it is kept in this class; the result comes back through OnEndLabelEdit.
    auto* pEdit = new CGfxGroupEdit;
    // Index and kind travel with the editor, since several folders or items share this mechanism
    // and OnEndLabelEdit needs the index to know which one to change.
    pEdit->m_nIndex = nFolder;
    pEdit->m_nKind = OBE_FOLDER_NAME_EDITED;
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_CENTER, rect, this, 1))
    {
        delete pEdit;
        return;
    }
    // A changed border style takes effect only when the frame is recalculated, which
    // SWP_FRAMECHANGED requests.
    pEdit->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    pEdit->SetWindowText(m_folders[static_cast<size_t>(nFolder)]->strName);
    pEdit->SetFocus();
}

void CGfxOutBarCtrl::BeginItemRename(int nIndex)
{
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect rect;
    GetLabelRect(nIndex, rect);
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
    auto* pEdit = new CGfxGroupEdit;
    if (IsSmallIconMode())
    {
        dwStyle |= ES_AUTOHSCROLL;
        CRect icon;
        GetIconRect(nIndex, icon);
        // Moves the box right by the icon width plus one and up by 6: with an icon 16 wide, a
        // label starting at 20 gets an editor starting at 37.
        rect.OffsetRect(icon.Width() + 1, -6);
        pEdit->m_bSingleLine = true;
    }
    else
    {
        dwStyle |= ES_CENTER | ES_MULTILINE;
        CRect area;
        GetItemAreaRect(area);
        // With large icons the editor ignores the label's width and spans the item area less 5 on
        // each side, so an area from 0 to 100 gives a box from 5 to 95.
        rect.left = area.left + 5;
        rect.right = area.right - 5;
        rect.bottom += 5;
    }
    pEdit->m_nIndex = nIndex;
    pEdit->m_nKind = OBE_ITEM_TEXT_EDITED;
    if (!pEdit->Create(dwStyle, rect, this, 1))
    {
        delete pEdit;
        return;
    }
    pEdit->SetWindowText(GetItemText(nIndex));
    pEdit->SetFocus();
}

// Receives the finished edit, with the kind in wParam and the editor in lParam. The new text is
// applied only if the owner answers the notification with a nonzero value; otherwise the old one
// stays.
LRESULT CGfxOutBarCtrl::OnEndLabelEdit(WPARAM wParam, LPARAM lParam)
{
    auto* pEdit = reinterpret_cast<CGfxGroupEdit*>(lParam);
    SOFT_ASSERT(pEdit != nullptr, return 0);
    // Copied first, so the text no longer depends on the editor while the owner's handler runs.
    const CString strText = pEdit->m_strText;
    OutBarEventInfo info{};
    info.index = pEdit->m_nIndex;
    info.text = strText;
    if (wParam == OBE_FOLDER_NAME_EDITED)
    {
        // The folder is looked up after the notification, because the handler may have removed it.
        if (Notify(OBE_FOLDER_NAME_EDITED, reinterpret_cast<LPARAM>(&info)) != 0 && HasFolder(info.index))
        {
            SetFolderName(info.index, strText);
            CRect rect;
            GetFolderRect(info.index, rect);
            InvalidateRect(&rect, FALSE);
        }
    }
    else if (wParam == OBE_ITEM_TEXT_EDITED)
    {
        if (Notify(OBE_ITEM_TEXT_EDITED, reinterpret_cast<LPARAM>(&info)) != 0)
        {
            SetItemText(info.index, strText);
            CRect area;
            GetItemAreaRect(area);
            InvalidateRect(&area, TRUE);
        }
    }
    return 0;
}
