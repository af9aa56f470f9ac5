// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDCPrivate, the Qt side of a device context (see CDC_p.h): binding to devices,
// memory-DC bitmaps, coordinate mapping, clipping and the painter state behind each drawing call.
#include "ui/gdi/CDC_p.h"

#include "ui/CDC.h"
#include "ui/CGdiObject.h"
#include "ui/app/QtApplication_p.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

using namespace tarvik::ui;

namespace
{
// Allocated once and never deleted, so a device context destroyed during program exit can still
// lock it, whatever order the static objects go in.
std::mutex& liveLock()
{
    static std::mutex* m = new std::mutex;
    return *m;
}

// Filled by the constructor, emptied by the destructor. Read or change it only with liveLock()
// held.
std::unordered_set<const CDCPrivate*>& liveDCs()
{
    static auto* s = new std::unordered_set<const CDCPrivate*>;
    return *s;
}

// a * b / c rounded to the nearest integer, as GDI maps coordinates.
int mulDivRound(long long a, long long b, long long c)
{
    if (c == 0)
        return 0;
    // Formed in 64 bits, so two large int coordinates do not overflow before the division.
    long long n = a * b;
    const bool negative = (n < 0) != (c < 0);
    // Works on magnitudes and puts the sign back at the end, so halves round away from zero on
    // both sides: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 * 1 / 2 gives -3.
    n = n < 0 ? -n : n;
    const long long d = c < 0 ? -c : c;
    const long long r = (n + d / 2) / d;
    return static_cast<int>(negative ? -r : r);
}

// Maps a GDI raster operation to the Qt mode that combines pen or brush (source) with the pixels
// already there (destination). R2_BLACK and R2_WHITE need no mode of their own, because
// prepareShape() replaces the colour instead.
QPainter::CompositionMode compositionForRop2(int rop2)
{
    switch (rop2)
    {
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN:
        return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTCOPYPEN:
        return QPainter::RasterOp_NotSource;
    case R2_NOTMERGEPEN:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN:
        return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MASKPENNOT:
        return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOTMASKPEN:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MERGENOTPEN:
        return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT:
        return QPainter::RasterOp_SourceOrNotDestination;
    default: // R2_COPYPEN, R2_BLACK, R2_WHITE
        return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle hatchStyle(int hatch)
{
    switch (hatch)
    {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}
} // namespace

// Starts with stock objects selected, as GDI does. textFont() dereferences s.font without a check,
// so a font must stay selected for the object's whole life.
CDCPrivate::CDCPrivate(CDC* q) : q(q)
{
    s.pen = gdi::findAs<PenData>(::GetStockObject(BLACK_PEN), OBJ_PEN);
    s.brush = gdi::findAs<BrushData>(::GetStockObject(WHITE_BRUSH), OBJ_BRUSH);
    s.font = gdi::findAs<FontData>(::GetStockObject(SYSTEM_FONT), OBJ_FONT);
    std::lock_guard<std::mutex> guard(liveLock());
    liveDCs().insert(this);
}

CDCPrivate::~CDCPrivate()
{
    {
        // Leaves the live set before anything is torn down, so fromHandle() stops returning this
        // object first.
        std::lock_guard<std::mutex> guard(liveLock());
        liveDCs().erase(this);
    }
    // The painter may be drawing into the selected bitmap's image, so it has to end while s.bitmap
    // still holds that image.
    stopPainter();
    if (s.bitmap && s.bitmap->selectedIn == this)
        s.bitmap->selectedIn = nullptr;
}

// A handle is the object's address. It is looked up in the live set and not dereferenced, so a
// null or unknown handle yields nullptr.
CDCPrivate* CDCPrivate::fromHandle(HDC hDC)
{
    auto* candidate = reinterpret_cast<CDCPrivate*>(hDC);
    std::lock_guard<std::mutex> guard(liveLock());
    return liveDCs().count(candidate) ? candidate : nullptr;
}

// ---- Binding ---------------------------------------------------------------------------------

bool CDCPrivate::begin(QPaintDevice* device, const QRegion& systemClip, const QPoint& offset)
{
    m_deferredBind = nullptr;
    // The old painter must finish first: Qt allows one active painter per device, and the new
    // device may be the same one.
    end();
    if (!device)
        return false;
    m_device = device;
    m_image = dynamic_cast<QImage*>(device);
    m_offset = offset;
    m_systemClip = systemClip;
    // An empty region means no system clip, not a clip that hides everything.
    m_hasSystemClip = !systemClip.isEmpty();
    startPainter(device);
    return m_painter != nullptr;
}

// Borrows a painter that is already active. m_ownPainter stays empty, so stopPainter() later only
// forgets the pointer and leaves the painter running for its owner.
bool CDCPrivate::beginOnPainter(QPainter* painter, const QSize& deviceSize, int dpi)
{
    end();
    if (!painter || !painter->isActive())
        return false;
    m_painter = painter;
    m_device = painter->device();
    m_image = dynamic_cast<QImage*>(m_device);
    m_externalSize = deviceSize;
    m_offset = QPoint();
    m_hasSystemClip = false;
    dpiX = dpiY = dpi > 0 ? dpi : 96;
    // The borrowed painter arrives with a pen, font, transform and clip of its own, so nothing may
    // be taken as already set.
    resetApplied();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

// Postpones the binding until a drawing or bounds call needs the device. Whatever was bound is
// released now, and a second call replaces the first callback.
void CDCPrivate::deferBinding(std::function<void()> bind)
{
    end();
    m_deferredBind = std::move(bind);
}

// Needs a pending callback, since calling an empty std::function throws.
void CDCPrivate::runDeferredBinding()
{
    // Moved into a local first: if the callback calls begin() or end(), these clear m_deferredBind
    // and would otherwise destroy the function while it runs.
    const std::function<void()> bind = std::move(m_deferredBind);
    m_deferredBind = nullptr;
    bind();
}

// An ordinary DC lets go of its device here. A memory DC keeps m_device and m_image, because they
// belong to the selected bitmap and not to a binding.
void CDCPrivate::end()
{
    m_deferredBind = nullptr;
    stopPainter();
    if (!m_memory)
    {
        m_device = nullptr;
        m_image = nullptr;
    }
    m_externalSize = QSize();
}

// Adopts the new painter only once it has begun. Callers stop the old one first, so after a
// failure m_painter is null and the prepare methods return false.
void CDCPrivate::startPainter(QPaintDevice* device)
{
    EnsureApplication(); // text needs the font database
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device))
        return;
    m_ownPainter = std::move(painter);
    m_painter = m_ownPainter.get();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, !monochromeTarget());
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    resetApplied();
}

void CDCPrivate::stopPainter()
{
    if (m_ownPainter)
    {
        m_ownPainter->end();
        m_ownPainter.reset();
    }
    m_painter = nullptr;
    resetApplied();
}

// Forgets what the painter was last told, so the next prepare call sends everything again. With a
// stale record, a needed setPen or setFont would be skipped.
void CDCPrivate::resetApplied()
{
    m_transformDirty = true;
    m_clipDirty = true;
    // Matches no composition mode, so the next setComposition() reaches the painter.
    m_composition = -1;
    m_penUse = PenUse::Unknown;
    m_appliedPen.reset();
    m_appliedFont = nullptr;
    m_appliedFontRef.reset();
}

// ---- Memory DC -------------------------------------------------------------------------------

void CDCPrivate::makeMemoryDC(const CDCPrivate* compatible)
{
    end();
    m_memory = true;
    if (compatible)
    {
        dpiX = compatible->dpiX;
        dpiY = compatible->dpiY;
    }
    // With no device there is no painter, so drawing calls do nothing until selectBitmap() brings
    // in a bitmap that is not a stock one.
    s.bitmap = std::static_pointer_cast<BitmapData>(gdi::defaultBitmap());
    m_device = nullptr; // the shared 1x1 bitmap is never drawn into
    m_image = &s.bitmap->image;
}

// Returns the bitmap that was replaced, so the caller can select it back later. Null means refusal
// and leaves the DC as it was: not a memory DC, no bitmap given, or a bitmap held by another DC.
std::shared_ptr<BitmapData> CDCPrivate::selectBitmap(const std::shared_ptr<BitmapData>& bitmap)
{
    if (!m_memory || !bitmap)
        return nullptr;
    if (bitmap == s.bitmap)
        return bitmap;
    if (!bitmap->stock && bitmap->selectedIn && bitmap->selectedIn != this)
        return nullptr; // a bitmap lives in one DC at a time
    // The painter still draws into the old image, so it ends before that image can be released or
    // selected into another DC, which would start a second painter on it.
    stopPainter();
    std::shared_ptr<BitmapData> previous = s.bitmap;
    if (previous && previous->selectedIn == this)
        previous->selectedIn = nullptr;
    s.bitmap = bitmap;
    m_image = &bitmap->image;
    // A stock bitmap is shared between DCs, so it gets neither an owner mark nor a painter.
    if (bitmap->stock)
        m_device = nullptr;
    else
    {
        bitmap->selectedIn = this;
        m_device = &bitmap->image;
        startPainter(m_device);
    }
    return previous;
}

// ---- Coordinates -----------------------------------------------------------------------------

QPoint CDCPrivate::toDevice(int x, int y) const
{
    if (isUnscaled())
        return QPoint(x - s.windowOrg.x + s.viewportOrg.x, y - s.windowOrg.y + s.viewportOrg.y);
    // With window origin 10, extents 100 to 96 and viewport origin 5, x = 60 gives 50 * 96 / 100 =
    // 48, then 53.
    return QPoint(mulDivRound(x - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) + s.viewportOrg.x,
                  mulDivRound(y - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) + s.viewportOrg.y);
}

// Inverse of toDevice(), with the extents swapped. Rounding can make a scaled round trip miss:
// with window extent 2 and viewport extent 1, logical 1 maps to device 1, which maps back to 2.
QPoint CDCPrivate::toLogical(int x, int y) const
{
    if (isUnscaled())
        return QPoint(x - s.viewportOrg.x + s.windowOrg.x, y - s.viewportOrg.y + s.windowOrg.y);
    return QPoint(mulDivRound(x - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) + s.windowOrg.x,
                  mulDivRound(y - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) + s.windowOrg.y);
}

QRect CDCPrivate::toDevice(const QRect& logical) const
{
    const QPoint a = toDevice(logical.left(), logical.top());
    // Maps the edge just past the rectangle, because QRect::right() is one less than left + width.
    // At a scale of 2, left 3 and width 4 give 6 and 14, so the width is 8. The min and abs below
    // put the corners in order when an axis is flipped.
    const QPoint b = toDevice(logical.left() + logical.width(), logical.top() + logical.height());
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
}

void CDCPrivate::setMapMode(int mode)
{
    int units = 0;
    switch (mode)
    {
    case MM_LOMETRIC:
        units = 254; // per inch
        break;
    case MM_HIMETRIC:
        units = 2540;
        break;
    case MM_LOENGLISH:
        units = 100;
        break;
    case MM_HIENGLISH:
        units = 1000;
        break;
    case MM_TWIPS:
        units = 1440;
        break;
    // Both modes keep the current extents, which the program sets itself.
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        break;
    default:
        mode = MM_TEXT;
        break;
    }
    s.mapMode = mode;
    if (mode == MM_TEXT)
    {
        s.windowExt = {1, 1};
        s.viewportExt = {1, 1};
    }
    else if (units)
    {
        // The window extent is logical units per inch and the viewport extent pixels per inch: in
        // MM_LOENGLISH at 96 dpi, 100 units cover 96 pixels. The negative y extent makes y grow
        // upwards.
        s.windowExt = {units, units};
        s.viewportExt = {dpiX, -dpiY};
    }
    mappingChanged();
}

// ---- Clip ------------------------------------------------------------------------------------

QRect CDCPrivate::deviceBounds() const
{
    bindDeferred();
    if (m_memory)
        return s.bitmap ? QRect(QPoint(0, 0), s.bitmap->image.size()) : QRect();
    if (m_externalSize.isValid())
        return QRect(QPoint(0, 0), m_externalSize);
    // In the DC's own coordinates, before the painter adds m_offset. An offset of (10, 20) puts
    // the device's top left corner at (-10, -20), so the rectangle still covers the whole device.
    if (m_device)
        return QRect(-m_offset, QSize(m_device->width(), m_device->height()));
    return QRect();
}

// Works in device coordinates. The flag whole, which may be null, is set to true only when neither
// a system clip nor a DC clip exists, so applyClip() can switch clipping off instead of setting a
// region.
QRegion CDCPrivate::effectiveClip(bool* whole) const
{
    QRegion region(deviceBounds()); // binds a deferred DC
    bool unlimited = true;
    if (m_hasSystemClip)
    {
        region &= m_systemClip;
        unlimited = false;
    }
    if (s.hasClip)
    {
        region &= s.clip;
        unlimited = false;
    }
    if (whole)
        *whole = unlimited;
    return region;
}

void CDCPrivate::applyClip()
{
    if (!m_clipDirty)
        return;
    bool whole = false;
    const QRegion region = effectiveClip(&whole);
    if (whole)
        m_painter->setClipping(false);
    else
    {
        // Qt reads the region through the current transform. The region is in device coordinates,
        // so only the offset may be in force here.
        m_painter->setWorldTransform(QTransform::fromTranslate(m_offset.x(), m_offset.y()));
        // Qt 6.4's raster engine ignores a clip region set while clipping is switched off;
        // switching it on first makes the new region take effect.
        m_painter->setClipping(true);
        m_painter->setClipRegion(region);
        // The transform was just overwritten. This is why the prepare methods clip first and
        // choose their transform afterwards.
        m_transformDirty = true;
    }
    m_clipDirty = false;
}

// Narrows the clip for one drawing call. The rectangle is read through the transform now set on
// the painter, so a prepare method has to run first.
void CDCPrivate::intersectClip(const QRect& rect)
{
    if (m_painter->hasClipping())
        m_painter->setClipRect(rect, Qt::IntersectClip);
    else
    {
        m_painter->setClipping(true); // see applyClip
        m_painter->setClipRect(rect, Qt::ReplaceClip);
    }
    m_clipDirty = true; // the DC's own clip is set again before the next drawing call
}

// ---- Painter state ---------------------------------------------------------------------------

void CDCPrivate::useLogicalTransform()
{
    if (!m_transformDirty && !m_deviceTransform)
        return;
    const double sx = scaleX();
    const double sy = scaleY();
    // Folds both origins into the translation. With window origin 10, viewport origin 5, scale 2
    // and no offset, the shift is 5 - 20 = -15, so x = 10 lands on 5, as in toDevice().
    m_painter->setWorldTransform(QTransform(sx, 0, 0, sy, m_offset.x() + s.viewportOrg.x - s.windowOrg.x * sx,
                                            m_offset.y() + s.viewportOrg.y - s.windowOrg.y * sy));
    m_transformDirty = false;
    m_deviceTransform = false;
}

void CDCPrivate::useDeviceTransform()
{
    if (!m_transformDirty && m_deviceTransform)
        return;
    m_painter->setWorldTransform(QTransform::fromTranslate(m_offset.x(), m_offset.y()));
    m_transformDirty = false;
    m_deviceTransform = true;
}

void CDCPrivate::setComposition(QPainter::CompositionMode mode)
{
    if (m_composition != mode)
    {
        m_painter->setCompositionMode(mode);
        m_composition = mode;
    }
}

QColor CDCPrivate::color(COLORREF c) const
{
    const int r = GetRValue(c);
    const int g = GetGValue(c);
    const int b = GetBValue(c);
    // Weighted brightness, cut at 128: pure green gives 255 * 59 / 100 = 150 and turns white, pure
    // red gives 76 and turns black.
    if (monochromeTarget())
        return (r * 30 + g * 59 + b * 11) / 100 >= 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    return QColor(r, g, b);
}

// With solidBackground the result is an unbroken line in the background colour, with the same
// width, caps and joins.
QPen CDCPrivate::makePen(const PenData& pen, bool solidBackground) const
{
    const int width = pen.log.lopnWidth.x;
    QPen qpen(color(solidBackground ? s.bkColor : pen.log.lopnColor));
    if (width <= 1)
    {
        // One device pixel whatever the mapping; the flat cap leaves out the last pixel of a
        // line, as GDI does.
        qpen.setWidth(0);
        qpen.setCosmetic(true);
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setJoinStyle(Qt::MiterJoin);
    }
    else
    {
        qpen.setWidth(width);
        const UINT cap = pen.log.lopnStyle & PS_ENDCAP_MASK;
        qpen.setCapStyle(cap == PS_ENDCAP_FLAT     ? Qt::FlatCap
                         : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap
                                                   : Qt::RoundCap);
        const UINT join = pen.log.lopnStyle & PS_JOIN_MASK;
        qpen.setJoinStyle(join == PS_JOIN_BEVEL   ? Qt::BevelJoin
                          : join == PS_JOIN_MITER ? Qt::MiterJoin
                                                  : Qt::RoundJoin);
    }
    if (!solidBackground && pen.isDashed())
    {
        // Qt takes dash and gap lengths in pen widths, so {18, 6} on a one-pixel pen is 18 pixels
        // on and 6 off.
        QList<qreal> dashes;
        switch (pen.lineStyle())
        {
        case PS_DASH:
            dashes = {18, 6};
            break;
        case PS_DOT:
            dashes = {3, 3};
            break;
        case PS_DASHDOT:
            dashes = {9, 6, 3, 6};
            break;
        case PS_DASHDOTDOT:
            dashes = {9, 3, 3, 3, 3, 3};
            break;
        case PS_ALTERNATE:
            dashes = {1, 1};
            break;
        default: // PS_USERSTYLE
            for (DWORD v : pen.userStyle)
                dashes.append(std::max<DWORD>(v, 1));
            // Qt needs an even number of entries, so {4, 2, 1} becomes {4, 2, 1, 1}.
            if (dashes.size() % 2)
                dashes.append(dashes.last());
            break;
        }
        if (!dashes.isEmpty())
            qpen.setDashPattern(dashes);
    }
    return qpen;
}

QBrush CDCPrivate::qbrush(const BrushData& brush) const
{
    switch (brush.style)
    {
    case BS_SOLID:
        return QBrush(color(brush.currentColor()));
    case BS_HATCHED:
        return QBrush(color(brush.color), hatchStyle(brush.hatch));
    case BS_PATTERN:
    {
        if (!brush.monoPattern)
            return QBrush(brush.pattern);
        // Black bits take the text colour, white bits the background colour.
        QImage pattern = brush.pattern.copy();
        // The colours come from the DC at the time of use, so a tinted copy is made on each call
        // and the brush's own pattern stays unchanged. The QRgb cast below needs a 32-bit image.
        const QRgb fg = color(s.textColor).rgb();
        const QRgb bg = color(s.bkColor).rgb();
        for (int y = 0; y < pattern.height(); ++y)
        {
            QRgb* line = reinterpret_cast<QRgb*>(pattern.scanLine(y));
            for (int x = 0; x < pattern.width(); ++x)
                line[x] = (line[x] & 0x00FFFFFF) ? bg : fg;
        }
        return QBrush(pattern);
    }
    default:
        return QBrush(Qt::NoBrush);
    }
}

// False means the caller draws nothing: there is no painter, or the operation is R2_NOP, which
// leaves the destination alone.
bool CDCPrivate::prepareShape(bool usePen, bool useBrush)
{
    bindDeferred();
    if (!m_painter || s.rop2 == R2_NOP)
        return false;
    applyClip();
    useLogicalTransform();
    setComposition(compositionForRop2(s.rop2));
    // R2_BLACK and R2_WHITE are painted with SourceOver, so their effect comes from this colour
    // alone. R2_NOT inverts the destination whatever the source colour is.
    auto forced = [&](const QColor& c)
    {
        if (s.rop2 == R2_BLACK)
            return QColor(0, 0, 0);
        if (s.rop2 == R2_WHITE || s.rop2 == R2_NOT)
            return QColor(255, 255, 255);
        return c;
    };
    if (usePen && s.pen && !s.pen->isNull())
    {
        const QColor c = forced(color(s.pen->log.lopnColor));
        // Holding the shared pointer in m_appliedPen keeps the compared pen alive, so a new pen
        // cannot turn up at its address and pass for it. The colour is compared too, because the
        // raster operation can change it for the same pen.
        if (m_penUse != PenUse::Gdi || m_appliedPen != s.pen || m_appliedPenColor != c)
        {
            QPen qpen = makePen(*s.pen, false);
            qpen.setColor(c);
            m_painter->setPen(qpen);
            m_penUse = PenUse::Gdi;
            m_appliedPen = s.pen;
            m_appliedPenColor = c;
        }
    }
    else if (m_penUse != PenUse::None)
    {
        m_painter->setPen(Qt::NoPen);
        m_penUse = PenUse::None;
        m_appliedPen.reset();
    }
    if (useBrush && s.brush && !s.brush->isNull())
    {
        QBrush b = qbrush(*s.brush);
        if (s.rop2 == R2_BLACK || s.rop2 == R2_WHITE || s.rop2 == R2_NOT)
            b.setColor(forced(b.color()));
        m_painter->setBrush(b);
        // The brush origin is kept in device coordinates, but Qt reads it through the logical
        // transform now in force.
        m_painter->setBrushOrigin(QPointF(toLogical(s.brushOrg.x, s.brushOrg.y)));
    }
    else
        m_painter->setBrush(Qt::NoBrush);
    return true;
}

// Shortcut for thin horizontal and vertical lines on a raster target. False means nothing was
// drawn and the caller has to use the pen. It does not set clip, transform or composition, so
// prepareShape() has to come first.
bool CDCPrivate::fillAxisLine(const QPoint& from, const QPoint& to)
{
    if (from == to || (from.x() != to.x() && from.y() != to.y()))
        return false;
    if (!m_painter || s.rop2 != R2_COPYPEN || !s.pen || s.pen->lineStyle() != PS_SOLID ||
        s.pen->log.lopnWidth.x > 1 || !isUnscaled())
        return false;
    const QPaintEngine* engine = m_painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return false;
    // A line from (2, 5) to (10, 5) becomes a band 8 wide, covering x = 2 to 9 and leaving out the
    // end point.
    const QRect band = from.y() == to.y()
                           ? QRect(std::min(from.x(), to.x()), from.y(), std::abs(to.x() - from.x()), 1)
                           : QRect(from.x(), std::min(from.y(), to.y()), 1, std::abs(to.y() - from.y()));
    m_painter->fillRect(band, color(s.pen->log.lopnColor));
    return true;
}

bool CDCPrivate::prepareText()
{
    bindDeferred();
    if (!m_painter)
        return false;
    applyClip();
    // Under a scaling mapping the font is already built at device size, so the painter must not
    // scale or mirror it again.
    if (isUnscaled())
        useLogicalTransform();
    else
        useDeviceTransform();
    setComposition(QPainter::CompositionMode_SourceOver);
    const QColor c = color(s.textColor);
    // Text and shapes share the painter's one pen, so m_penUse records which of them set it last.
    if (m_penUse != PenUse::Text || m_appliedPenColor != c)
    {
        m_painter->setPen(c);
        m_penUse = PenUse::Text;
        m_appliedPen.reset();
        m_appliedPenColor = c;
    }
    const FontData& font = textFont();
    // Fonts are compared by address. m_appliedFontRef keeps a selected font alive so its address
    // is not reused; the scaled font belongs to m_scaledFont, and textFont() clears m_appliedFont
    // when it replaces that one.
    if (m_appliedFont != &font)
    {
        m_painter->setFont(font.font);
        m_appliedFont = &font;
        m_appliedFontRef = isUnscaled() ? std::shared_ptr<const FontData>(s.font) : nullptr;
    }
    return true;
}

// Leaves the pen alone, because QPainter::fillRect does not use it.
bool CDCPrivate::prepareFill(QPainter::CompositionMode mode)
{
    bindDeferred();
    if (!m_painter)
        return false;
    applyClip();
    useLogicalTransform();
    setComposition(mode);
    return true;
}

// Under a scaling mapping this returns a cached copy built for the vertical scale, without its
// sign. The reference is good only until the next call that rebuilds the copy for another font or
// scale.
const FontData& CDCPrivate::textFont()
{
    if (isUnscaled())
        return *s.font;
    const double scale = std::fabs(scaleY());
    if (!m_scaledFont || m_scaledFontSource != s.font || m_scaledFontScale != scale)
    {
        m_scaledFont = std::make_unique<FontData>(s.font->lf, scale);
        m_scaledFontSource = s.font;
        m_scaledFontScale = scale;
        m_appliedFont = nullptr;
    }
    return *m_scaledFont;
}

void CDCPrivate::fillWithBrush(const QRect& logical, const BrushData& brush, QPainter::CompositionMode mode)
{
    if (brush.isNull() || !prepareFill(mode))
        return;
    // Qt leaves the gaps between hatch lines transparent, so the background colour goes in first.
    // Under other modes both fills would combine with the destination, so the step is left out.
    if (brush.style == BS_HATCHED && mode == QPainter::CompositionMode_SourceOver)
        m_painter->fillRect(logical, color(s.bkColor));
    m_painter->setBrushOrigin(QPointF(toLogical(s.brushOrg.x, s.brushOrg.y)));
    m_painter->fillRect(logical, qbrush(brush));
}

void CDCPrivate::fillSolid(const QRect& logical, COLORREF c)
{
    if (!prepareFill(QPainter::CompositionMode_SourceOver))
        return;
    m_painter->fillRect(logical, color(c));
}
