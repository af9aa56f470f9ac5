// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MonthCalControl and MonthCalProc, the "SysMonthCal32" window class (see
// MonthCalControl_p.h).
#include "ui/controls/MonthCalControl_p.h"

#include "ui/controls/DateTimeControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QCalendarWidget>

namespace tarvik::ui
{
MonthCalControl::MonthCalControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    m_calendar = new QCalendarWidget;
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat((cs.style & MCS_WEEKNUMBERS) ? QCalendarWidget::ISOWeekNumbers
                                                                     : QCalendarWidget::NoVerticalHeader);
    QObject::connect(m_calendar, &QCalendarWidget::selectionChanged, this,
                     [this]
                     {
                         if (!m_programmatic)
                             notify(MCN_SELCHANGE);
                     });
    QObject::connect(m_calendar, &QCalendarWidget::activated, this, [this] { notify(MCN_SELECT); });
    QObject::connect(m_calendar, &QCalendarWidget::clicked, this, [this] { notify(MCN_SELECT); });
    SetInner(m_calendar);
}

void MonthCalControl::notify(UINT code)
{
    NMSELCHANGE nm = {};
    nm.nmhdr.code = code;
    GetCurSel(&nm.stSelStart);
    nm.stSelEnd = nm.stSelStart;
    NotifyParent(nm.nmhdr);
}

bool MonthCalControl::GetCurSel(SYSTEMTIME* st) const
{
    if (!st)
        return false;
    *st = FromQtDateTime(m_calendar->selectedDate().startOfDay());
    return true;
}

bool MonthCalControl::SetCurSel(const SYSTEMTIME* st)
{
    if (!st)
        return false;
    const QDate date(st->wYear, st->wMonth, st->wDay);
    // A date outside the range is refused rather than moved to its end.
    if (!date.isValid() || date < m_calendar->minimumDate() || date > m_calendar->maximumDate())
        return false;
    m_programmatic = true;
    m_calendar->setSelectedDate(date);
    m_programmatic = false;
    return true;
}

LRESULT MonthCalControl::GetRange(SYSTEMTIME* range) const
{
    if (!range)
        return 0;
    range[0] =
        m_rangeFlags & GDTR_MIN ? FromQtDateTime(m_calendar->minimumDate().startOfDay()) : SYSTEMTIME{};
    range[1] =
        m_rangeFlags & GDTR_MAX ? FromQtDateTime(m_calendar->maximumDate().startOfDay()) : SYSTEMTIME{};
    return static_cast<LRESULT>(m_rangeFlags);
}

bool MonthCalControl::SetRange(WPARAM flags, const SYSTEMTIME* range)
{
    if (!range && flags)
        return false;
    m_programmatic = true;
    m_calendar->setMinimumDate((flags & GDTR_MIN) ? QDate(range[0].wYear, range[0].wMonth, range[0].wDay)
                                                  : QDate(100, 1, 1));
    m_calendar->setMaximumDate((flags & GDTR_MAX) ? QDate(range[1].wYear, range[1].wMonth, range[1].wDay)
                                                  : QDate(9999, 12, 31));
    m_programmatic = false;
    m_rangeFlags = static_cast<DWORD>(flags & (GDTR_MIN | GDTR_MAX));
    return true;
}

void MonthCalControl::SetToday(const SYSTEMTIME* st)
{
    m_todaySet = st != nullptr;
    if (st)
        m_today = *st;
}

bool MonthCalControl::GetToday(SYSTEMTIME* st) const
{
    if (!st)
        return false;
    *st = m_todaySet ? m_today : FromQtDateTime(QDate::currentDate().startOfDay());
    return true;
}

LRESULT CALLBACK MonthCalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        new MonthCalControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    MonthCalControl* m = ControlHost::OfType<MonthCalControl>(hWnd);
    if (!m)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case MCM_GETCURSEL:
        return m->GetCurSel(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETCURSEL:
        return m->SetCurSel(reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_GETRANGE:
        return m->GetRange(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETRANGE:
        return m->SetRange(wParam, reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_SETTODAY:
        m->SetToday(reinterpret_cast<const SYSTEMTIME*>(lParam));
        return 0;
    case MCM_GETTODAY:
        return m->GetToday(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_GETMAXSELCOUNT:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    default:
        return m->Default(message, wParam, lParam);
    }
}

WNDCLASS MonthCalControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = MonthCalProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = MONTHCAL_CLASS;
    return wc;
}
} // namespace tarvik::ui
