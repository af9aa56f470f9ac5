// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the drawing of the chart's series, one routine per kind (lines, points, 3D
// bars, pie, 3D pie, the areas with the scrolling update of kind 512), each leaving the hit and
// anchor regions on the points it draws, and the points' icons.
#include "Chart/CDataSeries.h"

#include "Chart/C2DScale.h"
#include "Chart/CChartMemDC.h"

#include "ui/CBrush.h"
#include "ui/CPen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Draws a chart's series onto a memory DC, with a routine chosen by the kind number. Draw stores
// the DC and the scale in members, and the routines read both, taking their coordinates through X
// and Y, so they depend on that step coming first. Lines of kind 1, points, bars and pies also
// replace the hit and anchor regions held by their points, which ties hovering to the last picture
// drawn. The two pie routines share helpers that sort the slices and turn angles into rim points.
// DrawIcons is a separate pass that stores the DC and scale again for itself.
constexpr double kPi = 3.14159265358979323846;

// A pen and a brush selected for one shape, the DC's previous ones put back afterwards.
class Paint
{
public:
    // With bBrush false the stock null brush is selected, so closed shapes come out as outlines
    // and what lies beneath stays visible.
    Paint(CDC* pDC, COLORREF penColor, COLORREF brushColor, bool bBrush = true)
        : m_pDC(pDC), m_pen(PS_SOLID, 1, penColor), m_brush(brushColor)
    {
        m_hOldPen = pDC->SelectObject(static_cast<HGDIOBJ>(m_pen.GetSafeHandle()));
        m_hOldBrush = pDC->SelectObject(bBrush ? m_brush.GetSafeHandle() : GetStockObject(NULL_BRUSH));
    }
    // This body runs before the members are destroyed, so the pen and brush are already out of the
    // DC when their GDI objects are deleted. GDI does not delete a pen or brush that is still
    // selected.
    ~Paint()
    {
        m_pDC->SelectObject(m_hOldPen);
        m_pDC->SelectObject(m_hOldBrush);
    }
    // A copy would put the previous objects back a second time, so an instance stays in the scope
    // of its shape.
    Paint(const Paint&) = delete;
    Paint& operator=(const Paint&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CBrush m_brush;
    HGDIOBJ m_hOldPen = nullptr;
    HGDIOBJ m_hOldBrush = nullptr;
};

void setRect(CRgn& region, int x1, int y1, int x2, int y2)
{
    // The region left by an earlier draw is released first; creating over it would lose the old
    // handle.
    region.DeleteObject();
    region.CreateRectRgn(x1, y1, x2, y2);
}

void setPolygon(CRgn& region, const std::vector<POINT>& points)
{
    region.DeleteObject();
    // The polygon closes itself from the last point to the first, so callers don't repeat the
    // starting point.
    region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
}

// The tooltip box of a pie slice: a rectangle whose left and top are negative when the anchor
// point is not right of, or not below, the centre.
void setAnchor(CRgn& region, POINT anchor, POINT centre)
{
    // With the centre at (100, 100), the anchor (150, 80) gives left 150 and top -80, and the
    // rectangle (150, -80, 151, 81). The signs thus record on which side of the centre the slice
    // lies.
    setRect(region, anchor.x > centre.x ? anchor.x : -anchor.x, anchor.y > centre.y ? anchor.y : -anchor.y,
            anchor.x + 1, anchor.y + 1);
}

// The plot area made square by trimming the longer side equally on both ends.
CRect squareOf(const CRect& area)
{
    CRect rc = area;
    const int nSide = std::min(rc.Width(), rc.Height());
    // An area 300 wide and 200 high gives a side of 200, and left moves in by 50.
    rc.left += (rc.Width() - nSide) / 2;
    rc.top += (rc.Height() - nSide) / 2;
    rc.right = rc.left + nSide;
    rc.bottom = rc.top + nSide;
    return rc;
}

// A point on the ellipse of rc; angles in degrees, 0 at the top, growing clockwise.
POINT piePoint(const CRect& rc, double fAngle)
{
    // Turns the clockwise angle from the top into the usual mathematical one: 0 becomes 90 degrees
    // (top), 90 becomes 0 (right), 180 becomes -90 (bottom). The sine is subtracted below because
    // y grows downwards on the screen.
    const double r = (90 - fAngle) * kPi / 180;
    const CPoint c = rc.CenterPoint();
    return {c.x + static_cast<int>(rc.Width() / 2.0 * std::cos(r)),
            c.y - static_cast<int>(rc.Height() / 2.0 * std::sin(r))};
}

POINT raised(POINT p, int nBy)
{
    return {p.x, p.y - nBy};
}

// The first series' points ordered by |y| (ties keep their order) and the sum of |y|.
std::vector<CChartPoint*> slicesOf(const CSeries& series, double& fTotal)
{
    std::vector<CChartPoint*> slices;
    fTotal = 0;
    for (int i = 0; i < series.GetPointCount(); ++i)
    {
        // Only pointers are collected and sorted, so the series keeps its own order while regions
        // set through them still land on its points.
        slices.push_back(series.GetPoint(i));
        fTotal += std::fabs(series.GetPoint(i)->m_y);
    }
    std::stable_sort(slices.begin(), slices.end(),
                     [](const CChartPoint* a, const CChartPoint* b)
                     { return std::fabs(a->m_y) < std::fabs(b->m_y); });
    return slices;
}

void clearRegions(const CSeries& series)
{
    // Used when a pie has no slices to show, so that regions from an earlier draw cannot be hit
    // any more.
    for (int i = 0; i < series.GetPointCount(); ++i)
    {
        series.GetPoint(i)->m_rgnHit.DeleteObject();
        series.GetPoint(i)->m_rgnAnchor.DeleteObject();
    }
}
} // namespace

