// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDC, part one: making and attaching DCs, saving state, selecting objects,
// colours and modes, mapping modes, clipping and device capabilities. Drawing is in CDCDraw.cpp,
// text in CDCText.cpp.
#include "ui/CDC.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/gdi/CDC_p.h"
#include "ui/CFont.h"
#include "ui/CPen.h"
#include "ui/CRgn.h"
#include "ui/SystemMetrics.h"

#include "core/Diagnostics.h"
#include "ui/WinPrint.h"

#include <cmath>

// Carries the Win32 device context calls on a CDCPrivate: the members of d->s hold the selected
// objects, colours, modes, mapping and clip, and d->saved is the stack of earlier states. A CDC
// gets its private either by making one or by attaching to an existing handle, and two ownership
// flags decide what is destroyed at the end. Setters return the previous value so that callers can
// put it back. Code that changes the mapping or the clip also calls mappingChanged or clipChanged
// on the private. Methods called with no DC return a failure or empty value.
IMPLEMENT_DYNCREATE(CDC, CObject)

using namespace tarvik::ui;

CDC::CDC() = default;

// An attached private that this object does not own is left alone, because whoever made it still
// uses it.
CDC::~CDC()
{
    if (m_ownsDevice)
        DeleteDC();
    else if (m_ownsPrivate)
        delete d;
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    // Attach does not touch q, so attaching another CDC to a handle does not alter the answer
    // given here.
    CDCPrivate* p = CDCPrivate::fromHandle(hDC);
    return p ? p->q : nullptr;
}

BOOL CDC::Attach(HDC hDC)
{
    // The handle is checked before the old DC is given up, so a bad handle leaves this object as
    // it was.
    CDCPrivate* p = CDCPrivate::fromHandle(hDC);
    if (!p)
        return FALSE;
    DeleteDC();
    d = p;
    m_ownsPrivate = false;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    // For an attached DC the fields are cleared and the caller must release the handle, as the
    // CClientDC destructor does with ReleaseDC.
    HDC h = m_hDC;
    if (m_ownsPrivate)
        return h; // a DC this object made cannot be handed over
    d = nullptr;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

CDCPrivate* CDC::CreatePrivate()
{
    DeleteDC();
    d = new CDCPrivate(this);
    m_ownsPrivate = true;
    m_hDC = m_hAttribDC = d->handle();
    return d;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    CDCPrivate* p = CreatePrivate();
    p->makeMemoryDC(pDC ? pDC->d : nullptr);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!d)
        return FALSE;
    if (m_ownsDevice)
    {
        // The handle is kept in a local and the fields are cleared first, so this object no longer
        // refers to the device while ::DeleteDC destroys it.
        const HDC hDC = m_hDC;
        d = nullptr;
        m_ownsDevice = false;
        m_hDC = m_hAttribDC = nullptr;
        return ::DeleteDC(hDC);
    }
    // Memory made by CreatePrivate is freed here; a DC that was merely attached is just let go,
    // and both cases return TRUE.
    if (m_ownsPrivate)
        delete d;
    d = nullptr;
    m_ownsPrivate = false;
    m_hDC = m_hAttribDC = nullptr;
    return TRUE;
}

// ---- State -----------------------------------------------------------------------------------

int CDC::SaveDC()
{
    if (!d)
        return 0;
    // Levels count from 1: the first save returns 1, which RestoreDC accepts as is.
    d->saved.push_back(d->s);
    return static_cast<int>(d->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    if (!d || nSavedDC == 0)
        return FALSE;
    const int levels = static_cast<int>(d->saved.size());
    // A negative number counts back from the newest level. With 3 levels, -1 gives 3 + (-1) + 1 =
    // 3, the latest, -3 gives 1, and -4 gives 0, which is refused.
    const int target = nSavedDC < 0 ? levels + nSavedDC + 1 : nSavedDC;
    if (target < 1 || target > levels)
        return FALSE;
    // The state is copied out before resize drops its level and all the newer ones. Restoring
    // level 2 of 3 leaves one level on the stack.
    DCState state = d->saved[target - 1];
    d->saved.resize(target - 1);
    std::shared_ptr<BitmapData> bitmap = state.bitmap;
    // A different bitmap has to be selected through selectBitmap and not just copied with the
    // state, because a bitmap records which memory DC holds it.
    if (d->isMemoryDC() && bitmap && bitmap != d->s.bitmap)
    {
        if (!d->selectBitmap(bitmap))
            bitmap = d->s.bitmap; // now selected elsewhere: keep the current one
    }
    state.bitmap = d->isMemoryDC() ? bitmap : nullptr;
    d->s = std::move(state);
    // The whole state was replaced, so mapping and clip may both differ; the notifications come
    // after the assignment so that they see the new values.
    d->mappingChanged();
    d->clipChanged();
    return TRUE;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex)));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The cast picks the CGdiObject overload, which does the work. Without it the call would
    // resolve to this same method and recurse for ever. The brush, font and bitmap versions below
    // do likewise.
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}

