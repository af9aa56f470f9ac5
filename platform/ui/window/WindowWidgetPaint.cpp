// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowWidget — the backing image, the update region, WM_NCPAINT/WM_PAINT and
// showing the image (see WindowWidget_p.h).
#include "ui/window/WindowWidget_p.h"

#include "ui/window/Caret_p.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/UiThread_p.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/mman.h>

namespace tarvik::ui
{
namespace
{
QColor sysColor(int index)
{
    const COLORREF c = GetSysColor(index);
    return ToQColor(c);
}

// One pixel wide edge: topLeft colour on the top and left sides, bottomRight on the others.
// Filled as four one-pixel bands, the pixels the pen strokes below would give, at a fraction of
// their cost (a window's frame is drawn with each of its paints); the strokes for a rectangle of
// one pixel's width or height, where the bands would miss the pixels the pen's caps cover.
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() >= 2 && r.height() >= 2)
    {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        return;
    }
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}
qint64 pixelsOf(const QRect& r)
{
    return qint64(r.width()) * r.height();
}

// The rectangles of w's visible opaque children (windows that paint all of their rectangle,
// toolkit widgets that fill it) within w; *sum adds up their pixels.
std::vector<QRect> opaqueChildRects(const QWidget* w, qint64* sum)
{
    std::vector<QRect> result;
    const QRect area = w->rect();
    for (QObject* object : w->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden())
            continue;
        if (!child->testAttribute(Qt::WA_OpaquePaintEvent) && !child->autoFillBackground())
            continue;
        const QRect r = child->geometry() & area;
        if (r.isEmpty())
            continue;
        result.push_back(r);
        *sum += pixelsOf(r);
    }
    return result;
}

// The pixels of w that its visible opaque children leave open; -1 when together the children are
// smaller than nCovered pixels, so they cannot cover that much (most windows end here).
qint64 openPixels(const QWidget* w, qint64 nCovered)
{
    qint64 sum = 0;
    const std::vector<QRect> opaque = opaqueChildRects(w, &sum);
    if (opaque.empty() || sum < nCovered)
        return -1;
    QRegion open(w->rect());
    for (const QRect& r : opaque)
        open -= r;
    qint64 left = 0;
    for (const QRect& r : open)
        left += pixelsOf(r);
    return left;
}

// True when opaque children cover at least three quarters of w: the toolkit asks w to paint only
// the strips they leave open.
bool mostlyCovered(const QWidget* w)
{
    const qint64 total = pixelsOf(w->rect());
    const qint64 left = openPixels(w, (total * 3 + 3) / 4);
    return left >= 0 && left * 4 <= total;
}
} // namespace

namespace
{
// The mappings of large images that went on the user-interface thread, kept until
// WindowWidget::kSpareImageMs have passed since the last one came (at most kPooledImageBytes):
// the windows made next (another window of the same kind opened right after one closed, the
// pages of a new window) paint into pixels the system gave already, without a page fault for
// each of their pages. Then they go back to the system.
class ImagePool
{
public:
    static ImagePool& Get()
    {
        static ImagePool* pPool = new ImagePool; // images may go during static destruction
        return *pPool;
    }

    // A kept mapping of that length (its header set), or null.
    void* Take(size_t length)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto it = m_mappings.begin(); it != m_mappings.end(); ++it)
            if (*static_cast<size_t*>(*it) == length)
            {
                void* base = *it;
                m_mappings.erase(it);
                m_nBytes -= length;
                return base;
            }
        return nullptr;
    }

    // The mapping of an image that went: kept, or given back at once off the user-interface
    // thread, without an event loop to let it go later, or beyond the pool's size.
    void Give(void* base)
    {
        const size_t length = *static_cast<size_t*>(base);
        if (QCoreApplication::instance() == nullptr || !UiThread::IsUiThread())
        {
            ::munmap(base, length);
            return;
        }
        bool bQueue = false;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_nBytes + length <= kPooledImageBytes)
            {
                m_mappings.push_back(base);
                m_nBytes += length;
                m_last = std::chrono::steady_clock::now();
                bQueue = !m_bReleaseQueued;
                m_bReleaseQueued = true;
                base = nullptr;
            }
        }
        if (base != nullptr)
            ::munmap(base, length);
        if (bQueue)
            QueueRelease(WindowWidget::kSpareImageMs);
    }

    size_t Bytes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_nBytes;
    }

