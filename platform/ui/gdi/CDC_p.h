// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: CDCPrivate, the Qt side of a CDC. It keeps the DC's state (selected
// objects, colours, modes, mapping, clip region) and draws with a QPainter on a paint device:
// the selected bitmap of a memory DC, or the device the window layer binds it to.
//
// For the window layer (CPaintDC, CClientDC, CWindowDC, printing):
//     CDCPrivate* p = CreatePrivate();               // in a CDC subclass constructor
//     p->begin(device, updateRegion, offset);        // device: the widget in its paint event,
//                                                    // the window's backing QImage, a printer
//     ...the program draws through the CDC...
//     p->end();                                      // or just destroy the CDC
// Device pixel (0,0) of the DC is `offset` on the device (a child window painting into the
// backing image of its top-level window); the system clip (update region, window bounds) is in
// the DC's device pixels and always applies on top of the program's own clip region.
// A device that is a QImage can be read back (GetPixel, BitBlt source).
//
// A DC the window layer opens outside a paint (GetDC, GetWindowDC) is bound late: deferBinding
// gives the binding to run, and it runs at the first call that draws, reads pixels or asks for
// the device's bounds or clip (painter(), image(), isActive(), deviceBounds(), effectiveClip()
// and the prepare functions). Until then the DC only keeps its state and measures text in the
// fonts selected into it, so a DC that only measures costs its window nothing.
#pragma once

#include "ui/gdi/CBitmap_p.h"
#include "ui/gdi/CBrush_p.h"
#include "ui/gdi/CFont_p.h"
#include "ui/gdi/CPen_p.h"
#include "ui/gdi/CRgn_p.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class CDC;

// Everything SaveDC keeps.
struct DCState
{
    std::shared_ptr<PenData> pen;
    std::shared_ptr<BrushData> brush;
    std::shared_ptr<FontData> font;
    std::shared_ptr<BitmapData> bitmap; // memory DCs only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int charExtra = 0;
    int mapMode = MM_TEXT;
    POINT windowOrg = {0, 0};
    POINT viewportOrg = {0, 0};
    SIZE windowExt = {1, 1};
    SIZE viewportExt = {1, 1};
    POINT position = {0, 0};
    POINT brushOrg = {0, 0};
    bool hasClip = false;
    QRegion clip; // device pixels of the DC
};

class CDCPrivate
{
public:
    explicit CDCPrivate(CDC* q);
    ~CDCPrivate();
    CDCPrivate(const CDCPrivate&) = delete;
    CDCPrivate& operator=(const CDCPrivate&) = delete;

    // ---- Binding (window layer) ----
    // Starts drawing on device; see the file comment. An empty systemClip means the whole device.
    // FALSE when the painter cannot start on the device.
    bool begin(QPaintDevice* device, const QRegion& systemClip = QRegion(), const QPoint& offset = QPoint());
    // Draws with a painter someone else owns (printing to a QPrinter/QPdfWriter page). deviceSize
    // is the page in device pixels, dpi the device resolution.
    bool beginOnPainter(QPainter* painter, const QSize& deviceSize, int dpi);
    // Ends drawing; the state stays for a later begin. A binding not run yet is dropped.
    void end();
    // Leaves the binding to the first call that needs the device (see the file comment); bind
    // calls begin, or leaves the DC without a device when there is nothing to draw on.
    void deferBinding(std::function<void()> bind);
    bool isBindingDeferred() const { return static_cast<bool>(m_deferredBind); }
    bool isActive() const
    {
        bindDeferred();
        return m_painter != nullptr;
    }
    QPainter* painter() const
    {
        bindDeferred();
        return m_painter;
    }
    // The device image when the DC draws into one (memory DC bitmap, window backing image).
    QImage* image() const
    {
        bindDeferred();
        return m_image;
    }
    // The live CDCPrivate of a handle; null otherwise.
    static CDCPrivate* fromHandle(HDC hDC);
    HDC handle() const { return reinterpret_cast<HDC>(const_cast<CDCPrivate*>(this)); }

    // ---- Memory DC ----
    void makeMemoryDC(const CDCPrivate* compatible);
    bool isMemoryDC() const { return m_memory; }
    // Selects a bitmap (memory DCs only); returns the previous one, null on failure.
    std::shared_ptr<BitmapData> selectBitmap(const std::shared_ptr<BitmapData>& bitmap);
    bool monochromeTarget() const { return m_memory && s.bitmap && s.bitmap->mono; }

    // ---- Coordinates ----
    // Logical units to the DC's device pixels and back (rounded as GDI does).
    QPoint toDevice(int x, int y) const;
    QPoint toLogical(int x, int y) const;
    QRect toDevice(const QRect& logical) const;
    double scaleX() const { return static_cast<double>(s.viewportExt.cx) / s.windowExt.cx; }
    double scaleY() const { return static_cast<double>(s.viewportExt.cy) / s.windowExt.cy; }
    bool isUnscaled() const
    {
        return s.viewportExt.cx == s.windowExt.cx && s.viewportExt.cy == s.windowExt.cy;
    }
    void mappingChanged() { m_transformDirty = true; }
    void setMapMode(int mode);

