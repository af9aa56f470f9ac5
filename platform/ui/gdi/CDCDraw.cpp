// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDC, part two: lines, rectangles, shapes, regions, icons, pixels and blits.
#include "ui/CDC.h"

#include "ui/CBrush.h"
#include "ui/gdi/CDC_p.h"
#include "ui/CRgn.h"
#include "ui/resource/IconData_p.h"

#include <QPainterPath>

#include <cmath>
#include <vector>

using namespace tarvik::ui;

namespace
{
// Corners may come in any order and the right and bottom edges are exclusive, as in a Windows
// RECT, whereas QRect stores the last pixel inside. The x pair 10 and 20, or 20 and 10, gives left
// 10 and right 19, which is width 10. Equal coordinates give right = left - 1, an empty QRect, so
// later strip drawing has to cope with width or height zero.
QRect normalized(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

QRect rectOf(LPCRECT r)
{
    return normalized(r->left, r->top, r->right, r->bottom);
}

QPolygon polygonOf(const POINT* points, int count)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    return polygon;
}

bool isHatched(const BrushData* brush)
{
    return brush && brush->style == BS_HATCHED;
}

// Angle (degrees, counter-clockwise on screen) of the ray from the centre of r through (x, y),
// measured on the ellipse so that the ray and the arc end meet.
double rayAngle(const QRectF& r, double x, double y)
{
    // The floor of half a pixel keeps the divisions below from dividing by zero when the rectangle
    // is flat in one direction.
    const double rx = std::max(0.5, r.width() / 2);
    const double ry = std::max(0.5, r.height() / 2);
    // Dividing by the radii maps the ellipse onto a unit circle, so the angle is the parametric
    // one QPainter uses for arcs, not the plain angle on a stretched ellipse.
    const double dx = (x - r.center().x()) / rx;
    const double dy = (y - r.center().y()) / ry;
    // Screen y grows downwards, hence the minus sign: a point straight above the centre has dx 0
    // and negative dy and yields 90 degrees. The result lies between -180 and 180.
    return std::atan2(-dy, dx) * 180.0 / M_PI;
}
} // namespace

namespace
{
// Runs a pen-and-brush shape: in OPAQUE mode the gaps of a hatch brush are filled with the
// background colour first, and the gaps of a dashed pen (strokeWithGaps).
template <class Draw> BOOL paintShape(CDCPrivate* d, Draw draw)
{
    // When prepareShape declines to draw, the result depends only on whether the DC is active, so
    // an active DC still reports success.
    if (!d->prepareShape(true, true))
        return d->isActive();
    QPainter* p = d->painter();
    // The background pass is limited to R2_COPYPEN. Under another raster operation the two passes
    // would combine with each other instead of the second simply covering the first.
    if (isHatched(d->s.brush.get()) && d->s.bkMode == OPAQUE && d->s.rop2 == R2_COPYPEN)
    {
        // The pen and brush are saved because the background pass replaces both, and the real pass
        // below must run with the ones prepareShape selected.
        const QPen pen = p->pen();
        const QBrush brush = p->brush();
        p->setPen(Qt::NoPen);
        p->setBrush(d->color(d->s.bkColor));
        // The callback runs here once for the background and again for the real shape, so it must
        // draw the same thing each time and change no state of its own.
        draw(p);
        p->setPen(pen);
        p->setBrush(brush);
    }
    d->strokeWithGaps([&] { draw(p); });
    return TRUE;
}
} // namespace

// ---- Lines -----------------------------------------------------------------------------------

CPoint CDC::GetCurrentPosition() const
{
    // Without a private object the position reads as the default point rather than failing.
    return d ? CPoint(d->s.position) : CPoint();
}

