// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleVisualizingSuperView, a scroll view that zooms. It draws a logical picture
// of a given extent into a device area of that extent times the zoom scale, with scroll bars over
// the device area; Ctrl+wheel zooms in steps of 0.1 (not below 0.1) about the point under the
// mouse, the middle button pans (an origin mark, direction cursors, a 10 ms timer). The scroll
// sizes of the platform's CScrollView are kept in device pixels; the view prepares every DC with
// MM_ANISOTROPIC itself, so derived views draw in logical units only. User-interface thread.
#pragma once

#include "ui/CScrollView.h"

class APanOriginWnd;

class AModuleVisualizingSuperView : public CScrollView
{
    DECLARE_DYNAMIC(AModuleVisualizingSuperView)

public:
    static constexpr UINT kPanTimer = 999;
    static constexpr UINT kPanPeriod = 10; // ms
    static constexpr float kZoomStep = 0.1f;
    static constexpr float kZoomFloor = 0.1f;
    // Cursors of the pan by its direction.
    enum PanDirection
    {
        kPanUp,
        kPanDown,
        kPanLeft,
        kPanRight,
        kPanNeutral,
    };
    enum : UINT
    {
        kCursorRight = 937,
        kCursorLeft = 938,
        kCursorUp = 939,
        kCursorDown = 940,
        kCursorNeutral = 941,
    };

    ~AModuleVisualizingSuperView() override;

    // The logical extent cx by cy (0 by 0 counts as 1 by 1), the device extent the same (scale 1,
    // the stored scale is kept), page and line sizes in logical units ((0, 0): a tenth of the
    // extent and of the page). nMode is not used.
    void SetZoomExtent(int nMode, int cx, int cy, CSize sizePage = CSize(0, 0), CSize sizeLine = CSize(0, 0));
    // Page and line sizes from the base sizes, then the scroll bars and a repaint; nothing for a
    // negative device extent.
    void RecalcDeviceSizes();
    // SetScale(scale +/- fStep), then ApplyZoomAt(pPoint).
    void IncreaseZoom(const CPoint* pPoint, float fStep);
    void DecreaseZoom(const CPoint* pPoint, float fStep);
    // The device extent for the scale, the scroll sizes, and the logical point (the window's
    // centre when none) in the middle of the window; then OnScaleChanged.
    void ApplyZoomAt(const CPoint* pLogical);
    void CenterViewOn(CPoint logical);
    // The middle of the client area in logical units.
    CPoint GetViewCenter();
    // Client pixels <-> logical units through a DC of the view prepared as for drawing.
    void DeviceToLogical(LPPOINT pPoints, int nCount = 1);
    void LogicalToDevice(LPPOINT pPoints, int nCount = 1);

    // Called after every change of scale or extent; nothing here.
    virtual void OnScaleChanged();
    // Stores the zoom scale.
    virtual void SetScale(float fScale);
    float GetZoomScale() const { return m_fZoomScale; }
    CSize GetLogicalExtent() const { return m_sizeLogical; }
    CSize GetDeviceExtent() const { return m_totalDev; }

    // The pan: its state, the direction and amount an offset of the cursor from the origin gives
    // (vertical when |dy| >= |dx|; amount |d| / 8; neutral within 5 pixels of the origin when the
    // amount is 0), and the scroll by that amount (nothing unless both scroll bars are shown).
    BOOL IsPanning() const { return m_bPanning; }
    CPoint GetPanOrigin() const { return m_ptPanOrigin; }
    APanOriginWnd* GetOriginWindow() const { return m_pOriginWnd; }
    static PanDirection PanDirectionOf(CSize offset, int* pAmount);
    void PanScroll(PanDirection direction, int nAmount);

protected:
    AModuleVisualizingSuperView();

    // MM_ANISOTROPIC: window extent the logical extent, viewport extent the device extent,
    // viewport origin minus the scroll position (screen and printer alike).
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // The standard print dialog.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    // One pan step: the cursor's offset from the origin scrolls and sets the direction cursor.
    void PanStep();
    void EndPan();

    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CSize m_sizeLogical{1, 1};    // the picture's extent in logical units
    CSize m_sizeBaseDevice{1, 1}; // the device extent at scale 1
    CSize m_sizeBasePage{0, 0};   // logical units; (0, 0) the default
    CSize m_sizeBaseLine{0, 0};
    float m_fZoomScale = 1.0f;
    BOOL m_bPanning = FALSE;
    UINT_PTR m_nPanTimer = 0;
    CPoint m_ptPanOrigin;                  // client coordinates
    APanOriginWnd* m_pOriginWnd = nullptr; // owned while panning
};
