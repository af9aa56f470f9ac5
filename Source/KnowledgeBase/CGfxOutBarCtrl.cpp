// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxOutBarCtrl, the outlook bar (see CGfxOutBarCtrl.h): folders, items,
// layout, painting, the change of folder, and what the user does with the mouse (hover marks,
// the press, drag and arrow loops, the wobble of the selected item, the context menu and the
// in-place rename).
#include "KnowledgeBase/CGfxOutBarCtrl.h"

#include "KnowledgeBase/CGfxGroupEdit.h"

#include "AMenu/AMenu.h"
#include "core/Diagnostics.h"
#include "core/KernelObjects.h"
#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CMenuCmdUI.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"
#include "ui/CImageList.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

// Draws an outlook bar and runs its mouse handling: a stack of folder buttons with the content of
// one folder, either items or a child window, open between them. Layout is computed on demand from
// m_nSelFolder, m_nFirstItem and the icon mode, and the painting, hit testing and tracking code
// all go through the same rectangle functions. A left press enters a modal message loop that holds
// the mouse capture until release, then changes the folder, moves or clicks an item, or scrolls.
// The owner hears of these events through Notify, and its answer decides whether a drag or a
// rename is carried out. Since the owner may destroy the bar while it handles a message, the loops
// test the window handle before they touch members again.
IMPLEMENT_DYNCREATE(CGfxOutBarCtrl, AWnd)

BEGIN_MESSAGE_MAP(CGfxOutBarCtrl, AWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_GFX_LARGEICON, OnLargeIcon)
ON_UPDATE_COMMAND_UI(ID_GFX_LARGEICON, OnUpdateLargeIcon)
ON_COMMAND(ID_GFX_SMALLICON, OnSmallIcon)
ON_UPDATE_COMMAND_UI(ID_GFX_SMALLICON, OnUpdateSmallIcon)
ON_COMMAND(ID_GFX_REMOVEITEM, OnRemoveItem)
ON_UPDATE_COMMAND_UI(ID_GFX_REMOVEITEM, OnUpdateRemoveItem)
ON_COMMAND(ID_GFX_RENAMEITEM, OnRenameItem)
ON_UPDATE_COMMAND_UI(ID_GFX_RENAMEITEM, OnUpdateRenameItem)
ON_COMMAND_RANGE(ID_GFX_NEWSTATISTIC, ID_GFX_SAVESTATISTIC, OnStatisticsCommand)
ON_MESSAGE(WM_OUTBAR_NOTIFY, OnEndLabelEdit)
END_MESSAGE_MAP()

namespace
{
// Polls whether the cursor has left the bar, so that the hover marks can be taken off; started by
// OnMouseMove and ended by OnTimer.
constexpr UINT_PTR kHoverTimer = 1;
// Repeats the scroll step while an arrow is held down. TrackArrow handles its ticks inside its own
// loop, so OnTimer has no branch for it.
constexpr UINT_PTR kArrowTimer = 2;
// Drives the movement of the selected item's icon. It runs for as long as an interval above 0 is
// set, even when no item is selected.
constexpr UINT_PTR kWobbleTimer = 3;
constexpr int kMaxAnimationMs = 500; // a change of folder never blocks longer

constexpr UINT kHandCursor = 923;
constexpr UINT kDragCursor = 924;
constexpr UINT kNoDropCursor = 925;
constexpr UINT kSmallIconsString = 960;
constexpr UINT kLargeIconsString = 961;
constexpr UINT kSaveStatisticString = 1603;
constexpr UINT kLoadStatisticString = 1604;
constexpr UINT kNewStatisticString = 1605;

} // namespace

CGfxOutBarCtrl::CGfxOutBarCtrl()
    : m_crBackground(::GetSysColor(COLOR_BACKGROUND)), m_crShadow(::GetSysColor(COLOR_BACKGROUND)),
      m_crText(::GetSysColor(COLOR_WINDOW)), m_crFace(::GetSysColor(COLOR_BTNFACE)),
      m_crHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)), m_crDarkShadow(::GetSysColor(COLOR_3DDKSHADOW))
{
    // Any of these handles may be null when loading fails; OnSetCursor and ShowTrackCursor test
    // for that and leave the cursor as it is.
    m_hHandCursor = ::AfxLoadCursor(kHandCursor);
    m_hDragCursor = ::AfxLoadCursor(kDragCursor);
    m_hNoDropCursor = ::AfxLoadCursor(kNoDropCursor);
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
}

CGfxOutBarCtrl::~CGfxOutBarCtrl() = default;

// The wobble timer needs a window, so an interval set before creation is only stored by
// SetAnimationInterval and takes effect here.
int CGfxOutBarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_nSelAnimTiming > 0)
        SetTimer(kWobbleTimer, static_cast<UINT>(m_nSelAnimTiming), nullptr);
    return 0;
}

// Works before and after the window exists: the value is stored in either case, and a live window
// starts or stops its timer at once. Zero or a negative value stops the wobble. HighlightItem
// reads the stored value too, to decide whether the selected item gets a hover mark.
void CGfxOutBarCtrl::SetAnimationInterval(int nMilliseconds)
{
    if (GetSafeHwnd() != nullptr)
    {
        if (nMilliseconds > 0)
            SetTimer(kWobbleTimer, static_cast<UINT>(nMilliseconds), nullptr);
        else
            KillTimer(kWobbleTimer);
    }
    m_nSelAnimTiming = nMilliseconds;
}

