// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the drawing of the chart scale: label room and label steps, titles, labels,
// the 3D walls, grid and ticks.
#include "Chart/C2DScale.h"

#include "Chart/CChartMemDC.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CRgn.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace
{
// Half of INT_MIN, so that DrawXLabel can add its gap without trouble while the value stays left
// of any column the mapping yields.
constexpr int kNoLabelYet = INT_MIN / 2;

// Calls f at from, from + step, ... up to to. A step that cannot advance (0, negative, not a
// number, or below the resolution of the values) gives the first value only.
template <class F> double forEachStep(double fFrom, double fTo, double fStep, F f)
{
    double fLast = fFrom;
    // Written as a negated test so that NaN is caught as well. The last condition catches a step
    // too small to change fFrom, which would otherwise repeat the same value over and over.
    if (!(fStep > 0) || !std::isfinite(fStep) || fFrom + fStep == fFrom)
    {
        if (fFrom <= fTo)
            f(fFrom);
        return fLast;
    }
    for (double i = 0;; ++i)
    {
        // Multiplied out instead of added up, so rounding errors do not pile up: ten steps of 0.1
        // reach 1.0 exactly, while repeated adding stops just short of it. The last value visited
        // is returned, and DrawGrid uses it to see whether the end of the range still needs a
        // line.
        const double v = fFrom + i * fStep;
        if (v > fTo)
            break;
        f(v);
        fLast = v;
    }
    return fLast;
}

void fillPolygon(CDC* pDC, const POINT* pPoints, int nCount, COLORREF color)
{
    // A region is filled instead of drawing a polygon, since FillRgn leaves the selected pen out
    // of it; edges come from outline alone. If the region cannot be made, the face is left
    // unfilled.
    CRgn region;
    if (!region.CreatePolygonRgn(pPoints, nCount, ALTERNATE))
        return;
    CBrush brush(color);
    pDC->FillRgn(&region, &brush);
}

void outline(CDC* pDC, const POINT* pPoints, int nCount)
{
    // The path stays open: four points give three edges, and none leads from the last point back
    // to the first. nCount must be at least 1.
    pDC->MoveTo(pPoints[0]);
    for (int i = 1; i < nCount; ++i)
        pDC->LineTo(pPoints[i]);
}
} // namespace

void C2DScale::Draw(CDC* pDC, RECT* pArea)
{
    if (!pDC || !pArea)
        return;
    m_pDC = pDC;
    // Neither the pen nor the font is put back on return, so the device context still holds them
    // after Draw.
    pDC->SelectObject(&m_pen);
    if (m_pNormalFont)
        pDC->SelectObject(m_pNormalFont);
    // The copy keeps the outer edges, which DrawTitles needs for the y title after m_rcArea has
    // begun to shrink.
    m_rcAreaCopy = *pArea;
    m_rcArea = *pArea;
    pDC->SetTextColor(m_color);
    // On this way out m_rcArea is the whole area passed in and *pArea is untouched, so a chart
    // without axes gets all the space.
    if (!(m_dwOwnFlags & 0x01) || m_rcArea.IsRectEmpty())
        return;
    // The order matters. Measuring takes the room for labels and titles and sets the label steps;
    // DrawLabels may still take room for ticks. Only then is the area final for walls, grid and
    // ticks, and the walls come first because their fill would cover the lines.
    MeasureLabels();
    DrawLabels();
    DrawWalls();
    DrawGrid();
    DrawTicks();
    *pArea = m_rcArea;
}

CSize C2DScale::MeasureText(const CString& strText) const
{
    CRect rc(0, 0, 0, 0);
    // DT_CALCRECT only sizes the rectangle and draws nothing. The result depends on the font
    // selected at that moment, so callers must select the right one first, and m_pDC must be set.
    m_pDC->DrawText(strText, &rc, DT_CALCRECT | DT_SINGLELINE);
    return rc.Size();
}