int CDC::SelectObject(CRgn* pRgn)
{
    // Selecting a region returns the kind of the resulting clip, not the object selected before.
    return SelectClipRgn(pRgn);
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (!pObject)
        return nullptr;
    // Regions are dealt with here because the handle overload returns a region kind cast to a
    // handle for them, and FromHandle must not be given that number.
    if (pObject->GetObjectType() == OBJ_REGION)
    {
        SelectClipRgn(static_cast<CRgn*>(pObject));
        return nullptr;
    }
    return CGdiObject::FromHandle(SelectObject(pObject->m_hObject));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    // The handle is looked up first, so an unknown one changes nothing. The state then shares
    // ownership of the object's data, which therefore stays alive as long as it is selected.
    std::shared_ptr<GdiObjectData> data = gdi::find(hObject);
    if (!d || !data)
        return nullptr;
    switch (data->type())
    {
    case OBJ_PEN:
    {
        // The old handle is read before the assignment, since replacing the pointer may release
        // the last reference to the old pen. Brushes and fonts follow the same order.
        HGDIOBJ previous = d->s.pen->handle();
        d->s.pen = std::static_pointer_cast<PenData>(data);
        return previous;
    }
    case OBJ_BRUSH:
    {
        HGDIOBJ previous = d->s.brush->handle();
        d->s.brush = std::static_pointer_cast<BrushData>(data);
        return previous;
    }
    case OBJ_FONT:
    {
        HGDIOBJ previous = d->s.font->handle();
        d->s.font = std::static_pointer_cast<FontData>(data);
        return previous;
    }
    case OBJ_BITMAP:
    {
        // Null comes back when selectBitmap returns no previous bitmap, so callers must not take
        // the result for granted.
        std::shared_ptr<BitmapData> previous = d->selectBitmap(std::static_pointer_cast<BitmapData>(data));
        return previous ? previous->handle() : nullptr;
    }
    case OBJ_REGION:
    {
        CRgn* wrapper = static_cast<CRgn*>(CGdiObject::FromHandle(hObject));
        // The result is a number in a handle's type: a simple region comes back as the value 2,
        // which must not be selected or deleted.
        return reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(SelectClipRgn(wrapper)));
    }
    default:
        return nullptr;
    }
}

CPen* CDC::GetCurrentPen() const
{
    return d ? CPen::FromHandle(static_cast<HPEN>(d->s.pen->handle())) : nullptr;
}

CBrush* CDC::GetCurrentBrush() const
{
    return d ? CBrush::FromHandle(static_cast<HBRUSH>(d->s.brush->handle())) : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return d ? CFont::FromHandle(static_cast<HFONT>(d->s.font->handle())) : nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const
{
    // A DC other than a memory DC has no bitmap, hence the extra test. Pen, brush and font are
    // read without one, so the state must hold all three at all times.
    return d && d->s.bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(d->s.bitmap->handle())) : nullptr;
}

// ---- Colours and modes -----------------------------------------------------------------------

namespace
{
// T is deduced from both arguments, so field and value must have exactly the same type.
template <class T> T exchange(T& field, T value)
{
    T previous = field;
    field = value;
    return previous;
}
} // namespace

