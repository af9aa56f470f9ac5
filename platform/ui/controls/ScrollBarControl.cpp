// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ScrollBarControl and ScrollBarProc, the "ScrollBar" window class (see
// ScrollBarControl_p.h).
#include "ui/controls/ScrollBarControl_p.h"

#include "ui/window/QtScroll_p.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/window/WindowWidget_p.h"

#include <QScrollBar>

#include <algorithm>

namespace tarvik::ui
{
namespace
{
// The highest position the page allows.
int maxPosition(const SCROLLINFO& si)
{
    // With a range of 0 to 100 and a page of 10 this is 91, where the page covers 91 to 100. A
    // page larger than the range gives nMin; without a page the thumb can reach nMax.
    return si.nPage ? std::max(si.nMin, si.nMax - static_cast<int>(si.nPage) + 1) : si.nMax;
}
} // namespace

// Creates a QScrollBar in the direction the style asks for and turns its actions into WM_HSCROLL
// or WM_VSCROLL for the parent. m_info holds the values the program set; apply() copies them to
// the bar.
ScrollBarControl::ScrollBarControl(WindowWidget* window) : ControlHost(window)
{
    m_bar = new QScrollBar((window->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal);
    QObject::connect(m_bar, &QAbstractSlider::actionTriggered, this, [this](int a) { action(a); });
    QObject::connect(m_bar, &QAbstractSlider::sliderReleased, this, [this] { released(); });
    SetInner(m_bar);
    apply();
}

// Takes over the fields named in fMask, brings page and position into range and returns the
// resulting position. The unnamed redraw flag has no effect.
int ScrollBarControl::SetInfo(const SCROLLINFO& si, bool)
{
    if (si.fMask & SIF_RANGE)
    {
        m_info.nMin = si.nMin;
        m_info.nMax = si.nMax;
    }
    if (si.fMask & SIF_PAGE)
        m_info.nPage = si.nPage;
    if (si.fMask & SIF_POS)
        m_info.nPos = si.nPos;
    // Computed in 64 bits, because a range such as INT_MIN to INT_MAX overflows an int.
    const long long range = static_cast<long long>(m_info.nMax) - m_info.nMin + 1;
    if (range <= 0)
        m_info.nPage = 0;
    else if (static_cast<long long>(m_info.nPage) > range)
        m_info.nPage = static_cast<UINT>(range);
    // Comes after the page is settled, since the page lowers the highest position: with 0 to 100
    // and a page of 10, position 95 becomes 91. The inner max keeps the upper bound from falling
    // below the lower, which std::clamp requires.
    m_info.nPos = std::clamp(m_info.nPos, m_info.nMin, std::max(m_info.nMin, maxPosition(m_info)));
    apply();
    return m_info.nPos;
}

void ScrollBarControl::GetInfo(SCROLLINFO& si) const
{
    if (si.fMask & SIF_RANGE)
    {
        si.nMin = m_info.nMin;
        si.nMax = m_info.nMax;
    }
    if (si.fMask & SIF_PAGE)
        si.nPage = m_info.nPage;
    if (si.fMask & SIF_POS)
        si.nPos = m_info.nPos;
    // During a drag this is the thumb's place, while nPos stays at what the program last set.
    if (si.fMask & SIF_TRACKPOS)
        si.nTrackPos = m_tracking ? m_bar->sliderPosition() : m_info.nPos;
}

void ScrollBarControl::EnableArrows(UINT nArrows)
{
    m_bar->setEnabled(nArrows != ESB_DISABLE_BOTH);
}

void ScrollBarControl::apply()
{
    const QSignalBlocker block(m_bar);
    m_bar->setRange(m_info.nMin, maxPosition(m_info));
    m_bar->setPageStep(std::max<int>(static_cast<int>(std::min<UINT>(m_info.nPage, 0x7FFFFFFF)), 1));
    m_bar->setSingleStep(1);
    // Left alone during a drag, so a program that sets the position while answering SB_THUMBTRACK
    // does not move the thumb under the mouse.
    if (!m_tracking)
        m_bar->setValue(m_info.nPos);
}

void ScrollBarControl::action(int qtAction)
{
    const int code = ScrollCodeOfSliderAction(qtAction);
    if (code < 0)
        return;
    if (code == SB_THUMBTRACK && !m_bar->isSliderDown())
    {
        // The thumb moved without being held. The toolkit emits the action before adopting the new
        // slider position as its value, so setting it back here cancels the move, and the parent
        // hears nothing.
        m_bar->setSliderPosition(m_info.nPos);
        return;
    }
    int pos = 0;
    if (code == SB_THUMBTRACK)
    {
        m_tracking = true;
        pos = m_bar->sliderPosition();
    }
    else
        m_bar->setSliderPosition(m_info.nPos); // the program moves the bar, not the click
    const UINT message = (Style() & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // Kept in a local because the parent's handler may destroy the windows, and this object with
    // them.
    const HWND hWnd = Handle();
    if (const HWND parent = Parent())
    {
        // The message has 16 bits for the position: 70000 arrives as 4464. A program with a larger
        // range reads nTrackPos through SBM_GETSCROLLINFO.
        SendMessage(parent, message, MAKEWPARAM(code, static_cast<WORD>(pos)),
                    reinterpret_cast<LPARAM>(hWnd));
        // A click is complete at once, so the end follows directly; for a drag, released() sends
        // it.
        if (code != SB_THUMBTRACK && IsWindow(hWnd) && IsWindow(parent))
            SendMessage(parent, message, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(hWnd));
    }
}

void ScrollBarControl::released()
{
    if (!m_tracking)
        return;
    // Cleared before the parent is told, so that a position it sets in its handler reaches the bar
    // through apply().
    m_tracking = false;
    const int pos = m_bar->sliderPosition();
    const UINT message = (Style() & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    const HWND hWnd = Handle();
    if (const HWND parent = Parent())
    {
        SendMessage(parent, message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)),
                    reinterpret_cast<LPARAM>(hWnd));
        if (IsWindow(hWnd) && IsWindow(parent))
            SendMessage(parent, message, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(hWnd));
    }
    // Returns the thumb to m_info.nPos: if the parent did not set a new position, it springs back
    // to the old one. The check comes first because the handlers may have destroyed the window.
    if (IsWindow(hWnd))
        apply();
}

// ---- The window procedure ------------------------------------------------------------------------

LRESULT CALLBACK ScrollBarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        new ScrollBarControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    ScrollBarControl* s = ControlHost::OfType<ScrollBarControl>(hWnd);
    if (!s)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case SBM_SETPOS:
    {
        SCROLLINFO si = {sizeof si, SIF_POS, 0, 0, 0, 0, 0};
        s->GetInfo(si);
        const int old = si.nPos;
        // The same record serves both calls: GetInfo filled in the old position, and its mask
        // makes SetInfo change nothing else.
        si.nPos = static_cast<int>(wParam);
        s->SetInfo(si, lParam != 0);
        return old;
    }
    case SBM_GETPOS:
    {
        SCROLLINFO si = {sizeof si, SIF_POS, 0, 0, 0, 0, 0};
        s->GetInfo(si);
        return si.nPos;
    }
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    {
        SCROLLINFO si = {sizeof si, SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
        SCROLLINFO old = {sizeof old, SIF_POS, 0, 0, 0, 0, 0};
        // Read before the new range is set, which may clamp the position.
        s->GetInfo(old);
        s->SetInfo(si, message == SBM_SETRANGEREDRAW);
        return old.nPos;
    }
    case SBM_GETRANGE:
    {
        SCROLLINFO si = {sizeof si, SIF_RANGE, 0, 0, 0, 0, 0};
        s->GetInfo(si);
        if (auto* p = reinterpret_cast<LPINT>(wParam))
            *p = si.nMin;
        if (auto* p = reinterpret_cast<LPINT>(lParam))
            *p = si.nMax;
        return 0;
    }
    case SBM_SETSCROLLINFO:
        return lParam ? s->SetInfo(*reinterpret_cast<LPCSCROLLINFO>(lParam), wParam != 0) : 0;
    case SBM_GETSCROLLINFO:
        if (!lParam)
            return FALSE;
        s->GetInfo(*reinterpret_cast<LPSCROLLINFO>(lParam));
        return TRUE;
    case SBM_ENABLE_ARROWS:
        s->EnableArrows(static_cast<UINT>(wParam));
        return TRUE;
    case WM_GETDLGCODE:
        return 0;
    default:
        return s->Default(message, wParam, lParam);
    }
}

WNDCLASS ScrollBarControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = ScrollBarProc;
    wc.lpszClassName = WC_SCROLLBAR;
    // The system colour's index plus one, as a window class expects it in place of a brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    return wc;
}
} // namespace tarvik::ui