BOOL CGfxOutBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlags)
{
    // Stored before the window is made, because CreateEx already sends messages to the bar and
    // their handlers may read the flags.
    m_dwFlags = dwFlags;
    return AWnd::CreateEx(WS_EX_STATICEDGE, nullptr, nullptr, dwStyle | WS_CHILD, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top,
                          pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}

// ---- Folders and items -----------------------------------------------------------------------------

int CGfxOutBarCtrl::AddFolder(LPCTSTR lpszName, DWORD dwData)
{
    return AddFolderWindow(lpszName, nullptr, dwData);
}

// Appends a folder and returns its index. With a window the folder shows that window in place of
// items; with nullptr it shows items. The code here moves, shows and hides the window but does not
// destroy it. The new folder is not selected and nothing is repainted.
int CGfxOutBarCtrl::AddFolderWindow(LPCTSTR lpszName, CWnd* pWindow, DWORD dwData)
{
    auto pFolder = std::make_unique<Folder>();
    pFolder->strName = lpszName != nullptr ? lpszName : "";
    pFolder->dwData = dwData;
    pFolder->pWindow = pWindow;
    m_folders.push_back(std::move(pFolder));
    return GetFolderCount() - 1;
}

// Puts an item into any folder, not just the current one, and returns the index it really got. An
// index below 0 or beyond the end appends: with 3 items, -1 and 7 both give 3. The bar is not
// invalidated, so a caller that changes a visible folder has to repaint it.
int CGfxOutBarCtrl::InsertItem(int nFolder, int nIndex, LPCTSTR lpszText, int nImage, DWORD dwData)
{
    SOFT_ASSERT(HasFolder(nFolder), return -1);
    std::vector<Item>& items = m_folders[static_cast<size_t>(nFolder)]->items;
    if (nIndex < 0 || nIndex > static_cast<int>(items.size()))
        nIndex = static_cast<int>(items.size());
    Item item;
    item.nImage = nImage;
    item.strText = lpszText != nullptr ? lpszText : "";
    item.dwData = dwData;
    items.insert(items.begin() + nIndex, std::move(item));
    return nIndex;
}

// Makes a folder current, with the scroll position back at the first item and no item selected.
// This also happens, with the notification, when the folder is already current; just the animation
// is left out then.
void CGfxOutBarCtrl::SelectFolder(int nFolder)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    // The old folder's window is hidden before the animation, which draws straight onto the bar
    // and would otherwise have that window lying over its frames.
    if (CWnd* pOld = GetFolderWindow(m_nSelFolder); pOld != nullptr && HasFolder(m_nSelFolder))
        pOld->ShowWindow(SW_HIDE);
    // A negative m_nAnimationTickCount turns the animation off even when the flag is set, while 0
    // animates without pauses. There must also be a valid old folder to move away from.
    if (nFolder != m_nSelFolder && (m_dwFlags & OBF_ANIMATE_FOLDERS) != 0 && m_nAnimationTickCount >= 0 &&
        HasFolder(m_nSelFolder) && GetSafeHwnd() != nullptr)
        AnimateFolderScroll(m_nSelFolder, nFolder);
    m_nSelFolder = nFolder;
    m_nFirstItem = 0;
    m_nSelItem = -1;
    if (CWnd* pNew = m_folders[static_cast<size_t>(nFolder)]->pWindow;
        pNew != nullptr && GetSafeHwnd() != nullptr)
    {
        // The window is placed only now because the item area depends on m_nSelFolder, set above.
        // Moving it before showing it keeps it from appearing at its former place.
        PlaceFolderWindow(pNew);
        pNew->ShowWindow(SW_SHOW);
    }
    UpdateArrows();
    // Sent after the selection, the scroll position and the arrows are up to date, so an owner
    // that queries the bar from its handler sees the new folder.
    Notify(OBE_FOLDER_SELECTED, nFolder);
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

// Renders one folder's item area into a frame bitmap, with the top of the area at nOffsetY.
// DrawItems takes the item count, the area and the first item from the current folder, so the
// caller must have set m_nSelFolder to nFolder and m_nFirstItem to match.
void CGfxOutBarCtrl::PaintFolderContent(CDC* pDC, int nFolder, int nOffsetY, const CRect& area) const
{
    // Folder windows cannot paint into a memory DC here; their place shows the background until
    // the window itself paints after the change.
    const CRect content(0, nOffsetY, area.Width(), nOffsetY + area.Height());
    pDC->FillSolidRect(&content, m_crBackground);
    if (m_folders[static_cast<size_t>(nFolder)]->pWindow != nullptr)
        return;
    // The items are laid out for the item area of the folder; draw them shifted into the bitmap.
    const int nSaved = pDC->SaveDC();
    // Moves the origin so that area.top lands on nOffsetY. With area.top 59 and nOffsetY 20 the
    // origin is -39, and an item laid out at y 59 is drawn at 20.
    pDC->SetViewportOrg(-area.left, nOffsetY - area.top);
    DrawItems(pDC, nFolder, area);
    pDC->RestoreDC(nSaved);
}

// The geometry of one folder change's animation, both folders laid out as each would be shown
// when current.
struct CGfxOutBarCtrl::FolderScroll
{
    int nFrom = 0;
    int nTo = 0;
    int nSavedFirst = 0; // the first item shown of the folder that was current
    CRect oldArea;       // the item area of the old folder ...
    CRect newArea;       // ... and of the new one
    CRect rcOld;         // the two folders' buttons
    CRect rcNew;
    int cx = 0;                // the width of the frames
    int nDelay = 0;            // the pause after each frame, in milliseconds
    int nMaxFrames = 1;        // the most frames within the time limit
    // Starts at one button height and is only made larger, by FitStep, when that many steps would
    // exceed the frame limit.
    int nStep = kFolderHeight; // how far the buttons travel per frame

    // The buttons travel nDistance in button heights, or in nMaxFrames longer steps.
    void FitStep(int nDistance)
    {
        // If a button were 20 pixels high, a distance of 400 would take 20 steps. With at most 10
        // frames the step becomes (400 + 9) / 10 = 40. The division rounds up, so that the limit
        // also holds for distances that do not divide evenly.
        const int n = std::max(nDistance / kFolderHeight, 1);
        if (n > nMaxFrames)
            nStep = (nDistance + nMaxFrames - 1) / nMaxFrames;
    }
};

// Prepares two off-screen bitmaps, lets RaiseNewFolder or DropOldFolder play the frames, and puts
// the state back. The layout functions read m_nSelFolder and m_nFirstItem, so both are switched
// for a while to lay out the new folder. Each way out has to restore them, as SelectFolder makes
// the real change only afterwards.
void CGfxOutBarCtrl::AnimateFolderScroll(int nFrom, int nTo)
{
    const int H = kFolderHeight;
    FolderScroll s;
    s.nFrom = nFrom;
    s.nTo = nTo;
    // Lay out both folders' areas the way each would be shown when current.
    const int nSaved = m_nSelFolder;
    s.nSavedFirst = m_nFirstItem;
    GetItemAreaRect(s.oldArea);
    m_nSelFolder = nTo;
    m_nFirstItem = 0;
    GetItemAreaRect(s.newArea);
    m_nSelFolder = nSaved;
    // Both button places are taken with the old folder current again, since they are the positions
    // from which the movement starts.
    GetFolderRect(nFrom, s.rcOld);
    GetFolderRect(nTo, s.rcNew);

    CClientDC dc(this);
    s.cx = s.oldArea.Width();
    // Two button heights are added because the frames put a button above the content, and
    // DropOldFolder places the new content 2 * H down.
    const int cy = std::max(s.oldArea.Height(), s.newArea.Height()) + 2 * H;
    if (s.cx <= 0 || cy <= 0)
    {
        // The folder was restored above already; only the scroll position is still that of the new
        // folder.
        m_nFirstItem = s.nSavedFirst;
        return;
    }
    CDC first;
    CDC second;
    first.CreateCompatibleDC(&dc);
    second.CreateCompatibleDC(&dc);
    CBitmap bmpFirst;
    CBitmap bmpSecond;
    bmpFirst.CreateCompatibleBitmap(&dc, s.cx, cy);
    bmpSecond.CreateCompatibleBitmap(&dc, s.cx, cy);
    CBitmap* pOldFirst = first.SelectObject(&bmpFirst);
    CBitmap* pOldSecond = second.SelectObject(&bmpSecond);

    // Frames: the distance the buttons travel in button heights, kept within the time limit.
    s.nDelay = m_nAnimationTickCount;
    // The pauses together stay within kMaxAnimationMs: a delay of 20 ms allows 500 / 20 = 25
    // frames. A delay of 600 ms would give 0 and is raised to 1. Without a delay there is no time
    // to divide by, and 1000 frames is the limit.
    s.nMaxFrames = s.nDelay > 0 ? std::max(kMaxAnimationMs / s.nDelay, 1) : 1000;
    // A folder further down has its button at the bottom of the bar, so it rises; one further up
    // is uncovered when the old button falls.
    if (nTo > nFrom)
        RaiseNewFolder(dc, first, second, s);
    else
        DropOldFolder(dc, first, second, s);
    m_nSelFolder = nSaved;
    m_nFirstItem = s.nSavedFirst;
    // The bitmaps must leave the DCs before this method ends. They are destroyed first, being
    // declared last, and GDI does not delete a bitmap that is still selected.
    first.SelectObject(pOldFirst);
    second.SelectObject(pOldSecond);
}

// The new button rises from the bottom to its place under the old one.
void CGfxOutBarCtrl::RaiseNewFolder(CDC& dc, CDC& first, CDC& second, FolderScroll& s)
{
    const int H = kFolderHeight;
    const int nSaved = m_nSelFolder;
    // DrawItems works on the current folder, so each folder is made current with its own scroll
    // position while its picture is painted.
    m_nSelFolder = s.nFrom;
    m_nFirstItem = s.nSavedFirst;
    PaintFolderContent(&first, s.nFrom, H, s.oldArea);
    m_nSelFolder = s.nTo;
    m_nFirstItem = 0;
    CRect button(0, 0, s.cx, H);
    DrawFolder(&second, s.nTo, button);
    PaintFolderContent(&second, s.nTo, H, s.newArea);
    m_nSelFolder = nSaved;
    const int nTarget = s.rcOld.bottom;
    // The first frame already stands one button height above the place where the new button was
    // resting.
    int y = s.rcNew.top - H;
    s.FitStep(std::max(y - nTarget, 0));
    while (y > nTarget)
    {
        const int nStrip = y - nTarget;
        // Each frame is two copies: the old content from the old button down to y, then the new
        // button with its content from y on. They meet at y without overlapping, so no erasing is
        // needed between frames.
        dc.BitBlt(s.oldArea.left, nTarget, s.cx, nStrip, &first, 0, H, SRCCOPY);
        dc.BitBlt(s.oldArea.left, y, s.cx, std::max(s.oldArea.bottom + H - y, 0), &second, 0, 0, SRCCOPY);
        ::Sleep(static_cast<DWORD>(std::max(s.nDelay, 0)));
        // The loop ends before the button reaches its target. The final picture comes from the
        // repaint that SelectFolder asks for.
        y -= s.nStep;
    }
}

// The old button falls to the bottom, uncovering the new folder's content above it.
void CGfxOutBarCtrl::DropOldFolder(CDC& dc, CDC& first, CDC& second, FolderScroll& s)
{
    const int H = kFolderHeight;
    const int nSaved = m_nSelFolder;
    m_nSelFolder = s.nFrom;
    m_nFirstItem = s.nSavedFirst;
    CRect button(0, 0, s.cx, H);
    // Here the old button and its content travel together in the first bitmap, while the second
    // holds only the new content, which stays in place.
    DrawFolder(&first, s.nFrom, button);
    PaintFolderContent(&first, s.nFrom, H, s.oldArea);
    m_nSelFolder = s.nTo;
    m_nFirstItem = 0;
    PaintFolderContent(&second, s.nTo, 2 * H, s.newArea);
    m_nSelFolder = nSaved;
    int y = s.rcOld.top + 1;
    // The lowest place for the falling button: one button height above the end of the old item
    // area.
    const int nBottom = s.oldArea.bottom - H;
    s.FitStep(std::max(nBottom - y, 0));
    while (y < nBottom)
    {
        const int nTop = s.rcNew.bottom;
        // The strip between the new folder's button and the falling one shows the new content. In
        // the first frames y may still be at or above nTop, and then there is nothing to uncover.
        if (y > nTop)
            dc.BitBlt(s.oldArea.left, nTop, s.cx, y - nTop, &second, 0, 2 * H, SRCCOPY);
        dc.BitBlt(s.oldArea.left, y, s.cx, std::max(s.oldArea.bottom - y, 0), &first, 0, 0, SRCCOPY);
        ::Sleep(static_cast<DWORD>(std::max(s.nDelay, 0)));
        y += s.nStep;
    }
}

// Counts the items of the current folder; 0 when no folder is selected. The item getters and
// setters below work on the current folder in the same way, and an invalid index yields an empty
// or zero value or changes nothing.
int CGfxOutBarCtrl::GetItemCount() const
{
    return HasFolder(m_nSelFolder)
               ? static_cast<int>(m_folders[static_cast<size_t>(m_nSelFolder)]->items.size())
               : 0;
}

CString CGfxOutBarCtrl::GetItemText(int nIndex) const
{
    return IsValidItem(nIndex)
               ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].strText
               : CString();
}