void C2DScale::KeepTimeLabelSizes()
{
    // The key: what the sizes depend on, the font by its description (a handle may come again).
    LOGFONT lf{};
    if (CFont* pFont = m_pDC->GetCurrentFont())
        pFont->GetLogFont(&lf);
    CString strKey;
    // The origin is part of the key because the same second in scale units shows another time once
    // the origin moves. Seventeen significant digits are enough to tell any two doubles apart.
    strKey.Format("%s|%ld|%ld|%ld|%d|%d|%.17g|%d", lf.lfFaceName, static_cast<long>(lf.lfHeight),
                  static_cast<long>(lf.lfWidth), static_cast<long>(lf.lfWeight), lf.lfItalic,
                  m_pDC->GetDeviceCaps(LOGPIXELSX), m_fXOrigin, m_pDC->IsPrinting());
    strKey += "|" + m_strXFormat;
    if (strKey != m_timeLabels.strKey)
    {
        m_timeLabels.sizes.clear();
        m_timeLabels.strKey = strKey;
    }
}

CSize C2DScale::MeasureXLabel(double x)
{
    const long long nSecond = static_cast<long long>(x);
    // Only whole seconds can serve as keys. A position with a fraction is measured each time, so
    // it cannot be given the size stored for the second below it.
    if (!IsTimeAxis() || static_cast<double>(nSecond) != x)
        return MeasureText(LabelText(static_cast<int>(kXAxis), x));
    const auto found = m_timeLabels.sizes.find(nSecond);
    if (found != m_timeLabels.sizes.end())
        return found->second;
    const CSize size = MeasureText(LabelText(static_cast<int>(kXAxis), x));
    m_timeLabels.sizes.emplace(nSecond, size);
    return size;
}

void C2DScale::MeasureLabels()
{
    // The widths below are running maxima, so values from the draw before would otherwise keep the
    // margins too wide.
    m_nWidestX = m_nXLabelHeight = m_nWidestY = m_nYLabelHeight = 0;
    if (IsTimeAxis())
        KeepTimeLabelSizes();
    // The label step is not known yet, as it depends on the widest label, so the measuring runs at
    // the finest step. On a time axis that is every second: a range of 600..660 asks for 61 sizes,
    // which is why they are cached.
    forEachStep(m_fXMin, m_fXMax, IsTimeAxis() ? 1.0 : m_fXMajor,
                [&](double x)
                {
                    const CSize size = MeasureXLabel(x);
                    m_nWidestX = std::max(m_nWidestX, static_cast<int>(size.cx));
                    m_nXLabelHeight = size.cy;
                });
    // Drops the seconds that have rolled out of the range, with one second to spare at each end,
    // so the cache does not grow while the chart scrolls.
    if (IsTimeAxis())
        std::erase_if(m_timeLabels.sizes, [&](const auto& entry)
                      { return entry.first < m_fXMin - 1 || entry.first > m_fXMax + 1; });
    forEachStep(m_fYMin, m_fYMax, m_fYMajor,
                [&](double y)
                {
                    const CSize size = MeasureText(LabelText(static_cast<int>(kYAxis), y));
                    m_nWidestY = std::max(m_nWidestY, static_cast<int>(size.cx));
                    m_nYLabelHeight = size.cy;
                });

    const bool bXLabels = (m_dwXStyle & 0x10) != 0;
    const bool bYLabels = (m_dwYStyle & 0x10) != 0;
    if (bYLabels)
    {
        if (YAtLeft())
        {
            // The y labels get their widest text plus one text height as a gap. The other side
            // gives up half an x label, because the label at the end of the axis is centred on it
            // and sticks out. With widths 40 and 50 and height 14, the left edge moves by 54 and
            // the right by 25.
            m_rcArea.left += m_nWidestY + m_nYLabelHeight;
            m_rcArea.right -= m_nWidestX / 2;
        }
        else
        {
            m_rcArea.right -= m_nWidestY + m_nYLabelHeight;
            m_rcArea.left += m_nWidestX / 2;
        }
    }
    else if (bXLabels)
    {
        m_rcArea.left += m_nWidestX / 2;
        m_rcArea.right -= m_nWidestX / 2;
    }

    // Called once the side room is taken, because the x title is centred between the edges left by
    // then. It takes its own room from the area, so the steps below must not be computed before
    // it.
    DrawTitles();

    if (bXLabels)
    {
        if (XAtBottom())
        {
            // Two text heights hold the half-height gap, the 3 extra pixels and the text that
            // DrawLabels puts there. The y label height taken at the far end leaves room for the
            // topmost y label, which is centred on its row.
            m_rcArea.bottom -= 2 * m_nXLabelHeight;
            if (bYLabels)
                m_rcArea.top += m_nYLabelHeight;
        }
        else
        {
            if (bYLabels)
                m_rcArea.bottom -= m_nYLabelHeight;
            m_rcArea.top += 2 * m_nXLabelHeight;
        }
    }

    // Computed after all margins are taken, since the pixels between the mapped ends depend on
    // them. A time axis starts from one second whatever its major step is. For y, 1.5 text heights
    // per label keep the rows apart.
    m_fXStep = LabelStep(m_fXMax - m_fXMin, IsTimeAxis() ? 1.0 : m_fXMajor,
                         ValueToX(m_fXMax) - ValueToX(m_fXMin), m_nWidestX);
    m_fYStep =
        LabelStep(m_fYMax - m_fYMin, m_fYMajor, ValueToY(m_fYMin) - ValueToY(m_fYMax), m_nYLabelHeight * 1.5);
}

