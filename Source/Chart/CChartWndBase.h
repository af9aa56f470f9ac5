// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartWndBase, the base of every child window of the chart control (title and
// footer bands, legend and its entries and markers, plot window, tooltip): background and text
// colour, a window font built from size, face and flags, a virtual Draw into any DC, no background
// erasing, and the mouse passed up to the parent so the control and its host see clicks anywhere
// in the chart. Also the messages the chart's windows and its host exchange. UI thread only.
#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CWnd.h"

#include <memory>

class CDC;
class CFont;

// Plot -> control -> host: wParam the CChartPoint under the mouse, lParam a CString* holding
// "MessageTextHere"; the host replaces the text with the tooltip's text.
#define WM_CHART_TIPTEXT 2034
// Plot -> control -> host: wParam the CChartPoint double-clicked, lParam 0.
#define WM_CHART_POINTDBLCLK 2035
// Plot -> control: redraw everything (a Ctrl-drag changed the 3D angles).
#define WM_CHART_REDRAW 3024

// Font flags of SetFont.
#define CHART_FONT_BOLD 1
#define CHART_FONT_ITALIC 2
#define CHART_FONT_UNDERLINE 4

// Sends a mouse message of pFrom on to its parent with the position converted to the parent's
// client coordinates (lParam y << 16 | x). Returns the parent's answer; 0 without a parent.
LRESULT ChartForwardMouseToParent(CWnd* pFrom, UINT message, WPARAM wParam, CPoint point);

// Moves the child window to rect (its parent's client coordinates) unless it is there
// already, so that a drawing that lays out its children does not make them paint again.
void ChartPlaceChild(CWnd& child, const RECT& rect, BOOL bShow);

class CChartWndBase : public CWnd
{
public:
    CChartWndBase();
    // Deletes the window font.
    ~CChartWndBase() override;
    CChartWndBase(const CChartWndBase&) = delete;
    CChartWndBase& operator=(const CChartWndBase&) = delete;

    using CWnd::SetFont;
    // The window font: face, nSize points, weight 700 with CHART_FONT_BOLD else 400, italic and
    // underline by the flags, made for the window's client DC (the screen before the window
    // exists). The font object is allocated once and reused. Returns 0; 1 when it could not be
    // allocated.
    virtual int SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags);
    // Each returns the colour it replaces.
    virtual COLORREF SetTextColor(COLORREF color);
    virtual COLORREF GetTextColor() const { return m_crText; }
    virtual COLORREF SetBkColor(COLORREF color);
    virtual COLORREF GetBkColor() const { return m_crBk; }
    // Draws the window's picture into pDC from (0, 0); the base draws nothing.
    virtual void Draw(CDC* pDC);

    // The client rectangle of the last drawing, or the area the parent gave for a layout.
    const CRect& GetLayoutRect() const { return m_rcLayout; }
    void SetLayoutRect(const RECT& rect) { m_rcLayout = rect; }
    // The window font; null before the first SetFont.
    CFont* GetChartFont() const { return m_pFont.get(); }

protected:
    // Makes pFont (allocated on first use, then reused) the font of SetFont with that escapement
    // (tenths of a degree) for the window's client DC. Returns 0; 1 when it could not be allocated.
    int CreateChartFont(std::unique_ptr<CFont>& pFont, BYTE nSize, LPCTSTR lpszFace, BYTE nFlags,
                        int nEscapement);
    // WM_PAINT of the windows that paint what Draw draws: Draw into a memory DC over the client
    // rectangle, then one copy to the screen.
    void PaintThroughMemoryDC();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CRect m_rcLayout;
    COLORREF m_crBk = 0xFFFFFF;
    COLORREF m_crText = 0;
    std::unique_ptr<CFont> m_pFont;
    BYTE m_nFontSize = 0; // points
    CString m_strFontFace;
    BYTE m_nFontFlags = 0;       // CHART_FONT_ flags
    CDC* m_pCurrentDC = nullptr; // the DC of the drawing in progress (legend)
};
