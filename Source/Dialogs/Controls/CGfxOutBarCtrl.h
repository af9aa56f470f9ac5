// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxOutBarCtrl, the outlook bar: a column of folder buttons (the current folder
// and those before it at the top, the rest at the bottom) and between them the current folder's
// content, either its items (an icon with a label each, large or small icons) or one child window
// its owner attached. The bar paints double-buffered, slides the buttons when the folder changes,
// shows scroll arrows, marks hot buttons and items, frames and wobbles the selected item, lets
// items be dragged to a new place and offers a context menu (icon size, rename, remove, the DBA
// statistics commands). Every action is reported to the owner with message 1025 (wParam the
// event code). The bar moves, shows and hides folder windows but never destroys them.
// User-interface thread only: the press, drag and arrow loops pump the thread's messages inside
// WM_LBUTTONDOWN.
#pragma once

#include "Windows/AWnd.h"

#include "core/CString.h"
#include "ui/CPen.h"

#include <memory>
#include <vector>

class CCmdUI;
class CImageList;

// Bar flags.
#define OBF_SMALL_ICONS 0x0001L
#define OBF_RENAME_FOLDERS 0x0004L
#define OBF_RENAME_ITEMS 0x0008L
#define OBF_REMOVE_FOLDERS 0x0010L
#define OBF_REMOVE_ITEMS 0x0020L
#define OBF_DRAG_ITEMS 0x0080L
#define OBF_ANIMATE_FOLDERS 0x0100L
#define OBF_SELECT_HIGHLIGHT 0x0200L

// The message the bar sends its owner; wParam one of the event codes below.
#define WM_OUTBAR_NOTIFY (WM_USER + 1)
#define OBE_ITEM_CLICKED 1
#define OBE_ITEM_TEXT_EDITED 2
#define OBE_FOLDER_NAME_EDITED 3
#define OBE_ITEM_DRAGGED 4
#define OBE_FOLDER_SELECTED 5

// Passed by address with the events that carry more than an index; each event fills only the
// fields it names (rename: index and text; drag: folder and item).
struct OutBarEventInfo
{
    int index;
    const char* text;
    int folder;
    int item;
};

// Commands of the bar's context menu.
#define ID_GFX_LARGEICON 1139
#define ID_GFX_SMALLICON 1140
#define ID_GFX_REMOVEITEM 1141
#define ID_GFX_RENAMEITEM 1142
#define ID_GFX_NEWSTATISTIC 1192
#define ID_GFX_LOADSTATISTIC 1193
#define ID_GFX_SAVESTATISTIC 1194

// Hit-test kinds (HitTest).
#define OBHT_NOTHING (-1)
#define OBHT_FOLDER 0
#define OBHT_ITEM 1
#define OBHT_UPSCROLL 2
#define OBHT_DOWNSCROLL 3

class CGfxOutBarCtrl : public AWnd
{
    DECLARE_DYNCREATE(CGfxOutBarCtrl)
public:
    static constexpr int kFolderHeight = 22;

    CGfxOutBarCtrl();
    ~CGfxOutBarCtrl() override;

