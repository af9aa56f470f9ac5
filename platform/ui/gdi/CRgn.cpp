// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CRgn and the Win32 region functions over QRegion.
#include "ui/CRgn.h"

#include "ui/gdi/CRgn_p.h"

#include <QPainterPath>
#include <QPolygon>

#include <cstring>

// Keeps each region as a RgnData around a QRegion, registered under a handle. The global functions
// look the data up by handle and do the work, and most CRgn methods only forward their m_hObject
// to them. Functions that alter a region change the shared RgnData in place, so the handle stays
// the same and everyone who holds it sees the new shape. Coordinates follow the Win32 rule that
// right and bottom lie just outside, and are converted on the way in and out of Qt.
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

using namespace tarvik::ui;

namespace
{
// Takes the corners in any order. QRect built from two points includes both, while Win32 leaves
// out the right and bottom edge, hence the -1: (10, 0, 0, 5) becomes (0, 0) to (9, 4), which is 10
// wide and 5 high. Equal x values give width 0.
QRect rectFrom(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

HRGN registerRegion(const QRegion& region)
{
    return static_cast<HRGN>(gdi::registerObject(std::make_shared<RgnData>(region)));
}

std::shared_ptr<RgnData> regionOf(HGDIOBJ h)
{
    return gdi::findAs<RgnData>(h, OBJ_REGION);
}

QRegion polygonRegion(const POINT* points, int count, int mode)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    // Any mode other than WINDING fills by the even-odd rule.
    return QRegion(polygon, mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
}
} // namespace

int RgnData::describe(int, void*) const
{
    // A region has no fixed record to copy out, so the buffer is left alone.
    return 0;
}

int RgnData::kindOf(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    // Counts the rectangles Qt needs for the shape: an L made of two rectangles is already
    // complex.
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return registerRegion(QRegion(rectFrom(x1, y1, x2, y2)));
}

HRGN CreateRectRgnIndirect(const RECT* lprc)
{
    return lprc ? CreateRectRgn(lprc->left, lprc->top, lprc->right, lprc->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return registerRegion(QRegion(rectFrom(x1, y1, x2, y2), QRegion::Ellipse));
}

HRGN CreatePolygonRgn(const POINT* lppt, int cPoints, int fnPolyFillMode)
{
    if (!lppt || cPoints < 2)
        return nullptr;
    return registerRegion(polygonRegion(lppt, cPoints, fnPolyFillMode));
}

// The destination must already be a region, as its contents are replaced and no handle is created.
// It may also be one of the sources, since the result is computed in full before it is assigned.
int CombineRgn(HRGN hrgnDest, HRGN hrgnSrc1, HRGN hrgnSrc2, int fnCombineMode)
{
    std::shared_ptr<RgnData> dest = regionOf(hrgnDest);
    std::shared_ptr<RgnData> a = regionOf(hrgnSrc1);
    // RGN_COPY takes one source only, so the second handle is not even looked up.
    std::shared_ptr<RgnData> b = fnCombineMode == RGN_COPY ? nullptr : regionOf(hrgnSrc2);
    if (!dest || !a || (fnCombineMode != RGN_COPY && !b))
        return ERROR;
    switch (fnCombineMode)
    {
    case RGN_AND:
        dest->region = a->region & b->region;
        break;
    case RGN_OR:
        dest->region = a->region | b->region;
        break;
    case RGN_XOR:
        dest->region = a->region ^ b->region;
        break;
    case RGN_DIFF:
        dest->region = a->region - b->region;
        break;
    case RGN_COPY:
        dest->region = a->region;
        break;
    default:
        // An unknown mode leaves the destination as it was.
        return ERROR;
    }
    return RgnData::kindOf(dest->region);
}

int OffsetRgn(HRGN hrgn, int nXOffset, int nYOffset)
{
    std::shared_ptr<RgnData> rgn = regionOf(hrgn);
    if (!rgn)
        return ERROR;
    rgn->region.translate(nXOffset, nYOffset);
    return RgnData::kindOf(rgn->region);
}

int GetRgnBox(HRGN hrgn, LPRECT lprc)
{
    std::shared_ptr<RgnData> rgn = regionOf(hrgn);
    if (!rgn || !lprc)
        return ERROR;
    const QRect box = rgn->region.boundingRect();
    // An empty region reports an all-zero rectangle and NULLREGION, which is not an error.
    if (box.isEmpty())
        std::memset(lprc, 0, sizeof(RECT));
    else
    {
        lprc->left = box.left();
        lprc->top = box.top();
        // QRect::right() is the last column inside, so the outer edge is left plus width: a region
        // made from (0, 0, 10, 5) gives back 10 and 5.
        lprc->right = box.left() + box.width();
        lprc->bottom = box.top() + box.height();
    }
    return RgnData::kindOf(rgn->region);
}

BOOL PtInRegion(HRGN hrgn, int X, int Y)
{
    std::shared_ptr<RgnData> rgn = regionOf(hrgn);
    return rgn && rgn->region.contains(QPoint(X, Y));
}

BOOL EqualRgn(HRGN hSrcRgn1, HRGN hSrcRgn2)
{
    std::shared_ptr<RgnData> a = regionOf(hSrcRgn1);
    std::shared_ptr<RgnData> b = regionOf(hSrcRgn2);
    // Compares the covered area, not the handles. A handle that is no region equals nothing, not
    // even itself.
    return a && b && a->region == b->region;
}

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn)
{
    return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn));
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return Attach(::CreateRectRgnIndirect(lpRect));
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect)
{
    return lpRect && CreateEllipticRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}

BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode)
{
    if (!lpPoints || !lpPolyCounts || nCount < 1)
        return FALSE;
    QRegion region;
    for (int i = 0; i < nCount; ++i)
    {
        region |= polygonRegion(lpPoints, lpPolyCounts[i], nPolyFillMode);
        // The points of all polygons lie back to back. With counts 3 and 4 the second polygon
        // starts at point 3.
        lpPoints += lpPolyCounts[i];
    }
    return Attach(registerRegion(region));
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    QPainterPath path;
    const QRect r = rectFrom(x1, y1, x2, y2);
    // x3 and y3 are the full width and height of the corner ellipse, whereas Qt wants radii.
    path.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height()), x3 / 2.0, y3 / 2.0);
    // The curve is flattened to a polygon and rounded to whole pixels, because a QRegion holds no
    // curves.
    return Attach(registerRegion(QRegion(path.toFillPolygon().toPolygon())));
}

int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode)
{
    // This object is the destination and so needs a region before the call. A null pRgn2 is fine
    // with RGN_COPY.
    return ::CombineRgn(static_cast<HRGN>(m_hObject), pRgn1 ? static_cast<HRGN>(pRgn1->m_hObject) : nullptr,
                        pRgn2 ? static_cast<HRGN>(pRgn2->m_hObject) : nullptr, nCombineMode);
}

BOOL CRgn::EqualRgn(CRgn* pRgn) const
{
    return pRgn && ::EqualRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(pRgn->m_hObject));
}

int CRgn::OffsetRgn(int x, int y)
{
    return ::OffsetRgn(static_cast<HRGN>(m_hObject), x, y);
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    return ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}

BOOL CRgn::RectInRegion(LPCRECT lpRect) const
{
    std::shared_ptr<RgnData> rgn = regionOf(m_hObject);
    return rgn && lpRect &&
           rgn->region.intersects(rectFrom(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom));
}

// Reshapes the existing region under its old handle; without a region it does nothing.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    std::shared_ptr<RgnData> rgn = regionOf(m_hObject);
    if (rgn)
        rgn->region = QRegion(rectFrom(x1, y1, x2, y2));
}

void CRgn::SetRectRgn(LPCRECT lpRect)
{
    if (lpRect)
        SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
