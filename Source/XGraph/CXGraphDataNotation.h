// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDataNotation, the small box of text that the measuring cursor pins to a
// data point of an XGraph curve: it stands 20 pixels above the point, follows it when the axes
// change, and is joined to it by a line. It cannot be moved, sized or edited. User-interface
// thread only.
#pragma once

#include "XGraph/CXGraphObject.h"

#include "core/CString.h"
#include "ui/CFont.h"

class CXGraphDataNotation : public CXGraphObject
{
public:
    CXGraphDataNotation();
    CXGraphDataNotation(const CXGraphDataNotation& other);
    CXGraphDataNotation& operator=(const CXGraphDataNotation& other);

    // Nothing when invisible; else the box (measured on its first drawing) with the text black on
    // white, the point's mark and the line from the point up to the box.
    void Draw(CXGraphDC* pDC) override;

    void SetPoint(double fX, double fY) { m_fX = fX, m_fY = fY; }
    double GetX() const { return m_fX; }
    double GetY() const { return m_fY; }
    void SetCurve(int nCurve) { m_nCurve = nCurve; }
    int GetCurve() const { return m_nCurve; }
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    int GetIndex() const { return m_nIndex; }
    const CString& GetText() const { return m_cText; }
    void SetText(const CString& strText) { m_cText = strText; }

private:
    CFont m_Font;
    bool m_bPositioned = false; // the text was measured
    double m_fX = 0;            // the data point
    double m_fY = 0;
    int m_nCurve = 0;
    int m_nIndex = 0;
    CString m_cText;
};
