// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: CXHeaderCtrl, the header of the editable list AListCtrl. A flat,
// double-buffered header that paints every item itself: the item's image at the left (image 0
// is never drawn), a bitmap at the right and the title centred, whatever the item's alignment.
// It subclasses the list's own header window. User-interface thread only.
#pragma once

#include "ui/CHeaderCtrl.h"

class CXHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNCREATE(CXHeaderCtrl)
public:
    CXHeaderCtrl();
    ~CXHeaderCtrl() override;

    // Gap in pixels between the item edges, image, text and bitmap; the list places its cell
    // images by it too.
    int GetSpacing() const { return m_nSpace; }
    // Size of the images of the header's image list (from image 0 when a list was set).
    int GetImageWidth() const { return m_nImageWidth; }
    int GetImageHeight() const { return m_nImageHeight; }

    // Items with HDF_OWNERDRAW land here; the header draws its items itself, so reaching this is a
    // programming error (traced), and nothing is drawn.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Draws one item (not owner-drawn) into rect, already narrowed by the spacing on both sides.
    virtual void DrawHeaderItem(CDC* pDC, CRect rect, LPHDITEM lphdi);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void readSysColors();
    void paintItems(CDC* pDC);

    BOOL m_bDoubleBuffer = TRUE;
    int m_nSpace = 6;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    COLORREF m_cr3DHighLight = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_cr3DFace = 0;
    COLORREF m_crText = 0;
};
