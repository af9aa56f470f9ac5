// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: TBalloon, rising, waiting and sinking on a 20 ms timer.
#include "TrayBalloon/TBalloon.h"

#include "ui/CDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

namespace
{
constexpr UINT_PTR kTimerId = 16;
constexpr UINT kTick = 20; // milliseconds
constexpr int kStep = 5;   // pixels per tick
constexpr int kMargin = 10;

int g_count = 0; // balloons on screen; user-interface thread only
} // namespace

BEGIN_MESSAGE_MAP(TBalloon, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

TBalloon::TBalloon(int width, int height) : m_width(width), m_height(height)
{
    // The work area leaves out the taskbar, so with a taskbar at the bottom the balloon grows out
    // of its upper edge. It is read once here; a later change of the desktop does not move this
    // balloon.
    RECT area = {};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    m_workArea = area;
}

TBalloon::~TBalloon()
{
    // The flag must be set before DestroyWindow, which runs PostNcDestroy before it returns.
    // Destroying the window here, while the object is still a TBalloon, also lets that override
    // take the balloon off the count.
    m_destroying = true;
    if (m_hWnd)
        DestroyWindow();
}

int TBalloon::GetCount()
{
    return g_count;
}

BOOL TBalloon::Show()
{
    LPCTSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    CRect target;
    // g_count does not yet include this balloon: with two already up, the right edge lies 10 * 2 +
    // 10 = 30 pixels inside the work area.
    target.right = m_workArea.right - kMargin * g_count - kMargin;
    target.left = target.right - m_width;
    target.bottom = m_workArea.bottom;
    target.top = target.bottom - m_height;
    // Without WS_VISIBLE the full-size window stays hidden until the first tick has shrunk it to a
    // strip and shows it.
    if (!CreateEx(WS_EX_CLIENTEDGE | WS_EX_PALETTEWINDOW, windowClass, "", WS_POPUP, target, nullptr, 0))
        return FALSE;
    ++g_count;
    m_counted = true;
    // Starts with no height at the bottom of the work area; OnTimer moves only the top edge, so
    // the window grows and shrinks instead of travelling.
    m_rect = CRect(target.left, m_workArea.bottom, target.right, m_workArea.bottom);
    const COLORREF green = RGB(155, 203, 143);
    m_gradient.SetDirection(TGradient::RightToLeft);
    m_gradient.SetColors(3, green, green, RGB(255, 255, 255));
    SetTimer(kTimerId, kTick, nullptr);
    return TRUE;
}

void TBalloon::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kTimerId)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Counts ticks, not clock time, and the rise is part of the life time. With 3000 ms and a
    // height of 100, the balloon is fully up after 20 ticks (400 ms) and starts to sink on tick
    // 151, when 3020 exceeds 3000.
    m_elapsed += kTick;
    if (m_lifeTime != 0 && m_elapsed > m_lifeTime)
        m_rising = false;
    // The limits catch heights that are no multiple of the step: at height 103, tick 20 reaches
    // 100 and tick 21 stops at 103.
    if (m_rising)
        m_rect.top = std::max(m_rect.top - kStep, m_workArea.bottom - m_height);
    else
        m_rect.top = std::min(m_rect.top + kStep, m_workArea.bottom);
    MoveWindow(&m_rect, TRUE);
    // A rising balloon already has some height after its first tick, so an empty rectangle means
    // it has sunk completely.
    if (m_rect.top == m_rect.bottom)
    {
        KillTimer(kTimerId);
        // This ends in PostNcDestroy, which deletes the object, so no member may be touched
        // afterwards.
        DestroyWindow();
        return;
    }
    // The balloon never takes the focus from the window the user works in (nor the activation,
    // which would move the focus later).
    CWnd* focus = GetFocus();
    ShowWindow(SW_SHOWNOACTIVATE);
    if (focus && focus != this)
        focus->SetFocus();
}

void TBalloon::OnPaint()
{
    PAINTSTRUCT paint;
    CDC* dc = BeginPaint(&paint);
    if (!dc)
        return;
    CRect rect(0, 0, m_rect.Width(), m_rect.Height());
    m_gradient.Draw(dc, rect, 0, -1);
    dc->SelectStockObject(ANSI_VAR_FONT);
    dc->SetBkMode(TRANSPARENT);
    CRect text = rect;
    // DT_CALCRECT only measures the wrapped text and draws nothing.
    dc->DrawText(m_text, &text, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    // Centres by hand because DT_VCENTER works for single lines only: a text 40 high in a balloon
    // 100 high starts at 30.
    rect.top = (rect.Height() - text.Height()) / 2;
    dc->DrawText(m_text, &rect, DT_WORDBREAK | DT_CENTER);
    EndPaint(&paint);
}

void TBalloon::PostNcDestroy()
{
    // Only a balloon that Show has counted is taken off, and only once.
    if (m_counted)
    {
        --g_count;
        m_counted = false;
    }
    if (!m_destroying)
        delete this;
}
