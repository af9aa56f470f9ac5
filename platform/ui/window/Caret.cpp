// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: Caret, the text caret drawn over a window's image (see Caret_p.h).
#include "ui/window/Caret_p.h"

#include "ui/window/WindowWidget_p.h"

#include <QPainter>
#include <QTimer>

namespace tarvik::ui
{
namespace
{
struct CaretState
{
    HWND owner = nullptr;
    QSize size;
    QPoint pos;
    int hideCount = 0;
    bool blinkOn = true;
    UINT blinkTime = 530;
    QTimer* timer = nullptr;
};

CaretState g_caret; // user-interface thread only

QRect caretRect(WindowWidget* w)
{
    return QRect(w->ClientOrigin() + g_caret.pos, g_caret.size);
}

void repaintCaret()
{
    if (WindowWidget* w = WindowWidget::FromHandle(g_caret.owner))
        w->update(caretRect(w));
}

void blink()
{
    if (!WindowWidget::IsHandle(g_caret.owner))
    {
        g_caret.owner = nullptr;
        g_caret.timer->stop();
        return;
    }
    g_caret.blinkOn = !g_caret.blinkOn;
    repaintCaret();
}

void restartBlinking()
{
    if (!g_caret.timer)
    {
        g_caret.timer = new QTimer;
        QObject::connect(g_caret.timer, &QTimer::timeout, blink);
    }
    g_caret.blinkOn = true;
    if (g_caret.owner && g_caret.hideCount == 0)
        g_caret.timer->start(static_cast<int>(g_caret.blinkTime));
    else
        g_caret.timer->stop();
}
} // namespace

BOOL Caret::Create(HWND hWnd, HBITMAP, int nWidth, int nHeight)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    Destroy();
    g_caret.owner = hWnd;
    g_caret.size = QSize(nWidth > 0 ? nWidth : 1, nHeight > 0 ? nHeight : w->fontMetrics().height());
    g_caret.pos = QPoint();
    g_caret.hideCount = 1;
    restartBlinking();
    return TRUE;
}

BOOL Caret::Destroy()
{
    if (!g_caret.owner)
        return FALSE;
    repaintCaret();
    g_caret.owner = nullptr;
    restartBlinking();
    return TRUE;
}

BOOL Caret::Show(HWND hWnd)
{
    if (!g_caret.owner || (hWnd && hWnd != g_caret.owner))
        return FALSE;
    if (g_caret.hideCount > 0 && --g_caret.hideCount == 0)
    {
        restartBlinking();
        repaintCaret();
    }
    return TRUE;
}

BOOL Caret::Hide(HWND hWnd)
{
    if (!g_caret.owner || (hWnd && hWnd != g_caret.owner))
        return FALSE;
    if (g_caret.hideCount++ == 0)
    {
        restartBlinking();
        repaintCaret();
    }
    return TRUE;
}

BOOL Caret::SetPos(int x, int y)
{
    if (!g_caret.owner)
        return FALSE;
    if (g_caret.pos == QPoint(x, y))
        return TRUE;
    repaintCaret();
    g_caret.pos = QPoint(x, y);
    // A caret that moves stays on, so typing never hides it.
    restartBlinking();
    repaintCaret();
    return TRUE;
}

BOOL Caret::GetPos(POINT* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    lpPoint->x = g_caret.pos.x();
    lpPoint->y = g_caret.pos.y();
    return TRUE;
}

UINT Caret::GetBlinkTime()
{
    return g_caret.blinkTime;
}

BOOL Caret::SetBlinkTime(UINT uMSeconds)
{
    g_caret.blinkTime = uMSeconds > 0 ? uMSeconds : 530;
    restartBlinking();
    return TRUE;
}

HWND Caret::Owner()
{
    return WindowWidget::IsHandle(g_caret.owner) ? g_caret.owner : nullptr;
}

void Caret::PaintOverlay(WindowWidget* w, QPainter& painter)
{
    if (w->hwnd != g_caret.owner || g_caret.hideCount > 0 || !g_caret.blinkOn)
        return;
    const QRect r = caretRect(w) & w->ClientRectInWidget();
    if (r.isEmpty())
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(r, Qt::white);
    painter.restore();
}
} // namespace tarvik::ui