    // Keeps dwFlags and makes the child window (static edge, no title). FALSE when it cannot be made.
    using AWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlags = 1020);

    // ---- Folders and items (indexes from 0; no repaint) ----
    int AddFolder(LPCTSTR lpszName, DWORD dwData);
    // A folder whose content is pWindow (owned by the caller).
    int AddFolderWindow(LPCTSTR lpszName, CWnd* pWindow, DWORD dwData);
    // Inserts at nIndex of nFolder; below 0 or past the end appends. Returns the index used,
    // -1 for a folder that does not exist.
    int InsertItem(int nFolder, int nIndex, LPCTSTR lpszText, int nImage, DWORD dwData);
    // Makes nFolder current: hides the old folder's window, places and shows the new one's, resets
    // the first visible and the selected item, tells the owner (OBE_FOLDER_SELECTED), repaints.
    void SelectFolder(int nFolder);
    int GetSelectedFolder() const { return m_nSelFolder; }
    int GetFolderCount() const { return static_cast<int>(m_folders.size()); }
    // The items of the current folder.
    int GetItemCount() const;
    BOOL IsValidItem(int nIndex) const { return nIndex >= 0 && nIndex < GetItemCount(); }
    // Item text, data and image of the current folder; empty or 0 for an index that is not valid.
    CString GetItemText(int nIndex) const;
    DWORD GetItemData(int nIndex) const;
    int GetItemImage(int nIndex) const;
    // A negative folder means the current one. Null or 0 when there is no such folder.
    DWORD GetFolderData(int nFolder = -1) const;
    CWnd* GetFolderWindow(int nFolder = -1) const;
    CString GetFolderName(int nFolder) const;
    // Setters of the current folder's items; nothing for an index that is not valid.
    void SetItemText(int nIndex, LPCTSTR lpszText);
    void SetItemData(int nIndex, DWORD dwData);
    void SetItemImage(int nIndex, int nImage);
    void SetFolderName(int nFolder, LPCTSTR lpszName);
    // Deletes the folder (not its window, which stays the owner's). When the current folder is at
    // or after it, the folder before becomes current (0 when that is negative and folders remain).
    void RemoveFolder(int nFolder);
    // Deletes an item of the current folder.
    void RemoveItem(int nIndex);

    // ---- Image lists (not owned): kind 1 small icons, 2 large icons ----
    CImageList* SetImageList(CImageList* pList, int nKind);
    CImageList* GetImageList(int nKind) const;
    // The folder's own list of that mode, else the bar's.
    CImageList* GetFolderImageList(int nFolder, BOOL bSmall) const;
    // A folder's own list of kind 1 or 2 (before the bar's); returns the one it replaces.
    CImageList* SetFolderImageList(int nFolder, CImageList* pList, int nKind);

    // ---- Look and behaviour ----
    BOOL IsSmallIconMode() const { return (m_dwFlags & OBF_SMALL_ICONS) != 0; }
    void SetSmallIconMode(BOOL bSmall);
    DWORD GetBarFlags() const { return m_dwFlags; }
    // Clears the dwRemove bits and sets the dwAdd bits; with nRedraw the window's frame is
    // redrawn with those SetWindowPos flags, otherwise the window is invalidated.
    void ModifyBarFlags(const DWORD& dwRemove, const DWORD& dwAdd, UINT nRedraw = 0);
    // The context menu carries the statistics commands (the DBA toolbox).
    void ShowStatisticsCommands(BOOL bShow) { m_bStatisticsCommands = bShow; }
    // Milliseconds per frame of the folder change; below 0 the change is not animated. The
    // change blocks for frames x delay; the number of frames is kept so that it never blocks
    // longer than half a second.
    void SetFolderAnimationDelay(int nMilliseconds) { m_nAnimationTickCount = nMilliseconds; }
    int GetFolderAnimationDelay() const { return m_nAnimationTickCount; }
    // Wobble period of the selected item: above 0 starts timer 3 with it, otherwise stops it.
    void SetAnimationInterval(int nMilliseconds);
    int GetAnimationInterval() const { return m_nSelAnimTiming; }
    // The item last clicked in the current folder, -1 for none.
    int GetSelectedItem() const { return m_nSelItem; }
    int GetHotFolder() const { return m_nHotFolder; }
    int GetHotItem() const { return m_nHotItem; }
    // The insertion position shown while an item is dragged, -1 for none.
    int GetDropMarker() const { return m_nDropMarker; }
    // The target of the last right click (hit kind and index); commands 1141 and 1142 act on it.
    int GetLastRightClickKind() const { return m_nLastRightClickKind; }
    int GetLastRightClickIndex() const { return m_nLastRightClickIndex; }

    // ---- In-place rename (CGfxGroupEdit over the button or the label) ----
    // Opens the edit with the name and gives it the focus; when it loses the focus the owner is
    // asked (OBE_FOLDER_NAME_EDITED / OBE_ITEM_TEXT_EDITED) and a nonzero answer takes the text.
    void BeginFolderRename(int nFolder);
    void BeginItemRename(int nIndex);

    // ---- Layout (client coordinates) ----
    // FALSE for a folder that does not exist.
    BOOL GetFolderRect(int nFolder, CRect& rect) const;
    // Between the buttons above and below the current folder.
    void GetItemAreaRect(CRect& rect) const;
    // An item of the current folder as shown (scrolled by the items above the first visible).
    void GetItemRect(int nIndex, CRect& rect) const;
    // The first visible item and the last one whose rectangle does not reach below the item area.
    void GetVisibleRange(int& nFirst, int& nLast) const;
    // Scrolls the item area so that nIndex is the first visible item (limited to the items).
    void SetFirstVisibleItem(int nIndex);
    int GetFirstVisibleItem() const { return m_nFirstItem; }
    // The scroll arrows of the last paint: the up arrow while items are hidden above, the down
    // arrow while an item follows the last visible one. A click on an arrow scrolls by one item;
    // held down, it scrolls one more every 300 ms until nothing is left to scroll.
    BOOL IsUpArrowShown() const { return m_bUpArrow; }
    BOOL IsDownArrowShown() const { return m_bDownArrow; }
    // What lies under point: OBHT_UPSCROLL / OBHT_DOWNSCROLL for a shown arrow, OBHT_FOLDER with
    // the folder in nIndex, OBHT_ITEM with the item, else OBHT_NOTHING.
    int HitTest(const CPoint& point, int& nIndex) const;
    // The folder button under pt, or -1.
    int HitTestFolder(CPoint pt) const;
    // The item of the current folder under pt, or -1 (also -1 when the folder shows a window).
    int HitTestItem(CPoint pt) const;
    // The icon and the label of an item of the current folder as shown.
    void GetIconRect(int nIndex, CRect& rect) const;
    void GetLabelRect(int nIndex, CRect& rect) const;
    // The band of the drop marker before item nPosition (or after the last for the item count);
    // returns its kind: 0 before the first item, 1 between items, 2 after the last.
    int GetDropMarkerRect(int nPosition, CRect& rect) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLargeIcon();
    afx_msg void OnUpdateLargeIcon(CCmdUI* pCmdUI);
    afx_msg void OnSmallIcon();
    afx_msg void OnUpdateSmallIcon(CCmdUI* pCmdUI);
    afx_msg void OnRemoveItem();
    afx_msg void OnUpdateRemoveItem(CCmdUI* pCmdUI);
    afx_msg void OnRenameItem();
    afx_msg void OnUpdateRenameItem(CCmdUI* pCmdUI);
    afx_msg void OnStatisticsCommand(UINT nID);
    afx_msg LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Item
    {
        int nImage = -1; // into the list of the current icon mode; negative: no image
        CString strText;
        DWORD dwData = 0;
    };
    struct Folder
    {
        CString strName;
        DWORD dwData = 0;
        CImageList* pLargeImageList = nullptr; // not owned; before the bar's when set
        CImageList* pSmallImageList = nullptr;
        std::vector<Item> items;
        CWnd* pWindow = nullptr; // not owned; null for an item folder
    };

    enum Part
    {
        kIcon = 1,
        kLabel = 2,
        kWhole = 3
    };
    CSize GetItemSize(int nFolder, int nIndex, int nPart) const;
    void DrawFolder(CDC* pDC, int nFolder, const CRect& rect, bool bPressed = false) const;
    void DrawItems(CDC* pDC, int nFolder, const CRect& rect) const;
    void DrawItem(CDC* pDC, int nFolder, const CRect& rect, int nIndex) const;
    void DrawAnimatedItem(int dx, int dy, int nIndex);
    void DrawDropMarker(int nPosition);
    void DrawArrow(CDC* pDC, bool bUp, bool bPushed);
    void HighlightFolder(int nFolder);
    void HighlightItem(int nIndex, bool bPressed = false);
    bool FocusInChild() const;
    // The bar's timers: the hover check, the held arrow, the wobble of the selected item.
    static constexpr UINT_PTR kHoverTimer = 1;
    static constexpr UINT_PTR kArrowTimer = 2;
    static constexpr UINT_PTR kWobbleTimer = 3;
    // The animation of a change of folder: the new folder's button rises (a folder below the
    // old one) or the old one's falls (a folder above it).
    struct FolderScroll;
    void AnimateFolderScroll(int nFrom, int nTo);
    void RaiseNewFolder(CDC& dc, CDC& first, CDC& second, FolderScroll& s);
    void DropOldFolder(CDC& dc, CDC& first, CDC& second, FolderScroll& s);
    void PaintFolderContent(CDC* pDC, int nFolder, int nOffsetY, const CRect& area) const;
    // The three tracking loops of a left press; each returns false when the bar's window went
    // away while it pumped messages (the object may be gone: touch nothing).
    bool TrackFolder(int nFolder);
    bool TrackItem(int nIndex);
    bool TrackArrow(bool bUp);
    // The steps of TrackItem: the feedback of a move while an item is pressed (drag once the
    // press leaves the items, where the bar allows it), the dragged item's move where the owner
    // accepts it, the click that selects it (both false when the window went away). area is the
    // item area when the press began; the band after the last item takes a drop at the end.
    void TrackItemMove(int nIndex, const CPoint& point, const CRect& area, bool& bDragging);
    bool DropItem(int nIndex, int nTarget);
    bool ClickItem(int nIndex);
    bool InBandAfterLastItem(const CPoint& point, const CRect& area);
    void ShowTrackCursor(HCURSOR hCursor);
    // Takes the next message of a tracking loop; false on WM_QUIT (put back for the outer loop).
    static bool NextTrackingMessage(MSG& msg);
    // What a tracking loop's handler did with a message: took it, ended the press, or left it to
    // be dispatched as usual.
    enum TrackAnswer
    {
        kTrackTaken,
        kTrackEnd,
        kTrackDispatch,
    };
    // The loop of a press: takes the capture and shows each message, with its point, to
    // onMessage(msg, point) until the handler ends the press, the capture goes or WM_QUIT comes;
    // with bSwallowKeys the keys other than Escape are dropped instead of dispatched. Releases the
    // capture; false when the bar's window went away while a message was dispatched.
    template <class OnMessage> bool TrackCapture(bool bSwallowKeys, OnMessage onMessage);
    void PlaceFolderWindow(CWnd* pWindow) const;
    LRESULT Notify(WPARAM wCode, LPARAM lParam);
    // Works out where the arrows go and whether they show (the paint's rule).
    void UpdateArrows();
    // The heights of the first nCount items of the selected folder, each with its spacing.
    int ItemsHeight(int nCount) const;
    // How far the items from nIndex on are scrolled up (0 for the items above the first shown).
    int ScrollOffset(int nIndex) const;
    bool HasFolder(int nFolder) const { return nFolder >= 0 && nFolder < GetFolderCount(); }

    COLORREF m_crBackground;
    COLORREF m_crShadow;
    COLORREF m_crText;
    COLORREF m_crFace;
    COLORREF m_crHighlight;
    COLORREF m_crDarkShadow;
    int m_nSmallIconLabelGap = 4;
    int m_nLargeIconLabelGap = 3;
    int m_nSmallIconSpacing = 10;
    int m_nLargeIconSpacing = 8;
    int m_nLeftMargin = 5;
    int m_nTopMargin = 5;
    int m_nAnimationTickCount = 10;
    int m_nSelItem = -1;
    int m_nSelAnimTiming = 0;
    DWORD m_dwFlags = 1020;
    std::vector<std::unique_ptr<Folder>> m_folders;
    int m_nFirstItem = 0;
    int m_nSelFolder = 1;    // the owners select a folder after filling the bar
    int m_nSelAnimCount = 0; // the wobble phase
    int m_nHotFolder = -1;
    int m_nHotItem = -1;
    bool m_bHotItemPressed = false;
    int m_nDropMarker = -1;
    int m_nDropKind = 0;
    int m_nLastRightClickKind = OBHT_NOTHING;
    int m_nLastRightClickIndex = -1;
    BOOL m_bUpArrow = FALSE;
    BOOL m_bDownArrow = FALSE;
    BOOL m_bUpPressed = FALSE;
    BOOL m_bDownPressed = FALSE;
    HCURSOR m_hHandCursor = nullptr;
    HCURSOR m_hDragCursor = nullptr;
    HCURSOR m_hNoDropCursor = nullptr;
    HCURSOR m_hTrackCursor = nullptr; // shown on every WM_SETCURSOR while an item is tracked
    CPen m_penBlack;
    CRect m_rcUpArrow;
    CRect m_rcDownArrow;
    BOOL m_bStatisticsCommands = FALSE;
    CImageList* m_pLargeImageList = nullptr;
    CImageList* m_pSmallImageList = nullptr;
};
