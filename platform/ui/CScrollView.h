// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CScrollView, a view over a drawing larger than its window: SetScrollSizes gives
// the total size (MM_TEXT, pixels), the page and line steps; the scroll bars move the drawing,
// and OnPrepareDC moves the DC's viewport origin so that OnDraw draws in drawing coordinates.
// Base of the program's scrolling views (image viewer, charts) and of CFormView.
#pragma once

#include "core/CPoint.h"
#include "core/CSize.h"
#include "ui/CView.h"

class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault; // page and line steps chosen from the window size

    // nMapMode must be MM_TEXT (pixels). With sizeDefault the page step is a tenth of the
    // total size and the line step a tenth of the page step, as MFC chooses them.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Scrolls so that pt (drawing coordinates) is the top-left corner, within the limits.
    void ScrollToPosition(POINT pt);
    // Scrolls so that ptCenter (drawing pixels from the drawing's top-left corner) comes to the
    // middle of the window, as far as the limits let it.
    void CenterOnPoint(CPoint ptCenter);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // The view takes the size of the drawing (bShrinkOnly: only smaller) in its frame.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    // Viewport origin at minus the scroll position.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // Scrolls by one step of the bar code (SB_LINEDOWN ...); FALSE when nothing moved.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

protected:
    CScrollView();

    int m_nMapMode = 0;
    CSize m_totalLog{0, 0};
    CSize m_totalDev{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};
    BOOL m_bCenter = FALSE;

    // Shows or hides the bars and sets their ranges for the client size.
    void UpdateBars();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()
};