COLORREF CDC::GetBkColor() const
{
    return d ? d->s.bkColor : CLR_INVALID;
}
COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // The mask clears the top byte, so a colour set here can never equal CLR_INVALID and a later
    // caller can tell it from the failure value.
    return d ? exchange(d->s.bkColor, crColor & 0x00FFFFFFu) : CLR_INVALID;
}
int CDC::GetBkMode() const
{
    return d ? d->s.bkMode : 0;
}
int CDC::SetBkMode(int nBkMode)
{
    // Neither mode has the value 0, which is therefore free to report failure. The other setters
    // that check their argument rely on the same thing.
    if (!d || (nBkMode != TRANSPARENT && nBkMode != OPAQUE))
        return 0;
    return exchange(d->s.bkMode, nBkMode);
}
COLORREF CDC::GetTextColor() const
{
    return d ? d->s.textColor : CLR_INVALID;
}
COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return d ? exchange(d->s.textColor, crColor & 0x00FFFFFFu) : CLR_INVALID;
}
int CDC::GetROP2() const
{
    return d ? d->s.rop2 : 0;
}
int CDC::SetROP2(int nDrawMode)
{
    if (!d || nDrawMode < R2_BLACK || nDrawMode > R2_WHITE)
        return 0;
    return exchange(d->s.rop2, nDrawMode);
}
int CDC::GetPolyFillMode() const
{
    return d ? d->s.polyFillMode : 0;
}
int CDC::SetPolyFillMode(int nPolyFillMode)
{
    if (!d || (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING))
        return 0;
    return exchange(d->s.polyFillMode, nPolyFillMode);
}
int CDC::GetStretchBltMode() const
{
    return d ? d->s.stretchMode : 0;
}
int CDC::SetStretchBltMode(int nStretchMode)
{
    return d ? exchange(d->s.stretchMode, nStretchMode) : 0;
}
UINT CDC::GetTextAlign() const
{
    // Failure is GDI_ERROR and not 0, because 0 is a valid alignment: left, top, without updating
    // the position.
    return d ? d->s.textAlign : GDI_ERROR;
}
UINT CDC::SetTextAlign(UINT nFlags)
{
    return d ? exchange(d->s.textAlign, nFlags) : GDI_ERROR;
}
int CDC::GetTextCharacterExtra() const
{
    return d ? d->s.charExtra : 0;
}
int CDC::SetTextCharacterExtra(int nCharExtra)
{
    return d ? exchange(d->s.charExtra, nCharExtra) : 0;
}
int CDC::GetArcDirection() const
{
    return d ? d->s.arcDirection : 0;
}
int CDC::SetArcDirection(int nArcDirection)
{
    if (!d || (nArcDirection != AD_CLOCKWISE && nArcDirection != AD_COUNTERCLOCKWISE))
        return 0;
    return exchange(d->s.arcDirection, nArcDirection);
}
CPoint CDC::GetBrushOrg() const
{
    return d ? CPoint(d->s.brushOrg) : CPoint();
}
CPoint CDC::SetBrushOrg(int x, int y)
{
    return d ? CPoint(exchange(d->s.brushOrg, POINT{x, y})) : CPoint();
}

// ---- Mapping ---------------------------------------------------------------------------------

int CDC::GetMapMode() const
{
    return d ? d->s.mapMode : 0;
}

int CDC::SetMapMode(int nMapMode)
{
    if (!d || nMapMode < MM_TEXT || nMapMode > MM_ANISOTROPIC)
        return 0;
    // Read before setMapMode, which overwrites it.
    const int previous = d->s.mapMode;
    d->setMapMode(nMapMode);
    return previous;
}

CPoint CDC::GetViewportOrg() const
{
    return d ? CPoint(d->s.viewportOrg) : CPoint();
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    if (!d)
        return CPoint();
    d->mappingChanged();
    return CPoint(exchange(d->s.viewportOrg, POINT{x, y}));
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    if (!d)
        return CPoint();
    // The offset is in device units and is added without scaling; the origin before the move is
    // returned.
    return SetViewportOrg(d->s.viewportOrg.x + nWidth, d->s.viewportOrg.y + nHeight);
}

CSize CDC::GetViewportExt() const
{
    return d ? CSize(d->s.viewportExt) : CSize();
}