DWORD CGfxOutBarCtrl::GetItemData(int nIndex) const
{
    return IsValidItem(nIndex)
               ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].dwData
               : 0;
}

// An invalid index gives 0, which is also a valid image number, so the result alone does not tell
// the two apart. A negative image number means an item without an icon.
int CGfxOutBarCtrl::GetItemImage(int nIndex) const
{
    return IsValidItem(nIndex)
               ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].nImage
               : 0;
}

// A negative nFolder stands for the current folder, as in GetFolderWindow; GetFolderName does not
// have this rule.
DWORD CGfxOutBarCtrl::GetFolderData(int nFolder) const
{
    if (nFolder < 0)
        nFolder = m_nSelFolder;
    return HasFolder(nFolder) ? m_folders[static_cast<size_t>(nFolder)]->dwData : 0;
}

CWnd* CGfxOutBarCtrl::GetFolderWindow(int nFolder) const
{
    if (nFolder < 0)
        nFolder = m_nSelFolder;
    return HasFolder(nFolder) ? m_folders[static_cast<size_t>(nFolder)]->pWindow : nullptr;
}

CString CGfxOutBarCtrl::GetFolderName(int nFolder) const
{
    return HasFolder(nFolder) ? m_folders[static_cast<size_t>(nFolder)]->strName : CString();
}

// Changes the stored text only. The callers repaint, as OnEndLabelEdit does with the whole item
// area, because a longer label can wrap and move the items below it.
void CGfxOutBarCtrl::SetItemText(int nIndex, LPCTSTR lpszText)
{
    if (IsValidItem(nIndex))
        m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].strText =
            lpszText != nullptr ? lpszText : "";
}

void CGfxOutBarCtrl::SetItemData(int nIndex, DWORD dwData)
{
    if (IsValidItem(nIndex))
        m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].dwData = dwData;
}

void CGfxOutBarCtrl::SetItemImage(int nIndex, int nImage)
{
    if (IsValidItem(nIndex))
        m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].nImage = nImage;
}

void CGfxOutBarCtrl::SetFolderName(int nFolder, LPCTSTR lpszName)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    m_folders[static_cast<size_t>(nFolder)]->strName = lpszName != nullptr ? lpszName : "";
}

void CGfxOutBarCtrl::RemoveFolder(int nFolder)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    m_folders.erase(m_folders.begin() + nFolder);
    if (m_nSelFolder >= nFolder)
    {
        m_nSelFolder = nFolder - 1;
        // Removing folder 0 while it is selected gives -1 above, which becomes 0 as long as a
        // folder is left. With none left, -1 stays and OnPaint shows plain background.
        if (m_nSelFolder < 0 && !m_folders.empty())
            m_nSelFolder = 0;
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

void CGfxOutBarCtrl::RemoveItem(int nIndex)
{
    if (!IsValidItem(nIndex))
        return;
    std::vector<Item>& items = m_folders[static_cast<size_t>(m_nSelFolder)]->items;
    items.erase(items.begin() + nIndex);
    if (GetSafeHwnd() != nullptr)
    {
        // The whole item area is repainted, not just the removed row, because the items after it
        // move up.
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, TRUE);
    }
}

// ---- Image lists and modes ---------------------------------------------------------------------------

CImageList* CGfxOutBarCtrl::SetImageList(CImageList* pList, int nKind)
{
    CImageList* pOld = nullptr;
    if (nKind == 1)
    {
        pOld = m_pSmallImageList;
        m_pSmallImageList = pList;
    }
    else if (nKind == 2)
    {
        pOld = m_pLargeImageList;
        m_pLargeImageList = pList;
    }
    return pOld;
}

CImageList* CGfxOutBarCtrl::GetImageList(int nKind) const
{
    return nKind == 1 ? m_pSmallImageList : nKind == 2 ? m_pLargeImageList : nullptr;
}

// A folder's own list comes before the bar's common one, separately for each size: a folder with
// only its own small list still takes large icons from the bar. The result can be nullptr when
// neither is set.
CImageList* CGfxOutBarCtrl::GetFolderImageList(int nFolder, BOOL bSmall) const
{
    if (HasFolder(nFolder))
    {
        const Folder& folder = *m_folders[static_cast<size_t>(nFolder)];
        if (CImageList* pOwn = bSmall ? folder.pSmallImageList : folder.pLargeImageList)
            return pOwn;
    }
    return bSmall ? m_pSmallImageList : m_pLargeImageList;
}

// Setting nullptr makes the folder fall back to the bar's common list, see GetFolderImageList.
CImageList* CGfxOutBarCtrl::SetFolderImageList(int nFolder, CImageList* pList, int nKind)
{
    SOFT_ASSERT(HasFolder(nFolder), return nullptr);
    Folder& folder = *m_folders[static_cast<size_t>(nFolder)];
    CImageList** ppList = nKind == 1   ? &folder.pSmallImageList
                          : nKind == 2 ? &folder.pLargeImageList
                                       : nullptr;
    if (ppList == nullptr)
        return nullptr;
    CImageList* pOld = *ppList;
    *ppList = pList;
    return pOld;
}

void CGfxOutBarCtrl::ModifyBarFlags(const DWORD& dwRemove, const DWORD& dwAdd, UINT nRedraw)
{
    // Bits are removed before others are added, so a bit named in both ends up set: flags 5 with
    // remove 1 and add 3 give 7.
    m_dwFlags = (m_dwFlags & ~dwRemove) | dwAdd;
    if (GetSafeHwnd() == nullptr)
        return;
    // nRedraw is passed on as SetWindowPos flags, for instance SWP_FRAMECHANGED. Position, size
    // and order are masked out, so the call cannot move the bar.
    if (nRedraw != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, nRedraw | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    else
        Invalidate();
}

void CGfxOutBarCtrl::SetSmallIconMode(BOOL bSmall)
{
    // The scroll position goes back to the first item even when the mode stays the same; the test
    // for a change comes after it.
    m_nFirstItem = 0;
    UpdateArrows();
    if (!bSmall == !IsSmallIconMode())
        return;
    if (bSmall)
        m_dwFlags |= OBF_SMALL_ICONS;
    else
        m_dwFlags &= ~static_cast<DWORD>(OBF_SMALL_ICONS);
    if (GetSafeHwnd() != nullptr)
    {
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, FALSE);
    }
}

// ---- Layout ------------------------------------------------------------------------------------------

BOOL CGfxOutBarCtrl::GetFolderRect(int nFolder, CRect& rect) const
{
    const int n = GetFolderCount();
    if (nFolder < 0 || nFolder >= n)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (nFolder <= m_nSelFolder)
        rect.SetRect(client.left, client.top + nFolder * kFolderHeight - 1, client.right,
                     client.top + (nFolder + 1) * kFolderHeight - 1);
    else
        rect.SetRect(client.left, client.bottom - (n - nFolder) * kFolderHeight, client.right,
                     client.bottom - (n - nFolder - 1) * kFolderHeight);
    return TRUE;
}

