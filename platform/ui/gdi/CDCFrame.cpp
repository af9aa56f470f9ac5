// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDC, part four: 3D edges (DrawEdge) and the standard frame controls
// (DrawFrameControl), drawn in the system colours in the classic Windows shapes.
#include "ui/CDC.h"

#include "ui/gdi/CDC_p.h"
#include "ui/SystemMetrics.h"

#include <QPainterPath>

using namespace tarvik::ui;

namespace
{
// Holds system colour indices, not colours; drawRing resolves them through GetSysColor when it
// paints.
struct EdgeColors
{
    int topLeft;
    int bottomRight;
};

// BF_MONO wins over BF_FLAT, and both win over the raised or sunken bits. DrawEdge calls this only
// when an outer bit is set, so whatever is not raised here is sunken.
EdgeColors outerColors(UINT edge, UINT flags)
{
    if (flags & BF_MONO)
        return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT)
        return {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    if (edge & BDR_RAISEDOUTER)
        return {(flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    return {(flags & BF_SOFT) ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
}

// BF_SOFT swaps the top-left colours of the two rings and leaves bottom-right alone. A raised edge
// normally has COLOR_3DLIGHT outside and COLOR_BTNHIGHLIGHT inside; soft reverses them. A change
// in one function therefore needs its match in the other.
EdgeColors innerColors(UINT edge, UINT flags)
{
    if (flags & BF_MONO)
        return {COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT)
        return {COLOR_BTNFACE, COLOR_BTNFACE};
    if (edge & BDR_RAISEDINNER)
        return {(flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    return {(flags & BF_SOFT) ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// One ring of an edge: top and left in one colour, bottom and right (with their corners) in the
// other; the rectangle shrinks by the sides drawn.
void drawRing(CDCPrivate* d, CRect& r, EdgeColors colors, UINT flags)
{
    if (r.IsRectEmpty())
        return;
    const COLORREF tl = GetSysColor(colors.topLeft);
    const COLORREF br = GetSysColor(colors.bottomRight);
    // The left and top sides stop one pixel short only when the side they would meet is drawn. On
    // a 10 by 10 ring with all sides they are 9 long, and the right and bottom sides 10.
    if (flags & BF_LEFT)
        d->fillSolid(QRect(r.left, r.top, 1, r.Height() - ((flags & BF_BOTTOM) ? 1 : 0)), tl);
    if (flags & BF_TOP)
        d->fillSolid(QRect(r.left, r.top, r.Width() - ((flags & BF_RIGHT) ? 1 : 0), 1), tl);
    if (flags & BF_RIGHT)
        d->fillSolid(QRect(r.right - 1, r.top, 1, r.Height()), br);
    if (flags & BF_BOTTOM)
        d->fillSolid(QRect(r.left, r.bottom - 1, r.Width(), 1), br);
    // The caller's rectangle is changed, which is how the inner ring and the middle land inside
    // the outer ring. Sides that were not drawn stay where they are.
    r.DeflateRect((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0, (flags & BF_RIGHT) ? 1 : 0,
                  (flags & BF_BOTTOM) ? 1 : 0);
}

QColor sysColor(const CDCPrivate* d, int index)
{
    return d->color(GetSysColor(index));
}

// The largest square centred in r.
CRect centredSquare(const CRect& r)
{
    // An odd remainder is rounded down: in a 20 by 13 rectangle the side is 13 and the square
    // starts 3 pixels from the left.
    const int side = std::min(r.Width(), r.Height());
    const int x = r.left + (r.Width() - side) / 2;
    const int y = r.top + (r.Height() - side) / 2;
    return CRect(x, y, x + side, y + side);
}

// Leaves its pen and brush set on the painter; DrawFrameControl accounts for that at its end.
void fillPolygon(QPainter* p, const QPolygon& polygon, const QColor& c)
{
    p->setPen(Qt::NoPen);
    p->setBrush(c);
    p->drawPolygon(polygon);
}

// A solid triangle pointing up (0), down (1), left (2) or right (3), centred in r.
void drawArrow(QPainter* p, const CRect& r, int direction, const QColor& c)
{
    // A quarter of the shorter side, but at least 2 so that tiny buttons still show an arrow. In a
    // 16 by 16 box it is 4: the down arrow has its base from cx - 4 to cx + 4 at cy - 2 and its
    // tip at cy + 3.
    const int size = std::max(2, std::min(r.Width(), r.Height()) / 4);
    const int cx = r.left + r.Width() / 2;
    const int cy = r.top + r.Height() / 2;
    QPolygon triangle;
    switch (direction)
    {
    case 0:
        triangle << QPoint(cx - size, cy + size / 2) << QPoint(cx + size, cy + size / 2)
                 << QPoint(cx, cy - size / 2 - 1);
        break;
    case 1:
        triangle << QPoint(cx - size, cy - size / 2) << QPoint(cx + size, cy - size / 2)
                 << QPoint(cx, cy + size / 2 + 1);
        break;
    case 2:
        triangle << QPoint(cx + size / 2, cy - size) << QPoint(cx + size / 2, cy + size)
                 << QPoint(cx - size / 2 - 1, cy);
        break;
    default:
        triangle << QPoint(cx - size / 2, cy - size) << QPoint(cx - size / 2, cy + size)
                 << QPoint(cx + size / 2 + 1, cy);
        break;
    }
    fillPolygon(p, triangle, c);
}

void drawCheckMark(QPainter* p, const CRect& r, const QColor& c)
{
    const int w = r.Width();
    const int h = r.Height();
    QPen pen(c);
    pen.setWidth(std::max(2, w / 6));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    QPolygon mark;
    // The points are fractions of the box, so the mark scales with it. For 13 by 13 the offsets
    // are (2, 6), (5, 9) and (10, 3), with a pen 2 wide.
    mark << QPoint(r.left + w / 5, r.top + h / 2) << QPoint(r.left + w * 2 / 5, r.top + h * 7 / 10)
         << QPoint(r.left + w * 4 / 5, r.top + h * 3 / 10);
    p->drawPolyline(mark);
}

void drawCheckBox(CDC* dc, CDCPrivate* d, const CRect& rect, UINT state)
{
    CRect box = centredSquare(rect);
    // BF_ADJUST shrinks box to the area inside both rings, so a 13 pixel square leaves 9 for the
    // fill and the mark. Without it they would paint over the edge.
    dc->DrawEdge(box, EDGE_SUNKEN, BF_RECT | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0));
    const bool dim = (state & (DFCS_PUSHED | DFCS_INACTIVE)) != 0;
    d->fillSolid(QRect(box.left, box.top, box.Width(), box.Height()),
                 GetSysColor(dim ? COLOR_BTNFACE : COLOR_WINDOW));
    // prepareFill is needed here because the mark is drawn straight on the painter, while the edge
    // and the fill go through the DC's own helpers.
    if (!(state & DFCS_CHECKED) || !d->prepareFill(QPainter::CompositionMode_SourceOver))
        return;
    // Inactive takes precedence, so a disabled three-state box shows the grey text colour and not
    // the shadow colour.
    const int mark = (state & DFCS_INACTIVE)       ? COLOR_GRAYTEXT
                     : (state & DFCS_BUTTON3STATE) ? COLOR_BTNSHADOW
                                                   : COLOR_WINDOWTEXT;
    drawCheckMark(d->painter(), box, sysColor(d, mark));
}

void drawRadio(CDCPrivate* d, const CRect& rect, UINT state)
{
    if (!d->prepareFill(QPainter::CompositionMode_SourceOver))
        return;
    QPainter* p = d->painter();
    const CRect box = centredSquare(rect);
    const QRect outer(box.left, box.top, box.Width() - 1, box.Height() - 1);
    p->setBrush(Qt::NoBrush);
    p->setPen(sysColor(d, COLOR_BTNSHADOW));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. From 45 to 225
    // degrees is the upper left half, and the second arc covers the lower right half, which gives
    // the sunken look.
    p->drawArc(outer, 45 * 16, 180 * 16);
    p->setPen(sysColor(d, COLOR_BTNHIGHLIGHT));
    p->drawArc(outer, 225 * 16, 180 * 16);
    const bool dim = (state & (DFCS_PUSHED | DFCS_INACTIVE)) != 0;
    p->setPen(Qt::NoPen);
    p->setBrush(sysColor(d, dim ? COLOR_BTNFACE : COLOR_WINDOW));
    // Inset by one pixel so that the fill leaves the two arcs visible.
    p->drawEllipse(outer.adjusted(1, 1, -1, -1));
    if (state & DFCS_CHECKED)
    {
        const int dot = std::max(2, box.Width() / 3);
        const QPoint c = outer.center();
        p->setBrush(sysColor(d, (state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
        p->drawEllipse(QRect(c.x() - dot / 2, c.y() - dot / 2, dot, dot));
    }
}

void drawSizeGrip(CDCPrivate* d, const CRect& r)
{
    if (!d->prepareFill(QPainter::CompositionMode_SourceOver))
        return;
    QPainter* p = d->painter();
    const QColor light = sysColor(d, COLOR_BTNHIGHLIGHT);
    const QColor shadow = sysColor(d, COLOR_BTNSHADOW);
    const int size = std::min(r.Width(), r.Height());
    // Each group is two shadow lines and one light line, with a blank diagonal between groups:
    // offsets 3, 4, 5, then 7, 8, 9. The condition keeps the whole group within the square, so a
    // size of 16 gets groups at 3, 7 and 11.
    for (int start = 3; start + 2 < size; start += 4)
    {
        for (int k = 0; k < 3; ++k)
        {
            p->setPen(k == 2 ? light : shadow);
            const int o = start + k;
            p->drawLine(QPoint(r.right - o, r.bottom - 1), QPoint(r.right - 1, r.bottom - o));
        }
    }
}

// Draws directly on the painter without preparing it, so the caller must have had prepareFill
// succeed first.
void drawCaptionGlyph(CDCPrivate* d, const CRect& r, UINT kind, const QColor& c)
{
    QPainter* p = d->painter();
    // A margin of 3 pixels keeps the glyph off the button edge. From an 18 by 18 area the glyph
    // square is 12, thick is 2 and the pen is 3 wide.
    const CRect g = centredSquare(CRect(r.left + 3, r.top + 3, r.right - 3, r.bottom - 3));
    const int thick = std::max(1, g.Width() / 6);
    QPen pen(c);
    pen.setWidth(thick + 1);
    pen.setCapStyle(Qt::FlatCap);
    p->setBrush(Qt::NoBrush);
    switch (kind)
    {
    case DFCS_CAPTIONCLOSE:
        p->setPen(pen);
        p->drawLine(QPoint(g.left, g.top), QPoint(g.right, g.bottom));
        p->drawLine(QPoint(g.right, g.top), QPoint(g.left, g.bottom));
        break;
    case DFCS_CAPTIONMIN:
        p->fillRect(QRect(g.left, g.bottom - thick - 1, g.Width() * 2 / 3, thick + 1), c);
        break;
    case DFCS_CAPTIONMAX:
        p->setPen(c);
        p->drawRect(QRect(g.left, g.top, g.Width() - 1, g.Height() - 1));
        p->fillRect(QRect(g.left, g.top, g.Width(), thick + 1), c);
        break;
    case DFCS_CAPTIONRESTORE:
    {
        const int s = g.Width() * 2 / 3;
        p->setPen(c);
        p->drawRect(QRect(g.right - s, g.top, s - 1, s - 1));
        // The order matters: the rear window is drawn first, then the front window's area is
        // cleared with the face colour so that the rear outline does not show through it.
        p->fillRect(QRect(g.left, g.bottom - s, s, s), sysColor(d, COLOR_BTNFACE));
        p->drawRect(QRect(g.left, g.bottom - s, s - 1, s - 1));
        p->fillRect(QRect(g.left, g.bottom - s, s, thick + 1), c);
        break;
    }
    default: // DFCS_CAPTIONHELP
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(6, g.Height()));
        font.setBold(true);
        p->setFont(font);
        p->setPen(c);
        p->drawText(QRect(g.left, g.top, g.Width(), g.Height()), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}
} // namespace

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    if (!d || !lpRect)
        return FALSE;
    // Works on a normalised copy, so the caller's rectangle stays as it was unless BF_ADJUST asks
    // for the remainder. With EDGE_RAISED and all sides, 20 by 20 comes back as 16 by 16.
    CRect r(*lpRect);
    r.NormalizeRect();
    if (nEdge & BDR_OUTER)
        drawRing(d, r, outerColors(nEdge, nFlags), nFlags);
    if (nEdge & BDR_INNER)
        drawRing(d, r, innerColors(nEdge, nFlags), nFlags);
    // Fills only what the rings left over, and skips the fill when they used up the whole
    // rectangle.
    if ((nFlags & BF_MIDDLE) && !r.IsRectEmpty())
        d->fillSolid(QRect(r.left, r.top, r.Width(), r.Height()),
                     GetSysColor((nFlags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
    if (nFlags & BF_ADJUST)
        *lpRect = r;
    return TRUE;
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    if (!d || !lpRect)
        return FALSE;
    CRect r(*lpRect);
    r.NormalizeRect();
    // A checked push, scroll or caption button is drawn sunken just like a pressed one.
    const bool pushed = (nState & (DFCS_PUSHED | DFCS_CHECKED)) != 0;
    // BF_ADJUST makes DrawEdge hand back the inner area, which the scroll and caption cases use to
    // place their glyphs.
    const UINT buttonEdge = BF_RECT | BF_MIDDLE | ((nState & DFCS_FLAT) ? BF_FLAT : 0) | BF_ADJUST;
    const QColor glyph = sysColor(d, (nState & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    switch (nType)
    {
    case DFC_BUTTON:
        // The order of tests decides the kind: push button first, then the radio variants, and
        // what remains is a check box. DFCS_BUTTONCHECK is zero and so cannot be tested as a bit.
        if (nState & DFCS_BUTTONPUSH)
        {
            // The edge shrinks a copy, so the caller's rectangle changes only when DFCS_ADJUSTRECT
            // is given.
            CRect inside = r;
            DrawEdge(inside, pushed ? EDGE_SUNKEN : EDGE_RAISED, buttonEdge);
            if (nState & DFCS_ADJUSTRECT)
                *lpRect = inside;
        }
        else if (nState & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK))
            drawRadio(d, r, nState);
        else
            drawCheckBox(this, d, r, nState);
        break;
    case DFC_SCROLL:
    {
        const UINT kind = nState & 0x1F;
        // The size grip has no button edge, so it is handled before DrawEdge is called.
        if (kind == DFCS_SCROLLSIZEGRIP || kind == DFCS_SCROLLSIZEGRIPRIGHT)
        {
            drawSizeGrip(d, r);
            break;
        }
        CRect inside = r;
        DrawEdge(inside, pushed ? EDGE_SUNKEN : EDGE_RAISED, buttonEdge);
        // The content moves one pixel right and down with a pressed button.
        if (pushed)
            inside.OffsetRect(1, 1);
        // Scroll kinds 0 to 3 are up, down, left and right, the same numbering drawArrow uses. The
        // combo box button is given the down arrow.
        if (d->prepareFill(QPainter::CompositionMode_SourceOver))
            drawArrow(d->painter(), inside, kind == DFCS_SCROLLCOMBOBOX ? 1 : static_cast<int>(kind & 3),
                      glyph);
        break;
    }
    case DFC_CAPTION:
    {
        CRect inside = r;
        DrawEdge(inside, pushed ? EDGE_SUNKEN : EDGE_RAISED, buttonEdge);
        if (pushed)
            inside.OffsetRect(1, 1);
        if (d->prepareFill(QPainter::CompositionMode_SourceOver))
            drawCaptionGlyph(d, inside, nState & 0x0F, glyph);
        break;
    }
    case DFC_MENU:
    {
        // Leaves the switch rather than the method, so the painter state is still reset below and
        // the call reports TRUE.
        if (!d->prepareFill(QPainter::CompositionMode_SourceOver))
            break;
        const QColor mark = sysColor(d, COLOR_MENUTEXT);
        const UINT kind = nState & 0x0F;
        if (kind == DFCS_MENUCHECK)
            drawCheckMark(d->painter(), r, mark);
        else if (kind == DFCS_MENUBULLET)
        {
            const CRect dot = centredSquare(r);
            QPainter* p = d->painter();
            p->setPen(Qt::NoPen);
            p->setBrush(mark);
            // The bullet takes the middle third of the square: 15 pixels give a dot 5 wide,
            // starting 5 from the left.
            p->drawEllipse(QRect(dot.left + dot.Width() / 3, dot.top + dot.Height() / 3, dot.Width() / 3,
                                 dot.Height() / 3));
        }
        else
            drawArrow(d->painter(), r, 3, mark);
        break;
    }
    default:
        return FALSE;
    }
    // The helpers above set pens, brushes and a font directly on the painter. Without this call,
    // later drawing on the DC could rely on remembered settings that are no longer in place.
    d->forgetPainterState();
    return TRUE;
}