namespace
{
// In MM_ISOTROPIC one logical unit is as long in x as in y: the larger scale gives way.
void keepIsotropic(DCState& s)
{
    // A zero window extent would make the divisions below meaningless.
    if (s.mapMode != MM_ISOTROPIC || s.windowExt.cx == 0 || s.windowExt.cy == 0)
        return;
    // Scales are compared without sign, and the sign is put back afterwards so that a flipped axis
    // stays flipped. With window 100 x 100 and viewport 300 x -200 the scales are 3 and 2, so cx
    // becomes 2 * 100 = 200 and cy stays -200.
    const double sx = std::fabs(static_cast<double>(s.viewportExt.cx) / s.windowExt.cx);
    const double sy = std::fabs(static_cast<double>(s.viewportExt.cy) / s.windowExt.cy);
    if (sx > sy)
        s.viewportExt.cx =
            static_cast<LONG>((s.viewportExt.cx < 0 ? -1 : 1) * std::lround(sy * std::abs(s.windowExt.cx)));
    else if (sy > sx)
        s.viewportExt.cy =
            static_cast<LONG>((s.viewportExt.cy < 0 ? -1 : 1) * std::lround(sx * std::abs(s.windowExt.cy)));
}
} // namespace

CSize CDC::SetViewportExt(int cx, int cy)
{
    if (!d)
        return CSize();
    const CSize previous(d->s.viewportExt);
    // In the other mapping modes the extents are not the caller's to set, and a zero extent has no
    // scale. Such calls change nothing and still return the current extents.
    if ((d->s.mapMode == MM_ISOTROPIC || d->s.mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0)
    {
        d->s.viewportExt = {cx, cy};
        keepIsotropic(d->s);
        d->mappingChanged();
    }
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    return d ? CPoint(d->s.windowOrg) : CPoint();
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    if (!d)
        return CPoint();
    d->mappingChanged();
    return CPoint(exchange(d->s.windowOrg, POINT{x, y}));
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    if (!d)
        return CPoint();
    return SetWindowOrg(d->s.windowOrg.x + nWidth, d->s.windowOrg.y + nHeight);
}

CSize CDC::GetWindowExt() const
{
    return d ? CSize(d->s.windowExt) : CSize();
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    if (!d)
        return CSize();
    const CSize previous(d->s.windowExt);
    if ((d->s.mapMode == MM_ISOTROPIC || d->s.mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0)
    {
        d->s.windowExt = {cx, cy};
        // This shrinks the viewport, not the window, so in MM_ISOTROPIC the window extents should
        // be set first. Window 200 x 100 followed by viewport 300 x 200 gives a viewport of 300 x
        // 150; if the viewport is set first, it has already been fitted to the old window and the
        // lost length does not come back.
        keepIsotropic(d->s);
        d->mappingChanged();
    }
    return previous;
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    if (!d || !lpPoints)
        return;
    for (int i = 0; i < nCount; ++i)
    {
        const QPoint p = d->toLogical(lpPoints[i].x, lpPoints[i].y);
        lpPoints[i].x = p.x();
        lpPoints[i].y = p.y();
    }
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    // A RECT is laid out as two points, left-top and right-bottom. The corners are not reordered,
    // so with a flipped axis top may end up greater than bottom. A null rectangle is caught by the
    // point version.
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    if (!d || !lpSize)
        return;
    // A size has no position, so both ends of a vector from the origin are converted and
    // subtracted, which cancels the window and viewport origins. Taking the absolute value removes
    // the sign of a flipped axis.
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    DPtoLP(pts, 2);
    lpSize->cx = std::abs(static_cast<int>(pts[1].x - pts[0].x));
    lpSize->cy = std::abs(static_cast<int>(pts[1].y - pts[0].y));
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    if (!d || !lpPoints)
        return;
    for (int i = 0; i < nCount; ++i)
    {
        const QPoint p = d->toDevice(lpPoints[i].x, lpPoints[i].y);
        lpPoints[i].x = p.x();
        lpPoints[i].y = p.y();
    }
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    if (!d || !lpSize)
        return;
    // With a scale of 2 and a viewport origin of 10, a width of 5 converts to points 10 and 20,
    // and so to a width of 10.
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    LPtoDP(pts, 2);
    lpSize->cx = std::abs(static_cast<int>(pts[1].x - pts[0].x));
    lpSize->cy = std::abs(static_cast<int>(pts[1].y - pts[0].y));
}

// ---- Clipping --------------------------------------------------------------------------------

namespace
{
QRect deviceRectOf(const CDCPrivate* d, int x1, int y1, int x2, int y2)
{
    // Converts a logical rectangle to device pixels. Min and max put the corners in order when an
    // axis is flipped. The far edges are exclusive in GDI but inclusive in QRect, hence the -1: 0,
    // 0, 10, 5 with no scaling becomes columns 0 to 9 and rows 0 to 4.
    const QPoint a = d->toDevice(x1, y1);
    const QPoint b = d->toDevice(x2, y2);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}
} // namespace

int CDC::GetClipBox(LPRECT lpRect) const
{
    if (!d || !lpRect)
        return ERROR;
    const QRegion clip = d->effectiveClip();
    const QRect box = clip.boundingRect();
    if (box.isEmpty())
    {
        ::SetRectEmpty(lpRect);
        return NULLREGION;
    }
    const QPoint a = d->toLogical(box.left(), box.top());
    // Left plus width gives the exclusive edge a RECT needs; QRect::right() would be one pixel
    // short.
    const QPoint b = d->toLogical(box.left() + box.width(), box.top() + box.height());
    lpRect->left = std::min(a.x(), b.x());
    lpRect->top = std::min(a.y(), b.y());
    lpRect->right = std::max(a.x(), b.x());
    lpRect->bottom = std::max(a.y(), b.y());
    // The kind is that of the region itself, so a clip of several rectangles is reported as
    // complex although the box is one rectangle.
    return RgnData::kindOf(clip);
}

BOOL CDC::PtVisible(int x, int y) const
{
    if (!d)
        return FALSE;
    return d->effectiveClip().contains(d->toDevice(x, y));
}

BOOL CDC::RectVisible(LPCRECT lpRect) const
{
    if (!d || !lpRect)
        return FALSE;
    const QRect r = deviceRectOf(d, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    return d->effectiveClip().intersects(r);
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    return SelectClipRgn(pRgn, RGN_COPY);
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    if (!d)
        return ERROR;
    // A null pRgn and an object that holds no region both end up as a null rgn.
    std::shared_ptr<RgnData> rgn = pRgn ? gdi::findAs<RgnData>(pRgn->m_hObject, OBJ_REGION) : nullptr;
    DCState& s = d->s;
    if (!rgn)
    {
        // Only RGN_COPY has a meaning without a region: it removes the clip. The other modes need
        // something to combine with.
        if (nMode != RGN_COPY)
            return ERROR;
        s.hasClip = false;
        s.clip = QRegion();
    }
    else
    {
        // Without a clip the whole device area stands in for it, so that RGN_DIFF has something to
        // cut from. The region is taken in device units, unlike the rectangles of ExcludeClipRect
        // and IntersectClipRect, which are logical.
        const QRegion current = s.hasClip ? s.clip : QRegion(d->deviceBounds());
        switch (nMode)
        {
        case RGN_AND:
            s.clip = current & rgn->region;
            break;
        case RGN_OR:
            s.clip = current | rgn->region;
            break;
        case RGN_XOR:
            s.clip = current ^ rgn->region;
            break;
        case RGN_DIFF:
            s.clip = current - rgn->region;
            break;
        case RGN_COPY:
            s.clip = rgn->region;
            break;
        default:
            return ERROR;
        }
        // The flag tells an empty clip, which hides everything, from no clip at all. An unknown
        // mode has returned before this point and leaves the clip unchanged.
        s.hasClip = true;
    }
    d->clipChanged();
    return RgnData::kindOf(d->effectiveClip());
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    if (!d)
        return ERROR;
    DCState& s = d->s;
    const QRegion current = s.hasClip ? s.clip : QRegion(d->deviceBounds());
    // The cut is stored as an ordinary clip even when none was set before, so it lasts until the
    // clip is replaced, removed or restored.
    s.clip = current - QRegion(deviceRectOf(d, x1, y1, x2, y2));
    s.hasClip = true;
    d->clipChanged();
    return RgnData::kindOf(d->effectiveClip());
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return lpRect ? ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : ERROR;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    if (!d)
        return ERROR;
    DCState& s = d->s;
    const QRegion current = s.hasClip ? s.clip : QRegion(d->deviceBounds());
    s.clip = current & QRegion(deviceRectOf(d, x1, y1, x2, y2));
    s.hasClip = true;
    d->clipChanged();
    return RgnData::kindOf(d->effectiveClip());
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : ERROR;
}

int CDC::OffsetClipRgn(int x, int y)
{
    if (!d)
        return ERROR;
    if (d->s.hasClip)
    {
        // The offset is logical, the clip is in device units. Converting two points and
        // subtracting keeps the scale and drops the origins: with an origin of 10 and no scaling,
        // an offset of 5 gives 15 - 10 = 5.
        const QPoint a = d->toDevice(0, 0);
        const QPoint b = d->toDevice(x, y);
        d->s.clip.translate(b - a);
        d->clipChanged();
    }
    return RgnData::kindOf(d->effectiveClip());
}

// ---- Device capabilities ---------------------------------------------------------------------

int CDC::GetDeviceCaps(int nIndex) const
{
    if (!d)
        return 0;
    // The size of what the DC draws on. Only the indexes that tell it ask for the device: a window
    // DC is bound then (see CDC_p.h), not for its resolution or colours.
    const bool sized = nIndex == HORZSIZE || nIndex == VERTSIZE || nIndex == HORZRES || nIndex == VERTRES ||
                       nIndex == PHYSICALWIDTH || nIndex == PHYSICALHEIGHT;
    // A memory DC reports the screen's size, not that of its bitmap, and so does a DC that is not
    // active.
    const bool fromScreen = sized && (d->isMemoryDC() || !d->isActive());
    const QRect bounds = sized ? d->deviceBounds() : QRect();
    const int width = fromScreen ? GetSystemMetrics(SM_CXSCREEN) : bounds.width();
    const int height = fromScreen ? GetSystemMetrics(SM_CYSCREEN) : bounds.height();
    switch (nIndex)
    {
    case DRIVERVERSION:
        return 0x4000;
    case TECHNOLOGY:
        return m_bPrinting ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE: // millimetres, rounded: a 210 mm page is 210, not 209
        // Width / dpi * 25.4 in whole numbers, with half the divisor added to round. 2480 pixels
        // at 300 dpi give (629920 + 1500) / 3000 = 210, where plain division would give 209.
        return (width * 254 + d->dpiX * 5) / (d->dpiX * 10);
    case VERTSIZE:
        return (height * 254 + d->dpiY * 5) / (d->dpiY * 10);
    case HORZRES:
        return width;
    case VERTRES:
        return height;
    case PHYSICALWIDTH:
        // Without a separate physical page size, the drawable size is reported as the physical
        // one.
        return d->physicalSize.isEmpty() ? width : d->physicalSize.width();
    case PHYSICALHEIGHT:
        return d->physicalSize.isEmpty() ? height : d->physicalSize.height();
    case PHYSICALOFFSETX:
        return d->physicalOffset.x();
    case PHYSICALOFFSETY:
        return d->physicalOffset.y();
    case DESKTOPHORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case DESKTOPVERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case LOGPIXELSX:
        return d->dpiX;
    case LOGPIXELSY:
        return d->dpiY;
    case BITSPIXEL:
        return d->monochromeTarget() ? 1 : 32;
    case PLANES:
    case CLIPCAPS:
        return 1;
    case NUMCOLORS:
    case NUMBRUSHES:
    case NUMPENS:
        return -1;
    case COLORRES:
        return 24;
    case ASPECTX:
    case ASPECTY:
        return 36;
    // The diagonal of the two aspects above: the square root of 36 * 36 + 36 * 36 is about 50.9.
    case ASPECTXY:
        return 51;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case CURVECAPS:
    case LINECAPS:
    case POLYGONALCAPS:
        return 0xFF;
    case TEXTCAPS:
        return 0x7E;
    case VREFRESH:
        return 60;
    default: // SIZEPALETTE, NUMRESERVED, SCALINGFACTORX/Y, BLTALIGNMENT ...
        return 0;
    }
}
