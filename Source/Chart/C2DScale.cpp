// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart scale's styles, ranges, value-to-pixel mapping, label texts and
// automatic ranges (its drawing is in C2DScaleDraw.cpp).
#include "Chart/C2DScale.h"

#include "Chart/CDataSeries.h"

#include "core/CTime.h"

#include <cfloat>
#include <cmath>

namespace
{
// A range this narrow for its magnitude holds no distinct values; it maps as one unit wide.
double mappingSpan(double fMin, double fMax)
{
    const double fSpan = fMax - fMin;
    const double fMagnitude = std::max({1.0, std::fabs(fMin), std::fabs(fMax)});
    // The threshold grows with the values: near 1 it is about 8.9e-16, so the 2 x DBL_EPSILON gap
    // SetRange makes from 0..0 counts as empty. NaN and reversed ends fail the comparison too, so
    // the divisors in ValueToX and ValueToY are never zero or negative.
    return fSpan > 4 * DBL_EPSILON * fMagnitude ? fSpan : 1.0;
}

// Truncates a pixel position, kept within what a drawing coordinate can hold.
int toPixel(double v)
{
    constexpr double kLimit = 1 << 26;
    // NaN must be caught first: clamp would pass it through, and converting it to int is
    // undefined. The limit also leaves room to add an area edge to the result without overflow.
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -kLimit, kLimit)));
}

constexpr double kPi = 3.14159265358979323846;
} // namespace

C2DScale::C2DScale() : m_pen(PS_SOLID, 1, RGB(0, 0, 0))
{
    UpdateShortening();
}

// Caches the 3D shifts unrounded, because every value-to-pixel call needs them. Each setter of an
// angle or the depth must end here, or the mapping goes on using the old shift. With depth 30 and
// angle 30 the shift is about 15 pixels.
void C2DScale::UpdateShortening()
{
    m_fXShortening = std::sin(m_fXAngle * kPi / 180) * m_nDepth;
    m_fYShortening = std::sin(m_fYAngle * kPi / 180) * m_nDepth;
}

void C2DScale::SetDepth(BYTE nDepth)
{
    m_nDepth = nDepth;
    UpdateShortening();
}

void C2DScale::SetXAngle(double fDegrees)
{
    m_fXAngle = fDegrees;
    UpdateShortening();
}

void C2DScale::SetYAngle(double fDegrees)
{
    m_fYAngle = fDegrees;
    UpdateShortening();
}

void C2DScale::SetFonts(CFont* pVerticalFont, CFont* pNormalFont)
{
    m_pVerticalFont = pVerticalFont;
    m_pNormalFont = pNormalFont;
}

void C2DScale::SetStyle(DWORD dwValue)
{
    if (dwValue & kXAxis)
        m_dwXStyle = dwValue;
    if (dwValue & kYAxis)
        m_dwYStyle = dwValue;
    if (dwValue & kOwnFlags)
        m_dwOwnFlags = dwValue;
    // Tests the flags just stored, so it has to come last. While a time axis is set, even a call
    // that carries only a y style resets the x format; a different one must be given through
    // SetAxisFormat afterwards.
    if (IsTimeAxis())
        m_strXFormat = "%H:%M:%S";
}

DWORD C2DScale::GetAxisStyle(int nAxis) const
{
    // Compared as DWORD because 0x80000000 lies beyond the positive range of int.
    switch (static_cast<DWORD>(nAxis))
    {
    case kXAxis:
        return m_dwXStyle;
    case kYAxis:
        return m_dwYStyle;
    case kOwnFlags:
        return m_dwOwnFlags;
    default:
        return 0;
    }
}

void C2DScale::SetAxisSteps(int nAxis, double fMinor, double fMajor)
{
    if (static_cast<DWORD>(nAxis) == kXAxis)
    {
        m_fXMinor = fMinor;
        m_fXMajor = fMajor;
    }
    else if (static_cast<DWORD>(nAxis) == kYAxis)
    {
        m_fYMinor = fMinor;
        m_fYMajor = fMajor;
    }
}

void C2DScale::GetAxisSteps(int nAxis, double& fMinor, double& fMajor) const
{
    const bool bX = static_cast<DWORD>(nAxis) == kXAxis;
    const bool bY = static_cast<DWORD>(nAxis) == kYAxis;
    fMinor = bX ? m_fXMinor : bY ? m_fYMinor : 0;
    fMajor = bX ? m_fXMajor : bY ? m_fYMajor : 0;
}