void C2DScale::DrawTitles()
{
    // Reset even when there is no y title, because DrawLabels uses this width to place the y
    // labels.
    m_nYTitleWidth = 0;
    if (!m_strYTitle.IsEmpty())
    {
        if (m_pVerticalFont)
            m_pDC->SelectObject(m_pVerticalFont);
        // Measured as if it ran across: its length is the turned title's height, its text height
        // the turned title's width.
        const CSize size = MeasureText(m_strYTitle);
        m_nYTitleWidth = size.cy;
        // At the outer edge, outside the labels: 7 pixels in from the window's left edge, or 5
        // from its right (the area starts 5 pixels in).
        int x = 0;
        if (YAtLeft())
        {
            x = m_rcAreaCopy.left + 2;
            m_rcArea.left += 2 * m_nYTitleWidth - 7;
        }
        else
        {
            x = m_rcAreaCopy.right - m_nYTitleWidth;
            m_rcArea.right -= 2 * m_nYTitleWidth;
        }
        // Turned by the font's 90 degrees, the text runs upwards from its start point.
        m_pDC->TextOut(x, (m_rcArea.top + m_rcArea.bottom) / 2 + size.cx / 2, m_strYTitle);
        // The x title and all labels after it are measured and drawn in the normal font, so the
        // turned one must not stay selected.
        if (m_pNormalFont)
            m_pDC->SelectObject(m_pNormalFont);
    }
    if (!m_strXTitle.IsEmpty())
    {
        const CSize size = MeasureText(m_strXTitle);
        CRect rc(m_rcArea.left, 0, m_rcArea.right, 0);
        if (XAtBottom())
        {
            rc.top = m_rcArea.Height() - size.cy;
            m_rcArea.bottom -= 2 * size.cy;
        }
        else
        {
            rc.top = 10;
            m_rcArea.top += 2 * size.cy;
        }
        rc.bottom = rc.top + size.cy;
        m_pDC->DrawText(m_strXTitle, &rc, DT_CENTER | DT_SINGLELINE);
    }
}

int C2DScale::TimeLabelStep() const
{
    // Clamped before the conversion so the result fits an int. The step is then rounded up to a
    // multiple of five seconds: 4 gives 5, 8 gives 10 and 16 gives 20.
    const double fStep = std::clamp(m_fXStep, 1.0, 1e9);
    return std::max(5, static_cast<int>(std::ceil(fStep / 5)) * 5);
}

