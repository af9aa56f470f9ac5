// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: IconListBox, the extended combo box whose items carry an icon of the
// work bar's small image list (the same pictures the object tree shows). The list is taken when
// the box is constructed (none while the work bar does not exist yet) and attached with the first
// item. OracleIconListBox derives from it. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/CToolTip2.h"

#include "ui/CComboBoxEx.h"

#include <vector>

class CImageList;

class IconListBox : public CComboBoxEx
{
public:
    IconListBox();
    ~IconListBox() override;

    // Appends an item (image and selected image nImage, no indentation, data 0); the first item
    // attaches the image list to the box.
    void AddItem(int nImage, CString strText);
    // Appends pTexts[i] with image images[i] for each of the nCount texts, as AddItem would one
    // after the other, the list updated once for each run of 256 items.
    void AddItems(const CString* pTexts, int nCount, const std::vector<int>& images);
    // The selected item's text, or an empty text: a string shared by every call of every box,
    // overwritten by the next call (copy it).
    CString& GetSelectedText();
    // Index of the first item whose whole text equals strText (case counts), -1 when none.
    int FindItem(CString strText);
    // Selects that item without a selection-change notification; the selection stays when there
    // is none. Returns the index or -1.
    int SelectItem(CString strText);

    // The whole text of item nIndex (-1: the edit part's text); empty for an item that does not
    // exist.
    CString ReadItemText(int nIndex);

protected:
    CToolTip2 m_toolTip;                // created by OracleIconListBox
    CImageList* m_pImageList = nullptr; // the work bar's small image list
    BOOL m_bImageListSet = FALSE;
};