int CDataSeries::X(double v) const
{
    return m_pScale->ValueToX(v);
}

int CDataSeries::Y(double v) const
{
    return m_pScale->ValueToY(v);
}

void CDataSeries::Draw(CChartMemDC* pDC, C2DScale* pScale)
{
    // The drawing routines, X and Y take no DC or scale of their own and read these two members,
    // so they are set before the dispatch below.
    m_pDC = pDC;
    m_pScale = pScale;
    if (!pDC || !pScale)
        return;
    switch (m_nKind)
    {
    // Both kinds share one routine, which looks at m_nKind again: 1 spaces the points by index,
    // 256 places them by their x value.
    case 1:
    case 256:
        DrawLines();
        break;
    case 2:
        DrawBars(pScale->DepthX(), pScale->DepthY());
        break;
    case 3:
    case 4:
        DrawPoints();
        break;
    case 5:
        DrawPie();
        break;
    case 6:
        Draw3DPie();
        break;
    case 512:
    case 513:
        DrawArea();
        break;
    default:
        break;
    }
}

void CDataSeries::DrawIcons(CChartMemDC* pDC, C2DScale* pScale)
{
    m_pDC = pDC;
    m_pScale = pScale;
    if (!pDC || !pScale)
        return;
    // These two kinds place a point by its x value, the others by its index.
    const bool bTime = m_nKind == 256 || m_nKind == 512;
    for (const auto& pSeries : m_series)
    {
        const int nCount = pSeries->GetPointCount();
        // While kind 512 is scrolling, only the last two points get their icons: with 10 points
        // the loop starts at 8. The max keeps the start at 0 for a series of one point or none.
        const int nFrom = m_nKind == 512 && m_pScroll && *m_pScroll ? std::max(0, nCount - 2) : 0;
        for (int j = nFrom; j < nCount; ++j)
        {
            const CChartPoint* p = pSeries->GetPoint(j);
            if (p->m_hIcon)
                pDC->DrawIcon(bTime ? X(p->m_x) : X(j), Y(p->m_y + m_fYOffset), p->m_hIcon);
        }
    }
}