// The space left between the two stacks of buttons. Its top equals the bottom of the current
// folder's button: with folder 1 current, 2 * kFolderHeight - 1. The result changes with
// m_nSelFolder, so a rectangle taken before a change of folder is no longer right after it.
// Without folders it is the whole client area.
void CGfxOutBarCtrl::GetItemAreaRect(CRect& rect) const
{
    GetClientRect(&rect);
    const int n = GetFolderCount();
    if (n > 0)
    {
        rect.top += (m_nSelFolder + 1) * kFolderHeight - 1;
        rect.bottom -= (n - m_nSelFolder - 1) * kFolderHeight;
    }
}

// Measures an item's icon, its label, or both together with the gaps. Both indexes must be valid,
// as they are not checked here. The large whole height includes one m_nLargeIconSpacing, which
// GetLabelRect takes off again to find the end of the text.
CSize CGfxOutBarCtrl::GetItemSize(int nFolder, int nIndex, int nPart) const
{
    const Item& item = m_folders[static_cast<size_t>(nFolder)]->items[static_cast<size_t>(nIndex)];
    const BOOL bSmall = IsSmallIconMode();
    CSize icon(0, 0);
    if (nPart != kLabel && item.nImage >= 0)
    {
        if (CImageList* pList = GetFolderImageList(nFolder, bSmall);
            pList != nullptr && pList->GetSafeHandle())
        {
            int cx = 0;
            int cy = 0;
            if (pList->GetIconSize(&cx, &cy))
                icon = CSize(cx, cy);
        }
    }
    CSize label(0, 0);
    if (nPart != kIcon && !item.strText.IsEmpty())
    {
        CClientDC dc(nullptr); // measuring only: also usable while the bar paints
        CGdiObject* pOldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
        if (bSmall)
            label = dc.GetTextExtent(item.strText);
        else
        {
            // Large labels wrap to the width of the item area, so their height depends on the
            // width of the bar and has to be measured anew after a resize. Nothing is cached.
            CRect area;
            GetItemAreaRect(area);
            CRect text(area.left, area.top, area.right, area.top);
            dc.DrawText(item.strText, &text, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
            label = CSize(text.Width(), text.Height());
        }
        if (pOldFont != nullptr)
            dc.SelectObject(pOldFont);
    }
    if (nPart == kIcon)
        return icon;
    if (nPart == kLabel)
        return label;
    if (bSmall)
        return CSize(icon.cx + label.cx + m_nSmallIconLabelGap, std::max(icon.cy, label.cy));
    return CSize(std::max(icon.cx, label.cx),
                 icon.cy + label.cy + m_nLargeIconLabelGap + m_nLargeIconSpacing);
}

// Gives the item's place in client coordinates with scrolling taken into account. It adds up the
// sizes of the items before it, so each call measures them again. In large mode the rectangle
// spans the full width of the area, and DrawItem centres icon and text in it.
void CGfxOutBarCtrl::GetItemRect(int nIndex, CRect& rect) const
{
    rect.SetRectEmpty();
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect area;
    GetItemAreaRect(area);
    const int y = area.top + ItemsHeight(nIndex) - ScrollOffset(nIndex);
    const CSize size = GetItemSize(m_nSelFolder, nIndex, kWhole);
    rect.SetRect(area.left + m_nLeftMargin, y + m_nTopMargin, area.left + m_nLeftMargin + size.cx,
                 y + m_nTopMargin + size.cy);
    if (!IsSmallIconMode())
    {
        rect.left = area.left;
        rect.right = area.right;
    }
}

// The height of the first nCount items with the spacing after each, which is also the distance
// from the unscrolled top to item nCount.
int CGfxOutBarCtrl::ItemsHeight(int nCount) const
{
    const int nSpacing = IsSmallIconMode() ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    int nHeight = 0;
    for (int i = 0; i < nCount; ++i)
        nHeight += GetItemSize(m_nSelFolder, i, kWhole).cy + nSpacing;
    return nHeight;
}

// How far the content is shifted up: the height of the items before m_nFirstItem. Items that are
// themselves before it get 0, so their rectangles are not places on the screen; the drawing and
// hit test loops therefore start at m_nFirstItem.
int CGfxOutBarCtrl::ScrollOffset(int nIndex) const
{
    return nIndex < m_nFirstItem ? 0 : ItemsHeight(std::min(m_nFirstItem, GetItemCount()));
}

// Finds the last item that fits completely. If items 3 and 4 fit and 5 is cut off, a first item of
// 3 gives the range 3 to 4. When even the first does not fit, nLast is one less than nFirst.
void CGfxOutBarCtrl::GetVisibleRange(int& nFirst, int& nLast) const
{
    nFirst = m_nFirstItem;
    nLast = m_nFirstItem;
    CRect area;
    GetItemAreaRect(area);
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.bottom > area.bottom)
        {
            nLast = i - 1;
            return;
        }
        nLast = i;
    }
}

// Clamps to an existing item: with 5 items, 9 becomes 4 and -2 becomes 0; an empty folder gives 0.
void CGfxOutBarCtrl::SetFirstVisibleItem(int nIndex)
{
    m_nFirstItem = std::clamp(nIndex, 0, std::max(GetItemCount() - 1, 0));
    UpdateArrows();
    if (GetSafeHwnd() != nullptr)
    {
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, TRUE);
    }
}

// Decides which scroll arrows show and where. Both are off without a window, without a folder, or
// when the folder holds a window. It must run again whenever the first item, the mode or the size
// changes. OnPaint does so too, so a change followed by a repaint ends up right.
void CGfxOutBarCtrl::UpdateArrows()
{
    m_bUpArrow = m_bDownArrow = FALSE;
    if (GetSafeHwnd() == nullptr || !HasFolder(m_nSelFolder) || GetFolderWindow() != nullptr)
        return;
    CRect area;
    GetItemAreaRect(area);
    const int nSize = ::GetSystemMetrics(SM_CXVSCROLL);
    m_rcUpArrow.SetRect(area.right - nSize - 5, area.top + 5, area.right - 5, area.top + 5 + nSize);
    m_rcDownArrow.SetRect(area.right - nSize - 5, area.bottom - nSize - 5, area.right - 5, area.bottom - 5);
    int nFirst = 0;
    int nLast = 0;
    GetVisibleRange(nFirst, nLast);
    m_bUpArrow = m_nFirstItem > 0;
    m_bDownArrow = GetItemCount() > 0 && nLast < GetItemCount() - 1;
}

// The box around the icon alone, used for hit tests and the hover and selection frames. In large
// mode it is centred and one pixel higher than the icon, running from y - 3 to y + icon.cy - 2
// before scrolling.
void CGfxOutBarCtrl::GetIconRect(int nIndex, CRect& rect) const
{
    rect.SetRectEmpty();
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect area;
    GetItemAreaRect(area);
    const bool bSmall = IsSmallIconMode();
    const int nSpacing = bSmall ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    const int y = area.top + ItemsHeight(nIndex) + nSpacing;
    const int nOffset = ScrollOffset(nIndex);
    const CSize icon = GetItemSize(m_nSelFolder, nIndex, kIcon);
    if (bSmall)
    {
        rect.left = area.left + m_nLeftMargin + 2;
        rect.top = y - m_nTopMargin - nOffset;
        rect.right = rect.left + icon.cx;
        rect.bottom = rect.top + icon.cy;
    }
    else
    {
        rect.left = area.left + (area.Width() - icon.cx) / 2;
        rect.right = rect.left + icon.cx;
        rect.top = y - nOffset - 3;
        rect.bottom = y + icon.cy - nOffset - 2;
    }
}

// In large mode the box ends where the text ends and is as high as the label alone. In small mode
// it has the width of the whole item, icon included, which is why BeginItemRename shifts it to the
// right by the icon's width.
void CGfxOutBarCtrl::GetLabelRect(int nIndex, CRect& rect) const
{
    rect.SetRectEmpty();
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect area;
    GetItemAreaRect(area);
    const bool bSmall = IsSmallIconMode();
    const int nSpacing = bSmall ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    const int y = area.top + ItemsHeight(nIndex) + nSpacing;
    const int nOffset = ScrollOffset(nIndex);
    const CSize whole = GetItemSize(m_nSelFolder, nIndex, kWhole);
    if (bSmall)
    {
        rect.left = area.left + m_nLeftMargin + 2;
        rect.right = rect.left + whole.cx;
        rect.top = y - nOffset;
        rect.bottom = rect.top + whole.cy;
    }
    else
    {
        const CSize label = GetItemSize(m_nSelFolder, nIndex, kLabel);
        rect.left = area.left + (area.Width() - whole.cx) / 2;
        rect.right = rect.left + whole.cx;
        rect.bottom = y + whole.cy - nOffset - 2 - m_nLargeIconSpacing;
        rect.top = rect.bottom - label.cy;
    }
}

