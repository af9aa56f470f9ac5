// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxOutBarCtrl, the outlook bar (see CGfxOutBarCtrl.h): folders, items,
// image lists, layout and hit tests, and the change of folder. Painting and the hover marks are in
// CGfxOutBarCtrlPaint.cpp, the press, drag and arrow loops, the context menu and the in-place
// rename in CGfxOutBarCtrlInput.cpp.
#include "Dialogs/Controls/CGfxOutBarCtrl.h"

#include "core/Diagnostics.h"
#include "core/KernelObjects.h"
#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

// Keeps a list of folders, each with either items or a window supplied by the caller, and works
// out where everything lies. No rectangle of an item is stored: the layout methods derive it on
// each call from m_nSelFolder, m_nFirstItem, the icon mode and the measured text. Hit tests,
// arrows and the placing of a folder window build on those methods, so the two members must be set
// before anything is laid out. SelectFolder ties it together: it hides the old window, animates,
// changes the state, places the new window and then tells the owner.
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
constexpr int kMaxAnimationMs = 500; // a change of folder never blocks longer

constexpr UINT kHandCursor = 923;
constexpr UINT kDragCursor = 924;
constexpr UINT kNoDropCursor = 925;
} // namespace

CGfxOutBarCtrl::CGfxOutBarCtrl()
    : m_crBackground(::GetSysColor(COLOR_BACKGROUND)), m_crShadow(::GetSysColor(COLOR_BACKGROUND)),
      m_crText(::GetSysColor(COLOR_WINDOW)), m_crFace(::GetSysColor(COLOR_BTNFACE)),
      m_crHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)), m_crDarkShadow(::GetSysColor(COLOR_3DDKSHADOW))
{
    m_hHandCursor = ::AfxLoadCursor(kHandCursor);
    m_hDragCursor = ::AfxLoadCursor(kDragCursor);
    m_hNoDropCursor = ::AfxLoadCursor(kNoDropCursor);
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
}

CGfxOutBarCtrl::~CGfxOutBarCtrl() = default;

int CGfxOutBarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // SetTimer needs a window, so an interval given to SetAnimationInterval before creation waits
    // in m_nSelAnimTiming until here.
    if (m_nSelAnimTiming > 0)
        SetTimer(kWobbleTimer, static_cast<UINT>(m_nSelAnimTiming), nullptr);
    return 0;
}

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
    // Stored before CreateEx, because messages such as WM_CREATE are handled inside that call.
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

// The window is neither placed nor shown here; that is left to SelectFolder. Folders are held by
// pointer, so a Folder keeps its address when the vector grows.
int CGfxOutBarCtrl::AddFolderWindow(LPCTSTR lpszName, CWnd* pWindow, DWORD dwData)
{
    auto pFolder = std::make_unique<Folder>();
    pFolder->strName = lpszName != nullptr ? lpszName : "";
    pFolder->dwData = dwData;
    pFolder->pWindow = pWindow;
    m_folders.push_back(std::move(pFolder));
    return GetFolderCount() - 1;
}

int CGfxOutBarCtrl::InsertItem(int nFolder, int nIndex, LPCTSTR lpszText, int nImage, DWORD dwData)
{
    SOFT_ASSERT(HasFolder(nFolder), return -1);
    std::vector<Item>& items = m_folders[static_cast<size_t>(nFolder)]->items;
    // With three items, index 3 appends and so do -1 and 7, which both become 3; the caller gets
    // the index really used.
    if (nIndex < 0 || nIndex > static_cast<int>(items.size()))
        nIndex = static_cast<int>(items.size());
    Item item;
    item.nImage = nImage;
    item.strText = lpszText != nullptr ? lpszText : "";
    item.dwData = dwData;
    items.insert(items.begin() + nIndex, std::move(item));
    return nIndex;
}

void CGfxOutBarCtrl::SelectFolder(int nFolder)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    // Hidden before the animation so that the window does not lie over the frames.
    if (CWnd* pOld = GetFolderWindow(m_nSelFolder); pOld != nullptr && HasFolder(m_nSelFolder))
        pOld->ShowWindow(SW_HIDE);
    // No animation for a reselected folder, a negative delay, a bar without a window, or an
    // m_nSelFolder that matches no folder, such as the initial 1 in a bar of one folder.
    if (nFolder != m_nSelFolder && (m_dwFlags & OBF_ANIMATE_FOLDERS) != 0 && m_nAnimationTickCount >= 0 &&
        HasFolder(m_nSelFolder) && GetSafeHwnd() != nullptr)
        AnimateFolderScroll(m_nSelFolder, nFolder);
    m_nSelFolder = nFolder;
    m_nFirstItem = 0;
    m_nSelItem = -1;
    if (CWnd* pNew = m_folders[static_cast<size_t>(nFolder)]->pWindow;
        pNew != nullptr && GetSafeHwnd() != nullptr)
    {
        PlaceFolderWindow(pNew);
        pNew->ShowWindow(SW_SHOW);
    }
    UpdateArrows();
    // Sent with the new folder, first item and selection already set, so an owner that queries the
    // bar while handling this sees the new state.
    Notify(OBE_FOLDER_SELECTED, nFolder);
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