void CDataSeries::DrawLines()
{
    for (const auto& pSeries : m_series)
    {
        const int k = pSeries->GetPointCount();
        if (k == 0)
            continue;
        std::vector<POINT> points(static_cast<size_t>(k));
        for (int j = 0; j < k; ++j)
        {
            CChartPoint* p = pSeries->GetPoint(j);
            POINT& q = points[static_cast<size_t>(j)];
            // Kind 1 ignores m_x and spaces the points evenly. Only that kind gets regions here, a
            // square of 10 pixels around each point; kind 256 leaves the points' regions as they
            // are.
            q = {m_nKind == 1 ? X(j) : X(p->m_x + m_fXOffset), Y(p->m_y + m_fYOffset)};
            if (m_nKind == 1)
            {
                setRect(p->m_rgnHit, q.x - 5, q.y - 5, q.x + 5, q.y + 5);
                setRect(p->m_rgnAnchor, q.x - 5, q.y - 5, q.x + 5, q.y + 5);
            }
        }
        const Paint paint(m_pDC, pSeries->GetColor(), pSeries->GetColor(), false);
        m_pDC->Polyline(points.data(), k);
    }
}

void CDataSeries::DrawPoints()
{
    for (const auto& pSeries : m_series)
    {
        const int k = pSeries->GetPointCount();
        if (k == 0)
            continue;
        const Paint paint(m_pDC, pSeries->GetColor(), pSeries->GetColor());
        std::vector<POINT> points;
        for (int j = 0; j < k; ++j)
        {
            CChartPoint* p = pSeries->GetPoint(j);
            const POINT q = {X(p->m_x + m_fXOffset), Y(p->m_y + m_fYOffset)};
            // GDI leaves out the right and bottom edges, so -2 to +3 gives a dot 5 pixels across,
            // centred on q. The two regions use the same bounds.
            m_pDC->Ellipse(q.x - 2, q.y - 2, q.x + 3, q.y + 3);
            setRect(p->m_rgnHit, q.x - 2, q.y - 2, q.x + 3, q.y + 3);
            setRect(p->m_rgnAnchor, q.x - 2, q.y - 2, q.x + 3, q.y + 3);
            points.push_back(q);
        }
        // Kind 4 joins the dots in stored order once they are all drawn, so the line lies on top
        // of them. Taking points[0] is valid because empty series were skipped above.
        if (m_nKind == 4)
        {
            m_pDC->MoveTo(points[0]);
            for (const POINT& q : points)
                m_pDC->LineTo(q);
        }
    }
}

