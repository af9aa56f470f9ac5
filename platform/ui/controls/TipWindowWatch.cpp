// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: AfxTrackTipWindow and AfxIsTipWindowExpired (see WinToolTip.h) — a tip window that a
// program draws itself goes on leave, click, key, focus change, another window shown or moved, and
// when its time is up, as the toolkit's own tool tips do. One watch per tip, an event filter on the
// application for as long as the tip is shown; after its time is up the watch stays until the
// mouse leaves the area, so that the tip does not come straight back.
#include "ui/WinToolTip.h"

#include "ui/WindowFunctions.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>

namespace tarvik::ui
{
namespace
{
class TipWindowWatch;

std::map<HWND, TipWindowWatch*>& watches()
{
    static auto* s = new std::map<HWND, TipWindowWatch*>;
    return *s;
}

class TipWindowWatch : public QObject
{
public:
    TipWindowWatch(HWND hTip, HWND hArea, WindowWidget* tip, WindowWidget* area, UINT nAutoPopTime)
        : m_hTip(hTip), m_hArea(hArea), m_tip(tip), m_area(area)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { focusChanged(now); });
        m_autoPop.setSingleShot(true);
        connect(&m_autoPop, &QTimer::timeout, this, [this] { expire(); });
        m_autoPop.start(static_cast<int>(std::min<UINT>(nAutoPopTime, 0x7fffffffu)));
    }
    ~TipWindowWatch() override
    {
        auto it = watches().find(m_hTip);
        if (it != watches().end() && it->second == this)
            watches().erase(it);
    }

    // Ends the watch without touching the tip (it is hidden, gone, or watched anew).
    void stop()
    {
        if (m_stopped)
            return;
        m_stopped = true;
        m_autoPop.stop();
        qApp->removeEventFilter(this);
        disconnect(qApp, nullptr, this, nullptr);
        auto it = watches().find(m_hTip);
        if (it != watches().end() && it->second == this)
            watches().erase(it);
        deleteLater();
    }
    // The tip's time was up and the mouse is still on the area.
    bool expiredFor(HWND hArea) const { return !m_stopped && m_expired && hArea == m_hArea; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (m_stopped)
            return false;
        if (!m_tip || !m_area || !WindowWidget::IsHandle(m_hTip) || !WindowWidget::IsHandle(m_hArea))
        {
            stop();
            return false;
        }
        if (m_expired)
        {
            // Only the mouse going away is of interest now.
            if (leftArea(object, event))
                stop();
            return false;
        }
        if (leftArea(object, event))
        {
            hideTip();
            return false;
        }
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            hideTip();
            break;
        case QEvent::Hide:
            if (object == m_tip)
                stop();
            break;
        case QEvent::Show:
        case QEvent::Move:
            if (isOtherWindow(object))
                hideTip();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool inArea(const QPoint& global) const
    {
        RECT rc = {};
        return ::GetWindowRect(m_hArea, &rc) && global.x() >= rc.left && global.x() < rc.right &&
               global.y() >= rc.top && global.y() < rc.bottom;
    }
    // The mouse left the area, or the area was hidden.
    bool leftArea(QObject* object, QEvent* event) const
    {
        switch (event->type())
        {
        case QEvent::MouseMove:
            return !inArea(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        case QEvent::Leave:
        case QEvent::Hide:
            return object == m_area;
        default:
            return false;
        }
    }
    // A top-level window other than the tip (its frame included).
    bool isOtherWindow(QObject* object) const
    {
        auto* widget = qobject_cast<QWidget*>(object);
        return widget && widget->isWindow() && m_tip && widget != m_tip->window() &&
               widget != m_tip->outerFrame;
    }
    // The keyboard went elsewhere; a tip that a platform activates on showing it (as the
    // offscreen one does) takes no focus of its own, so that move does not count.
    void focusChanged(QWidget* now)
    {
        if (!m_expired && now && m_tip && now->window() != m_tip->window())
            hideTip();
    }
    void hideTip()
    {
        if (m_stopped)
            return;
        const HWND hTip = m_hTip;
        stop();
        if (WindowWidget::IsHandle(hTip))
            ::ShowWindow(hTip, SW_HIDE);
    }
    // The time is up: the tip goes, the watch waits for the mouse to leave the area.
    void expire()
    {
        if (m_stopped || m_expired)
            return;
        m_expired = true;
        if (WindowWidget::IsHandle(m_hTip))
            ::ShowWindow(m_hTip, SW_HIDE);
    }

    HWND m_hTip;
    HWND m_hArea;
    QPointer<WindowWidget> m_tip;
    QPointer<WindowWidget> m_area;
    QTimer m_autoPop;
    bool m_stopped = false;
    bool m_expired = false;
};
} // namespace
} // namespace tarvik::ui

BOOL AfxTrackTipWindow(HWND hWndTip, HWND hWndArea, UINT nAutoPopTime)
{
    using namespace tarvik::ui;
    TARVIK_ON_UI_THREAD(AfxTrackTipWindow(hWndTip, hWndArea, nAutoPopTime));
    WindowWidget* tip = WindowWidget::FromHandle(hWndTip);
    WindowWidget* area = WindowWidget::FromHandle(hWndArea);
    if (!tip || !area || !::IsWindowVisible(hWndTip))
        return FALSE;
    auto it = watches().find(hWndTip);
    if (it != watches().end())
        it->second->stop();
    watches()[hWndTip] = new TipWindowWatch(hWndTip, hWndArea, tip, area, nAutoPopTime);
    return TRUE;
}

BOOL AfxIsTipWindowExpired(HWND hWndTip, HWND hWndArea)
{
    using namespace tarvik::ui;
    TARVIK_ON_UI_THREAD(AfxIsTipWindowExpired(hWndTip, hWndArea));
    auto it = watches().find(hWndTip);
    return it != watches().end() && it->second->expiredFor(hWndArea);
}