// Tells what lies under a client point and sets nIndex to the folder or item, or -1 for an arrow
// or nothing. The arrows are tested first because they lie over the items, then the buttons, then
// the items from the first visible one on.
int CGfxOutBarCtrl::HitTest(const CPoint& point, int& nIndex) const
{
    nIndex = -1;
    if (m_bUpArrow && m_rcUpArrow.PtInRect(point))
        return OBHT_UPSCROLL;
    if (m_bDownArrow && m_rcDownArrow.PtInRect(point))
        return OBHT_DOWNSCROLL;
    for (int i = 0; i < GetFolderCount(); ++i)
    {
        CRect rect;
        if (GetFolderRect(i, rect) && rect.PtInRect(point))
        {
            nIndex = i;
            return OBHT_FOLDER;
        }
    }
    if (!HasFolder(m_nSelFolder) || GetFolderWindow() != nullptr)
        return OBHT_NOTHING;
    CRect area;
    GetItemAreaRect(area);
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect rect;
        if (IsSmallIconMode())
        {
            GetItemRect(i, rect);
            if (rect.PtInRect(point))
            {
                nIndex = i;
                return OBHT_ITEM;
            }
            if (rect.top > area.bottom)
                break;
        }
        else
        {
            // Large items react on the icon and the label only, so the empty space beside a
            // centred icon counts as nothing. The label box is extended by 3 pixels upwards,
            // towards the icon.
            GetIconRect(i, rect);
            if (rect.PtInRect(point))
            {
                nIndex = i;
                return OBHT_ITEM;
            }
            if (rect.top > area.bottom)
                break;
            GetLabelRect(i, rect);
            rect.top -= 3;
            if (rect.PtInRect(point))
            {
                nIndex = i;
                return OBHT_ITEM;
            }
            if (rect.top > area.bottom)
                break;
        }
    }
    return OBHT_NOTHING;
}

int CGfxOutBarCtrl::HitTestFolder(CPoint pt) const
{
    int nIndex = -1;
    return HitTest(pt, nIndex) == OBHT_FOLDER ? nIndex : -1;
}

int CGfxOutBarCtrl::HitTestItem(CPoint pt) const
{
    int nIndex = -1;
    return HitTest(pt, nIndex) == OBHT_ITEM ? nIndex : -1;
}

void CGfxOutBarCtrl::PlaceFolderWindow(CWnd* pWindow) const
{
    if (pWindow == nullptr || pWindow->GetSafeHwnd() == nullptr)
        return;
    CRect area;
    GetItemAreaRect(area);
    pWindow->MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
}

// Sends the event synchronously, so callers may pass the address of a local structure. The result
// is 0 without a window or owner, which for drags and renames counts as a refusal. The owner may
// destroy the bar in the meantime.
LRESULT CGfxOutBarCtrl::Notify(WPARAM wCode, LPARAM lParam)
{
    CWnd* pOwner = GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
    return pOwner != nullptr ? pOwner->SendMessage(WM_OUTBAR_NOTIFY, wCode, lParam) : 0;
}

// ---- Painting ----------------------------------------------------------------------------------------

BOOL CGfxOutBarCtrl::OnEraseBkgnd(CDC*)
{
    return FALSE; // the paint covers the whole client area
}

// Draws one button in either state. Font, text mode and colour are put back because OnPaint and
// the animation go on using the same DC.
void CGfxOutBarCtrl::DrawFolder(CDC* pDC, int nFolder, const CRect& rect, bool bPressed) const
{
    CRect button(rect);
    const int nLineLeft = bPressed ? button.left + 1 : button.left;
    pDC->FillSolidRect(nLineLeft, button.top, button.right - nLineLeft, 1, m_crShadow);
    button.top += 1;
    if (bPressed)
    {
        pDC->Draw3dRect(&button, m_crDarkShadow, m_crHighlight);
        button.DeflateRect(1, 1);
        pDC->Draw3dRect(&button, m_crShadow, m_crFace);
    }
    else
        pDC->Draw3dRect(&button, m_crHighlight, m_crShadow);
    button.DeflateRect(1, 1);
    pDC->FillSolidRect(&button, m_crFace);
    CGdiObject* pOldFont = pDC->SelectStockObject(DEFAULT_GUI_FONT);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->DrawText(m_folders[static_cast<size_t>(nFolder)]->strName, &button,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

void CGfxOutBarCtrl::DrawItem(CDC* pDC, int nFolder, const CRect& rect, int nIndex) const
{
    CImageList* pList = GetFolderImageList(nFolder, IsSmallIconMode());
    const bool bHasList = pList != nullptr && pList->GetSafeHandle() != nullptr;
    const Item& item = m_folders[static_cast<size_t>(nFolder)]->items[static_cast<size_t>(nIndex)];
    const CSize icon = GetItemSize(nFolder, nIndex, kIcon);
    if (IsSmallIconMode())
    {
        // DrawAnimatedItem computes the same icon position for the wobble. A change to one of them
        // has to be made in the other, or the icon jumps when the wobble starts.
        if (bHasList && item.nImage >= 0)
            pList->Draw(pDC, item.nImage, CPoint(rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2),
                        ILD_TRANSPARENT);
        pDC->TextOut(rect.left + icon.cx + m_nSmallIconLabelGap, rect.top, item.strText);
    }
    else
    {
        if (bHasList && item.nImage >= 0)
            pList->Draw(pDC, item.nImage, CPoint(rect.left + (rect.Width() - icon.cx) / 2, rect.top),
                        ILD_TRANSPARENT);
        CRect text(rect.left, rect.top + icon.cy + m_nLargeIconLabelGap, rect.right, rect.bottom);
        pDC->DrawText(item.strText, &text, DT_CENTER | DT_WORDBREAK);
    }
    if ((m_dwFlags & OBF_SELECT_HIGHLIGHT) != 0 && nIndex == m_nSelItem && nFolder == m_nSelFolder)
    {
        CRect frame;
        GetIconRect(nIndex, frame);
        frame.InflateRect(1, 1);
        pDC->Draw3dRect(&frame, m_crDarkShadow, m_crFace);
    }
}

// Draws the current folder's items from m_nFirstItem until one starts below rect; nFolder selects
// only the item data and images, so it has to be the current folder. The saved DC state brings
// back the clip region, font and colours.
void CGfxOutBarCtrl::DrawItems(CDC* pDC, int nFolder, const CRect& rect) const
{
    CRect area;
    GetItemAreaRect(area);
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&area);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect item;
        GetItemRect(i, item);
        if (item.top > rect.bottom)
            break;
        DrawItem(pDC, nFolder, item, i);
    }
    pDC->RestoreDC(nSaved);
}

void CGfxOutBarCtrl::DrawArrow(CDC* pDC, bool bUp, bool bPushed)
{
    CRect rect = bUp ? m_rcUpArrow : m_rcDownArrow;
    pDC->DrawFrameControl(&rect, DFC_SCROLL,
                          (bUp ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) | (bPushed ? DFCS_PUSHED : 0));
}