private:
    static constexpr size_t kPooledImageBytes = 32 * 1024 * 1024;

    void QueueRelease(int nMs)
    {
        QTimer::singleShot(nMs, QCoreApplication::instance(), [this] { Release(); });
    }

    // Everything goes once no mapping came for kSpareImageMs; else the check comes again then.
    void Release()
    {
        std::vector<void*> gone;
        int nWait = 0;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - m_last);
            if (since.count() < WindowWidget::kSpareImageMs && !m_mappings.empty())
                nWait = WindowWidget::kSpareImageMs - int(since.count());
            else
            {
                gone.swap(m_mappings);
                m_nBytes = 0;
                m_bReleaseQueued = false;
            }
        }
        for (void* base : gone)
            ::munmap(base, *static_cast<size_t*>(base));
        if (nWait > 0)
            QueueRelease(nWait);
    }

    std::mutex m_lock;
    std::vector<void*> m_mappings;
    size_t m_nBytes = 0;
    std::chrono::steady_clock::time_point m_last;
    bool m_bReleaseQueued = false;
};
} // namespace

QImage WindowWidget::NewImage(const QSize& size, QImage::Format format)
{
    constexpr size_t kHeader = 64; // keeps the mapping's length; the pixels stay aligned
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t pixelBytes = size_t(bytesPerLine) * size_t(size.height());
    if (pixelBytes < kSystemImageBytes)
        return QImage(size, format);
    const size_t length = kHeader + pixelBytes;
    void* base = ImagePool::Get().Take(length);
    if (base == nullptr)
    {
        base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED)
            return QImage(size, format);
        *static_cast<size_t*>(base) = length;
    }
    return QImage(
        static_cast<uchar*>(base) + kHeader, size.width(), size.height(), bytesPerLine, format,
        [](void* mapping) { ImagePool::Get().Give(mapping); }, base);
}

size_t WindowWidget::PooledImageBytes()
{
    return ImagePool::Get().Bytes();
}

QImage WindowWidget::newBackingImage(const QSize& size, QImage::Format format)
{
    // A spare another copy still holds keeps its pixels as they are.
    QImage spare = std::exchange(m_spareImage, QImage());
    if (spare.isDetached() && spare.size() == size && spare.format() == format)
        return spare;
    return NewImage(size, format);
}

void WindowWidget::keepSpareImage(QImage image)
{
    m_spareImage = std::move(image);
    if (!m_spareRelease)
    {
        m_spareRelease = new QTimer(this);
        m_spareRelease->setSingleShot(true);
        m_spareRelease->setInterval(kSpareImageMs);
        QObject::connect(m_spareRelease, &QTimer::timeout, this, [this] { m_spareImage = QImage(); });
    }
    m_spareRelease->start();
}

QImage& WindowWidget::Backing()
{
    if (!m_keepImage && CoveredByChildren())
    {
        // Nothing of the window shows: no image (a DC that draws into the old one keeps it).
        if (dcCount == 0)
            backing = QImage();
        m_imageReleased = m_imageReleased || backing.isNull();
        return backing;
    }
    // While a DC draws into the image it must stay where it is; it follows the size afterwards.
    const QImage::Format format = m_seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const bool sameFormat = backing.format() == format;
    if ((backing.size() != size() || !sameFormat) && (dcCount == 0 || backing.isNull()))
    {
        QImage image = newBackingImage(size().expandedTo(QSize(1, 1)), format);
        image.fill(m_seeThrough ? Qt::transparent : Qt::white);
        if (!backing.isNull() && sameFormat)
        {
            QPainter p(&image);
            p.drawImage(0, 0, backing);
        }
        backing = image;
    }
    if (m_imageReleased || m_imageDiscarded)
    {
        // What the let-go image held is drawn anew, frame and client area.
        m_imageReleased = false;
        m_imageDiscarded = false;
        frameDirty = true;
        Invalidate(QRect(QPoint(), ClientSize()), true);
        Show(rect());
    }
    return backing;
}