void C2DScale::SetAxisTitle(int nAxis, LPCTSTR lpszTitle)
{
    if (static_cast<DWORD>(nAxis) == kXAxis)
        m_strXTitle = lpszTitle ? lpszTitle : "";
    else if (static_cast<DWORD>(nAxis) == kYAxis)
        m_strYTitle = lpszTitle ? lpszTitle : "";
}

void C2DScale::SetAxisFormat(int nAxis, const CString& strFormat)
{
    if (static_cast<DWORD>(nAxis) == kXAxis)
        m_strXFormat = strFormat;
    else if (static_cast<DWORD>(nAxis) == kYAxis)
        m_strYFormat = strFormat;
}

// The shift keeps the width of the range. For x, -5..10 gets origin 5 and becomes 0..15, while
// 20..50 stays as it is with origin 0. For y, 20..50 gets origin -20 and becomes 0..30. The
// caller's variables are changed, so they hold scale units afterwards.
void C2DScale::SetRange(int nAxis, double& fMin, double& fMax)
{
    if (fMin == fMax)
    {
        fMin -= DBL_EPSILON;
        fMax += DBL_EPSILON;
    }
    if (static_cast<DWORD>(nAxis) == kXAxis)
    {
        m_fXOrigin = fMin >= 0 ? 0.0 : -fMin;
        fMin += m_fXOrigin;
        fMax += m_fXOrigin;
        m_fXMin = fMin;
        m_fXMax = fMax;
    }
    else if (static_cast<DWORD>(nAxis) == kYAxis)
    {
        // The old range has to be saved before the new one overwrites it below.
        m_fPrevYMin = m_fYMin;
        m_fPrevYMax = m_fYMax;
        m_fYOrigin = -fMin;
        fMin += m_fYOrigin;
        fMax += m_fYOrigin;
        m_fYMin = fMin;
        m_fYMax = fMax;
    }
}

double C2DScale::GetOrigin(int nAxis) const
{
    if (static_cast<DWORD>(nAxis) == kXAxis)
        return m_fXOrigin;
    if (static_cast<DWORD>(nAxis) == kYAxis)
        return m_fYOrigin;
    return 0.0;
}

BOOL C2DScale::YRangeChanged() const
{
    return m_fPrevYMin != m_fYMin || m_fPrevYMax != m_fYMax;
}

void C2DScale::GetRange(int nAxis, double& fMin, double& fMax) const
{
    const bool bY = static_cast<DWORD>(nAxis) == kYAxis;
    fMin = bY ? m_fYMin : m_fXMin;
    fMax = bY ? m_fYMax : m_fXMax;
}

int C2DScale::DepthX() const
{
    return static_cast<int>(m_fXShortening);
}

int C2DScale::DepthY() const
{
    return static_cast<int>(m_fYShortening);
}

double C2DScale::PixelsPerXUnit() const
{
    // The 3D shift is taken off the width because the back plane needs that strip on the right. An
    // area 315 wide with a shift of 15 and a range of 0..10 gives 30 pixels per unit.
    return (m_rcArea.Width() - m_fXShortening) / mappingSpan(m_fXMin, m_fXMax);
}

int C2DScale::ValueToX(double v) const
{
    return m_rcArea.left + toPixel((v - m_fXMin) * PixelsPerXUnit());
}

int C2DScale::ValueToY(double v) const
{
    const double fHeight = m_rcArea.Height() - m_fYShortening;
    // Rows grow downwards, hence the negative divisor: the minimum falls on the bottom edge. With
    // bottom 200, 150 usable pixels and a range of 0..30, the value 10 lands on row 150.
    return toPixel(m_rcArea.bottom + (v - m_fYMin) * fHeight / -mappingSpan(m_fYMin, m_fYMax));
}

CString C2DScale::LabelText(int nAxis, double v) const
{
    CString strText;
    // Taking the origin off gives back the caller's own value. The y format, like the x format off
    // a time axis, is applied to a double, so it must hold a floating-point conversion such as %f.
    if (static_cast<DWORD>(nAxis) == kYAxis)
        strText.Format(m_strYFormat, v - m_fYOrigin);
    else if (IsTimeAxis())
        strText = CTime(static_cast<time_t>(v - m_fXOrigin)).Format(m_strXFormat);
    else
        strText.Format(m_strXFormat, v - m_fXOrigin);
    return strText;
}