    // ---- Clip ----
    // The area drawing may touch, in DC device pixels; `whole` is set when nothing limits it
    // beyond the device.
    QRegion effectiveClip(bool* whole = nullptr) const;
    QRect deviceBounds() const;
    void clipChanged() { m_clipDirty = true; }
    // Narrows the painter's clip to a rectangle (current painter coordinates) for one call.
    void intersectClip(const QRect& rect);

    // ---- Drawing helpers ----
    // Prepares the painter for a pen/brush shape (ROP2, pen, brush, clip, transform); FALSE when
    // there is nothing to draw on or the raster operation draws nothing.
    bool prepareShape(bool usePen, bool useBrush);
    // Prepares for text in the given colour.
    bool prepareText();
    // Prepares for a plain fill or blit with the given composition mode.
    bool prepareFill(QPainter::CompositionMode mode);
    // Brings the painter's world transform to the DC's mapping (or to plain device pixels).
    void useLogicalTransform();
    void useDeviceTransform();
    QColor color(COLORREF c) const;
    QBrush qbrush(const BrushData& brush) const;
    // The selected font as drawn: in logical units when unscaled, else a device-size copy.
    const FontData& textFont();
    // Fills a logical rectangle with a brush the way PatBlt does (hatch gaps in the background colour).
    void fillWithBrush(const QRect& logical, const BrushData& brush, QPainter::CompositionMode mode);
    void fillSolid(const QRect& logical, COLORREF c);
    // Draws pixels stretched into a logical rectangle (a negative width or height mirrors) with a
    // source raster operation of BitBlt (StretchDIBits); false for another operation or when
    // there is nothing to draw on.
    bool drawPixels(int x, int y, int width, int height, const QImage& pixels, DWORD rop);
    // Strokes with the current pen; dashed pens in OPAQUE mode get their gaps filled first.
    template <class Draw> void strokeWithGaps(Draw draw);
    // After prepareShape: colours a horizontal or vertical line of a one-pixel solid pen as the
    // band of pixels the stroker would give it (from the smaller end up to, not including, the
    // larger) with one rectangle fill, which the raster engine does far faster than a stroke.
    // FALSE, drawing nothing, when the line or the DC needs the stroker (a sloped or empty line,
    // another pen or raster operation, a scaling mapping, a printer or picture device).
    bool fillAxisLine(const QPoint& from, const QPoint& to);

    // Forgets what the painter was given (after someone saved and restored the painter).
    void forgetPainterState() { resetApplied(); }

    CDC* q;
    DCState s;
    std::vector<DCState> saved;
    int dpiX = 96; // LOGPIXELSX/Y: 96 for screens and memory DCs, the device's own for printers
    int dpiY = 96;
    // Printers: the paper in device pixels and where the printable page (device pixel 0,0) lies
    // on it, for GetDeviceCaps' PHYSICAL* indexes; empty for every other device.
    QSize physicalSize;
    QPoint physicalOffset;

private:
    // Runs the deferred binding once, when there is one.
    void bindDeferred() const
    {
        if (m_deferredBind)
            const_cast<CDCPrivate*>(this)->runDeferredBinding();
    }
    void runDeferredBinding();
    void startPainter(QPaintDevice* device);
    void stopPainter();
    void resetApplied();
    void applyClip();
    QPen makePen(const PenData& pen, bool solidBackground) const;
    void setComposition(QPainter::CompositionMode mode);

    bool m_memory = false;
    std::function<void()> m_deferredBind; // see deferBinding
    QPaintDevice* m_device = nullptr;
    QImage* m_image = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;
    QPoint m_offset;
    QSize m_externalSize; // beginOnPainter
    QRegion m_systemClip;
    bool m_hasSystemClip = false;

    // What the painter holds now, so unchanged state is not set again. The shared pointers keep
    // the applied objects alive, so an address can never stand for a newer object.
    enum class PenUse
    {
        Unknown,
        None,
        Text,
        Gdi
    };
    bool m_transformDirty = true;
    bool m_deviceTransform = false;
    bool m_clipDirty = true;
    int m_composition = -1;
    PenUse m_penUse = PenUse::Unknown;
    std::shared_ptr<PenData> m_appliedPen;
    QColor m_appliedPenColor;
    std::shared_ptr<const FontData> m_appliedFontRef;
    const FontData* m_appliedFont = nullptr;
    std::unique_ptr<FontData> m_scaledFont; // textFont() under a scaling mapping mode
    double m_scaledFontScale = 0;
    std::shared_ptr<FontData> m_scaledFontSource;
};

template <class Draw> void CDCPrivate::strokeWithGaps(Draw draw)
{
    if (s.pen && s.pen->isDashed() && s.bkMode == OPAQUE && s.rop2 == R2_COPYPEN)
    {
        m_painter->setPen(makePen(*s.pen, true));
        draw();
        m_painter->setPen(makePen(*s.pen, false));
    }
    draw();
}
