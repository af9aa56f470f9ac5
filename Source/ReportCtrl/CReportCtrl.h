// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCtrl, the multi-column report list of the session and lock monitors,
// the MySQL user manager and the forum thread list (window class "MFCReportCtrl").
//
// A flat header (CFlatHeaderCtrl) sits on top, an optional extra row (item -1) under it, and rows
// of cells below. Items are known by their index (insertion order); display rows by their place
// from the top; m_arrayRows keeps the item shown in each row (identity until a sort). Columns are
// defined (column index = sub-item index) and some of them shown (a header item whose lParam is
// the column index). In virtual mode (RCS_VIRTUAL) the control holds no items: it asks its parent
// for cells with RCN_GETITEM and keeps the answers in a 128-row cache (slot = item modulo 128).
// Every notification is a WM_NOTIFY to the parent with code -(2048 + n), sent only while bit n of
// the notification mask is set.
//
// The model lives in CReportCtrl.cpp; painting, layout, scrolling, the row cache and the
// notifications in CReportCtrlPaint.cpp. User-interface thread only.
#pragma once

#include "ReportCtrl/CReportCellString.h"
#include "ReportCtrl/CReportTipCtrl.h"
#include "FlatHeader/CFlatHeaderCtrl.h"

#include "ui/CBitmap.h"
#include "ui/CFont.h"
#include "ui/CWnd.h"

#include <unordered_map>
#include <vector>

class CDC;
class CImageList;
class CReportView;
class CReportColumnListBox;

// ---- Style bits (low word of the window style) ----
#define RCS_SINGLESELECT 0x0001
#define RCS_SHOWSELALWAYS 0x0002
#define RCS_KEEPTEXTCOLOR 0x0004
#define RCS_ALTROWCOLOR 0x0008
#define RCS_HGRIDLINES 0x0010 // horizontal grid lines; a row is one pixel higher
#define RCS_VGRIDLINES 0x0020
#define RCS_NOHEADER 0x0040
#define RCS_NOSORT 0x0080
#define RCS_COLUMNDRAG 0x0100
#define RCS_EXTRAROW 0x0200
#define RCS_GRIDTOBOTTOM 0x0400
#define RCS_VIRTUAL 0x0800 // fixed at creation
#define RCS_CELLFOCUS 0x1000
#define RCS_CLIPTIPS 0x2000

// ---- Properties of SetProperty ----
#define RCP_SPACING 1
#define RCP_CHECKSIZE 2   // low word width, high word height
#define RCP_NOITEMSTEXT 3 // value points to the text
#define RCP_GRIDSTYLE 4   // 0 dotted, 1 dashed, 2 solid
#define RCP_SORTTIP 5     // value points to the format
#define RCP_NOTIFYMASK 6
#define RCP_ITEMCACHE 7
#define RCP_SEPARATOR 8 // low byte; process-wide

// ---- Item mask bits ----
#define RIF_TEXT 0x01
#define RIF_TEXTCOLOR 0x02
#define RIF_IMAGE 0x04
#define RIF_CHECK 0x08
#define RIF_BKCOLOR 0x10
#define RIF_PREVIEW 0x20
#define RIF_STATE 0x40
#define RIF_DATA 0x80

// ---- Item state bits ----
#define RIS_FOCUSED 0x01
#define RIS_SELECTED 0x02
#define RIS_BOLD 0x04
#define RIS_READONLY 0x08
#define RIS_OWNERDRAW 0x10

// ---- Column format bits beyond the header's low 16 (bits 16-23 go to the header as HDF_EX_) ----
#define RCF_NOAUTOSIZE 0x00040000
#define RCF_SORTTIP 0x00080000
#define RCF_IMAGE 0x01000000
#define RCF_CHECK 0x02000000
#define RCF_NOFOCUS 0x04000000

// ---- Hit-test flags ----
#define RHT_NOWHERE 0x0001
#define RHT_ONITEMIMAGE 0x0002
#define RHT_ONITEMCHECK 0x0004
#define RHT_ONITEMTEXT 0x0008
#define RHT_ONITEMPREVIEW 0x0010
#define RHT_ONITEMEXTRA 0x0020
#define RHT_ABOVE 0x0100
#define RHT_BELOW 0x0200
#define RHT_TORIGHT 0x0400
#define RHT_TOLEFT 0x0800