QImage& WindowWidget::PixelsBeneath()
{
    m_keepImage = true;
    m_paintOnly = false;
    restorePicture();
    if (backing.size() != size())
    {
        Backing();
        PaintPending();
    }
    return backing;
}

QImage& WindowWidget::ImageForDC()
{
    if (m_paintMessages == 0 && m_paintOnly)
    {
        // Drawing outside the paint messages stays until the next paint shows it, and after.
        m_paintOnly = false;
        restorePicture();
    }
    return Backing();
}

void WindowWidget::restorePicture()
{
    if (!backing.isNull() || !(m_imageDiscarded || m_imageReleased))
        return;
    m_imageDiscarded = false;
    m_imageReleased = true;
    Backing();
    if (isVisible())
        PaintPending();
}

bool WindowWidget::CoveredByChildren() const
{
    return openPixels(this, pixelsOf(rect())) == 0;
}

void WindowWidget::ReleaseImageIfCovered()
{
    if (!destroying && !backing.isNull() && CoveredByChildren())
        ReleaseImage();
}

void WindowWidget::ReleaseImage()
{
    m_spareImage = QImage();
    if (!backing.isNull() && dcCount == 0 && !m_keepImage)
    {
        backing = QImage();
        m_imageReleased = true;
    }
}

void WindowWidget::queueCoverCheck()
{
    if (m_coverCheckQueued || destroying)
        return;
    m_coverCheckQueued = true;
    QTimer::singleShot(0, this,
                       [this]
                       {
                           m_coverCheckQueued = false;
                           ReleaseImageIfCovered();
                       });
}

void WindowWidget::queueParentCoverCheck()
{
    if (WindowWidget* parent = IsChildWindow() ? ParentWindow() : nullptr)
        parent->queueCoverCheck();
}

void WindowWidget::showEvent(QShowEvent* e)
{
    queueParentCoverCheck();
    QWidget::showEvent(e);
}

void WindowWidget::hideEvent(QHideEvent* e)
{
    // A hidden window is drawn anew when it shows again, as on Windows.
    ReleaseImage();
    queueParentCoverCheck();
    QWidget::hideEvent(e);
}

void WindowWidget::SetSeeThrough(bool bSeeThrough)
{
    if (m_seeThrough == bSeeThrough)
        return;
    m_seeThrough = bSeeThrough;
    setAttribute(Qt::WA_OpaquePaintEvent, !bSeeThrough);
    // The image changes format when no DC draws into it any more (see Backing).
    frameDirty = true;
    Invalidate(QRect(QPoint(), ClientSize()), true);
    Show(rect());
}

void WindowWidget::Show(const QRect& widgetRect)
{
    if (!redraw || !isVisible() || destroying)
        return;
    // What the window's own paint draws is shown by that paint (see paintEvent).
    if (m_inPaintEvent)
        m_shownInPaint += widgetRect;
    else
        update(widgetRect);
}

void WindowWidget::Invalidate(const QRegion& clientRegion, bool bErase)
{
    const QRegion region = clientRegion & QRect(QPoint(), ClientSize());
    if (region.isEmpty())
        return;
    invalid += region;
    eraseNeeded = eraseNeeded || bErase;
    Show(region.boundingRect().translated(ClientOrigin()));
}

void WindowWidget::Validate(const QRegion& clientRegion)
{
    invalid -= clientRegion;
}

