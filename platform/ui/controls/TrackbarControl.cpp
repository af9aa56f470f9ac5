// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TrackbarControl and TrackbarProc, the trackbar window class (see
// TrackbarControl_p.h).
#include "ui/controls/TrackbarControl_p.h"

#include "ui/CommCtrl.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <functional>

namespace tarvik::ui
{
namespace
{
// Wraps a toolkit slider as a trackbar window and keeps the control's numbers apart from it. TBM_
// messages change the range, position and step fields through setters, and apply() then pushes
// them to the slider with its signals blocked, so a program's own change is not reported back.
// User input runs the other way: the slider's action signal becomes a TB_ code, the position is
// read back into the field, and the parent gets a scroll message. Parent handlers may destroy the
// control, so the handle is saved before a report and tested before a second one.
int trackCode(int qtAction)
{
    switch (qtAction)
    {
    case QAbstractSlider::SliderSingleStepAdd:
        return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return TB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return TB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return TB_THUMBTRACK;
    default:
        return -1;
    }
}

// The toolkit's slider, telling when a press of the left button on it ends (after the toolkit's
// own handling of the release, so the last move is reported first).
class ReleasingSlider : public QSlider
{
public:
    ReleasingSlider(Qt::Orientation orientation, std::function<void()> fnReleased)
        : QSlider(orientation), m_fnReleased(std::move(fnReleased))
    {
    }
    // The part colours (TBPC_ order, CLR_DEFAULT: none); any one set makes the slider flat.
    void SetPartColors(const COLORREF (&colors)[3])
    {
        std::copy(std::begin(colors), std::end(colors), m_colors);
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_bPressed = true;
        // A trackbar takes a click anywhere in its window: one beside the toolkit's thin groove
        // (on the tick marks, say) counts as one on the groove at the same place along it.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QPoint point = event->position().toPoint();
        if (style()->hitTestComplexControl(QStyle::CC_Slider, &option, point, this) == QStyle::SC_None)
        {
            const QRect groove =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            // The place along the slider is kept and just the other coordinate is replaced. In a
            // horizontal slider whose groove centre lies at y = 10, a press at (40, 25) becomes
            // (40, 10), so the page step still goes toward x = 40.
            const QPoint onGroove = orientation() == Qt::Horizontal ? QPoint(point.x(), groove.center().y())
                                                                    : QPoint(groove.center().x(), point.y());
            QMouseEvent moved(event->type(), QPointF(onGroove), event->globalPosition(), event->button(),
                              event->buttons(), event->modifiers());
            QSlider::mousePressEvent(&moved);
            return;
        }
        QSlider::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        // A release counts when this slider also took the left press, so a stray or right-button
        // release ends nothing. The flag is cleared before the callback, so one press gives one
        // callback even if the parent's handler brings further mouse events here.
        if (event->button() != Qt::LeftButton || !m_bPressed)
            return;
        m_bPressed = false;
        m_fnReleased();
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (std::all_of(std::begin(m_colors), std::end(m_colors),
                        [](COLORREF cr) { return cr == CLR_DEFAULT; }))
        {
            QSlider::paintEvent(event);
            return;
        }
        paintFlat();
    }

private:
    QColor partColor(int nPart, QPalette::ColorRole fallback) const
    {
        return m_colors[nPart] == CLR_DEFAULT ? palette().color(fallback) : ToQColor(m_colors[nPart]);
    }
    // A narrow channel along the groove, a tick mark every tick interval on the sides the style
    // asks for, and the thumb as a rounded block, each in its part colour.
    void paintFlat()
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const bool bVertical = orientation() == Qt::Vertical;
        const QRect channel = bVertical ? QRect(groove.center().x() - 2, groove.top(), 4, groove.height())
                                        : QRect(groove.left(), groove.center().y() - 2, groove.width(), 4);
        painter.fillRect(channel, partColor(TBPC_CHANNEL, QPalette::Mid));
        const int nInterval = tickInterval() > 0 ? tickInterval() : 0;
        // An interval of zero means no marks, and the test also guards the loop below, which would
        // not advance. apply() gives a positive interval under TBS_AUTOTICKS and zero without it.
        if (nInterval > 0 && tickPosition() != QSlider::NoTicks)
        {
            painter.setPen(partColor(TBPC_TICS, QPalette::WindowText));
            const int nSpan = bVertical ? handle.height() : handle.width();
            const int nLength = (bVertical ? height() : width()) - nSpan;
            for (int v = minimum(); v <= maximum(); v += nInterval)
            {
                // sliderPositionFromValue gives the leading edge of the thumb over its free
                // travel, so half a thumb is added to reach its centre. With a width of 210 and a
                // 10 pixel thumb the travel is 200; value 50 of 0..100 gives 100 + 5 = 105.
                // option.upsideDown carries the inverted appearance and keeps the marks in line
                // with a vertical control's minimum at the top.
                const int at =
                    QStyle::sliderPositionFromValue(minimum(), maximum(), v, nLength, option.upsideDown) +
                    nSpan / 2;
                const bool bBefore = tickPosition() & QSlider::TicksAbove;
                const bool bAfter = tickPosition() & QSlider::TicksBelow;
                if (bVertical)
                {
                    if (bBefore)
                        painter.drawLine(handle.left() - 5, at, handle.left() - 2, at);
                    if (bAfter)
                        painter.drawLine(handle.right() + 2, at, handle.right() + 5, at);
                }
                else
                {
                    if (bBefore)
                        painter.drawLine(at, handle.top() - 5, at, handle.top() - 2);
                    if (bAfter)
                        painter.drawLine(at, handle.bottom() + 2, at, handle.bottom() + 5);
                }
            }
        }
        // Smoothing is switched on after the ticks, which stay sharp lines, and before the thumb,
        // whose rounded corners need it. A disabled control's thumb takes the palette colour even
        // when TBPC_THUMB is set.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? partColor(TBPC_THUMB, QPalette::Button)
                                     : palette().color(QPalette::Mid));
        painter.drawRoundedRect(QRectF(handle).adjusted(1, 1, -1, -1), 3, 3);
    }

