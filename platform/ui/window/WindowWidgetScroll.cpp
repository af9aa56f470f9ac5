// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowWidget — the standard scroll bars of WS_HSCROLL/WS_VSCROLL windows (see
// WindowWidget_p.h). As on Windows the bars do not move by themselves: the user's action becomes
// WM_HSCROLL/WM_VSCROLL and the window sets the new position with SetScrollPos/SetScrollInfo.
#include "ui/window/WindowWidget_p.h"

#include "ui/WinControls.h"

#include "ui/window/QtScroll_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/UiThread_p.h"

#include <QScrollBar>

#include <algorithm>

namespace tarvik::ui
{
namespace
{
// The highest position the thumb can reach: nMax - nPage + 1 with a page, nMax without.
int maxPosition(const SCROLLINFO& info)
{
    if (info.nPage == 0)
        return info.nMax;
    // Worked out in 64 bits because nPage is unsigned and would turn a negative difference into a
    // huge number. Range 0..100 with page 11 gives 90; range 0..9 with page 20 gives -10, which is
    // raised to nMin.
    const long long top = static_cast<long long>(info.nMax) - info.nPage + 1;
    return static_cast<int>(std::max<long long>(top, info.nMin));
}

// A bar whose page shows the whole range (or whose range is empty) has nothing to scroll.
bool needsBar(const SCROLLINFO& info)
{
    if (info.nMax <= info.nMin)
        return false;
    // Range 0..100 holds 101 positions, so a page of 100 still needs the bar and a page of 101
    // does not.
    return info.nPage == 0 ||
           static_cast<long long>(info.nPage) <= static_cast<long long>(info.nMax) - info.nMin;
}

} // namespace

// Makes the toolkit bar the first time LayoutScrollBars has to place it; later calls return at
// once. The bar is a child of this widget, which therefore deletes it. State set before the bar
// existed reaches it through the applyScrollBar call at the end.
void WindowWidget::makeScrollBar(int nBar)
{
    ScrollBarState& s = Bar(nBar);
    if (s.bar)
        return;
    s.bar = new QScrollBar(nBar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, this);
    // A click on the bar must not take the keyboard focus from the window that has it.
    s.bar->setFocusPolicy(Qt::NoFocus);
    s.bar->setTracking(false);
    QObject::connect(s.bar, &QAbstractSlider::actionTriggered, this,
                     [this, nBar](int action) { scrollBarAction(nBar, action); });
    QObject::connect(s.bar, &QAbstractSlider::sliderReleased, this,
                     [this, nBar] { scrollBarReleased(nBar); });
    applyScrollBar(nBar);
}

void WindowWidget::applyScrollBar(int nBar)
{
    ScrollBarState& s = Bar(nBar);
    if (!s.bar)
        return;
    const QSignalBlocker block(s.bar);
    // The range goes in before the value, because the bar clips a value to the range it has at
    // that moment.
    s.bar->setRange(s.info.nMin, maxPosition(s.info));
    s.bar->setPageStep(std::max<int>(static_cast<int>(std::min<UINT>(s.info.nPage, 0x7FFFFFFF)), 1));
    s.bar->setSingleStep(1);
    // While tracking is set the thumb is left alone, so a window that stores positions during a
    // drag does not pull it away from the mouse.
    if (!s.tracking)
        s.bar->setValue(s.info.nPos);
    s.bar->setEnabled(s.enabled && needsBar(s.info) && isEnabled());
}

int WindowWidget::SetScrollInfo(int nBar, const SCROLLINFO& si, bool bRedraw)
{
    // A scroll-bar control keeps its own state.
    if (nBar == SB_CTL)
        return static_cast<int>(Send(SBM_SETSCROLLINFO, bRedraw, reinterpret_cast<LPARAM>(&si)));
    if (nBar != SB_HORZ && nBar != SB_VERT)
        return 0;
    ScrollBarState& s = Bar(nBar);
    if (si.fMask & SIF_RANGE)
    {
        s.info.nMin = si.nMin;
        s.info.nMax = si.nMax;
    }
    if (si.fMask & SIF_PAGE)
        s.info.nPage = si.nPage;
    if (si.fMask & SIF_POS)
        s.info.nPos = si.nPos;
    // The page never exceeds the range, the position never leaves what the page allows.
    const long long range = static_cast<long long>(s.info.nMax) - s.info.nMin + 1;
    // Range 0..9 with page 50 cuts the page to 10, which leaves 0 as the only position. An
    // inverted range (nMax below nMin) drops the page altogether.
    if (range <= 0)
        s.info.nPage = 0;
    else if (static_cast<long long>(s.info.nPage) > range)
        s.info.nPage = static_cast<UINT>(range);
    // std::clamp needs its lower bound not above its upper one. Without a page maxPosition returns
    // nMax unchanged, which an inverted range puts below nMin, hence the inner std::max.
    s.info.nPos = std::clamp(s.info.nPos, s.info.nMin, std::max(s.info.nMin, maxPosition(s.info)));
    if (si.fMask & (SIF_RANGE | SIF_PAGE))
    {
        const bool needed = needsBar(s.info);
        // With SIF_DISABLENOSCROLL a bar that is not needed stays visible but disabled, so the
        // client area keeps its size. This overwrites what EnableScrollBar set; without the flag
        // the enabled state is not touched.
        if (si.fMask & SIF_DISABLENOSCROLL)
        {
            s.enabled = needed;
            ShowScrollBar(nBar, true);
        }
        else
            ShowScrollBar(nBar, needed);
    }
    applyScrollBar(nBar);
    if (bRedraw && s.bar)
        s.bar->update();
    return s.info.nPos;
}

bool WindowWidget::GetScrollInfo(int nBar, SCROLLINFO& si)
{
    if (nBar == SB_CTL)
        return Send(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si)) != 0;
    if (nBar != SB_HORZ && nBar != SB_VERT)
        return false;
    ScrollBarState& s = Bar(nBar);
    // Fails for a window that has neither the style nor a bar. A bar that was made once and then
    // hidden still answers.
    if (!s.bar && !(style & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)))
        return false;
    if (si.fMask & SIF_RANGE)
    {
        si.nMin = s.info.nMin;
        si.nMax = s.info.nMax;
    }
    if (si.fMask & SIF_PAGE)
        si.nPage = s.info.nPage;
    if (si.fMask & SIF_POS)
        si.nPos = s.info.nPos;
    if (si.fMask & SIF_TRACKPOS)
        si.nTrackPos = s.tracking && s.bar ? s.bar->sliderPosition() : s.info.nPos;
    return true;
}