void WindowWidget::PaintPending()
{
    if (destroying || !created || (!frameDirty && (invalid.isEmpty() || !redraw)))
        return;
    const HWND self = hwnd;
    Backing();
    UiThread::DispatchScope scope;
    // DCs opened while the paint messages run draw what the messages draw (see ImageForDC).
    struct PaintMessages
    {
        WindowWidget* w;
        HWND h;
        ~PaintMessages()
        {
            if (IsHandle(h))
                --w->m_paintMessages;
        }
    } counting{this, self};
    ++m_paintMessages;
    if (frameDirty)
    {
        frameDirty = false;
        Send(WM_NCPAINT, 1, 0);
        if (!IsHandle(self))
            return;
    }
    if (!invalid.isEmpty() && redraw)
    {
        const QRegion asked = invalid;
        if (m_seeThrough && backing.hasAlphaChannel())
        {
            // What the window paints anew lies over what is beneath it, not over its old picture.
            QPainter p(&backing);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setClipRegion(asked.translated(ClientOrigin()));
            p.fillRect(backing.rect(), Qt::transparent);
        }
        paintValidated = false;
        Send(WM_PAINT, 0, 0);
        // A handler that never called BeginPaint would be asked again and again.
        if (IsHandle(self) && !paintValidated)
            Validate(asked);
    }
}

void WindowWidget::paintEvent(QPaintEvent* e)
{
    if (destroying)
        return;
    const QRegion asked = e->region();
    QRegion unpainted; // widget coordinates: what an image made anew here does not hold
    if (backing.isNull() && m_imageDiscarded)
    {
        // The image went after the last paint: what the toolkit asks for is painted anew, as
        // Windows asks a window to paint what becomes visible.
        m_imageDiscarded = false;
        unpainted = QRegion(rect()) - asked;
        const QRect client = ClientRectInWidget();
        const QRegion inClient = (asked & client).translated(-client.topLeft());
        if (!inClient.isEmpty())
        {
            invalid += inClient;
            eraseNeeded = true;
        }
        if (!(asked - client).isEmpty())
            frameDirty = true;
    }
    // An image that was let go is made anew first, and with it what the window owes.
    Backing();
    const bool bFramePainted = frameDirty;
    const HWND self = hwnd;
    m_inPaintEvent = true;
    m_shownInPaint = QRegion();
    PaintPending();
    if (!IsHandle(self) || destroying)
        return;
    m_inPaintEvent = false;
    QPainter p(this);
    // Rectangle by rectangle, each a plain copy of the image's pixels: one draw clipped to the
    // whole region goes line by line through the toolkit's blending, which spreads a large one
    // over a pool of threads that then stay for half a minute.
    const QImage& image = Backing();
    for (const QRect& r : asked)
    {
        p.setClipRect(r);
        p.drawImage(r, image, r);
    }
    p.setClipRegion(asked);
    Caret::PaintOverlay(this, p);
    p.end();
    // What the paint drew beyond the asked area is shown by one more paint, from the image.
    const QRegion shown = m_shownInPaint - asked;
    m_shownInPaint = QRegion();
    const auto restOf = [this, &shown]
    {
        QRegion rest = shown;
        // What a handler invalidated while it painted is asked for again, as before.
        if (!invalid.isEmpty() && redraw)
            rest += invalid.boundingRect().translated(ClientOrigin());
        if (frameDirty)
            rest += rect();
        // The toolkit never asks for what its clip or opaque children and siblings hide.
        return rest & visibleRegion();
    };
    QRegion rest = restOf();
    if (rest.isEmpty() && canDiscardImage())
    {
        keepSpareImage(std::exchange(backing, QImage()));
        m_imageDiscarded = true;
        return;
    }
    if (!unpainted.isEmpty() && !backing.isNull())
    {
        // An image made anew holds only what this paint drew. Kept, it is painted whole before
        // any more of it is shown or read (a render, the next paint): its other pixels are blank.
        const QRect client = ClientRectInWidget();
        const QRegion owed = (unpainted & client).translated(-client.topLeft());
        if (!owed.isEmpty())
        {
            invalid += owed;
            eraseNeeded = true;
        }
        frameDirty = frameDirty || !bFramePainted;
        rest = restOf();
    }
    if (!rest.isEmpty())
        update(rest);
}