void CGfxOutBarCtrl::OnPaint()
{
    {
        CPaintDC paintDC(this);
        CRect client;
        GetClientRect(&client);
        CMemDC dc(&paintDC, &client);
        // Without a valid selection there is no item area, so the bar is plain background and the
        // arrows are off, which keeps HitTest from reporting them.
        if (!HasFolder(m_nSelFolder))
        {
            dc.FillSolidRect(&client, m_crBackground);
            m_bUpArrow = m_bDownArrow = FALSE;
            return;
        }
        CRect area;
        GetItemAreaRect(area);
        const bool bItemFolder = GetFolderWindow() == nullptr;
        if (bItemFolder)
            dc.FillSolidRect(&area, m_crBackground);
        for (int i = 0; i < GetFolderCount(); ++i)
        {
            CRect rect;
            if (GetFolderRect(i, rect))
                DrawFolder(&dc, i, rect);
        }
        // Recalculated on each paint, so TrackArrow can change m_nFirstItem and merely invalidate.
        // It has to run before the arrows are drawn.
        UpdateArrows();
        if (bItemFolder)
        {
            if (m_bUpArrow)
            {
                DrawArrow(&dc, true, m_bUpPressed);
                // The arrows are drawn first and then cut out of the clip region, so that items
                // passing below them do not paint over them.
                dc.ExcludeClipRect(&m_rcUpArrow);
            }
            if (m_bDownArrow)
            {
                DrawArrow(&dc, false, m_bDownPressed);
                dc.ExcludeClipRect(&m_rcDownArrow);
            }
            DrawItems(&dc, m_nSelFolder, area);
        }
    }
    // The hover marks survive the repaint.
    const int nHotFolder = m_nHotFolder;
    // HighlightFolder returns early when the index has not changed, so the remembered mark is
    // cleared first to force it to be drawn again; the item mark below is handled the same way.
    // This stands after the inner block because the marks go straight to the window and the
    // buffered picture would cover them.
    m_nHotFolder = -1;
    HighlightFolder(nHotFolder);
    const int nHotItem = m_nHotItem;
    const bool bPressed = m_bHotItemPressed;
    m_nHotItem = -1;
    m_bHotItemPressed = false;
    HighlightItem(nHotItem, bPressed);
}

void CGfxOutBarCtrl::OnSize(UINT nType, int cx, int cy)
{
    m_bUpArrow = m_bDownArrow = FALSE;
    AWnd::OnSize(nType, cx, cy);
    CRect area;
    GetItemAreaRect(area);
    // Windows of folders that are not current are resized as well, to the current folder's area.
    // SelectFolder places a window again when its folder is opened.
    for (const auto& pFolder : m_folders)
    {
        if (pFolder->pWindow != nullptr && pFolder->pWindow->GetSafeHwnd() != nullptr)
            pFolder->pWindow->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                                           SWP_NOZORDER);
    }
    UpdateArrows();
}

// ---- Hover marks and the wobble ------------------------------------------------------------------------

bool CGfxOutBarCtrl::FocusInChild() const
{
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus != nullptr && pFocus != this && IsChild(pFocus);
}

// Moves the hover mark from one button to another by repainting just the right and bottom edges:
// first the old button's in its normal colours, then the new one's in darker colours. Index -1
// only removes the mark.
void CGfxOutBarCtrl::HighlightFolder(int nFolder)
{
    if (FocusInChild() || m_nHotFolder == nFolder || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    const auto edges = [&](const CRect& rc, COLORREF crOuter, COLORREF crInner)
    {
        dc.FillSolidRect(rc.left, rc.bottom - 1, rc.Width() - 1, 1, crOuter);
        dc.FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), crOuter);
        dc.FillSolidRect(rc.left + 1, rc.bottom - 2, rc.Width() - 3, 1, crInner);
        dc.FillSolidRect(rc.right - 2, rc.top + 1, 1, rc.Height() - 2, crInner);
    };
    CRect rect;
    if (GetFolderRect(m_nHotFolder, rect))
        edges(rect, m_crShadow, m_crFace);
    m_nHotFolder = nFolder;
    if (GetFolderRect(nFolder, rect))
        edges(rect, m_crDarkShadow, m_crShadow);
}

// Moves the frame around the hovered or pressed icon. The old frame is removed by drawing it in
// the background colour, so no repaint is needed. The pressed state counts as a change too, as the
// same item can go from raised to sunken.
void CGfxOutBarCtrl::HighlightItem(int nIndex, bool bPressed)
{
    if (FocusInChild() || GetSafeHwnd() == nullptr)
        return;
    if (nIndex == m_nHotItem && bPressed == m_bHotItemPressed)
        return;
    CClientDC dc(this);
    CRect area;
    GetItemAreaRect(area);
    dc.IntersectClipRect(&area);
    CRect rect;
    if (IsValidItem(m_nHotItem) && HasFolder(m_nSelFolder) && GetFolderWindow() == nullptr)
    {
        GetIconRect(m_nHotItem, rect);
        rect.InflateRect(1, 1);
        dc.Draw3dRect(&rect, m_crBackground, m_crBackground);
    }
    m_bHotItemPressed = bPressed;
    // The selected item gets no hover frame when it wobbles or already has its selection frame, as
    // the two would draw over each other. m_nHotItem becomes -1, so nothing is erased around it
    // later.
    if (nIndex == m_nSelItem && (m_nSelAnimTiming > 0 || (m_dwFlags & OBF_SELECT_HIGHLIGHT) != 0))
    {
        m_nHotItem = -1;
        return;
    }
    m_nHotItem = nIndex;
    if (IsValidItem(nIndex) && GetFolderWindow() == nullptr)
    {
        GetIconRect(nIndex, rect);
        rect.InflateRect(1, 1);
        if (bPressed)
            dc.Draw3dRect(&rect, m_crDarkShadow, m_crFace);
        else
            dc.Draw3dRect(&rect, m_crFace, m_crDarkShadow);
    }
}

// Draws the selected item's icon shifted by dx and dy, directly on the window. An item that is
// scrolled away or not entirely inside the area is passed over, because this DC is not clipped to
// the area and the icon would land on a button.
void CGfxOutBarCtrl::DrawAnimatedItem(int dx, int dy, int nIndex)
{
    if (!IsValidItem(nIndex) || nIndex < m_nFirstItem || GetFolderWindow() != nullptr)
        return;
    CRect rect;
    CRect area;
    GetItemRect(nIndex, rect);
    GetItemAreaRect(area);
    if (rect.top <= area.top || rect.bottom >= area.bottom)
        return;
    CImageList* pList = GetFolderImageList(m_nSelFolder, IsSmallIconMode());
    const Item& item = m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)];
    if (pList == nullptr || pList->GetSafeHandle() == nullptr || item.nImage < 0)
        return;
    const CSize icon = GetItemSize(m_nSelFolder, nIndex, kIcon);
    const CPoint at = IsSmallIconMode() ? CPoint(rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2)
                                        : CPoint(rect.left + (rect.Width() - icon.cx) / 2, rect.top);
    CClientDC dc(this);
    // Clears one pixel to the left and above and two to the right and below, which covers the
    // offsets that OnTimer uses: -1 to 1 across and 0 to 1 down.
    dc.FillSolidRect(at.x - 1, at.y - 1, icon.cx + 3, icon.cy + 3, m_crBackground);
    pList->Draw(&dc, item.nImage, CPoint(at.x + dx, at.y + dy), ILD_TRANSPARENT);
}

// Removes the marks that no longer apply before it sets the new one, so a folder and an item are
// not marked together. Setting the timer again with the same id just restarts its 100 ms.
void CGfxOutBarCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    int nIndex = -1;
    const int nKind = HitTest(point, nIndex);
    if (nKind != OBHT_FOLDER)
        HighlightFolder(-1);
    if (nKind != OBHT_ITEM)
        HighlightItem(-1);
    if (nKind == OBHT_FOLDER)
    {
        HighlightFolder(nIndex);
        SetTimer(kHoverTimer, 100, nullptr);
    }
    else if (nKind == OBHT_ITEM)
    {
        HighlightItem(nIndex, false);
        SetTimer(kHoverTimer, 100, nullptr);
    }
    AWnd::OnMouseMove(nFlags, point);
}

void CGfxOutBarCtrl::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kHoverTimer)
    {
        // A window gets no mouse move once the cursor is outside it, so the last position is
        // polled. The coordinates are read as signed values because they can be negative on a
        // monitor to the left of or above the main one.
        const DWORD dwPos = ::GetMessagePos();
        CPoint point(GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos));
        ScreenToClient(&point);
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(point))
        {
            HighlightFolder(-1);
            HighlightItem(-1);
            KillTimer(kHoverTimer);
        }
    }
    else if (nIDEvent == kWobbleTimer && m_nSelItem >= 0)
    {
        // The counter runs from 0 to 10 and then takes the value -1 for one tick, so a cycle is 12
        // ticks: left, middle, right, middle, then 8 ticks at rest. Step 3 leaves the icon at its
        // normal place for the pause.
        if (++m_nSelAnimCount > 10)
            m_nSelAnimCount = -1;
        switch (m_nSelAnimCount)
        {
        case 0:
            DrawAnimatedItem(-1, 1, m_nSelItem);
            break;
        case 1:
        case 3:
            DrawAnimatedItem(0, 0, m_nSelItem);
            break;
        case 2:
            DrawAnimatedItem(1, 1, m_nSelItem);
            break;
        default:
            break;
        }
    }
    AWnd::OnTimer(nIDEvent);
}

