// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ProgressControl and ProgressProc, the progress-bar window class (see
// ProgressControl_p.h).
#include "ui/controls/ProgressControl_p.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>

namespace tarvik::ui
{
// Keeps the range, position, step and colours of a progress bar and paints it as a framed block.
// ProgressProc creates the control at WM_NCCREATE and turns the PBM_ messages into calls on it.
// The setters for position, range and colours store the new value and call apply, which only
// invalidates the window; the drawing follows when WM_PAINT reaches Paint. SetPos, StepIt and
// SetRange hold the position within the limits, whichever of the two is larger, and Paint builds
// on that.
ProgressControl::ProgressControl(WindowWidget* window) : ControlHost(window) {}

void ProgressControl::apply()
{
    InvalidateRect(Handle(), nullptr, TRUE);
}

void ProgressControl::Paint()
{
    const HWND hWnd = Handle();
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    CDC* dc = CDC::FromHandle(hDC);
    if (!dc)
        return;
    CRect rc;
    GetClientRect(hWnd, &rc);
    // CLR_DEFAULT stands for the system colour, which is looked up at each painting and so follows
    // a change of the system colours.
    const COLORREF back = m_bkColor != CLR_DEFAULT ? m_bkColor : GetSysColor(COLOR_BTNFACE);
    const COLORREF bar = m_barColor != CLR_DEFAULT ? m_barColor : GetSysColor(COLOR_HIGHLIGHT);
    // The whole client area is filled here because WM_ERASEBKGND paints nothing.
    dc->FillSolidRect(&rc, back);
    CBrush frame(GetSysColor(COLOR_BTNSHADOW));
    dc->FrameRect(&rc, &frame);
    // The done part inside the frame, from the left (or, vertical, from the bottom).
    CRect inner(rc);
    inner.DeflateRect(1, 1);
    // The limits may be given in reverse, so the lower end and the span come from min and max.
    // Equal limits give a span of 0, which skips the bar and the division by it.
    const int lo = std::min(lower, upper);
    const int span = std::max(lower, upper) - lo;
    if (span > 0 && !inner.IsRectEmpty())
    {
        const bool vertical = (Style() & PBS_VERTICAL) != 0;
        // The product with the width or height is taken in 64 bits, as it could pass the int range
        // for large limits. Position 50 of 0 to 200 in an inner width of 98 gives 50 * 98 / 200 =
        // 24 pixels, rounded down.
        const long long done = static_cast<long long>(pos - lo);
        if (vertical)
            inner.top = inner.bottom - static_cast<int>(done * inner.Height() / span);
        else
            inner.right = inner.left + static_cast<int>(done * inner.Width() / span);
        if (!inner.IsRectEmpty())
            dc->FillSolidRect(&inner, bar);
    }
    EndPaint(hWnd, &ps);
}

int ProgressControl::SetPos(int nPos)
{
    const int old = pos;
    // std::clamp needs its bounds in order, hence min and max for a reversed range. With 0 to 100,
    // a position of 150 becomes 100.
    pos = std::clamp(nPos, std::min(lower, upper), std::max(lower, upper));
    apply();
    return old;
}

int ProgressControl::StepIt()
{
    const int old = pos;
    int next = pos + step;
    // Past the end the bar starts over from the other end, by the part that went past.
    if (next > upper)
        next = lower + (next - upper);
    else if (next < lower)
        next = upper - (lower - next);
    // One wrap may not be enough for a step longer than the range: in 0 to 10, position 5 and step
    // 30 give 35, then 25, which is held at 10.
    pos = std::clamp(next, std::min(lower, upper), std::max(lower, upper));
    apply();
    return old;
}

void ProgressControl::SetRange(int nLower, int nUpper)
{
    lower = nLower;
    upper = nUpper;
    // A narrower range pulls the position in with it: 80 becomes 50 when 0 to 100 changes to 0 to
    // 50.
    pos = std::clamp(pos, std::min(lower, upper), std::max(lower, upper));
    apply();
}

COLORREF ProgressControl::SetBarColor(COLORREF color)
{
    // The result may be CLR_DEFAULT, which can be passed back later to restore the system colour.
    const COLORREF old = m_barColor;
    m_barColor = color;
    apply();
    return old;
}

COLORREF ProgressControl::SetBkColor(COLORREF color)
{
    const COLORREF old = m_bkColor;
    m_bkColor = color;
    apply();
    return old;
}

// ---- The window procedure ------------------------------------------------------------------------

LRESULT CALLBACK ProgressProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        new ProgressControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    ProgressControl* p = ControlHost::OfType<ProgressControl>(hWnd);
    if (!p)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_PAINT:
        p->Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // painting fills the whole bar
    case PBM_SETRANGE:
    {
        // The old limits are packed before SetRange overwrites them. Only 16 bits of each fit;
        // PBM_GETRANGE with a structure gives them in full.
        const LRESULT old = MAKELRESULT(p->lower, p->upper);
        // Both limits arrive as unsigned 16-bit words, so negative or larger ones need
        // PBM_SETRANGE32.
        p->SetRange(LOWORD(lParam), HIWORD(lParam));
        return old;
    }
    case PBM_SETRANGE32:
    {
        const LRESULT old = MAKELRESULT(p->lower, p->upper);
        p->SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return old;
    }
    case PBM_GETRANGE:
        // The structure is optional; without it the caller still gets the one limit that wParam
        // selects.
        if (auto* range = reinterpret_cast<PPBRANGE>(lParam))
        {
            range->iLow = p->lower;
            range->iHigh = p->upper;
        }
        return wParam ? p->lower : p->upper;
    case PBM_SETPOS:
        return p->SetPos(static_cast<int>(wParam));
    case PBM_DELTAPOS:
        // Going through SetPos, a change past either end stops there, unlike PBM_STEPIT, which
        // wraps.
        return p->SetPos(p->pos + static_cast<int>(wParam));
    case PBM_GETPOS:
        return p->pos;
    case PBM_SETSTEP:
    {
        const int old = p->step;
        // The step is not drawn, so no repaint is needed.
        p->step = static_cast<int>(wParam);
        return old;
    }
    case PBM_STEPIT:
        return p->StepIt();
    case PBM_SETBARCOLOR:
        return p->SetBarColor(static_cast<COLORREF>(lParam));
    case PBM_SETBKCOLOR:
        return p->SetBkColor(static_cast<COLORREF>(lParam));
    default:
        return p->Default(message, wParam, lParam);
    }
}

WNDCLASS ProgressControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_PARENTDC;
    wc.lpfnWndProc = ProgressProc;
    wc.lpszClassName = PROGRESS_CLASS;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    return wc;
}
} // namespace tarvik::ui
