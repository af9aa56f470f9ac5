// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowWidget — the backing image, the update region, WM_NCPAINT/WM_PAINT and
// showing the image (see WindowWidget_p.h).
#include "ui/window/WindowWidget_p.h"

#include "ui/window/Caret_p.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/UiThread_p.h"

#include <QPaintEvent>
#include <QPainter>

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
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}
} // namespace

QImage& WindowWidget::Backing()
{
    // While a DC draws into the image it must stay where it is; it follows the size afterwards.
    const QImage::Format format = m_seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const bool sameFormat = backing.format() == format;
    if ((backing.size() != size() || !sameFormat) && (dcCount == 0 || backing.isNull()))
    {
        QImage image(size().expandedTo(QSize(1, 1)), format);
        image.fill(m_seeThrough ? Qt::transparent : Qt::white);
        if (!backing.isNull() && sameFormat)
        {
            QPainter p(&image);
            p.drawImage(0, 0, backing);
        }
        backing = image;
    }
    return backing;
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
    if (redraw && isVisible() && !destroying)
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
    if (destroying || !created)
        return;
    const HWND self = hwnd;
    Backing();
    UiThread::DispatchScope scope;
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
    PaintPending();
    if (destroying)
        return;
    QPainter p(this);
    p.setClipRegion(e->region());
    p.drawImage(e->rect(), Backing(), e->rect());
    Caret::PaintOverlay(this, p);
}

void WindowWidget::DrawFrame()
{
    QImage& image = Backing();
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
    QImage& image = Backing();
    if (!target.isEmpty())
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