BOOL CGfxOutBarCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // During an item press or drag the loop chooses the cursor. Without this test a WM_SETCURSOR
    // sent in between would set it back.
    if (m_hTrackCursor != nullptr)
    {
        ::SetCursor(m_hTrackCursor);
        return TRUE;
    }
    POINT pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    int nIndex = -1;
    if (pWnd == this && HitTest(CPoint(pt), nIndex) == OBHT_FOLDER && m_hHandCursor != nullptr)
    {
        ::SetCursor(m_hHandCursor);
        return TRUE;
    }
    return AWnd::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Drop marker ----------------------------------------------------------------------------------------

int CGfxOutBarCtrl::GetDropMarkerRect(int nPosition, CRect& rect) const
{
    rect.SetRectEmpty();
    const int nCount = GetItemCount();
    if (nCount == 0 || nPosition < 0)
        return 0;
    CRect area;
    GetItemAreaRect(area);
    CRect item;
    GetItemRect(nPosition < nCount ? nPosition : nCount - 1, item);
    rect.left = area.left + 2;
    rect.right = area.right - 2;
    if (nPosition == 0)
    {
        rect.top = item.top - 2;
        rect.bottom = rect.top + 5;
        return 0;
    }
    if (nPosition >= nCount)
    {
        rect.top = item.bottom + 6;
        rect.bottom = rect.top + 5;
        return 2;
    }
    rect.bottom = item.top - 4;
    rect.top = rect.bottom - 9;
    if (IsSmallIconMode())
        rect.OffsetRect(0, 8);
    return 1;
}

// Moves the insertion marker to a position; GetItemCount() means after the last item and -1
// removes it. An unchanged position returns at once, which avoids flicker while the mouse moves
// over one item.
void CGfxOutBarCtrl::DrawDropMarker(int nPosition)
{
    if (nPosition == m_nDropMarker || GetSafeHwnd() == nullptr)
        return;
    if (m_nDropMarker >= 0)
    {
        // The band covers exactly what was drawn for its kind.
        CRect band;
        GetDropMarkerRect(m_nDropMarker, band);
        InvalidateRect(&band, TRUE);
        // The old band is repainted right away, because a repaint left pending could wipe out
        // parts of the new marker when the two overlap.
        UpdateWindow();
    }
    m_nDropMarker = nPosition;
    if (nPosition < 0)
        return;
    CRect band;
    m_nDropKind = GetDropMarkerRect(nPosition, band);
    if (band.IsRectEmpty())
        return;
    // The line lies at the top of the band for kind 0 and 4 rows down for the others. With a band
    // from 87 to 96 that is row 91, and wedges of 4 rows on either side fill 87 to 95.
    const int y = m_nDropKind == 0 ? band.top : band.top + 4;
    CClientDC dc(this);
    CPen* pOldPen = dc.SelectObject(&m_penBlack);
    dc.MoveTo(band.left, y);
    dc.LineTo(band.right, y);
    const int left[] = {7, 5, 3, 1};
    const int right[] = {6, 4, 2};
    const auto wedges = [&](int nDirection)
    {
        for (int r = 0; r < 4; ++r)
        {
            const int row = y + nDirection * (r + 1);
            dc.MoveTo(band.left, row);
            dc.LineTo(band.left + left[r], row);
            // The right wedge has only three rows, so the fourth pass must not read right[3].
            if (r < 3)
            {
                dc.MoveTo(band.right - 1 - right[r], row);
                dc.LineTo(band.right - 1, row);
            }
        }
    };
    if (m_nDropKind != 2)
        wedges(+1);
    if (m_nDropKind != 0)
        wedges(-1);
    dc.SelectObject(pOldPen);
}

// ---- Left button: the tracking loops ---------------------------------------------------------------------

bool CGfxOutBarCtrl::NextTrackingMessage(MSG& msg)
{
    if (!::GetMessage(&msg, nullptr, 0, 0))
    {
        ::PostQuitMessage(static_cast<int>(msg.wParam)); // the outer loop ends the program
        return false;
    }
    return true;
}

void CGfxOutBarCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Taking the focus also takes it from a rename edit. While a child has it, HighlightItem does
    // nothing and the pressed frame would be missing.
    if (CWnd::GetFocus() != this)
        SetFocus();
    int nIndex = -1;
    const int nKind = HitTest(point, nIndex);
    if (nKind != OBHT_ITEM)
        HighlightItem(-1);
    if (::GetCapture() == nullptr)
    {
        // The loops return false when the window was destroyed while they ran. Then neither a
        // member nor the base class may be used any more.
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

// Holds a folder button down until the mouse is released or the capture is lost. The button under
// the release point is the one selected, not necessarily the one pressed, and nothing happens when
// that folder is current already.
bool CGfxOutBarCtrl::TrackFolder(int nFolder)
{
    const HWND hWnd = m_hWnd;
    CRect rect;
    GetFolderRect(nFolder, rect);
    {
        CClientDC dc(this);
        DrawFolder(&dc, nFolder, rect, true);
    }
    bool bPressed = true;
    int nSelect = -1;
    SetCapture();
    MSG msg;
    while (::GetCapture() == hWnd)
    {
        if (!NextTrackingMessage(msg))
            break;
        const CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
        if (msg.hwnd == hWnd && msg.message == WM_MOUSEMOVE)
        {
            bPressed = rect.PtInRect(point) != FALSE;
            CClientDC dc(this);
            DrawFolder(&dc, nFolder, rect, bPressed);
            continue;
        }
        if (msg.hwnd == hWnd && msg.message == WM_LBUTTONUP)
        {
            CClientDC dc(this);
            DrawFolder(&dc, nFolder, rect, false);
            bPressed = false;
            int nHit = -1;
            if (HitTest(point, nHit) == OBHT_FOLDER && nHit != m_nSelFolder)
                nSelect = nHit;
            break;
        }
        // Keys other than Escape are dropped while the button is held, so they cannot trigger
        // anything in between.
        if (msg.message == WM_KEYDOWN && msg.wParam != VK_ESCAPE)
            continue;
        ::DispatchMessage(&msg);
        if (!::IsWindow(hWnd))
            return false;
    }
    // The capture is released before SelectFolder, which may animate and send a message to the
    // owner.
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    if (nSelect >= 0)
        SelectFolder(nSelect);
    // Still set when the loop ended without a button release, for example because another window
    // took the capture. The button then still looks pressed and needs a repaint.
    if (bPressed)
        InvalidateRect(&rect, FALSE);
    return ::IsWindow(hWnd) != FALSE;
}

// Follows a press on an item and ends it as a click, as a move to another place, or as nothing.
// Without a button release, as when the capture is lost, neither a click nor a drop takes place.
// Returns false when the window was destroyed in the loop or by the owner.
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
    SetCapture();
    MSG msg;
    while (::GetCapture() == hWnd)
    {
        if (!NextTrackingMessage(msg))
            break;
        const CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
        if (msg.hwnd == hWnd && msg.message == WM_MOUSEMOVE)
        {
            TrackItemMove(nIndex, point, area, bDragging);
            continue;
        }
        if (msg.hwnd == hWnd && msg.message == WM_LBUTTONUP)
        {
            bReleased = true;
            release = point;
            break;
        }
        ::DispatchMessage(&msg);
        if (!::IsWindow(hWnd))
            return false;
    }
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    m_hTrackCursor = nullptr;
    DrawDropMarker(-1);
    // Read before the next call clears the mark, as it decides about the repaint at the end.
    const bool bShownPressed = m_nHotItem == nIndex && m_bHotItemPressed;
    HighlightItem(-1);
    if (bReleased)
    {
        int nHit = -1;
        const int nKind = HitTest(release, nHit);
        int nTarget = -1; // where the dragged item goes; -2: to the end
        // A release on the dragged item itself leaves nTarget at -1, so the item stays where it
        // is; the click branch is not taken either, as it requires that no drag was started.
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
    if (bShownPressed && IsValidItem(nIndex))
    {
        CRect rect;
        GetItemRect(nIndex, rect);
        InvalidateRect(&rect, FALSE);
    }
    return true;
}

// TRUE for a point in the free space below the last item, where a drop means the end of the list.
// Only the height is compared. The folder must have at least one item, as it does during a drag.
bool CGfxOutBarCtrl::InBandAfterLastItem(const CPoint& point, const CRect& area)
{
    CRect last;
    GetItemRect(GetItemCount() - 1, last);
    return point.y > last.bottom && point.y < area.bottom;
}

void CGfxOutBarCtrl::ShowTrackCursor(HCURSOR hCursor)
{
    if (hCursor != nullptr)
    {
        m_hTrackCursor = hCursor;
        ::SetCursor(hCursor);
    }
}

// Updates marks, drop marker and cursor for one mouse move. bDragging is set once and not taken
// back during the press. Moving directly onto a neighbouring item only shows the pressed item as
// raised; the drag starts when the cursor is over no item at all.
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
        DrawDropMarker(GetItemCount());
        ShowTrackCursor(m_hDragCursor);
    }
    else
    {
        DrawDropMarker(-1);
        ShowTrackCursor(m_hNoDropCursor);
    }
}

