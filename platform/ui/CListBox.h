// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CListBox, the list box as MFC offers it: every member sends the LB_ message to the
// window, and the owner-draw virtuals (DrawItem, MeasureItem, CompareItem, DeleteItem) receive the
// parent's reflected WM_DRAWITEM ... messages. Texts are UTF-8, lengths bytes. Used by dialogs,
// forms and the program's list box subclasses (owner-drawn lists, drag lists).
#pragma once

#include "ui/CWnd.h"
#include "ui/WinControls.h"

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();

    // Makes a "ListBox" child window (LBS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Items ----
    int GetCount() const;
    // Adds at the sorted place (LBS_SORT) or at the end; the index, LB_ERR or LB_ERRSPACE. A list
    // without strings takes lpszItem as the item data.
    int AddString(LPCTSTR lpszItem);
    // Inserts at nIndex (-1: at the end), never sorted; the index or LB_ERR.
    int InsertString(int nIndex, LPCTSTR lpszItem);
    // Returns the number of items left, LB_ERR for a wrong index.
    int DeleteString(UINT nIndex);
    void ResetContent();
    // Copies the text (with its terminator) into lpszBuffer, which must be large enough
    // (GetTextLen + 1); returns the length or LB_ERR.
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    // Case-insensitive search for a prefix (FindString) or whole text (FindStringExact) after
    // item nStartAfter (-1: from the top), wrapping; the index or LB_ERR.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    int InitStorage(int nItems, UINT nBytes);

    // ---- Selection ----
    // Single selection: the selected item or LB_ERR; multiple selection: the focus item.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;
    // Multiple selection: selects or deselects item nIndex (-1: all).
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
    void SetAnchorIndex(int nIndex);
    int GetAnchorIndex() const;

    // ---- Geometry ----
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    // The item nearest to the client point; bOutside tells whether the point lies outside it.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int GetHorizontalExtent() const;
    void SetHorizontalExtent(int cxExtent);
    void SetColumnWidth(int cxWidth);
    BOOL SetTabStops(int nTabStops, LPINT rgTabStops);
    void SetTabStops();
    BOOL SetTabStops(const int& cxEachStop);

    // ---- Owner draw (reached through the parent's reflection) ----
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Negative, 0 or positive as item 1 sorts before, with or after item 2.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