double C2DScale::LabelStep(double fSpan, double fStep, int nPixels, double fLabelSize)
{
    // Doubling would never get a zero step forward and the loop would not end; such steps go back
    // unchanged, and forEachStep copes with them.
    if (!(fStep > 0) || !std::isfinite(fStep))
        return fStep;
    double n = std::trunc(fSpan / fStep);
    // Span 10, step 1, 100 pixels and labels of 30: ten labels need 300, five need 150, two need
    // 60, so the step ends at 4. The loop also stops once the step exceeds the span.
    while (n >= 1 && nPixels < fLabelSize * n)
    {
        fStep *= 2;
        n = std::trunc(fSpan / fStep);
    }
    return fStep;
}

double C2DScale::NiceRound(double x, BOOL bUp)
{
    // Negative values are mirrored, with the direction swapped: -37 rounded down is 37 rounded up
    // and negated, -40.
    if (x < 0)
        return -NiceRound(-x, !bUp);
    if (x == 0)
        return 0;
    double table[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The table is moved by powers of ten until it spans x. For 37 it becomes 10, 20, ... 100, and
    // the pair 30 and 40 encloses the value.
    while (x < table[0])
        for (double& entry : table)
            entry /= 10;
    while (x > table[9])
        for (double& entry : table)
            entry *= 10;
    for (int i = 0; i < 9; ++i)
        if (table[i] <= x && x <= table[i + 1])
            return bUp ? table[i + 1] : table[i];
    // NaN fails every comparison above and is returned as it came.
    return x;
}

void C2DScale::AutoScale(DWORD dwStyle, CDataSeries* pData)
{
    if (!pData)
        return;
    const int nKind = pData->GetKind();
    const bool bEmpty = pData->GetMaxPointCount() == 0;
    if (dwStyle & kXAxis)
    {
        double fMin = 0, fMax = 1, fMinor = 1.0, fMajor = 10.0;
        bool bSet = true;
        if (nKind == 1 || nKind == 513)
        {
            // Points are placed by index, so 38 points end at 37, which rounds up to 40 with steps
            // 4 and 8. A single point gives 0..0 and zero steps; SetRange then parts the ends.
            if (!bEmpty)
                fMax = NiceRound(pData->GetMaxPointCount() - 1, TRUE);
            fMinor = fMax / 10;
            fMajor = fMax / 5;
        }
        else if (nKind == 256 || nKind == 512)
        {
            pData->GetXRange(fMin, fMax);
            if (fMax + DBL_EPSILON < fMin)
                fMin = fMax = static_cast<double>(CTime::GetCurrentTime().GetTime());
        }
        else
            bSet = false;
        if (bSet)
        {
            SetRange(static_cast<int>(kXAxis), fMin, fMax);
            // Must follow SetRange, which works out the origin read here.
            pData->SetOffset(static_cast<int>(kXAxis), GetOrigin(static_cast<int>(kXAxis)));
            SetAxisSteps(static_cast<int>(kXAxis), fMinor, fMajor);
        }
    }
    if (dwStyle & kYAxis)
    {
        double fMin = 0, fMax = 1;
        if (!bEmpty)
        {
            pData->GetYRange(fMin, fMax);
            if (dwStyle & 0x200)
                fMin = 0;
            fMin = NiceRound(fMin, FALSE);
            fMax = NiceRound(fMax, TRUE);
        }
        // Taken before SetRange, which writes to both variables. Data from 12 to 47 rounds to
        // 10..50, giving steps 4 and 8, and SetRange then turns the range into 0..40 with origin
        // -10.
        const double fMinor = (fMax - fMin) / 10;
        const double fMajor = (fMax - fMin) / 5;
        SetRange(static_cast<int>(kYAxis), fMin, fMax);
        pData->SetOffset(static_cast<int>(kYAxis), GetOrigin(static_cast<int>(kYAxis)));
        SetAxisSteps(static_cast<int>(kYAxis), fMinor, fMajor);
    }
}