void WindowWidget::ShowScrollBar(int nBar, bool bShow)
{
    if (nBar == SB_BOTH)
    {
        ShowScrollBar(SB_HORZ, bShow);
        ShowScrollBar(SB_VERT, bShow);
        return;
    }
    if (nBar != SB_HORZ && nBar != SB_VERT)
        return;
    ScrollBarState& s = Bar(nBar);
    const DWORD bit = nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    if (bShow)
        style |= bit;
    else
        style &= ~bit;
    if (s.shown == bShow)
        return;
    // Set before the layout and the messages: a WM_SIZE handler that calls SetScrollInfo comes
    // back here and must find the new state, or it would start the same change again.
    s.shown = bShow;
    // The client area changes: the window hears of it through WM_SIZE, as on Windows.
    frameDirty = true;
    LayoutScrollBars();
    SyncGeometry(SWP_FRAMECHANGED);
    Show(rect());
}

void WindowWidget::EnableScrollBar(int nBar, UINT arrows)
{
    if (nBar == SB_BOTH)
    {
        EnableScrollBar(SB_HORZ, arrows);
        EnableScrollBar(SB_VERT, arrows);
        return;
    }
    if (nBar != SB_HORZ && nBar != SB_VERT)
        return;
    // The state covers the whole bar: disabling just one arrow leaves the bar enabled.
    Bar(nBar).enabled = arrows != ESB_DISABLE_BOTH;
    applyScrollBar(nBar);
}

void WindowWidget::LayoutScrollBars()
{
    const QMargins m = NonClientMargins();
    const int cx = GetSystemMetrics(SM_CXVSCROLL);
    const int cy = GetSystemMetrics(SM_CYHSCROLL);
    const QRect inner = rect().marginsRemoved(m);
    if (vscroll.shown)
    {
        makeScrollBar(SB_VERT);
        // QRect::right() is the last column inside, hence the + 1: an inner width of 200 from 0
        // with cx 17 puts the bar at 183. When both bars show, each stops short of the corner so
        // that they do not overlap.
        vscroll.bar->setGeometry(inner.right() + 1 - cx, inner.top(), cx,
                                 std::max(inner.height() - (hscroll.shown ? cy : 0), 0));
        vscroll.bar->show();
        vscroll.bar->raise();
    }
    else if (vscroll.bar)
        vscroll.bar->hide();
    if (hscroll.shown)
    {
        makeScrollBar(SB_HORZ);
        hscroll.bar->setGeometry(inner.left(), inner.bottom() + 1 - cy,
                                 std::max(inner.width() - (vscroll.shown ? cx : 0), 0), cy);
        hscroll.bar->show();
        hscroll.bar->raise();
    }
    else if (hscroll.bar)
        hscroll.bar->hide();
}

void WindowWidget::scrollBarAction(int nBar, int action)
{
    ScrollBarState& s = Bar(nBar);
    const int code = ScrollCodeOfSliderAction(action);
    if (code < 0 || !s.bar || destroying)
        return;
    if (code == SB_THUMBTRACK && !s.bar->isSliderDown())
    {
        // The toolkit's own move after the release: the window has decided the position.
        s.bar->setSliderPosition(s.info.nPos);
        return;
    }
    if (code != SB_THUMBTRACK)
        s.bar->setSliderPosition(s.info.nPos);
    else
        s.tracking = true;
    // Line and page codes send 0. MAKEWPARAM keeps 16 bits of a position, so 70000 would arrive as
    // 4464; the full value is read with SIF_TRACKPOS.
    const int pos = code == SB_THUMBTRACK ? s.bar->sliderPosition() : 0;
    const UINT message = nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    // The handler may destroy the window, so the handle is copied and asked about before any
    // member is used again. Handles are never reused, so the check cannot hit another window.
    const HWND self = hwnd;
    UiThread::DispatchScope scope;
    Send(message, MAKEWPARAM(code, pos), 0);
    if (code != SB_THUMBTRACK && IsHandle(self))
    {
        Send(message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
        if (IsHandle(self) && s.bar)
            s.bar->setSliderPosition(s.info.nPos);
    }
}

void WindowWidget::scrollBarReleased(int nBar)
{
    ScrollBarState& s = Bar(nBar);
    if (!s.bar || destroying || !s.tracking)
        return;
    const int pos = s.bar->sliderPosition();
    const UINT message = nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    const HWND self = hwnd;
    UiThread::DispatchScope scope;
    // Still tracking while the window hears of the final position (GetScrollInfo SIF_TRACKPOS).
    Send(message, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
    if (!IsHandle(self))
        return;
    // Cleared before applyScrollBar, which does not move the thumb while it is set. The thumb then
    // lands on the position the window stored, even if it ignored the message.
    s.tracking = false;
    applyScrollBar(nBar);
    Send(message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
}
} // namespace tarvik::ui