// Draws the folder's item area into a frame bitmap, its top at nOffsetY; the rows above are left
// for a button. The callers first set m_nSelFolder and m_nFirstItem to match nFolder, since the
// layout methods read them.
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
    // Maps the client row area.top to bitmap row nOffsetY. With area.top 43 and nOffsetY 22 the
    // origin is -21, so an item at row 48 is drawn at row 27.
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
    // Both in the layout before the change, with the old folder still current.
    CRect rcOld;         // the two folders' buttons
    CRect rcNew;
    int cx = 0;                // the width of the frames
    int nDelay = 0;            // the pause after each frame, in milliseconds
    int nMaxFrames = 1;        // the most frames within the time limit
    int nStep = kFolderHeight; // how far the buttons travel per frame

    // The buttons travel nDistance in button heights, or in nMaxFrames longer steps.
    void FitStep(int nDistance)
    {
        // At 22 pixels a step, 1500 pixels need 68 frames. If only 50 are allowed, the step
        // becomes (1500 + 49) / 50 = 30; rounding up keeps the count within the limit.
        const int n = std::max(nDistance / kFolderHeight, 1);
        if (n > nMaxFrames)
            nStep = (nDistance + nMaxFrames - 1) / nMaxFrames;
    }
};

// Changes m_nSelFolder and m_nFirstItem for a while, because GetItemAreaRect and the item layout
// read them; both are put back before returning, and SelectFolder then sets the lasting values.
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
    GetFolderRect(nFrom, s.rcOld);
    GetFolderRect(nTo, s.rcNew);

    CClientDC dc(this);
    s.cx = s.oldArea.Width();
    // Two button heights more than the taller area, because DropOldFolder puts the new content 2 *
    // H down.
    const int cy = std::max(s.oldArea.Height(), s.newArea.Height()) + 2 * H;
    if (s.cx <= 0 || cy <= 0)
    {
        // m_nSelFolder is already restored at this point, but m_nFirstItem is still 0.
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
    // A delay of 10 ms gives 500 / 10 = 50 frames. Without a delay 1000 bounds the count, and a
    // delay above 500 still gives one frame.
    s.nMaxFrames = s.nDelay > 0 ? std::max(kMaxAnimationMs / s.nDelay, 1) : 1000;
    // Folders after the current one sit at the bottom, so their button has to rise; earlier ones
    // are already at the top, so the old button falls away instead.
    if (nTo > nFrom)
        RaiseNewFolder(dc, first, second, s);
    else
        DropOldFolder(dc, first, second, s);
    m_nSelFolder = nSaved;
    m_nFirstItem = s.nSavedFirst;
    first.SelectObject(pOldFirst);
    second.SelectObject(pOldSecond);
}