double C2DScale::FirstMultiple(double fFrom, int nStep) const
{
    // With a step of 5, 12 gives 15, while 15 stays 15. The multiples are counted in scale units.
    return std::ceil(fFrom / nStep) * nStep;
}

int C2DScale::DrawXLabel(double x, int nShift, int nPreviousRight, int nTop)
{
    const CString strText = LabelText(static_cast<int>(kXAxis), x);
    const int nWidth = MeasureText(strText).cx;
    const int nLeft = ValueToX(x) + nShift - nWidth / 2;
    // A label needs more than 10 free pixels after the one before: with a previous right edge of
    // 100, a label starting at 110 is left out and one at 111 is drawn.
    if (nLeft <= nPreviousRight + 10)
        return 0;
    CRect rc(nLeft, nTop, nLeft + nWidth, nTop + m_nXLabelHeight);
    m_pDC->DrawText(strText, &rc, DT_VCENTER | DT_CENTER | DT_SINGLELINE);
    return rc.right;
}

void C2DScale::DrawLabels()
{
    const bool bXLabels = (m_dwXStyle & 0x10) != 0;
    const bool bYLabels = (m_dwYStyle & 0x10) != 0;
    if (bXLabels)
    {
        const int nTop = XAtBottom() ? m_rcArea.bottom + m_nXLabelHeight / 2 + 3
                                     : m_rcArea.top - static_cast<int>(1.5 * m_nXLabelHeight) - 3;
        // An axis at the top belongs to the back plane, which lies DepthX further right than the
        // columns ValueToX returns.
        const int nShift = XAtBottom() ? 0 : DepthX();
        const int m = TimeLabelStep();
        int nRight = kNoLabelYet;
        if (!IsTimeAxis())
            forEachStep(m_fXMin, m_fXMax, m_fXStep,
                        [&](double x) { nRight = DrawXLabel(x, nShift, nRight, nTop); });
        else if (m_bDropped)
        {
            // While the range rolls, labels stay on fixed multiples of the step, so each one moves
            // along with its second instead of being rewritten at the edges.
            for (double x = FirstMultiple(m_fXMin, m); x <= m_fXMax + DBL_EPSILON; x += m)
                nRight = DrawXLabel(x, nShift, nRight, nTop);
        }
        else
        {
            const auto left = [&](double x)
            { return ValueToX(x) + nShift - MeasureText(LabelText(static_cast<int>(kXAxis), x)).cx / 2; };
            // A range that is not rolling shows its exact start and end, with multiples of the
            // step between them.
            nRight = DrawXLabel(m_fXMin, nShift, nRight, nTop);
            const int nFirstRight = nRight;
            double x = FirstMultiple(m_fXMin, m);
            // The first multiple may lie close to the start, as 10 does after 3 with a step of 10;
            // if it would overlap the start label, the next one is taken.
            if (left(x) < nFirstRight)
                x += m;
            // The place of the end label is worked out in advance, and the loop stops at the first
            // label that would reach it. In a range of 3..62 with step 10, 60 gives way to 62 when
            // the two would touch.
            const int nLastLeft = left(m_fXMax);
            for (; x <= m_fXMax; x += m)
            {
                if (left(x) + MeasureText(LabelText(static_cast<int>(kXAxis), x)).cx >= nLastLeft)
                    break;
                nRight = DrawXLabel(x, nShift, nRight, nTop);
            }
            DrawXLabel(m_fXMax, nShift, nRight, nTop);
        }
    }
    if (bYLabels)
    {
        const int nLeft =
            YAtLeft() ? m_nYLabelHeight / 2 + 2 * m_nYTitleWidth - 2 : m_rcArea.right + m_nWidestY / 2 - 3;
        const int nShift = YAtLeft() ? 0 : DepthY();
        forEachStep(m_fYMin, m_fYMax, m_fYStep,
                    [&](double y)
                    {
                        // Centred on the value's row. All boxes share one left edge and the widest
                        // width, so the right-aligned texts end in the same column.
                        const int nTop = ValueToY(y) - nShift - m_nYLabelHeight / 2;
                        CRect rc(nLeft, nTop, nLeft + m_nWidestY, nTop + m_nYLabelHeight);
                        m_pDC->DrawText(LabelText(static_cast<int>(kYAxis), y), &rc,
                                        DT_VCENTER | DT_RIGHT | DT_SINGLELINE);
                    });
    }
    // Without x labels no room was taken on this side, so ticks get 10 pixels here.
    if (!bXLabels && (m_dwXStyle & 0x0C))
    {
        if (XAtBottom())
            m_rcArea.bottom -= 10;
        else
            m_rcArea.top += 10;
    }
}