CPoint CDC::MoveTo(int x, int y)
{
    if (!d)
        return CPoint();
    // The old position is copied before it is overwritten, since the caller gets it back and
    // commonly uses it to return there later.
    const CPoint previous(d->s.position);
    d->s.position = {x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    if (!d)
        return FALSE;
    const QPoint from(d->s.position.x, d->s.position.y);
    const QPoint to(x, y);
    // The position moves before any test that may leave early, so a null pen or a declined
    // prepareShape still advances it and a following LineTo starts from the right place.
    d->s.position = {x, y};
    if (!d->prepareShape(true, false) || d->s.pen->isNull())
        return d->isActive();
    if (d->fillAxisLine(from, to))
        return TRUE; // grid lines and 3-D frames: a fill instead of a stroke
    QPainter* p = d->painter();
    d->strokeWithGaps([&] { p->drawLine(from, to); });
    return TRUE;
}

// Neither reads nor moves the current position, unlike LineTo. Fewer than two points is refused
// because there is no segment to draw.
BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!d || !lpPoints || nCount < 2)
        return FALSE;
    if (!d->prepareShape(true, false) || d->s.pen->isNull())
        return d->isActive();
    const QPolygon polygon = polygonOf(lpPoints, nCount);
    QPainter* p = d->painter();
    d->strokeWithGaps([&] { p->drawPolyline(polygon); });
    return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount)
{
    if (!d || !lpPoints || !lpPolyPoints || nCount < 1)
        return FALSE;
    for (int i = 0; i < nCount; ++i)
    {
        // The result is ignored on purpose of the loop: a run of fewer than two points draws
        // nothing, yet the pointer must still step past it. Counts of 3, 1 and 2 make the runs
        // start at points 0, 3 and 4.
        Polyline(lpPoints, static_cast<int>(lpPolyPoints[i]));
        lpPoints += lpPolyPoints[i];
    }
    return TRUE;
}

namespace
{
// An arc in the form QPainter takes: the start angle and a signed sweep, positive for
// counter-clockwise and negative for clockwise. Arc, Pie and Chord share it, so their ends agree
// for the same arguments.
struct ArcGeometry
{
    QRectF rect;
    int start16; // QPainter angles, 1/16 degree
    int span16;
};

// Points 3 and 4 need not lie on the ellipse; only the direction of the rays from the centre
// through them counts. The corners may come in either order.
ArcGeometry arcGeometry(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int direction)
{
    ArcGeometry g;
    // One is taken off each side because the right and bottom edges are exclusive: x from 10 to 20
    // gives width 9, so a one pixel outline ends on column 19.
    g.rect = QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                    QSizeF(std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1));
    const double a = rayAngle(g.rect, x3, y3);
    const double b = rayAngle(g.rect, x4, y4);
    // The sweep is first measured as a positive amount in the drawing direction. From 0 to 90
    // degrees it is 90 counter-clockwise, but clockwise it is -90, which the loop turns into 270
    // and the last step into -270.
    double span = direction == AD_CLOCKWISE ? a - b : b - a;
    // Rays at the same angle give 0 here and become 360, so coinciding start and end points draw
    // the whole ellipse instead of nothing.
    while (span <= 0)
        span += 360;
    while (span > 360)
        span -= 360;
    if (direction == AD_CLOCKWISE)
        span = -span;
    // Rounding to the nearest sixteenth, rather than truncating, treats positive and negative
    // angles alike; 90 degrees becomes 1440.
    g.start16 = static_cast<int>(std::lround(a * 16));
    g.span16 = static_cast<int>(std::lround(span * 16));
    return g;
}
} // namespace

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!d)
        return FALSE;
    const ArcGeometry g = arcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, d->s.arcDirection);
    // An arc has no interior, so with a null pen there is nothing to paint and the brush is not
    // asked for.
    if (!d->prepareShape(true, false) || d->s.pen->isNull())
        return d->isActive();
    QPainter* p = d->painter();
    d->strokeWithGaps([&] { p->drawArc(g.rect, g.start16, g.span16); });
    return TRUE;
}

// A null rectangle gives FALSE through the short circuit, before any member is read. The other
// LPCRECT overloads below that return BOOL follow the same pattern.
BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect && Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
                         ptEnd.x, ptEnd.y);
}