bool WindowWidget::canDiscardImage() const
{
    // A large image, or one whose window is mostly behind its children, is not worth keeping.
    return m_paintOnly && !m_keepImage && !m_seeThrough && dcCount == 0 && invalid.isEmpty() && !frameDirty &&
           Caret::Owner() != hwnd && (backing.sizeInBytes() >= kDiscardedImageBytes || mostlyCovered(this));
}

void WindowWidget::DrawFrame()
{
    QImage& image = Backing();
    if (image.isNull())
        return;
    QPainter p(&image);
    QRect r = rect();
    if (IsChildWindow())
    {
        if (style & (WS_THICKFRAME | WS_DLGFRAME))
        {
            const int width = (style & WS_THICKFRAME) ? 4 : 3;
            drawEdge(p, r, sysColor(COLOR_3DLIGHT), sysColor(COLOR_3DDKSHADOW));
            drawEdge(p, r.adjusted(1, 1, -1, -1), sysColor(COLOR_3DHIGHLIGHT), sysColor(COLOR_3DSHADOW));
            for (int i = 2; i < width; ++i)
                drawEdge(p, r.adjusted(i, i, -i, -i), sysColor(COLOR_3DFACE), sysColor(COLOR_3DFACE));
            r.adjust(width, width, -width, -width);
        }
        else if (style & WS_BORDER)
        {
            drawEdge(p, r, sysColor(COLOR_WINDOWFRAME), sysColor(COLOR_WINDOWFRAME));
            r.adjust(1, 1, -1, -1);
        }
    }
    else
        r.setTop(r.top() + nonClientTop);
    if (exStyle & WS_EX_CLIENTEDGE)
    {
        // The sunken edge: shadow and dark shadow above and left, highlight and light below.
        drawEdge(p, r, sysColor(COLOR_3DSHADOW), sysColor(COLOR_3DHIGHLIGHT));
        drawEdge(p, r.adjusted(1, 1, -1, -1), sysColor(COLOR_3DDKSHADOW), sysColor(COLOR_3DLIGHT));
        r.adjust(2, 2, -2, -2);
    }
    if (exStyle & WS_EX_STATICEDGE)
    {
        drawEdge(p, r, sysColor(COLOR_3DSHADOW), sysColor(COLOR_3DHIGHLIGHT));
        r.adjust(1, 1, -1, -1);
    }
    if (hscroll.shown && vscroll.shown)
    {
        // The square between the two bars.
        const QRect client = ClientRectInWidget();
        p.fillRect(QRect(client.right() + 1, client.bottom() + 1, GetSystemMetrics(SM_CXVSCROLL),
                         GetSystemMetrics(SM_CYHSCROLL)),
                   sysColor(COLOR_3DFACE));
    }
    Show(rect());
}

QRegion WindowWidget::ScrollPixels(int dx, int dy, const QRect& scroll, const QRect& clip)
{
    const QRect client(QPoint(), ClientSize());
    const QRect source = scroll & client;
    const QRect limit = clip & client;
    if (source.isEmpty() || limit.isEmpty())
        return QRegion();
    const QRect target = source.translated(dx, dy) & limit;
    const QPoint origin = ClientOrigin();
    // The moved pixels are the window's from now on: it keeps its image.
    m_paintOnly = false;
    restorePicture();
    QImage& image = Backing();
    if (!target.isEmpty() && !image.isNull())
    {
        const QImage piece = image.copy(source.translated(origin));
        QPainter p(&image);
        p.setClipRect(target.translated(origin));
        p.drawImage(source.topLeft() + QPoint(dx, dy) + origin, piece);
    }
    // The update region moves with the pixels it covers.
    const QRegion moved = (invalid & source).translated(dx, dy) & limit;
    invalid = (invalid - source) + moved;
    Show((source | target).translated(origin));
    // What the moved pixels did not cover is left to paint.
    return (QRegion(source) & limit) - QRegion(target);
}
} // namespace tarvik::ui