void C2DScale::DrawWalls()
{
    // The front plane, which ValueToX and ValueToY map onto, and the back plane have the same
    // size, the back one being moved right by dx and up by dy. In an area of 300 by 200 with
    // shifts of 15, the front covers 0..285 by 15..200 and the back 15..300 by 0..185.
    const int dx = DepthX();
    const int dy = DepthY();
    const CRect& a = m_rcArea;
    const bool bFill = m_wallColor != 0x1000000;
    // The back wall first: floor and side draw their edges over it.
    if (bFill)
    {
        const POINT back[] = {
            {a.left + dx, a.top}, {a.right, a.top}, {a.right, a.bottom - dy}, {a.left + dx, a.bottom - dy}};
        fillPolygon(m_pDC, back, 4, m_wallColor);
    }
    // dy is a whole number, so this asks for at least one pixel of depth. With no depth the floor
    // shrinks to the bottom line, which is right only for an axis at the bottom; otherwise the top
    // line is drawn instead.
    if (dy > DBL_EPSILON || XAtBottom())
    {
        const POINT floor[] = {{a.left, a.bottom},
                               {a.right - dx, a.bottom},
                               {a.right, a.bottom - dy},
                               {a.left + dx, a.bottom - dy}};
        if (bFill)
            fillPolygon(m_pDC, floor, 4, DarkenColor(m_wallColor));
        outline(m_pDC, floor, 4);
    }
    else
    {
        m_pDC->MoveTo(a.left, a.top);
        m_pDC->LineTo(a.right, a.top);
    }
    if (dx > DBL_EPSILON || YAtLeft())
    {
        const POINT side[] = {
            {a.left, a.bottom}, {a.left, a.top + dy}, {a.left + dx, a.top}, {a.left + dx, a.bottom - dy}};
        // Floor and side differ in shade because the wall colour is darkened once for the floor
        // and twice here.
        if (bFill)
            fillPolygon(m_pDC, side, 4, DarkenColor(DarkenColor(m_wallColor)));
        outline(m_pDC, side, 4);
    }
    else
    {
        m_pDC->MoveTo(a.right, a.top);
        m_pDC->LineTo(a.right, a.bottom);
    }
}

void C2DScale::DrawGrid()
{
    const int dx = DepthX();
    const int dy = DepthY();
    const CRect& a = m_rcArea;
    if (m_dwXStyle & 0x60)
    {
        // The minor step wins when both grid bits are set.
        const double fStep = (m_dwXStyle & 0x40) ? m_fXMinor : m_fXStep;
        // Runs down the back wall and, if asked, on across the floor to the front edge, where it
        // meets the value's own column.
        const auto line = [&](double x, bool bFloor)
        {
            const int px = ValueToX(x);
            m_pDC->MoveTo(px + dx, a.top);
            m_pDC->LineTo(px + dx, a.bottom - dy);
            if (bFloor)
                m_pDC->LineTo(px, a.bottom);
        };
        if (IsTimeAxis())
        {
            // On a time axis the grid appears only together with labels and uses the same
            // multiples of TimeLabelStep, so lines and labels stay aligned; the minor step plays
            // no part.
            if (m_dwXStyle & 0x10)
            {
                const int m = TimeLabelStep();
                for (double x = FirstMultiple(m_fXMin, m); x <= m_fXMax; x += m)
                    line(x, true);
            }
        }
        else
            forEachStep(m_fXMin, m_fXMax, fStep, [&](double x) { line(x, true); });
        // Closes the back wall at the end of the range, which need not fall on a step.
        line(m_fXMax, false);
    }
    const auto line = [&](double y)
    {
        // Goes along the back wall from right to left, then down the side wall to the value's row
        // on the front edge.
        const int py = ValueToY(y);
        m_pDC->MoveTo(a.right, py - dy);
        m_pDC->LineTo(a.left + dx, py - dy);
        m_pDC->LineTo(a.left, py);
    };
    if (m_dwYStyle & 0x60)
    {
        const double fStep = (m_dwYStyle & 0x40) ? m_fYMinor : m_fYStep;
        const double fLast = forEachStep(m_fYMin, m_fYMax, fStep, line);
        // With a range of 0..35 and step 10 the last line is at 30, so one more is drawn at 35;
        // with 0..40 the end already has its line.
        if (fLast != m_fYMax)
            line(m_fYMax);
    }
    // The origin is where the value 0 lies in scale units. Data from -20 gives origin 20 and a
    // line there, while data from 20 gives -20, which is below the range, so nothing is drawn.
    if ((m_dwYStyle & 0x400) && m_fYMin < m_fYOrigin)
        line(m_fYOrigin);
}