// ---- Rectangles and regions ------------------------------------------------------------------

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!d || !lpRect || !pBrush)
        return;
    // The handle is resolved to shared data, and the shared pointer held here keeps that data
    // alive until the fill is done. A handle that does not resolve to a brush leaves the surface
    // untouched.
    std::shared_ptr<BrushData> brush = gdi::findAs<BrushData>(pBrush->m_hObject, OBJ_BRUSH);
    if (brush)
        d->fillWithBrush(rectOf(lpRect), *brush, QPainter::CompositionMode_SourceOver);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!d || !lpRect || !pBrush)
        return;
    std::shared_ptr<BrushData> brush = gdi::findAs<BrushData>(pBrush->m_hObject, OBJ_BRUSH);
    const QRect r = rectOf(lpRect);
    if (!brush || r.isEmpty())
        return;
    const auto mode = QPainter::CompositionMode_SourceOver;
    // The frame is made of strips one unit thick that never overlap. For a 10 by 10 rectangle the
    // top and bottom are 10 wide and the sides 8 high; the height and width tests stop a thin
    // rectangle from painting the same strip twice.
    d->fillWithBrush(QRect(r.left(), r.top(), r.width(), 1), *brush, mode);
    if (r.height() > 1)
        d->fillWithBrush(QRect(r.left(), r.bottom(), r.width(), 1), *brush, mode);
    if (r.height() > 2)
    {
        d->fillWithBrush(QRect(r.left(), r.top() + 1, 1, r.height() - 2), *brush, mode);
        if (r.width() > 1)
            d->fillWithBrush(QRect(r.right(), r.top() + 1, 1, r.height() - 2), *brush, mode);
    }
}

void CDC::InvertRect(LPCRECT lpRect)
{
    // NotDestination inverts what is already on the surface and ignores the source, so the white
    // passed below has no influence on the result. Calling twice with the same rectangle restores
    // the pixels.
    if (!d || !lpRect || !d->prepareFill(QPainter::RasterOp_NotDestination))
        return;
    d->painter()->fillRect(rectOf(lpRect), Qt::white);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    if (!d || !lpRect)
        return;
    // The background colour stays changed after the call, which affects later OPAQUE drawing such
    // as the gaps of hatch brushes. A caller that needs the old colour must save it first.
    d->s.bkColor = crColor & 0x00FFFFFFu;
    d->fillSolid(rectOf(lpRect), crColor);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    const CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, crColor);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (lpRect)
        Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                   clrTopLeft, clrBottomRight);
}

