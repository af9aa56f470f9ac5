// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CLegendText, one entry of the chart's legend: a static window whose painting it
// takes over, showing a colour marker (CShape, child id 1010) left of its text in its own font.
// Owned by CLegendWnd. UI thread only.
#pragma once

#include "Chart/CChartWndBase.h"
#include "Chart/CShape.h"

class CLegendText : public CChartWndBase
{
public:
    // Text colour black, background the button-face colour.
    CLegendText();

    // Creates the static window (class "STATIC", no title) and, when that succeeds, the marker;
    // then measures the entry with a sample of the tallest letters and with its text. Returns
    // the creation result.
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL IsCreated() const { return m_bCreated; }

    // Measures the text in the entry font into the text rectangle, then widens it by half its
    // height plus 5 (the marker and the gap).
    void Measure();
    // The text rectangle: the measured text with the room for the marker.
    const CRect& GetTextRect() const { return m_rcText; }
    const CString& GetText() const { return m_strText; }

    // The base's font, never smaller than 10 points.
    int SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags) override;
    // The text colour and the marker's outline.
    COLORREF SetTextColor(COLORREF color) override;
    // The background of the entry and of its marker.
    COLORREF SetBkColor(COLORREF color) override;
    void SetMarkerColor(COLORREF color);
    COLORREF GetMarkerColor() const { return m_shape.GetFillColor(); }
    void SetMarkerOutline(COLORREF color) { m_shape.SetOutlineColor(color); }
    CShape& GetMarker() { return m_shape; }

    // Sizes the entry to its marker, gap and text, places the marker (a square of half the text
    // height, vertically centred) and draws marker and text into pDC from (0, 0).
    void Draw(CDC* pDC) override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strText;
    CShape m_shape;
    CRect m_rcText;
    BOOL m_bCreated = FALSE;
};