void C2DScale::DrawTicks()
{
    const CRect& a = m_rcArea;
    if (m_dwXStyle & 0x0C)
    {
        const int nAxis = XAtBottom() ? a.bottom : a.top;
        const int nOut = XAtBottom() ? 1 : -1;
        // nOut points away from the plot, and each end moves only if its bit is set. At a bottom
        // edge of 200 with both bits, the tick runs from 205 to 195.
        const int y1 = nAxis + ((m_dwXStyle & 0x08) ? 5 * nOut : 0);
        const int y2 = nAxis - ((m_dwXStyle & 0x04) ? 5 * nOut : 0);
        const int nShift = XAtBottom() ? 0 : DepthX();
        const auto tick = [&](double x)
        {
            const int px = ValueToX(x) + nShift;
            m_pDC->MoveTo(px, y1);
            m_pDC->LineTo(px, y2);
        };
        if (IsTimeAxis())
        {
            if (m_dwXStyle & 0x10)
            {
                const int nEvery = (m_dwXStyle & 0x02) ? 1 : 5;
                tick(m_fXMin);
                // Once points drop out, ticks keep to multiples of the spacing, as the labels do;
                // before that they are counted from the start. Both ends get a tick in either
                // case.
                for (double x = m_bDropped ? FirstMultiple(m_fXMin, nEvery) : m_fXMin; x <= m_fXMax;
                     x += nEvery)
                    tick(x);
                tick(m_fXMax);
            }
        }
        else
        {
            // With neither step bit the step is 0, and forEachStep then makes a single tick at the
            // start of the range.
            const double fStep = (m_dwXStyle & 0x02) ? m_fXMinor : (m_dwXStyle & 0x01) ? m_fXMajor : 0;
            forEachStep(m_fXMin, m_fXMax, fStep, tick);
        }
    }
    if (m_dwYStyle & 0x0C)
    {
        const int nAxis = YAtLeft() ? a.left : a.right;
        const int nOut = YAtLeft() ? -1 : 1;
        const int x1 = nAxis + ((m_dwYStyle & 0x08) ? 5 * nOut : 0);
        const int x2 = nAxis - ((m_dwYStyle & 0x04) ? 5 * nOut : 0);
        // An axis on the right stands on the back plane, so its ticks move up by DepthY, as its
        // labels do.
        const int nShift = YAtLeft() ? 0 : DepthY();
        const double fStep = (m_dwYStyle & 0x02) ? m_fYMinor : (m_dwYStyle & 0x01) ? m_fYMajor : 0;
        forEachStep(m_fYMin, m_fYMax, fStep,
                    [&](double y)
                    {
                        const int py = ValueToY(y) - nShift;
                        m_pDC->MoveTo(x1, py);
                        m_pDC->LineTo(x2, py);
                    });
    }
}