void CDataSeries::DrawBars(int dx, int dy)
{
    const int n = GetSeriesCount();
    const int m = GetMaxPointCount();
    if (n == 0 || m == 0)
        return;
    const CRect& area = m_pScale->GetArea();
    // A bar takes half of its share of the width, rounded up: 600 pixels for 2 series of 5 points
    // give a share of 60 and a bar of 30. A share below one pixel gives 0, and nothing is drawn.
    const int b = (area.Width() / n / m + 1) / 2;
    if (b <= 0)
        return;
    // Offset of a group's first bar from X(p): one index step less half the group's width, gaps
    // not counted. With a step of 120 and two bars of 30 it is 90, which centres the group around
    // the next index position.
    const int o0 = X(1) - X(0) - b * n / 2;
    // Bars stand on the value zero, moved by the same offset as their values.
    const int nZero = Y(m_fYOffset);
    for (int p = 0; p < m; ++p)
    {
        int o = o0;
        for (const auto& pSeries : m_series)
        {
            // Series may differ in length, and the loop runs to the longest one. A missing point
            // draws nothing and does not advance o, so the next series takes its place in the
            // group.
            CChartPoint* pPoint = pSeries->GetPoint(p);
            if (!pPoint)
                continue;
            // A lone series shows the colour of each point; with several, the colour tells the
            // series apart.
            const COLORREF color = n == 1 ? pPoint->m_color : pSeries->GetColor();
            const int left = X(p) + o;
            const int right = left + b;
            const int nValue = Y(pPoint->m_y + m_fYOffset);
            // A positive bar rises from the zero line to its value. For zero or a negative value
            // the two swap, so that top remains the upper edge.
            const int top = pPoint->m_y > 0 ? nValue : nZero;
            const int base = pPoint->m_y > 0 ? nZero : nValue;
            {
                const Paint front(m_pDC, HalveColor(color), DarkenColor(color));
                m_pDC->Rectangle(left, top, right, base);
            }
            CRect anchor(left, top, right, base);
            // A value of zero gives a bar without height, whose anchor would be an empty region.
            // The top moves up until the rectangle has an area: 200 to 200 becomes 199 to 200. The
            // lower bound ends the loop if that can never happen.
            while (anchor.IsRectEmpty() && anchor.top > INT_MIN / 2)
                --anchor.top;
            setRect(pPoint->m_rgnAnchor, anchor.left, anchor.top, anchor.right, anchor.bottom);
            // One pixel separates neighbouring bars. The faces below still use left and right,
            // which were fixed before this step.
            o += b + 1;
            {
                // The side is darkened twice, the front once and the cover not at all, which gives
                // the bar its shading. Each block ends its Paint before the next one selects new
                // objects.
                const Paint side(m_pDC, HalveColor(color), DarkenColor(DarkenColor(color)));
                const POINT face[] = {
                    {right + dx, base - dy}, {right, base}, {right, top}, {right + dx, top - dy}};
                m_pDC->Polygon(face, 4);
            }
            {
                const Paint cover(m_pDC, HalveColor(color), color);
                const POINT face[] = {
                    {left + dx, top - dy}, {left, top}, {right, top}, {right + dx, top - dy}};
                m_pDC->Polygon(face, 4);
            }
            // The outline of the whole solid, front, cover and side together, so the slanted faces
            // react as well as the front.
            setPolygon(pPoint->m_rgnHit, {{left, base},
                                          {left, top},
                                          {left + dx, top - dy},
                                          {right + dx, top - dy},
                                          {right + dx, base - dy},
                                          {right, base}});
        }
    }
}

void CDataSeries::DrawPie()
{
    CSeries* pSeries = GetSeries(0);
    if (!pSeries || pSeries->GetPointCount() == 0)
        return;
    double fTotal = 0;
    const std::vector<CChartPoint*> slices = slicesOf(*pSeries, fTotal);
    const CRect rc = squareOf(m_pScale->GetArea());
    const POINT centre = rc.CenterPoint();
    // Written as a negated test so that a NaN total also ends up here, where a plain fTotal <= 0
    // would let it through to the division.
    if (!(fTotal > 0) || !std::isfinite(fTotal))
    {
        // Nothing to divide: the outline of the pie, no slice, nothing to hover.
        const Paint paint(m_pDC, HalveColor(pSeries->GetColor()), 0, false);
        m_pDC->Ellipse(&rc);
        clearRegions(*pSeries);
        return;
    }
    const bool bSingle = slices.size() == 1;
    // The first slice starts 10 degrees before the top. The last slice ends at the top and, being
    // the largest, is painted over that overlap.
    POINT start = piePoint(rc, 350);
    double a = 0;
    int nPreviousWhole = 0;
    for (CChartPoint* pSlice : slices)
    {
        a += std::fabs(pSlice->m_y) / fTotal * 360;
        const int nWhole = static_cast<int>(a);
        // Each slice is drawn 10 degrees too far and the next one paints over the excess, so
        // rounded rim points leave no gaps between neighbours. The slice that completes the circle
        // stops at its true end; the threshold of 359.9 allows for rounding in the sum.
        const POINT end = a + DBL_EPSILON >= 359.9 ? piePoint(rc, a) : piePoint(rc, a + 10);
        {
            const Paint paint(m_pDC, HalveColor(pSlice->m_color), pSlice->m_color);
            // A lone slice would run from 350 to 360 degrees, and Pie would draw just that wedge
            // of 10 degrees instead of a full disc.
            if (bSingle)
                m_pDC->Ellipse(&rc);
            else
                m_pDC->Pie(&rc, end, start);
        }
        std::vector<POINT> outline;
        // The hit outline follows the rim in whole degrees and without the 10 degrees of overlap.
        // Neighbours share the degree where they meet.
        for (int j = nPreviousWhole; j <= nWhole; ++j)
            outline.push_back(piePoint(rc, j));
        outline.push_back(centre);
        setPolygon(pSlice->m_rgnHit, outline);
        // The element in the middle of the outline lies near the middle of the arc: for degrees 0
        // to 90 there are 92 points, and index 46 is the rim at 46 degrees.
        setAnchor(pSlice->m_rgnAnchor, outline[outline.size() / 2], centre);
        start = piePoint(rc, a);
        nPreviousWhole = nWhole;
    }
}

