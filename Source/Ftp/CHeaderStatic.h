// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CHeaderStatic, the header label of the site manager: its text in white bold Arial
// (16 pixels) on the button-shadow colour, one line, vertically centred, a long path shortened in
// its middle (path ellipsis). Painted through a memory bitmap.
#pragma once

#include "ui/CFont.h"
#include "ui/CStatic.h"

class CDC;

class CHeaderStatic : public CStatic
{
    DECLARE_DYNAMIC(CHeaderStatic)
public:
    CHeaderStatic() = default;
    ~CHeaderStatic() override = default;

    // Stores the text, measures the area it takes and repaints.
    void SetText(LPCTSTR lpszText);
    const CString& GetText() const { return m_strText; }
    const CRect& GetTextRect() const { return m_rcText; }
    // Draws the label into the DC (what OnPaint copies to the screen).
    void Draw(CDC* pDC);

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
    CRect m_rcText;
    CString m_strText;
};