// Since each strip goes through FillSolidRect, the background colour is left at clrBottomRight
// afterwards.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The negative thickness makes the strip grow inwards from the exclusive edge: with x 0 and cx
    // 10 the corners are 10 and 9, which normalise to column 9. The top and left strips stop one
    // short, so the two corners they share with this side belong to the bottom-right colour.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    if (!d || !lpRect || !d->prepareFill(QPainter::RasterOp_SourceXorDestination))
        return;
    const QRect r = rectOf(lpRect);
    if (r.isEmpty())
        return;
    // Every other pixel of the frame is inverted (XOR with white on a checkerboard), so a
    // second call puts them back.
    QPainter* p = d->painter();
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    // Anchors the checkerboard to device pixel (0, 0). If the pattern started elsewhere on the
    // second call, the XOR would hit the other half of the pixels and leave marks behind.
    p->setBrushOrigin(QPointF(d->toLogical(0, 0)));
    // The strips must not share a corner: a pixel inverted by two of them would return to its old
    // value and leave a hole in the dotted frame.
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    if (r.height() > 1)
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    if (r.height() > 2)
    {
        p->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), dots);
        if (r.width() > 1)
            p->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), dots);
    }
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    if (!d || !pRgn || !pBrush)
        return FALSE;
    std::shared_ptr<RgnData> rgn = gdi::findAs<RgnData>(pRgn->m_hObject, OBJ_REGION);
    std::shared_ptr<BrushData> brush = gdi::findAs<BrushData>(pBrush->m_hObject, OBJ_BRUSH);
    if (!rgn || !brush)
        return FALSE;
    // A QRegion is walked as rectangles that do not overlap, so each pixel is painted once.
    for (const QRect& r : rgn->region)
        d->fillWithBrush(r, *brush, QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    if (!d)
        return FALSE;
    // Only the brush is checked here; FillRgn rejects a null region.
    CBrush* brush = GetCurrentBrush();
    return brush ? FillRgn(pRgn, brush) : FALSE;
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    if (!d || !pRgn)
        return FALSE;
    std::shared_ptr<RgnData> rgn = gdi::findAs<RgnData>(pRgn->m_hObject, OBJ_REGION);
    if (!rgn || !d->prepareFill(QPainter::RasterOp_NotDestination))
        return FALSE;
    // Each pixel belongs to exactly one rectangle of the region, which matters here because
    // inverting one twice would undo it.
    for (const QRect& r : rgn->region)
        d->painter()->fillRect(r, Qt::white);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    if (!d || !pRgn || !pBrush)
        return FALSE;
    std::shared_ptr<RgnData> rgn = gdi::findAs<RgnData>(pRgn->m_hObject, OBJ_REGION);
    std::shared_ptr<BrushData> brush = gdi::findAs<BrushData>(pBrush->m_hObject, OBJ_BRUSH);
    if (!rgn || !brush)
        return FALSE;
    // The frame is the region less the region shrunk by the frame width on every side.
    QRegion inner = rgn->region;
    // Each intersection trims one side. For columns 0 to 9 and nWidth 2, the right shift covers 2
    // to 11 and the left shift -2 to 7, leaving 2 to 7 as inner and columns 0, 1, 8 and 9 as
    // frame. A width of 0 intersects the region with itself and trims nothing.
    inner &= rgn->region.translated(nWidth, 0);
    inner &= rgn->region.translated(-nWidth, 0);
    inner &= rgn->region.translated(0, nHeight);
    inner &= rgn->region.translated(0, -nHeight);
    for (const QRect& r : rgn->region - inner)
        d->fillWithBrush(r, *brush, QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    std::shared_ptr<IconData> icon = IconData::find(hIcon);
    if (!d || !icon || !d->prepareFill(QPainter::CompositionMode_SourceOver))
        return FALSE;
    // An icon that exists but holds no image counts as drawn, so only an unknown handle or a DC
    // that cannot be prepared gives FALSE.
    if (!icon->image.isNull())
        d->painter()->drawImage(QPoint(x, y), icon->image);
    return TRUE;
}

// ---- Shapes ----------------------------------------------------------------------------------

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!d)
        return FALSE;
    const QRect outer = normalized(x1, y1, x2, y2);
    if (!d->prepareShape(true, true))
        return d->isActive();
    QPainter* p = d->painter();
    const bool hasPen = !d->s.pen->isNull();
    // Width 0 counts as thin too. Wide or dashed pens go through the stroking path at the end,
    // because the strips below can only make a solid line of one unit.
    const bool thinSolidPen = hasPen && d->s.pen->log.lopnWidth.x <= 1 && !d->s.pen->isDashed();
    // Inside: the brush covers left+1..right-2 with a pen, left..right-2 without one.
    const QRect inside = hasPen ? outer.adjusted(1, 1, -1, -1) : outer.adjusted(0, 0, -1, -1);
    // A small frame may have no interior: an outer span of columns 0 to 1 shrinks to 1 to 0, which
    // is invalid and must not be filled.
    if (!d->s.brush->isNull() && inside.isValid())
    {
        if (isHatched(d->s.brush.get()) && d->s.bkMode == OPAQUE && d->s.rop2 == R2_COPYPEN)
            p->fillRect(inside, d->color(d->s.bkColor));
        p->fillRect(inside, p->brush());
    }
    if (!hasPen)
        return TRUE;
    if (thinSolidPen)
    {
        // Four strips that never overlap, so XOR and NOT frames undo themselves exactly.
        const QColor c = p->pen().color();
        p->fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), c);
        if (outer.height() > 1)
            p->fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), c);
        if (outer.height() > 2)
        {
            p->fillRect(QRect(outer.left(), outer.top() + 1, 1, outer.height() - 2), c);
            if (outer.width() > 1)
                p->fillRect(QRect(outer.right(), outer.top() + 1, 1, outer.height() - 2), c);
        }
        return TRUE;
    }
    // The interior is already painted, so the brush is switched off for the outline; otherwise
    // drawRect would fill it a second time, which would show under XOR. It is put back for later
    // drawing.
    const QBrush brush = p->brush();
    p->setBrush(Qt::NoBrush);
    d->strokeWithGaps(
        [&] { p->drawRect(QRect(outer.left(), outer.top(), outer.width() - 1, outer.height() - 1)); });
    p->setBrush(brush);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect && Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (!d)
        return FALSE;
    const QRect r = normalized(x1, y1, x2, y2);
    const QRectF shape(r.left(), r.top(), r.width() - 1, r.height() - 1);
    // x3 and y3 are the full width and height of the corner ellipse while Qt wants radii, so 5
    // becomes 2.5. Dividing by 2.0 keeps the half.
    return paintShape(d, [&](QPainter* p) { p->drawRoundedRect(shape, x3 / 2.0, y3 / 2.0); });
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    return lpRect && RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!d)
        return FALSE;
    const QRect r = normalized(x1, y1, x2, y2);
    // Qt centres the outline on this rectangle, so taking one off the size keeps a thin outline
    // within the last row and column, as in arcGeometry.
    const QRectF shape(r.left(), r.top(), r.width() - 1, r.height() - 1);
    return paintShape(d, [&](QPainter* p) { p->drawEllipse(shape); });
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect && Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!d)
        return FALSE;
    const ArcGeometry g = arcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, d->s.arcDirection);
    // Closes the arc with two lines to the centre, where Chord joins the arc ends with one
    // straight line.
    return paintShape(d, [&](QPainter* p) { p->drawPie(g.rect, g.start16, g.span16); });
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect && Pie(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
                         ptEnd.x, ptEnd.y);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!d)
        return FALSE;
    const ArcGeometry g = arcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, d->s.arcDirection);
    return paintShape(d, [&](QPainter* p) { p->drawChord(g.rect, g.start16, g.span16); });
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect && Chord(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
                           ptEnd.x, ptEnd.y);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (!d || !lpPoints || nCount < 2)
        return FALSE;
    const QPolygon polygon = polygonOf(lpPoints, nCount);
    // Modes other than WINDING are treated as alternate filling. The rule only matters where the
    // outline crosses itself.
    const Qt::FillRule rule = d->s.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    return paintShape(d, [&](QPainter* p) { p->drawPolygon(polygon, rule); });
}

BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    if (!d || !lpPoints || !lpPolyCounts || nCount < 1)
        return FALSE;
    // The polygons go into one path so that the fill rule works across them. A square inside a
    // square is a hole under odd-even; drawn in the same direction under winding, it is filled
    // solid.
    QPainterPath path;
    path.setFillRule(d->s.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    for (int i = 0; i < nCount; ++i)
    {
        QPolygon polygon = polygonOf(lpPoints, lpPolyCounts[i]);
        // addPolygon leaves its subpath open, so the first point is repeated at the end to make
        // the pen draw the closing side.
        if (!polygon.isEmpty())
            polygon << polygon.first();
        path.addPolygon(polygon);
        lpPoints += lpPolyCounts[i];
    }
    return paintShape(d, [&](QPainter* p) { p->drawPath(path); });
}

// ---- Pixels ----------------------------------------------------------------------------------

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!d || !d->image())
        return CLR_INVALID;
    const QPoint device = d->toDevice(x, y);
    // The clip is tested in device coordinates, so the conversion has to come first. A pixel
    // outside the clip reads as CLR_INVALID even if the image holds it.
    if (!d->effectiveClip().contains(device))
        return CLR_INVALID;
    const QImage* image = d->image();
    // The image of a memory DC starts at device (0, 0), others at the corner of the device bounds.
    // With bounds at (100, 50), device point (110, 55) is image pixel (10, 5).
    const QPoint onImage = device + (d->isMemoryDC() ? QPoint() : d->deviceBounds().topLeft() * -1);
    if (!image->rect().contains(onImage))
        return CLR_INVALID;
    const QRgb rgb = image->pixel(onImage);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    if (!d || !d->prepareFill(QPainter::CompositionMode_Source))
        return CLR_INVALID;
    // Drawing in device coordinates sets exactly one pixel whatever the mapping; a logical 1 by 1
    // rectangle could cover several pixels or none.
    d->useDeviceTransform();
    const QPoint device = d->toDevice(x, y);
    const QColor c = d->color(crColor);
    d->painter()->fillRect(QRect(device, QSize(1, 1)), c);
    // Returns the colour after the DC's own conversion, which need not equal crColor.
    return RGB(c.red(), c.green(), c.blue());
}

// ---- Blits -----------------------------------------------------------------------------------