// The new button rises from the bottom to its place under the old one.
void CGfxOutBarCtrl::RaiseNewFolder(CDC& dc, CDC& first, CDC& second, FolderScroll& s)
{
    const int H = kFolderHeight;
    const int nSaved = m_nSelFolder;
    m_nSelFolder = s.nFrom;
    m_nFirstItem = s.nSavedFirst;
    // The first bitmap holds the old content only, read later from row H. The second holds the new
    // button at row 0 with its content from row H, so that one copy moves both.
    PaintFolderContent(&first, s.nFrom, H, s.oldArea);
    m_nSelFolder = s.nTo;
    m_nFirstItem = 0;
    CRect button(0, 0, s.cx, H);
    DrawFolder(&second, s.nTo, button);
    PaintFolderContent(&second, s.nTo, H, s.newArea);
    m_nSelFolder = nSaved;
    const int nTarget = s.rcOld.bottom;
    int y = s.rcNew.top - H;
    s.FitStep(std::max(y - nTarget, 0));
    while (y > nTarget)
    {
        // The old content stays in place and merely loses rows at the bottom as y decreases: with
        // y at 243 and nTarget at 43, 200 rows remain.
        const int nStrip = y - nTarget;
        dc.BitBlt(s.oldArea.left, nTarget, s.cx, nStrip, &first, 0, H, SRCCOPY);
        dc.BitBlt(s.oldArea.left, y, s.cx, std::max(s.oldArea.bottom + H - y, 0), &second, 0, 0, SRCCOPY);
        ::Sleep(static_cast<DWORD>(std::max(s.nDelay, 0)));
        // The last frame may stop short of nTarget; the repaint that SelectFolder asks for shows
        // the final layout.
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
    // Here the roles swap: the first bitmap carries the old button with its content and moves
    // down, while the second holds only the new content and stays in place.
    DrawFolder(&first, s.nFrom, button);
    PaintFolderContent(&first, s.nFrom, H, s.oldArea);
    m_nSelFolder = s.nTo;
    m_nFirstItem = 0;
    PaintFolderContent(&second, s.nTo, 2 * H, s.newArea);
    m_nSelFolder = nSaved;
    int y = s.rcOld.top + 1;
    // This is the top the old button has once the new folder is current: oldArea.bottom lies above
    // the buttons after it, and it takes the row above that.
    const int nBottom = s.oldArea.bottom - H;
    s.FitStep(std::max(nBottom - y, 0));
    while (y < nBottom)
    {
        const int nTop = s.rcNew.bottom;
        // The new content is uncovered from its top down to the falling button. For the
        // neighbouring folder y starts one pixel below nTop, so the first strip is one row.
        if (y > nTop)
            dc.BitBlt(s.oldArea.left, nTop, s.cx, y - nTop, &second, 0, 2 * H, SRCCOPY);
        dc.BitBlt(s.oldArea.left, y, s.cx, std::max(s.oldArea.bottom - y, 0), &first, 0, 0, SRCCOPY);
        ::Sleep(static_cast<DWORD>(std::max(s.nDelay, 0)));
        y += s.nStep;
    }
}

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

int CGfxOutBarCtrl::GetItemImage(int nIndex) const
{
    return IsValidItem(nIndex)
               ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].nImage
               : 0;
}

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
    // A current folder before nFolder keeps its index. Otherwise the one before the removed folder
    // takes over: removing folder 2 while it is current gives 1, removing folder 0 gives -1,
    // corrected to 0 while folders remain. In an emptied bar -1 stays, and HasFolder then fails.
    if (m_nSelFolder >= nFolder)
    {
        m_nSelFolder = nFolder - 1;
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
    // Removal comes first, so a bit named in both masks ends up set.
    m_dwFlags = (m_dwFlags & ~dwRemove) | dwAdd;
    if (GetSafeHwnd() == nullptr)
        return;
    if (nRedraw != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, nRedraw | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    else
        Invalidate();
}

void CGfxOutBarCtrl::SetSmallIconMode(BOOL bSmall)
{
    m_nFirstItem = 0;
    UpdateArrows();
    // Compares truth values, because a BOOL argument may carry any nonzero number.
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
    // Buttons up to the current folder stack down from the top, shifted up by one pixel; the rest
    // are counted from the bottom. With three folders, folder 1 current and 300 pixels of height,
    // they span -1 to 21, 21 to 43 and 278 to 300.
    if (nFolder <= m_nSelFolder)
        rect.SetRect(client.left, client.top + nFolder * kFolderHeight - 1, client.right,
                     client.top + (nFolder + 1) * kFolderHeight - 1);
    else
        rect.SetRect(client.left, client.bottom - (n - nFolder) * kFolderHeight, client.right,
                     client.bottom - (n - nFolder - 1) * kFolderHeight);
    return TRUE;
}

void CGfxOutBarCtrl::GetItemAreaRect(CRect& rect) const
{
    GetClientRect(&rect);
    const int n = GetFolderCount();
    if (n > 0)
    {
        // For folder 1 of three and a height of 300 this gives 2 * 22 - 1 = 43 and 300 - 22 = 278,
        // exactly between the two stacks.
        rect.top += (m_nSelFolder + 1) * kFolderHeight - 1;
        rect.bottom -= (n - m_nSelFolder - 1) * kFolderHeight;
    }
}

CSize CGfxOutBarCtrl::GetItemSize(int nFolder, int nIndex, int nPart) const
{
    // No bounds check: callers must pass a folder and an item that exist.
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
            // Large-icon labels wrap at the width of the item area, so their height, and the
            // position of the items after them, changes with the width of the bar.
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
    // Large items stack icon over label: an icon of 32 by 32 and a label 13 high give 32 + 13 + 3
    // + 8 = 56.
    return CSize(std::max(icon.cx, label.cx),
                 icon.cy + label.cy + m_nLargeIconLabelGap + m_nLargeIconSpacing);
}

void CGfxOutBarCtrl::GetItemRect(int nIndex, CRect& rect) const
{
    rect.SetRectEmpty();
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect area;
    GetItemAreaRect(area);
    // ItemsHeight counts from the first item of the folder, so the items scrolled out above are
    // taken off again.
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

int CGfxOutBarCtrl::ItemsHeight(int nCount) const
{
    const int nSpacing = IsSmallIconMode() ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    int nHeight = 0;
    // In large mode the spacing counts twice, as GetItemSize has already added it to the whole
    // size: an item of 56 moves the next one down by 56 + 8 = 64.
    for (int i = 0; i < nCount; ++i)
        nHeight += GetItemSize(m_nSelFolder, i, kWhole).cy + nSpacing;
    return nHeight;
}

int CGfxOutBarCtrl::ScrollOffset(int nIndex) const
{
    // With m_nFirstItem at 2, item 1 is not shifted, while items 2 and later move up by the height
    // of the first two. The limit keeps ItemsHeight within the vector when fewer items are left
    // than m_nFirstItem.
    return nIndex < m_nFirstItem ? 0 : ItemsHeight(std::min(m_nFirstItem, GetItemCount()));
}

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
        // An item cut off by the lower edge does not count. If this already holds for the first
        // one, nLast becomes nFirst - 1, which UpdateArrows reads as more to scroll below.
        if (rect.bottom > area.bottom)
        {
            nLast = i - 1;
            return;
        }
        nLast = i;
    }
}

