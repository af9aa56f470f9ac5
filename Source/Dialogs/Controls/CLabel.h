// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLabel, a static text with its own text colour, background colour and font,
// a border and a sunken frame, all set through setters that return the label so that calls can
// be chained (label.SetFontBold(TRUE).SetFontSize(12).SetTextColor(RGB(0, 0, 128))). With
// SetHyperlink a click opens the label's text through the desktop. Forms, views and the hint
// dialog use it; it is a member attached to a dialog control (DDX_Control) or created by its
// owner. No Qt; user-interface thread only.
#pragma once

#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CStatic.h"

class CLabel : public CStatic
{
public:
    CLabel();
    ~CLabel() override;

    CLabel& SetText(LPCTSTR lpszText);
    // Stores the colour and redraws.
    CLabel& SetTextColor(COLORREF crText);
    // A new solid background brush; shows at the next repaint.
    CLabel& SetBkColor(COLORREF crBkgnd);
    CLabel& SetFontBold(BOOL bBold);
    CLabel& SetFontItalic(BOOL bItalic);
    CLabel& SetFontUnderline(BOOL bUnderline);
    // The font's height in logical units (log font height -nSize).
    CLabel& SetFontSize(int nSize);
    // At most 31 characters of the name are kept.
    CLabel& SetFontName(LPCTSTR lpszFaceName);
    CLabel& SetSunken(BOOL bSunken);
    CLabel& SetBorder(BOOL bBorder);
    // Adds or removes SS_NOTIFY: clicks (which open the text) and cursor requests reach the label.
    CLabel& SetHyperlink(BOOL bLink);
    CLabel& SetHyperlinkCursor(HCURSOR hCursor);

    COLORREF GetTextColor() const { return m_crText; }
    const LOGFONT& GetLogFont() const { return m_lf; }

protected:
    void PreSubclassWindow() override;
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void RecreateFont();
    void redraw();

    COLORREF m_crText;
    HBRUSH m_hBrush = nullptr;
    LOGFONT m_lf = {};
    CFont m_font;
    HCURSOR m_hCursor = nullptr;
};