// ---- Notification codes: -(2048 + n), sent while bit n of the mask is set ----
#define RCN_FIRST (0U - 2048U)
#define RCN_DRAWPREVIEW (RCN_FIRST - 0)
#define RCN_ITEMCLICK (RCN_FIRST - 1)
#define RCN_ITEMDBLCLICK (RCN_FIRST - 2)
#define RCN_SELECTIONCHANGING (RCN_FIRST - 3)
#define RCN_SELECTIONCHANGED (RCN_FIRST - 4)
#define RCN_HEADERCLICK (RCN_FIRST - 5)
#define RCN_COLUMNCHANGED (RCN_FIRST - 6)
#define RCN_ITEMDELETED (RCN_FIRST - 7)
#define RCN_GETITEM (RCN_FIRST - 8)
#define RCN_BEGINITEMEDIT (RCN_FIRST - 9)
#define RCN_ENDITEMEDIT (RCN_FIRST - 10)
#define RCN_KEYDOWN (RCN_FIRST - 11)
#define RCN_DIVIDERDBLCLICK (RCN_FIRST - 12)
#define RCN_ITEMRCLICK (RCN_FIRST - 13)
#define RCN_EDITBUTTON (RCN_FIRST - 14)
#define RCN_DRAWITEM (RCN_FIRST - 15)

// The caller's cell record; iTextColor, iImage and iCheck belong to the cell, the rest to the item.
struct REPORTITEM
{
    UINT mask = 0;     // RIF_ bits: what is given (SetItem) or present (GetItem)
    int iItem = -2;    // -1 the extra item
    int iSubItem = -1; // column index
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;  // size of pszText in bytes (GetItem)
    int iTextColor = -1; // palette index
    int iImage = -1;
    int iCheck = -1;
    int iBkColor = -1; // palette index of the row background
    int nPreview = 0;  // height of the preview area under the row
    UINT nState = 0;   // RIS_ bits
    LPARAM lParam = 0;
};
typedef REPORTITEM* LPREPORTITEM;

// The caller's column definition.
struct REPORTCOLUMN
{
    UINT nFormat = HDF_STRING; // low 16 bits header format, bits 16-23 extended flags, RCF_ bits
    int iWidth = -1;           // below 0: the default width
    int iMinWidth = 0;
    int iMaxWidth = -1; // -1 no maximum
    int iImage = 0;
    LPCTSTR lpszText = nullptr; // caption, at most 79 characters, required
};
typedef REPORTCOLUMN* LPREPORTCOLUMN;

// A stored column.
struct REPORTCOLUMNDEF
{
    UINT nFormat = 0;
    int iWidth = -1;
    int iMinWidth = 0;
    int iMaxWidth = -1;
    int iImage = 0;
    CString strText;
};

// One item.
struct REPORTROW
{
    CReportCellString cells;
    int iBkColor = -1; // palette index, -1 none
    UINT nState = 0;
    int nPreview = 0;
    LPARAM lParam = 0;
};

// One slot of the row cache of virtual mode.
struct REPORTCACHEENTRY
{
    int iItem = -2; // -2 free
    REPORTROW row;
};

struct REPORTHITTEST
{
    POINT pt = {};   // client coordinates (input)
    UINT nFlags = 0; // RHT_ bits
    int iItem = -2;
    int iSubItem = -1;
    int iRow = -2;
    int iColumn = -1; // header position
    RECT rect = {};   // the cell
};
typedef REPORTHITTEST* LPREPORTHITTEST;

// ---- Notification records ----
struct NMREPORTVIEW
{
    NMHDR hdr;
    UINT nKeyFlags;
    POINT point;
    UINT nHitFlags;
    int iItem;
    int iSubItem;
    UINT nState;
    LPARAM lParam;
};
typedef NMREPORTVIEW* LPNMREPORTVIEW;

