// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartWnd, the plot window of the chart control (id 101): it owns the series
// collection and the scale, composes axes and data off-screen on every refresh and keeps two
// pictures, the whole window (what WM_PAINT copies) and the data area (what the scrolling
// time-area kind shifts). It shows the tooltip (CPopupWindow) of the point under the mouse with
// the text the host gives, reports double clicks on points and lets the user tilt 3D charts by
// dragging with Ctrl held. Its parent is the chart control, which it asks for the tooltip text
// (WM_CHART_TIPTEXT) and a redraw (WM_CHART_REDRAW). UI thread only.
#pragma once

#include "Chart/C2DScale.h"
#include "Chart/CChartWndBase.h"
#include "Chart/CDataSeries.h"
#include "Chart/CPopupWindow.h"

#include "ui/CBitmap.h"
#include "ui/CFont.h"

class CChartMemDC;

class CChartWnd : public CChartWndBase
{
public:
    // Tooltips on, the tooltip's bottom-right corner on the point's anchor box.
    static constexpr DWORD kTooltips = 0x100;
    static constexpr DWORD kAlignBottomRight = 0x08;

    CChartWnd();
    ~CChartWnd() override;

    // The collection's kind and capacity for the chart type code (CDataSeries::SetType); the
    // scrolling time-area kind 512 is wired to this window's scroll state. Returns the kind.
    int SetChartType(int nCode);
    int GetKind() const { return m_nKind; }

    // The window font (labels, x title) and a vertical font of the same face for the y title,
    // both given to the scale. Returns 0; 1 when a font object could not be allocated.
    int SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags) override;

    // Composes the whole chart off-screen, copies it to the window and keeps both pictures.
    void Refresh();
    // The same composition into pDC from (0, 0), the data area repainted completely; nothing is
    // copied to the screen and the kept pictures stay.
    void Draw(CDC* pDC) override;

    // The point whose hit region holds pt (client coordinates): the last series first and within
    // it the last point first (pies: the first series only; areas: each series' first point).
    // Null on the time kinds and where no point is.
    CChartPoint* HitTest(POINT pt) const;
    // Shows the tooltip of the point at pt with the host's text, or hides it.
    void OnHover(POINT pt);
    // Hides the tooltip and forgets its point (the points are about to go or be renumbered).
    void ForgetHover();

    CDataSeries& GetData() { return m_data; }
    const CDataSeries& GetData() const { return m_data; }
    C2DScale& GetScale() { return m_scale; }
    const C2DScale& GetScale() const { return m_scale; }
    CPopupWindow& GetTooltip() { return m_tooltip; }
    // The point whose tooltip shows; null when none does.
    CChartPoint* GetLastHovered() const { return m_pLastHovered; }
    BOOL IsDragging() const { return m_bDragging; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    BOOL GetScroll() const { return m_bScroll; }
    const CRect& GetPlotAreaRect() const { return m_rcPlotArea; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    // Background, scale and series into pDC over the client rectangle (the steps a refresh and
    // an export share); leaves the data area in *pArea.
    void Compose(CChartMemDC* pDC, BOOL bFullRedraw, CRect* pArea);
    // Where the tooltip of w x h goes for the anchor box, kept 10 pixels inside the window.
    CPoint TooltipPosition(const CRect& box, int w, int h) const;
    // The 3D angles (pie: depth and tilt) from a drag position.
    void Tilt(CPoint point);

    CDataSeries m_data;
    C2DScale m_scale;
    std::unique_ptr<CFont> m_pVerticalFont;
    BOOL m_bDragging = FALSE;
    DWORD m_dwFlags = kTooltips | kAlignBottomRight;
    int m_nKind = 1;
    CPopupWindow m_tooltip;
    CChartPoint* m_pLastHovered = nullptr;
    CBitmap m_plotAreaPicture;
    CBitmap m_wholePicture;
    BOOL m_bScroll = FALSE;
    BOOL m_bFullRedraw = FALSE;
    CRect m_rcPlotArea;
};
