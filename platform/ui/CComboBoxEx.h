// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CComboBoxEx, the extended combo box as MFC offers it: items with images from an
// image list and an indentation; its inner combo box and edit are reachable for subclassing.
// Every member sends the CBEM_ or CB_ message to the window. Used by the icon combo boxes.
#pragma once

#include "ui/CComboBox.h"
#include "ui/CommCtrl.h"

class CEdit;
class CImageList;

class CComboBoxEx : public CComboBox
{
    DECLARE_DYNAMIC(CComboBoxEx)
public:
    CComboBoxEx();

    // Makes a "ComboBoxEx32" child window (CBS_ kind and WS_ styles) of pParentWnd.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

    // Inserts at pCBItem->iItem (-1: at the end); the new item's index or -1.
    int InsertItem(const COMBOBOXEXITEM* pCBItem);
    // Appends nCount items (their iItem unused) as InsertItem at the end would each, the list
    // redrawn once; returns the number of items.
    int InsertItems(const COMBOBOXEXITEM* pItems, int nCount);
    // Returns the number of items left, CB_ERR for a wrong index.
    int DeleteItem(int iIndex);
    // Item -1 is the one shown in the edit part (the selection).
    BOOL GetItem(COMBOBOXEXITEM* pCBItem);
    BOOL SetItem(const COMBOBOXEXITEM* pCBItem);
    // The box draws with the list; the caller keeps it alive. Returns the previous list.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwExMask, DWORD dwExStyles);
    BOOL HasEditChanged();
    // The inner combo box and its edit (NULL for a drop-down list), as temporary objects unless
    // the program subclassed them.
    CComboBox* GetComboBoxCtrl();
    CEdit* GetEditCtrl();
};