void CDataSeries::Draw3DPie()
{
    CSeries* pSeries = GetSeries(0);
    if (!pSeries || pSeries->GetPointCount() == 0)
        return;
    double fTotal = 0;
    const std::vector<CChartPoint*> slices = slicesOf(*pSeries, fTotal);
    CRect rc = squareOf(m_pScale->GetArea());
    rc.DeflateRect(10, 10);
    // Thickness of the pie in pixels, at a depth of 100 an eighth of its width: a width of 400 and
    // a depth of 50 give 25.
    const int f = static_cast<int>(rc.Width() / 8.0 * m_fPieDepth / 100);
    // Taken from the full height before either edge moves, since top and bottom must shrink
    // equally. A height of 400 and a tilt of 20 trim 80 from each, leaving 240.
    const int nTilt = static_cast<int>(rc.Height() * m_fPieTilt / 100);
    rc.top += nTilt;
    rc.bottom -= nTilt;
    // The lower ellipse goes down by half the thickness and the upper one is then raised by all of
    // it, which keeps the solid centred in the area.
    rc.OffsetRect(0, f / 2);
    const int cy = rc.CenterPoint().y;
    CRect upper = rc;
    upper.OffsetRect(0, -f);
    const POINT upperCentre = upper.CenterPoint();
    if (!(fTotal > 0) || !std::isfinite(fTotal))
    {
        const Paint paint(m_pDC, HalveColor(pSeries->GetColor()), 0, false);
        m_pDC->Ellipse(&rc);
        m_pDC->Ellipse(&upper);
        clearRegions(*pSeries);
        return;
    }
    const bool bSingle = slices.size() == 1;
    // Painted from back to front: pass 0 draws the lower ellipse, pass 1 the walls between the
    // ellipses, pass 2 the upper ellipse over both. The angles start afresh in each pass, so a
    // slice has the same bounds in all three.
    for (int nPass = 0; nPass < 3; ++nPass)
    {
        const CRect& cur = nPass == 2 ? upper : rc;
        const POINT centre = cur.CenterPoint();
        double a = 0;
        int w0 = 0;
        POINT S = piePoint(cur, 350);
        for (CChartPoint* pSlice : slices)
        {
            const double s = a;
            a += std::fabs(pSlice->m_y) / fTotal * 360;
            const int w1 = static_cast<int>(a);
            POINT E = a + DBL_EPSILON >= 359.9 ? piePoint(cur, a) : piePoint(cur, a + 10);
            const COLORREF color = pSlice->m_color;
            if (nPass != 1)
            {
                const Paint paint(m_pDC, HalveColor(color), color);
                if (bSingle)
                    m_pDC->Ellipse(&cur);
                else
                    m_pDC->Pie(&cur, E, S);
                // Only boundaries on the front half get an edge down the wall. LineTo leaves out
                // its end pixel, so f + 1 is needed to reach the lower rim.
                if (nPass == 2 && s > 90 && s < 270)
                {
                    m_pDC->MoveTo(S);
                    m_pDC->LineTo(S.x, S.y + f + 1);
                }
            }
            else
            {
                // The pen has the fill colour here, so the pieces that make up a wall show no
                // seams.
                const Paint paint(m_pDC, color, color);
                if (bSingle)
                    m_pDC->Rectangle(cur.left, cy - f, cur.right, cy);
                else
                {
                    // Going clockwise, the front of the rim runs from right to left. A wall is
                    // therefore drawn when an end lies below the centre line and E is left of S.
                    if ((S.y > cy || E.y > cy) && E.x < S.x)
                    {
                        // The end without the 10 degrees of overlap, so the wall stops where the
                        // next slice's wall begins.
                        E = piePoint(cur, a);
                        const POINT rim[] = {
                            {E.x, a >= 270 && s < 180 ? S.y : E.y}, S, {S.x, S.y - f}, {E.x, E.y - f}};
                        m_pDC->Polygon(rim, 4);
                    }
                    // A slice from 60 to 120 degrees turns the right-hand extreme of the ellipse,
                    // so a strip f pixels wide is added there, inwards from the rim. The branch
                    // below fills the left-hand extreme from 270 degrees back to the slice's
                    // start.
                    if (s < 90 && a > 90)
                    {
                        const POINT Q = piePoint(cur, 90);
                        const POINT rim[] = {Q, {Q.x, Q.y - f}, {Q.x - f, Q.y - f}, {Q.x - f, Q.y}};
                        m_pDC->Polygon(rim, 4);
                    }
                    else if (s < 270 && a > 270)
                    {
                        const POINT Q = piePoint(cur, 270);
                        const POINT T = piePoint(cur, s);
                        const POINT rim[] = {Q, {Q.x, Q.y - f}, {T.x, Q.y - f}, {T.x, Q.y}};
                        m_pDC->Polygon(rim, 4);
                    }
                }
            }

            // Front slices take their regions on the lower ellipse (pass 0), the others on the
            // upper one (pass 2).
            const bool bFront = (w0 >= 90 && w0 < 270 && w1 > 90) || (w0 < 90 && w1 > 90);
            // Lifts a point of the lower ellipse to the upper one, with the extra pixel used for
            // the edges drawn in pass 2.
            const int nUp = f + 1;
            std::vector<POINT> outline;
            POINT anchor{};
            if (nPass == 0 && bFront)
            {
                const auto R = [&](int j) { return piePoint(cur, j); };
                // The slice turns the right-hand extreme. For 60 to 120 the outline follows the
                // upper rim to 90, drops to the lower rim as far as 120, then climbs back at 121
                // and closes through the raised centre.
                if (w0 < 90)
                {
                    for (int j = w0; j <= 90; ++j)
                        outline.push_back(raised(R(j), nUp));
                    for (int j = 90; j <= w1; ++j)
                        outline.push_back(R(j));
                    outline.push_back(raised(R(w1 + 1), nUp));
                }
                else if (w1 <= 270)
                {
                    // Wholly on the front, such as 100 to 200: down at the start, along the lower
                    // rim, and up again one degree past the end.
                    outline.push_back(raised(R(w0), nUp));
                    for (int j = w0; j <= w1; ++j)
                        outline.push_back(R(j));
                    outline.push_back(raised(R(w1 + 1), nUp));
                }
                else
                {
                    // The slice turns the left-hand extreme. For 200 to 300 the wall belongs to it
                    // up to 270, after which the outline continues on the upper rim.
                    outline.push_back(raised(R(w0), nUp));
                    for (int j = w0; j <= 270; ++j)
                        outline.push_back(R(j));
                    for (int j = 270; j <= w1; ++j)
                        outline.push_back(raised(R(j), nUp));
                }
                outline.push_back(raised(centre, nUp));
                anchor = raised(R(w0 + (w1 - w0) / 2), nUp);
            }
            else if (nPass == 2 && !bFront)
            {
                for (int j = w0; j <= w1; ++j)
                    outline.push_back(piePoint(cur, j));
                outline.push_back(centre);
                anchor = piePoint(cur, w0 + (w1 - w0) / 2);
            }
            // Stays empty in pass 1 and in the pass that isn't the slice's own, so each slice sets
            // its regions once per draw.
            if (!outline.empty())
            {
                setPolygon(pSlice->m_rgnHit, outline);
                setAnchor(pSlice->m_rgnAnchor, anchor, upperCentre);
            }
            S = piePoint(cur, a);
            w0 = w1;
        }
    }
}