struct NMREPORTHEADER
{
    NMHDR hdr;
    int iColumn; // the column index shown by the header item concerned
};

struct NMREPORTITEM
{
    NMHDR hdr;
    REPORTITEM item;
};

struct NMREPORTEDIT
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    BOOL bButton;
    HWND hWnd;
    RECT rect;
    UINT nKey;
    LPTSTR pszText;
    LPARAM lParam;
};

struct NMREPORTDRAW
{
    NMHDR hdr;
    REPORTITEM* pItem;
    HDC hDC;
    RECT rect;
};

struct NMREPORTPREVIEW
{
    NMHDR hdr;
    int iItem;
    UINT nState;
    HDC hDC;
    RECT rect; // the preview area below the row's text line
    LPARAM lParam;
};

class CReportCtrl : public CWnd
{
    DECLARE_DYNCREATE(CReportCtrl)
    friend class CReportColumnListBox; // paints its items in the control's colours
public:
    // Registers the window class "MFCReportCtrl" on first use (throws the resource exception
    // when it cannot).
    CReportCtrl();
    ~CReportCtrl() override;

    // ---- Creation and set-up ----
    // A child window of class "MFCReportCtrl", then initialized; FALSE when either fails.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetReportView(CReportView* pView) { m_pReportView = pView; }
    CFlatHeaderCtrl* GetHeaderCtrl() { return &m_wndHeader; }
    // Attaches the column chooser (none detaches): the header's drop-target property follows it.
    BOOL SetColumnListBox(CReportColumnListBox* pListBox, HWND hListBoxWnd = nullptr);
    CReportColumnListBox* GetColumnListBox() const { return m_pColumnListBox; }
    // RCP_ property; TRUE after a change (then laid out), FALSE for an unknown property or value.
    BOOL SetProperty(int nProperty, DWORD_PTR dwValue);
    // The text shown while the control has no rows (RCP_NOITEMSTEXT).
    const CString& GetNoItemsText() const { return m_strNoItems; }
    // Neither argument may hold RCS_VIRTUAL. Re-reads the style and lays out; FALSE on failure.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void SetRowHeight(int nHeight);
    int GetRowHeight() const { return m_iRowHeight; }
    // FALSE when the list has no image 0.
    BOOL SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }
    // Palette: returns the index, -1 on failure. SetColor: FALSE for an index outside the palette.
    int InsertColor(int iIndex, COLORREF crColor);
    BOOL SetColor(int iIndex, COLORREF crColor);
    int GetColorCount() const { return static_cast<int>(m_arrayColors.size()); }
    // The palette entry; black for an index outside the palette.
    COLORREF GetColor(int iIndex) const
    {
        return iIndex >= 0 && iIndex < GetColorCount() ? m_arrayColors[static_cast<size_t>(iIndex)]
                                                       : RGB(0, 0, 0);
    }
    // A background bitmap tiled behind the rows (null removes it).
    BOOL SetBkImage(HBITMAP hBitmap);

    // ---- Columns ----
    int DefineColumn(int iColumn, const REPORTCOLUMN* pColumn, BOOL bUpdateList = FALSE);
    int ShowColumn(int iColumn, int iPosition);
    BOOL HideColumn(int iColumn);
    BOOL IsColumnShown(int iColumn);
    int GetShownColumnCount() const { return static_cast<int>(m_arrayHeaderOrder.size()); }
    int GetColumnCount() const { return static_cast<int>(m_arrayColumns.size()); }
    BOOL GetColumn(int iColumn, REPORTCOLUMNDEF* pDef) const;
    BOOL SetColumnWidth(int iColumn, int iWidth);
    BOOL LoadColumnLayout(LPCTSTR lpszSection, LPCTSTR lpszEntry);
    BOOL SaveColumnLayout(LPCTSTR lpszSection, LPCTSTR lpszEntry);
    // The layout text SaveColumnLayout writes, and the reading of one (without the profile).
    CString GetColumnLayout();
    BOOL SetColumnLayout(LPCTSTR lpszLayout);

    // ---- Items and cells ----
    BOOL GetItem(REPORTITEM* pItem);
    BOOL SetItem(const REPORTITEM* pItem);
    int GetItemText(int iItem, int iSubItem, LPTSTR pszText, int nTextMax);
    BOOL SetItemText(int iItem, int iSubItem, LPCTSTR pszText);
    int InsertItem(const REPORTITEM* pItem);
    BOOL DeleteItem(int iItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemCount(int iCount);
    // The item's cells in their cell-string form; empty for an item that does not exist.
    CString GetItemCellString(int iItem);

    // ---- Rows, selection, focus ----
    int GetRowFromItem(int iItem);
    int GetItemFromRow(int iRow);
    int GetFirstSelectedItem();
    int GetNextSelectedItem(int iItem);
    void GetFocusedCell(int* piRow, int* piPosition) const;
    BOOL EnsureVisible(int iItem, BOOL bWholeOnly = FALSE);
    void RedrawItems(int iFirst, int iLast = -2);
    void FlushCacheItem(int iItem);

    // ---- Geometry and hit testing ----
    BOOL GetItemRect(int iItem, int iSubItem, RECT* pRect, UINT nArea = 0);
    BOOL MeasureItem(int iItem, int iSubItem, RECT* pRect);
    int HitTest(REPORTHITTEST* pHit);

    // ---- Selection and editing (CReportCtrlInput.cpp, CReportCtrlEdit.cpp) ----
    // Moves the focus to row iFirst and selects iFirst to iLast (iFirst alone with
    // RCS_SINGLESELECT): added, or flipped with bInvert; without bKeepSelection the other rows are
    // deselected. With bNotify every change asks RCN_SELECTIONCHANGING first (a nonzero answer
    // keeps that row as it was) and reports RCN_SELECTIONCHANGED. bSelect FALSE only moves the focus.
    void SelectRows(int iFirst, int iLast, BOOL bSelect = TRUE, BOOL bKeepSelection = FALSE,
                    BOOL bInvert = FALSE, BOOL bNotify = TRUE);
    int GetSpacing() const { return m_iSpacing; }
    CReportTipCtrl& GetTipCtrl() { return m_wndTip; }
    // The open cell editor's window, null when none.
    HWND GetEditWnd() const { return m_hEditWnd; }
    // Sends a notification of the cell editor through the notification mask.
    LRESULT SendEditNotification(NMHDR* pNMHDR) { return SendNotification(pNMHDR); }
    // ---- Sorting ----
    BOOL SortItems(int iColumn, BOOL bAscending);

    // ---- Painting, scrolling and notifications (CReportCtrlPaint.cpp) ----
    LRESULT Notify(UINT nCode, int iItem, int iSubItem, UINT nState, LPARAM lParam);
    LRESULT NotifyHitTest(UINT nCode, UINT nKeyFlags, REPORTHITTEST* pHit);
    LRESULT NotifyHeader(NMREPORTHEADER* pOut, UINT nCode, int iHeaderItem);
    void Layout(int cx, int cy);
    int GetItemFromRowPrivate(int iRow);
    int GetRowFromItemPrivate(int iItem);
    int GetRowData(int iRow, REPORTROW* pOut);
    int GetColumnFromPosition(int iPosition);
    int GetPositionFromColumn(int iColumn);
    BOOL SetRowState(int iRow, UINT nState, UINT nMask);
    UINT GetRowState(int iRow);
    void UpdateHeaderOrder();
    BOOL GetRowRect(int iRow, int iPosition, RECT* pRect, BOOL bCellOnly = FALSE);
    int GetVisibleRows(BOOL bWholeOnly, int* piFirst = nullptr, int* piLast = nullptr,
                       BOOL bBackwards = FALSE);
    int GetScrollPos(int nBar, BOOL bTrack = FALSE);
    void SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void ScrollWindow(int nBar, int nPos);
    void EnsureColumnVisible(int iPosition);
    void RedrawRows(int iFirst, int iLast = -2, BOOL bUpdate = FALSE);
    void DrawReport(CDC* pDC);
    BOOL CreatePalette();
    void MoveFocusThroughRows(int iCount);
    // The areas Layout set.
    CRect GetHeaderRect() const { return m_rectHeader; }
    CRect GetExtraRect() const { return m_rectExtra; }
    CRect GetReportRect() const { return m_rectReport; }
    UINT GetWheelScrollLinesValue() const { return m_uWheelScrollLines; }
    BOOL IsCached(int iItem) const;

protected:
    // ---- The twenty virtual operations, in slot order ----
    virtual void DrawItem(CDC* pDC, CRect rect, REPORTITEM* pItem);
    virtual BOOL DrawBackground(CDC* pDC, CRect rect, COLORREF crBackground);
    virtual int CompareItems(int iColumn, int iItem1, int iItem2);
    virtual int CompareCells(const REPORTITEM* pItem1, const REPORTITEM* pItem2);
    virtual BOOL BeginEdit(int iRow, int iPosition, UINT nKey);
    virtual void EndEdit(BOOL bUpdate = TRUE, NMREPORTEDIT* pNotify = nullptr);
    virtual LRESULT SendNotification(NMHDR* pNMHDR);
    virtual void GetSysColors();
    virtual UINT GetWheelScrollLines();
    virtual REPORTROW* GetCachedRow(int iItem);
    virtual REPORTROW* AllocateCachedRow(int iItem);
    virtual void FlushCache(int iItem);
    virtual REPORTROW* GetItemRow(int iItem, int iSubItem, UINT nMask);
    virtual void SetItemRow(int iItem, const REPORTROW* pRow);
    virtual BOOL GetItemFromOwner(REPORTROW* pRow, int iItem, int iSubItem, UINT nMask);
    virtual void DrawRow(CDC* pDC, CRect rectRow, CRect rectClip, int iRow, REPORTITEM* pItem, BOOL bOdd);
    virtual int DrawImage(CDC* pDC, CRect rect, REPORTITEM* pItem);
    virtual int DrawCheck(CDC* pDC, CRect rect, REPORTITEM* pItem);
    virtual int DrawText(CDC* pDC, CRect rect, REPORTITEM* pItem);
    virtual void QuickSort(int iColumn, int iLow, int iHigh, BOOL bAscending);

    void PreSubclassWindow() override;
    BOOL Initialize();

    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnQueryNewPalette(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaletteChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    // Sets a row's selection state after asking the owner (with bNotify); FALSE when refused.
    BOOL ChangeRowSelection(int iRow, UINT nNewState, BOOL bNotify);
    // The focus to iTarget as a key moves it: only the focus with bCtrl, a range from the anchor
    // with bShift, else the row alone as the new anchor.
    void MoveFocusByKey(int iTarget, BOOL bCtrl, BOOL bShift);
    // Page Down (bDown) or Page Up: the focus to the page's last (first) whole row, a page on
    // when it is there already; with bCtrl only the selection moves.
    void PageFocus(BOOL bDown, BOOL bCtrl, BOOL bShift);
    // The focus column one step right (bRight) or left, over columns that take no focus.
    void StepFocusColumn(BOOL bRight);
    // The steps of HitTest below the point's test against the report area: the row under pt
    // (its top in iTop; FALSE when the hit is settled: a preview area or no row), then the
    // column and the cell's part (image, check box or text).
    BOOL HitTestRow(const CPoint& pt, REPORTHITTEST* pHit, int& iTop);
    void HitTestCell(const CPoint& pt, int iTop, REPORTHITTEST* pHit);
    LRESULT OnHeaderItemChanged(NMHEADER* pNM);
    LRESULT OnHeaderEndDrag(NMHEADER* pNM);
    void OnHeaderDividerDblClick(int iHeaderItem);
    // RCN_ENDITEMEDIT of the cell editor, forwarded to the owner.
    LRESULT OnEndItemEdit(NMREPORTEDIT* pEdit);

    // ---- Members ----
    CReportView* m_pReportView = nullptr;
    BOOL m_bCreating = FALSE;
    BOOL m_bDoubleBuffer = TRUE;
    int m_iSpacing = 6;
    UINT m_uWheelScrollLines = 3;
    DWORD m_dwStyle = 0;
    CFont m_font;
    CFont m_fontBold;
    CImageList* m_pImageList = nullptr;
    CSize m_sizeImage = CSize(0, 0);
    CSize m_sizeCheck = CSize(8, 8);
    COLORREF m_crBackground = 0;
    COLORREF m_crBkSelected = 0;
    COLORREF m_crBkSelectedNoFocus = 0;
    COLORREF m_crText = 0;
    COLORREF m_crTextSelected = 0;
    COLORREF m_crTextSelectedNoFocus = 0;
    COLORREF m_crGrid = 0;
    COLORREF m_crBkDisabled = 0;
    COLORREF m_cr3DLight = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_cr3DHighlight = 0;
    COLORREF m_cr3DDkShadow = 0;
    std::vector<COLORREF> m_arrayColors; // the colour palette
    BOOL m_bPalette = FALSE;             // a palette could be built (palettes do nothing on true colour)
    int m_iGridStyle = PS_SOLID;
    CString m_strNoItems;
    CString m_strSortBy;
    CRect m_rectTop;
    CRect m_rectHeader;
    CRect m_rectExtra;
    CRect m_rectReport;
    int m_iDefaultWidth = 200;
    int m_iRowHeight = 10;
    int m_iVirtualWidth = 0;
    int m_iRowCount = 0;
    std::vector<REPORTCOLUMNDEF> m_arrayColumns;
    std::vector<REPORTROW> m_arrayItems;
    BOOL m_bExtraItemCached = FALSE;
    REPORTROW m_itemExtra;
    BOOL m_bCacheItems = TRUE;
    REPORTCACHEENTRY m_cache[128];
    std::vector<int> m_listSelection; // item indices of the selected items
    BOOL m_bHeaderOrderDirty = FALSE;
    std::vector<int> m_arrayHeaderOrder; // header item shown at each position
    BOOL m_bFocus = FALSE;
    int m_iFocusRow = -1;
    int m_iFocusColumn = -1;
    int m_iSelectRow = 0;
    std::vector<int> m_arrayRows; // item shown in each display row
    BOOL m_bCharEdit = FALSE;
    BOOL m_bUpdateItemMap = TRUE;
    std::unordered_map<int, int> m_mapItemToRow;
    int m_iEditItem = -1;
    int m_iEditSubItem = -1;
    HWND m_hEditWnd = nullptr;
    CFlatHeaderCtrl m_wndHeader;
    CReportTipCtrl m_wndTip; // shows a cut cell text in full (RCS_CLIPTIPS)
    CReportColumnListBox* m_pColumnListBox = nullptr;
    CBitmap m_bitmap;
    CSize m_sizeBitmap = CSize(0, 0);
    DWORD m_dwNotifyMask = 0xFFFFFFFF;
    CDC* m_pPaintDC = nullptr;

private:
    // The whole-row text and cell of an item (GetItemRow), null when it has none.
    REPORTROW* rowOf(int iItem, int iSubItem, UINT nMask);
    void applyFont(HFONT hFont);
    void refreshVerticalBar();
    void refitVerticalPosition();
    int sumWidthsBefore(int iPosition);
    int widthAt(int iPosition);
    int headerItemOfColumn(int iColumn);
    int scrollPos(int nBar) const;
    // DrawReport's steps: the extra row above the rows, the rows from the first one scrolled to
    // (rectRow moves down over them; the bottom of the last is returned), the grid lines after
    // them, and the "no items" text of an empty report.
    void DrawExtraRow(CDC* pDC, const CRect& rectClip, COLORREF crBase);
    int DrawRows(CDC* pDC, CRect& rectRow, const CRect& rectClip, COLORREF crBase);
    void DrawGridLines(CDC* pDC, const CRect& rectRow, const CRect& rectClip, int yLast);
    void DrawNoItemsText(CDC* pDC, const CRect& rectRow);
    bool IsGridShown() const;
    bool IsFocusShown() const;
    // After a sort: the owning view inserts the detail rows again under every row whose cell 0
    // shows the expanded image.
    void reexpandRows();
    HWND m_hPaintDCSeen = nullptr;
};
