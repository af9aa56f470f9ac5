// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ListViewControl, the state of a "SysListView32" window, and ListViewProc,
// its window procedure. Used through messages only (CListCtrl, dialogs, the program).
//
// The list view draws itself. In report view (LVS_REPORT) a "SysHeader32" child at the top holds
// the columns' widths and display order, and the rows scroll under it by whole rows (vertical)
// and by pixels (horizontal, with the header); the other views lay the items out in a grid.
// Painting asks the parent through NM_CUSTOMDRAW (prepaint, item, sub-item, post-paint stages),
// or with LVS_OWNERDRAWFIXED draws each row through WM_DRAWITEM. Every change of an item's state
// goes through LVN_ITEMCHANGING, which may refuse it, and LVN_ITEMCHANGED. Labels are edited in an
// "Edit" child (LVN_BEGINLABELEDIT, LVN_ENDLABELEDIT). Header notifications go on to the parent.
// Texts are UTF-8.
#pragma once

#include "ui/CommCtrl.h"
#include "ui/controls/ControlHost_p.h"

#include <cstdint>
#include <vector>

class CDC;

namespace tarvik::ui
{
class ListViewControl : public ControlHost
{
public:
    ListViewControl(WindowWidget* window, const CREATESTRUCT& cs);

    struct Column
    {
        int fmt = LVCFMT_LEFT;
        int subItem = 0;
        int image = -1;
        CString text;
    };
    struct Row
    {
        std::vector<CString> texts; // by sub-item
        uint64_t callbacks = 0;     // sub-items whose text the parent gives (LPSTR_TEXTCALLBACK)
        int image = 0;
        LPARAM param = 0;
        UINT state = 0;
        int indent = 0;
    };

    UINT View() const;
    bool Report() const { return View() == LVS_REPORT; }
    int Count() const { return static_cast<int>(rows.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }

    // ---- Items (ListViewControl.cpp) ----
    int InsertItem(const LVITEM& item);
    bool DeleteItem(int i);
    bool DeleteAll();
    bool GetItem(LVITEM& item);
    bool SetItem(const LVITEM& item);
    // Changes the state bits of mask on item i (-1: all items) through LVN_ITEMCHANGING and
    // LVN_ITEMCHANGED; TRUE unless a change was refused.
    bool ChangeState(int i, UINT state, UINT mask);
    CString Text(int i, int subItem);
    int Image(int i);
    int NextItem(int start, UINT flags) const;
    int Find(int start, const LVFINDINFO& info);
    void Sort(PFNLVCOMPARE compare, LPARAM lParamSort, bool byIndex);
    LRESULT NotifyItem(UINT code, int i, int subItem, UINT newState = 0, UINT oldState = 0, UINT changed = 0);

    // ---- Columns ----
    int ColumnCount() const { return static_cast<int>(columns.size()); }
    int InsertColumn(int i, const LVCOLUMN& column);
    bool DeleteColumn(int i);
    bool GetColumn(int i, LVCOLUMN& column) const;
    bool SetColumn(int i, const LVCOLUMN& column);
    int ColumnWidth(int i) const;
    bool SetColumnWidth(int i, int cx);
    std::vector<int> ColumnOrder() const;
    int ColumnLeft(int i) const; // client x of column i's left edge
    int TotalWidth() const;

    // ---- Geometry ----
    void Measure();
    void Layout();
    void UpdateScroll();
    int PerPage() const;
    void SetTop(int row);
    void ScrollX(int x);
    void EnsureVisible(int i);
    int CellWidth() const; // non-report views
    int CellHeight() const;
    int GridColumns() const; // items per row (icon views) or rows per column (list view)
    bool ItemRect(int i, int code, RECT& rc) const;
    bool SubItemRect(int i, int column, int code, RECT& rc) const;
    int HitTest(LVHITTESTINFO& info, bool bSubItem) const;
    int TextWidth(const CString& text) const;
    int IconWidth() const;  // small icons (report, list, small icons)
    int StateWidth() const; // check boxes or state images

    // ---- Painting (ListViewPaint.cpp) ----
    void Paint();

    // ---- Input and editing (ListViewProc.cpp) ----
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT vk);
    LRESULT OnChar(UINT ch);
    LRESULT OnHeaderNotify(NMHDR* hdr);
    HWND EditLabel(int i);
    void EndEdit(bool bAccept);
    // The user's click on item i: selection as the keys held say.
    void ClickSelect(int i, bool shift, bool ctrl);

    std::vector<Column> columns;
    std::vector<Row> rows;
    HWND header = nullptr;
    HIMAGELIST images[3] = {}; // LVSIL_NORMAL, LVSIL_SMALL, LVSIL_STATE
    DWORD exStyle = 0;
    COLORREF bkColor;
    COLORREF textColor;
    COLORREF textBkColor;
    int top = 0;     // first row shown (report and list)
    int scrollX = 0; // report: pixels scrolled to the left
    int rowHeight = 17;
    int headerHeight = 0;
    int selectionMark = -1;
    int hotItem = -1;
    UINT callbackMask = 0;
    HWND edit = nullptr; // the label edit
    int editItem = -1;
    int pendingEdit = -1;     // a click on a selected label edits it after a pause
    bool pendingMenu = false; // a right press the parent left alone: its release asks for the menu
    bool ending = false;
    bool layingOut = false;
    DWORD viewBits = 0;         // the style bits the layout was made for
    mutable int cellWidth = -1; // list and small-icon views: the widest label, -1 to be measured

private:
    void paintRow(CDC* dc, int i, LRESULT prepaint, const RECT& client);
    void paintCell(CDC* dc, int i, int column, const RECT& cell, COLORREF text, COLORREF back, bool selected);
    void paintIconItem(CDC* dc, int i, LRESULT prepaint);
    LRESULT customDraw(NMLVCUSTOMDRAW& cd);
};

LRESULT CALLBACK ListViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
