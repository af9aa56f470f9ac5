// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: AListBoxWithIcon, an owner-drawn list box (fixed lines of 16 pixels, with
// strings) whose lines carry a picture of an image list the owner lends it; each line's item data
// is its image number, -1 for none. The describe lists of the SQL editor show an object's columns
// and the like in it. No Qt; user-interface thread only.
#pragma once

#include "ui/CListBox.h"

class CImageList;

class AListBoxWithIcon : public CListBox
{
public:
    AListBoxWithIcon();
    ~AListBoxWithIcon() override;

    // The lent image list (not owned; it must outlive the list box); null: lines without
    // pictures.
    void SetImageList(CImageList* pImageList) { m_pImageList = pImageList; }
    CImageList* GetImageList() const { return m_pImageList; }
    // Adds the line and keeps nImage as its item data; the line's index, or the list box's error
    // value (LB_ERR, LB_ERRSPACE) with nothing stored.
    int AddString(LPCTSTR lpszText, int nImage);

    // Every line is 16 pixels high.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // With an image list the picture stands at the line's left edge, the selection colour and the
    // text start 16 pixels in (the text 5 more).
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CImageList* m_pImageList = nullptr;
};