// Asks the owner and then moves the item within the current folder. The owner is told which item
// is dragged but not where to, and an answer of 0 refuses the move. Returns false when the owner
// destroyed the bar.
bool CGfxOutBarCtrl::DropItem(int nIndex, int nTarget)
{
    const HWND hWnd = m_hWnd;
    OutBarEventInfo info{};
    info.folder = m_nSelFolder;
    info.item = nIndex;
    const LRESULT lAccepted = Notify(OBE_ITEM_DRAGGED, reinterpret_cast<LPARAM>(&info));
    if (!::IsWindow(hWnd))
        return false;
    // The index is tested again because the owner may have changed the items while it handled the
    // message.
    if (lAccepted != 0 && IsValidItem(nIndex))
    {
        std::vector<Item>& items = m_folders[static_cast<size_t>(m_nSelFolder)]->items;
        Item moved = std::move(items[static_cast<size_t>(nIndex)]);
        items.erase(items.begin() + nIndex);
        // Taking the item out moves the later ones up by one, so a target behind it is reduced:
        // item 1 dropped on 4 is inserted at 3, still in front of the old item 4. Item 3 dropped
        // on 1 goes in at 1.
        int nAt = nTarget == -2 ? static_cast<int>(items.size()) : (nTarget > nIndex ? nTarget - 1 : nTarget);
        nAt = std::clamp(nAt, 0, static_cast<int>(items.size()));
        items.insert(items.begin() + nAt, std::move(moved));
    }
    return true;
}

// Makes the item the selected one and tells the owner. The notification comes last, and afterwards
// only the local window handle is used, as the owner may have destroyed the bar.
bool CGfxOutBarCtrl::ClickItem(int nIndex)
{
    const HWND hWnd = m_hWnd;
    // The item selected before may be caught in the middle of its wobble; drawing it without an
    // offset puts its icon back before the timer turns to the new one.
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
    icon.InflateRect(1, 1);
    InvalidateRect(&icon, TRUE);
    Notify(OBE_ITEM_CLICKED, nIndex);
    return ::IsWindow(hWnd) != FALSE;
}

// Scrolls by one item for each 300 ms that the arrow is held, and once more on release over the
// arrow. A short click therefore scrolls by exactly one item.
bool CGfxOutBarCtrl::TrackArrow(bool bUp)
{
    const HWND hWnd = m_hWnd;
    const CRect arrow = bUp ? m_rcUpArrow : m_rcDownArrow;
    CRect area;
    GetItemAreaRect(area);
    (bUp ? m_bUpPressed : m_bDownPressed) = TRUE;
    {
        CClientDC dc(this);
        DrawArrow(&dc, bUp, true);
    }
    SetTimer(kArrowTimer, 300, nullptr);
    const auto canScroll = [&]
    {
        if (bUp)
            return m_nFirstItem > 0;
        if (GetItemCount() == 0)
            return false;
        // Scrolling down goes on until the last item ends inside the area. This is computed from
        // the current first item each time, so it turns false as soon as the end shows.
        CRect last;
        GetItemRect(GetItemCount() - 1, last);
        return last.bottom > area.bottom;
    };
    const auto step = [&]
    {
        // Only the first item changes here; the repaint calls UpdateArrows, so the arrow flags
        // follow from that.
        m_nFirstItem += bUp ? -1 : 1;
        InvalidateRect(&area, TRUE);
    };
    SetCapture();
    MSG msg;
    while (::GetCapture() == hWnd)
    {
        if (!NextTrackingMessage(msg))
            break;
        const CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
        if (msg.hwnd == hWnd && msg.message == WM_MOUSEMOVE)
        {
            CClientDC dc(this);
            DrawArrow(&dc, bUp, arrow.PtInRect(point) != FALSE);
            continue;
        }
        if (msg.hwnd == hWnd && msg.message == WM_TIMER && msg.wParam == kArrowTimer)
        {
            if (!canScroll())
                break; // nothing left to scroll: the press ends by itself
            // A timer message has no mouse position in its lParam, so the cursor comes from
            // msg.pt, which is in screen coordinates. With the cursor off the arrow the tick is
            // used up without scrolling, and scrolling goes on when it returns.
            CPoint cursor(msg.pt);
            ScreenToClient(&cursor);
            if (arrow.PtInRect(cursor))
                step();
            continue;
        }
        if (msg.hwnd == hWnd && msg.message == WM_LBUTTONUP)
        {
            CClientDC dc(this);
            DrawArrow(&dc, bUp, false);
            if (arrow.PtInRect(point) && canScroll())
                step();
            break;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam != VK_ESCAPE)
            continue;
        ::DispatchMessage(&msg);
        if (!::IsWindow(hWnd))
            return false;
    }
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    KillTimer(kArrowTimer);
    // Besides the pressed state, the arrow's visible flag is cleared; the repaint requested below
    // decides anew whether it is still needed.
    m_bUpPressed = m_bDownPressed = FALSE;
    (bUp ? m_bUpArrow : m_bDownArrow) = FALSE;
    InvalidateRect(&area, TRUE);
    return true;
}

// ---- Context menu and its commands --------------------------------------------------------------------

void CGfxOutBarCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    int nIndex = -1;
    // What was clicked is remembered in members, because the remove and rename commands carry no
    // position and their handlers have to look it up there.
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
    // The flag that permits the command depends on what was clicked. A click beside items and
    // folders gives 0 for both, so the menu ends without this section.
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
    // The menu runs its own message loop in which the bar can be destroyed, hence the handle is
    // kept and tested before the base class is called.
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

// Empty because OnRButtonDown adds the entry only when the flags allow it, so there is no state to
// adjust.
void CGfxOutBarCtrl::OnUpdateRemoveItem(CCmdUI*) {}

void CGfxOutBarCtrl::OnRenameItem()
{
    if (m_nLastRightClickKind == OBHT_FOLDER)
        BeginFolderRename(m_nLastRightClickIndex);
    else if (m_nLastRightClickKind == OBHT_ITEM)
        BeginItemRename(m_nLastRightClickIndex);
}

void CGfxOutBarCtrl::OnUpdateRenameItem(CCmdUI*) {}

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
    auto* pEdit = new CGfxGroupEdit;
    pEdit->m_nIndex = nFolder;
    pEdit->m_nKind = OBE_FOLDER_NAME_EDITED;
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_CENTER, rect, this, 1))
    {
        // Only a failed creation is cleaned up here. After a successful one, nothing in this class
        // deletes the edit.
        delete pEdit;
        return;
    }
    pEdit->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    pEdit->SetWindowText(m_folders[static_cast<size_t>(nFolder)]->strName);
    pEdit->SetFocus();
}

// The same for an item of the current folder. In small mode the edit is a scrolling single line to
// the right of the icon. In large mode it is a centred multi-line box over the width of the area,
// less 5 pixels on each side, as labels wrap there.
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
        rect.OffsetRect(icon.Width() + 1, -6);
        pEdit->m_bSingleLine = true;
    }
    else
    {
        dwStyle |= ES_CENTER | ES_MULTILINE;
        CRect area;
        GetItemAreaRect(area);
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

// Ends a rename started by one of the two methods above; wParam tells whether a folder or an item
// was edited. The new text is stored only when the owner answers with something other than 0, so
// without an owner the old name stays.
LRESULT CGfxOutBarCtrl::OnEndLabelEdit(WPARAM wParam, LPARAM lParam)
{
    auto* pEdit = reinterpret_cast<CGfxGroupEdit*>(lParam);
    SOFT_ASSERT(pEdit != nullptr, return 0);
    // Copied first, so that the text handed to the owner does not depend on the edit while the
    // message is handled.
    const CString strText = pEdit->m_strText;
    OutBarEventInfo info{};
    info.index = pEdit->m_nIndex;
    info.text = strText;
    if (wParam == OBE_FOLDER_NAME_EDITED)
    {
        // The folder is looked up again after the owner's answer, as it may have been removed
        // meanwhile. SetItemText in the other branch makes that test itself.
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