    std::function<void()> m_fnReleased;
    bool m_bPressed = false;
    COLORREF m_colors[3] = {CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT};
};
} // namespace

TrackbarControl::TrackbarControl(WindowWidget* window) : ControlHost(window)
{
    const DWORD style = window->style;
    m_slider = new ReleasingSlider((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal,
                                   [this] { releasedCapture(); });
    // A vertical trackbar has its minimum at the top and Down moves toward the maximum.
    if (style & TBS_VERT)
    {
        m_slider->setInvertedAppearance(true);
        m_slider->setInvertedControls(true);
    }
    // TBS_NOTICKS wins over the side bits and TBS_BOTH over TBS_TOP. The last branch covers bottom
    // and right, which have no bit of their own in Win32.
    if (style & TBS_NOTICKS)
        m_slider->setTickPosition(QSlider::NoTicks);
    else if (style & TBS_BOTH)
        m_slider->setTickPosition(QSlider::TicksBothSides);
    else if (style & TBS_TOP)
        m_slider->setTickPosition(QSlider::TicksAbove);
    else
        m_slider->setTickPosition(QSlider::TicksBelow);
    QObject::connect(m_slider, &QAbstractSlider::actionTriggered, this, [this](int a) { action(a); });
    QObject::connect(m_slider, &QAbstractSlider::sliderReleased, this, [this] { released(); });
    SetInner(m_slider);
    ApplyColors();
    apply();
}

void TrackbarControl::ApplyColors()
{
    // A trackbar asks for its background as a static does.
    const Colors colors = QueryColors(WM_CTLCOLORSTATIC);
    QPalette palette = m_slider->palette();
    palette.setColor(QPalette::Window, ToQColor(colors.background));
    m_slider->setPalette(palette);
    m_slider->setAutoFillBackground(true);
}

// nPart is unsigned, so the one comparison also turns away a negative value cast to WPARAM. The
// colours are kept here for reading back and copied to the slider, which draws from its own copy;
// both start as CLR_DEFAULT.
COLORREF TrackbarControl::SetPartColor(WPARAM nPart, COLORREF cr)
{
    if (nPart > TBPC_TICS)
        return CLR_DEFAULT;
    const COLORREF previous = m_partColors[nPart];
    m_partColors[nPart] = cr;
    static_cast<ReleasingSlider*>(m_slider)->SetPartColors(m_partColors);
    return previous;
}

COLORREF TrackbarControl::GetPartColor(WPARAM nPart) const
{
    return nPart <= TBPC_TICS ? m_partColors[nPart] : CLR_DEFAULT;
}

// The range goes in before the value, as setValue bounds its argument to the range the slider has
// at that moment. The floors of 1 act on the slider alone: with a page of 0 it pages by 1, while
// TBM_GETPAGESIZE still answers 0.
void TrackbarControl::apply()
{
    const QSignalBlocker block(m_slider);
    m_slider->setRange(minimum, std::max(minimum, maximum));
    m_slider->setSingleStep(line);
    m_slider->setPageStep(std::max(page, 1));
    m_slider->setTickInterval((Style() & TBS_AUTOTICKS) ? std::max(ticFrequency, 1) : 0);
    m_slider->setValue(pos);
}

// Keeps minimum <= pos <= maximum, an order of limits that std::clamp itself needs. A maximum
// below the minimum is raised to it: (150, 100) becomes 150..150. Until a program sets a page
// size, the page follows the range as a fifth of it, at least 1: 0..200 gives 40 and 0..3 gives 1.
void TrackbarControl::SetRange(int nMin, int nMax)
{
    minimum = nMin;
    maximum = std::max(nMin, nMax);
    if (!m_pageSet)
        page = std::max((maximum - minimum) / 5, 1);
    pos = std::clamp(pos, minimum, maximum);
    apply();
}

void TrackbarControl::SetPos(int nPos)
{
    pos = std::clamp(nPos, minimum, maximum);
    apply();
}

void TrackbarControl::SetTicFrequency(int nFreq)
{
    ticFrequency = nFreq;
    apply();
}

// Setting m_pageSet ends the automatic page size: later range changes leave the chosen one alone.
void TrackbarControl::SetPageSize(int nSize)
{
    page = nSize;
    m_pageSet = true;
    apply();
}

void TrackbarControl::SetLineSize(int nSize)
{
    line = nSize;
    apply();
}

// The position travels in the high word with the two thumb codes and is 0 for the others. That
// word holds 16 bits, so 70000 arrives as 4464. TBM_GETPOS gives the full number, and the callers
// update pos before they report, so that a handler asking for it gets the current one.
void TrackbarControl::report(UINT code, int nPos)
{
    const HWND hWnd = Handle();
    const HWND parent = Parent();
    if (!parent)
        return;
    const UINT message = (Style() & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    const WORD reported = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? static_cast<WORD>(nPos) : 0;
    SendMessage(parent, message, MAKEWPARAM(code, reported), reinterpret_cast<LPARAM>(hWnd));
}

// Runs while the slider has its new position but has not yet committed it as value(), hence
// sliderPosition(). A line, page or end step is complete at once and gives its code followed by
// TB_ENDTRACK. A thumb move sends TB_THUMBTRACK and leaves m_tracking set, so that released() can
// close the drag.
void TrackbarControl::action(int qtAction)
{
    const int code = trackCode(qtAction);
    if (code < 0)
        return;
    // The toolkit has already moved the thumb to where the action goes.
    pos = m_slider->sliderPosition();
    if (code == TB_THUMBTRACK)
        m_tracking = true;
    const HWND hWnd = Handle();
    report(code, pos);
    if (code != TB_THUMBTRACK && IsWindow(hWnd))
        report(TB_ENDTRACK, pos);
}

// Ends a drag with TB_THUMBPOSITION and then TB_ENDTRACK. If no thumb move was reported before, as
// when the thumb is pressed and let go in place, m_tracking is false and nothing is sent.
void TrackbarControl::released()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    pos = m_slider->sliderPosition();
    const HWND hWnd = Handle();
    report(TB_THUMBPOSITION, pos);
    if (IsWindow(hWnd))
        report(TB_ENDTRACK, pos);
}

void TrackbarControl::releasedCapture()
{
    NMHDR hdr{};
    hdr.code = NM_RELEASEDCAPTURE;
    NotifyParent(hdr);
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT ticMessage(TrackbarControl* t, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case TBM_SETTIC:
        if (static_cast<int>(lParam) < t->minimum || static_cast<int>(lParam) > t->maximum)
            return FALSE;
        t->tics.push_back(static_cast<int>(lParam));
        // Sorted order makes the index of TBM_GETTIC run from the lowest mark up. A mark set twice
        // is stored twice.
        std::sort(t->tics.begin(), t->tics.end());
        return TRUE;
    case TBM_GETTIC:
        return wParam < t->tics.size() ? t->tics[wParam] : -1;
    case TBM_CLEARTICS:
        t->tics.clear();
        return 0;
    case TBM_GETNUMTICS:
        if (t->Style() & TBS_NOTICKS)
            return 0;
        // Both ends count: 0..100 with a frequency of 10 gives 100 / 10 + 1 = 11. Without
        // TBS_AUTOTICKS, three marks set by hand give 3 + 2 = 5.
        if (t->Style() & TBS_AUTOTICKS)
            return (t->maximum - t->minimum) / std::max(t->ticFrequency, 1) + 1;
        return static_cast<LRESULT>(t->tics.size()) + 2; // the two ends count
    case TBM_SETTICFREQ:
        t->SetTicFrequency(static_cast<int>(wParam));
        return 0;
    default:
        return t->Default(message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK TrackbarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        new TrackbarControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    TrackbarControl* t = ControlHost::OfType<TrackbarControl>(hWnd);
    if (!t)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case TBM_GETPOS:
        return t->pos;
    case TBM_SETPOS:
        t->SetPos(static_cast<int>(lParam));
        return 0;
    case TBM_SETRANGE:
        // Both limits are packed as signed 16-bit halves; without the cast to short a low word of
        // 0xFF9C would read as 65436 instead of -100. TBM_SETRANGEMIN and TBM_SETRANGEMAX carry a
        // full int and need no such step.
        t->SetRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case TBM_SETRANGEMIN:
        t->SetRange(static_cast<int>(lParam), t->maximum);
        return 0;
    case TBM_SETRANGEMAX:
        t->SetRange(t->minimum, static_cast<int>(lParam));
        return 0;
    case TBM_GETRANGEMIN:
        return t->minimum;
    case TBM_GETRANGEMAX:
        return t->maximum;
    case TBM_SETPAGESIZE:
    {
        const int old = t->page;
        t->SetPageSize(static_cast<int>(lParam));
        return old;
    }
    case TBM_GETPAGESIZE:
        return t->page;
    case TBM_SETLINESIZE:
    {
        const int old = t->line;
        t->SetLineSize(static_cast<int>(lParam));
        return old;
    }
    case TBM_GETLINESIZE:
        return t->line;
    case TBM_SETSEL:
        t->selStart = static_cast<short>(LOWORD(lParam));
        t->selEnd = static_cast<short>(HIWORD(lParam));
        return 0;
    case TBM_SETSELSTART:
        t->selStart = static_cast<int>(lParam);
        return 0;
    case TBM_SETSELEND:
        t->selEnd = static_cast<int>(lParam);
        return 0;
    case TBM_GETSELSTART:
        return t->selStart;
    case TBM_GETSELEND:
        return t->selEnd;
    case TBM_CLEARSEL:
        t->selStart = t->selEnd = 0;
        return 0;
    case TBM_SETPARTCOLOR:
        return static_cast<LRESULT>(t->SetPartColor(wParam, static_cast<COLORREF>(lParam)));
    case TBM_GETPARTCOLOR:
        return static_cast<LRESULT>(t->GetPartColor(wParam));
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    // Enabling and system colour changes can alter the parent's answer to the colour query, so the
    // background is asked for again before the default handling.
    case WM_ENABLE:
    case WM_SYSCOLORCHANGE:
        t->ApplyColors();
        return t->Default(message, wParam, lParam);
    default:
        return ticMessage(t, message, wParam, lParam);
    }
}

WNDCLASS TrackbarControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = TrackbarProc;
    wc.lpszClassName = TRACKBAR_CLASS;
    // Win32 takes a system colour index plus one in place of a brush handle, so that index 0 is
    // not mistaken for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    return wc;
}
} // namespace tarvik::ui
