// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CComboBox, the combo box as MFC offers it: every member sends the CB_ message to the
// window, and the owner-draw virtuals receive the parent's reflected WM_DRAWITEM ... messages.
// Texts are UTF-8, lengths bytes; edit selections are byte offsets. Used by dialogs, forms and
// the program's combo subclasses.
#pragma once

#include "ui/CWnd.h"
#include "ui/WinControls.h"

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();

    // Makes a "ComboBox" child window (CBS_ and WS_ styles) of pParentWnd; for drop-down kinds the
    // height of rect includes the dropped list.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Items ----
    int GetCount() const;
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    // Selects the first item after nStartAfter starting with the text (no notification).
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    int Dir(UINT attr, LPCTSTR lpszWildCard);
    int InitStorage(int nItems, UINT nBytes);

    // ---- Selection and edit ----
    int GetCurSel() const;
    // Selects item nSelect (-1: none, which empties the edit) without notification.
    int SetCurSel(int nSelect);
    // The edit's selection: start byte in the low word, end in the high word.
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    BOOL LimitText(int nMaxChars);
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    // ---- The list ----
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(LPRECT lprect) const;
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;
    int SetExtendedUI(BOOL bExtended = TRUE);
    BOOL GetExtendedUI() const;
    // nIndex -1: the selection field; otherwise the list items.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // The edit, the list and the field's rectangles; pcbi->cbSize must be set.
    BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const;
    UINT GetHorizontalExtent() const;
    void SetHorizontalExtent(UINT nExtent);

    // ---- Owner draw (reached through the parent's reflection) ----
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