namespace
{
// The unknown case also returns a usable mode, so callers must test known before drawing. Only the
// low 24 bits select the operation, so a flag in the top byte such as CAPTUREBLT has no effect.
QPainter::CompositionMode compositionForRop3(DWORD rop, bool& known)
{
    known = true;
    switch (rop & 0x00FFFFFFu)
    {
    case SRCCOPY:
        return QPainter::CompositionMode_Source;
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case SRCERASE:
        return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    case NOTSRCERASE:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case MERGEPAINT:
        return QPainter::RasterOp_NotSourceOrDestination;
    case MERGECOPY:
        return QPainter::CompositionMode_Source; // source AND pattern is made beforehand
    default:
        known = false;
        return QPainter::CompositionMode_Source;
    }
}

// A false result sends StretchBlt to PatBlt, where no source DC is needed. Unrecognised codes
// count as needing a source and are refused later by compositionForRop3.
bool needsSource(DWORD rop)
{
    switch (rop & 0x00FFFFFFu)
    {
    case PATCOPY:
    case PATINVERT:
    case DSTINVERT:
    case BLACKNESS:
    case WHITENESS:
    case PATPAINT:
        return false;
    default:
        return true;
    }
}

// The source pixels as the destination should see them: monochrome and colour meet by the
// Windows rules (see CDC::BitBlt).
QImage sourcePixels(const CDCPrivate* src, const CDCPrivate* dst, const QRect& imageRect)
{
    // A deep copy, so the caller may change the pixels, or draw over the image they came from,
    // without affecting them.
    QImage pixels = src->image()->copy(imageRect);
    const bool srcMono = src->monochromeTarget();
    const bool dstMono = dst->monochromeTarget();
    if (srcMono == dstMono)
        return pixels;
    // Monochrome to colour uses the destination's colours: black becomes its text colour, and
    // white its background colour.
    const QRgb fg = srcMono ? dst->color(dst->s.textColor).rgb() : 0;
    const QRgb bg = srcMono ? dst->color(dst->s.bkColor).rgb() : 0;
    // Colour to monochrome uses the source's background colour: pixels equal to it turn white and
    // the rest black. Alpha is forced to opaque on both sides of the comparison so that only the
    // colour counts.
    const QRgb srcBk =
        0xFF000000u | qRgb(GetRValue(src->s.bkColor), GetGValue(src->s.bkColor), GetBValue(src->s.bkColor));
    for (int y = 0; y < pixels.height(); ++y)
    {
        // Rows are read as 32-bit pixels, so a DC image that takes part in a conversion must have
        // 32 bits per pixel.
        QRgb* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
        {
            if (srcMono)
                line[x] = (line[x] & 0x00FFFFFFu) ? bg : fg;
            else
                line[x] = ((line[x] | 0xFF000000u) == srcBk) ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    return pixels;
}
} // namespace

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    if (!d)
        return FALSE;
    // A negative size extends to the left or upwards: x 10 with nWidth -3 covers columns 7 to 9.
    const QRect r = normalized(x, y, x + nWidth, y + nHeight);
    switch (dwRop & 0x00FFFFFFu)
    {
    case PATCOPY:
        d->fillWithBrush(r, *d->s.brush, QPainter::CompositionMode_SourceOver);
        return d->isActive();
    case PATINVERT:
        d->fillWithBrush(r, *d->s.brush, QPainter::RasterOp_SourceXorDestination);
        return d->isActive();
    case DSTINVERT:
        if (!d->prepareFill(QPainter::RasterOp_NotDestination))
            return FALSE;
        d->painter()->fillRect(r, Qt::white);
        return TRUE;
    case BLACKNESS:
    case WHITENESS:
        if (!d->prepareFill(QPainter::CompositionMode_Source))
            return FALSE;
        d->painter()->fillRect(r, (dwRop & 0x00FFFFFFu) == BLACKNESS ? Qt::black : Qt::white);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // Source and destination sizes are equal, signs included, so a BitBlt never mirrors.
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    if (!d)
        return FALSE;
    // Tested before the source DC, because callers pass a null one for operations such as PATCOPY.
    if (!needsSource(dwRop))
        return PatBlt(x, y, nWidth, nHeight, dwRop);
    CDCPrivate* src = pSrcDC ? pSrcDC->d : nullptr;
    if (!src || !src->image() || nWidth == 0 || nHeight == 0)
        return FALSE;
    bool known = false;
    const QPainter::CompositionMode mode = compositionForRop3(dwRop, known);
    if (!known)
        return FALSE;

    // The source rectangle in the source image's pixels; mirrored when a width or height is negative.
    const QRect srcDevice = src->toDevice(QRect(xSrc, ySrc, nSrcWidth, nSrcHeight).normalized());
    const QPoint imageOrigin = src->isMemoryDC() ? QPoint() : -src->deviceBounds().topLeft();
    const QRect srcOnImage = srcDevice.translated(imageOrigin);
    // Only differing signs mirror. With nWidth -8 and nSrcWidth 8 the picture is flipped; with
    // both at -8 the two flips cancel out.
    const bool mirrorX = (nWidth < 0) != (nSrcWidth < 0);
    const bool mirrorY = (nHeight < 0) != (nSrcHeight < 0);
    const bool mergeCopy = (dwRop & 0x00FFFFFFu) == MERGECOPY;
    // Straight from the source image when nothing has to be converted and the source is not the
    // image being drawn on (a copy within one image must read the pixels before they change).
    const bool direct = !mirrorX && !mirrorY && !mergeCopy && src->image() != d->image() &&
                        src->monochromeTarget() == d->monochromeTarget();
    QImage pixels;
    if (!direct)
    {
        pixels = sourcePixels(src, d, srcOnImage);
        if (mirrorX || mirrorY)
            pixels = pixels.mirrored(mirrorX, mirrorY);
        if (mergeCopy)
        {
            // The pattern is the destination's brush. This painter lives only in this block, so it
            // has finished with pixels before they are drawn below.
            QPainter pattern(&pixels);
            pattern.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            pattern.fillRect(pixels.rect(), d->qbrush(*d->s.brush));
        }
    }
    // Comes after the pixels are copied, so a copy within one image has already read its source
    // when drawing starts.
    if (!d->prepareFill(mode))
        return FALSE;
    QPainter* p = d->painter();
    const QRect target = QRect(x, y, nWidth, nHeight).normalized();
    // Sizes are compared in device pixels, so an unscaled copy stays exact even in HALFTONE mode.
    const bool smooth = d->s.stretchMode == HALFTONE && srcOnImage.size() != d->toDevice(target).size();
    if (smooth)
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (direct)
        p->drawImage(target, *src->image(), srcOnImage);
    else
        p->drawImage(target, pixels);
    // The hint is cleared again, otherwise it would carry over to later image drawing on the same
    // painter.
    if (smooth)
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    return TRUE;
}

bool CDCPrivate::drawPixels(int x, int y, int width, int height, const QImage& pixels, DWORD rop)
{
    bool known = false;
    const QPainter::CompositionMode mode = compositionForRop3(rop, known);
    // MERGECOPY maps to a plain copy and relies on the brush being merged in beforehand, as
    // StretchBlt does. That step is absent here, so the code is refused.
    if (!known || (rop & 0x00FFFFFFu) == MERGECOPY || width == 0 || height == 0 || pixels.isNull())
        return false;
    const QImage shown = (width < 0 || height < 0) ? pixels.mirrored(width < 0, height < 0) : pixels;
    if (!prepareFill(mode))
        return false;
    const QRect target = QRect(x, y, width, height).normalized();
    const bool smooth = s.stretchMode == HALFTONE && shown.size() != toDevice(target).size();
    if (smooth)
        painter()->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter()->drawImage(target, shown);
    if (smooth)
        painter()->setRenderHint(QPainter::SmoothPixmapTransform, false);
    return true;
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc,
                         int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    if (!d)
        return FALSE;
    CDCPrivate* src = pSrcDC ? pSrcDC->d : nullptr;
    // Unlike StretchBlt, negative sizes are refused, so no mirroring is needed.
    if (!src || !src->image() || nDestWidth <= 0 || nDestHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0)
        return FALSE;
    const QRect srcDevice = src->toDevice(QRect(xSrc, ySrc, nSrcWidth, nSrcHeight));
    const QPoint imageOrigin = src->isMemoryDC() ? QPoint() : -src->deviceBounds().topLeft();
    // ARGB32 gives each pixel an alpha value that can be cleared. Monochrome conversion comes
    // first, so the key is compared with the converted colours.
    QImage pixels =
        sourcePixels(src, d, srcDevice.translated(imageOrigin)).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(GetRValue(clrTransparent), GetGValue(clrTransparent), GetBValue(clrTransparent));
    for (int y = 0; y < pixels.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
        {
            // qRgb makes the key opaque, so the pixel's alpha is forced to opaque before
            // comparing. A match becomes fully transparent, and SourceOver then leaves the
            // destination as it was.
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    if (!d->prepareFill(QPainter::CompositionMode_SourceOver))
        return FALSE;
    // Scaling happens after the key is removed, so the comparison sees unscaled pixels and cannot
    // miss ones blended by stretching.
    d->painter()->drawImage(QRect(xDest, yDest, nDestWidth, nDestHeight), pixels);
    return TRUE;
}