void CGfxOutBarCtrl::SetFirstVisibleItem(int nIndex)
{
    // The inner max keeps the range valid for an empty folder, where clamp would otherwise get -1
    // as its upper limit.
    m_nFirstItem = std::clamp(nIndex, 0, std::max(GetItemCount() - 1, 0));
    UpdateArrows();
    if (GetSafeHwnd() != nullptr)
    {
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, TRUE);
    }
}

void CGfxOutBarCtrl::UpdateArrows()
{
    // Cleared first, so that the early return leaves no arrow to hit; the rectangles then keep old
    // values.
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

void CGfxOutBarCtrl::GetIconRect(int nIndex, CRect& rect) const
{
    rect.SetRectEmpty();
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect area;
    GetItemAreaRect(area);
    const bool bSmall = IsSmallIconMode();
    const int nSpacing = bSmall ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    // The spacing is added here and partly taken back below: 10 - 5 in small mode and 8 - 3 in
    // large mode both put the icon 5 pixels down, level with the top from GetItemRect.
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
        // whole.cy contains both the gap and the spacing, so for an unscrolled icon of 32 and
        // label of 13 the bottom is y + 56 - 2 - 8 = y + 46 and the top y + 33. GetIconRect ends
        // at y + 30, three pixels higher.
        rect.bottom = y + whole.cy - nOffset - 2 - m_nLargeIconSpacing;
        rect.top = rect.bottom - label.cy;
    }
}

int CGfxOutBarCtrl::HitTest(const CPoint& point, int& nIndex) const
{
    nIndex = -1;
    // The arrows lie over the items, so they are asked first; the flags matter because hidden
    // arrows keep old rectangles.
    if (m_bUpArrow && m_rcUpArrow.PtInRect(point))
        return OBHT_UPSCROLL;
    if (m_bDownArrow && m_rcDownArrow.PtInRect(point))
        return OBHT_DOWNSCROLL;
    // Tested before the items, since an item cut off at the lower edge can reach under the buttons
    // there.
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
    // Starts at the first item shown, because ScrollOffset gives no shift to those above it and
    // their rectangles would overlap the visible ones.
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
            GetIconRect(i, rect);
            if (rect.PtInRect(point))
            {
                nIndex = i;
                return OBHT_ITEM;
            }
            if (rect.top > area.bottom)
                break;
            GetLabelRect(i, rect);
            // Closes the three-pixel gap between icon and label, so that a click there still finds
            // the item.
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
    // Uses the current folder's area, so SelectFolder has to set m_nSelFolder before it calls
    // this.
    CRect area;
    GetItemAreaRect(area);
    pWindow->MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
}

LRESULT CGfxOutBarCtrl::Notify(WPARAM wCode, LPARAM lParam)
{
    // Sent, not posted: the caller gets the owner's answer at once, and data passed by address in
    // lParam need only live for the call. Without a window or an owner the result is 0.
    CWnd* pOwner = GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
    return pOwner != nullptr ? pOwner->SendMessage(WM_OUTBAR_NOTIFY, wCode, lParam) : 0;
}
