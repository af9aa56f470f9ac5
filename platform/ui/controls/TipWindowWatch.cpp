// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: AfxTrackTipWindow (see WinToolTip.h) — a tip window that a program draws itself
// goes on leave, click, key, focus change and window move, as the toolkit's own tool tips do. One
// watch per tip, an event filter on the application for as long as the tip is shown.
#include "ui/WinToolTip.h"

#include "ui/WindowFunctions.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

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
    TipWindowWatch(HWND hTip, HWND hArea, WindowWidget* tip, WindowWidget* area)
        : m_hTip(hTip), m_hArea(hArea), m_tip(tip), m_area(area)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { focusChanged(now); });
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
        qApp->removeEventFilter(this);
        disconnect(qApp, nullptr, this, nullptr);
        auto it = watches().find(m_hTip);
        if (it != watches().end() && it->second == this)
            watches().erase(it);
        deleteLater();
    }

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
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            hideTip();
            break;
        case QEvent::MouseMove:
            if (!inArea(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
                hideTip();
            break;
        case QEvent::Leave:
            if (object == m_area)
                hideTip();
            break;
        case QEvent::Hide:
            if (object == m_tip)
                stop();
            else if (object == m_area)
                hideTip();
            break;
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
        if (now && m_tip && now->window() != m_tip->window())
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

    HWND m_hTip;
    HWND m_hArea;
    QPointer<WindowWidget> m_tip;
    QPointer<WindowWidget> m_area;
    bool m_stopped = false;
};
} // namespace
} // namespace tarvik::ui

BOOL AfxTrackTipWindow(HWND hWndTip, HWND hWndArea)
{
    using namespace tarvik::ui;
    TARVIK_ON_UI_THREAD(AfxTrackTipWindow(hWndTip, hWndArea));
    WindowWidget* tip = WindowWidget::FromHandle(hWndTip);
    WindowWidget* area = WindowWidget::FromHandle(hWndArea);
    if (!tip || !area || !::IsWindowVisible(hWndTip))
        return FALSE;
    auto it = watches().find(hWndTip);
    if (it != watches().end())
        it->second->stop();
    watches()[hWndTip] = new TipWindowWatch(hWndTip, hWndArea, tip, area);
    return TRUE;
}
