// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: MonthCalControl, the state of a "SysMonthCal32" window, and MonthCalProc,
// its window procedure: a toolkit calendar that reports the user's changes as MCN_SELCHANGE
// and a picked day (click or Return) as MCN_SELECT. Used through messages only (CMonthCalCtrl).
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinDateTime.h"

class QCalendarWidget;

namespace tarvik::ui
{
class MonthCalControl : public ControlHost
{
public:
    MonthCalControl(WindowWidget* window, const CREATESTRUCT& cs);

    bool GetCurSel(SYSTEMTIME* st) const;
    bool SetCurSel(const SYSTEMTIME* st);
    LRESULT GetRange(SYSTEMTIME* range) const;
    bool SetRange(WPARAM flags, const SYSTEMTIME* range);
    void SetToday(const SYSTEMTIME* st);
    bool GetToday(SYSTEMTIME* st) const;

private:
    void notify(UINT code);

    QCalendarWidget* m_calendar = nullptr;
    DWORD m_rangeFlags = 0;
    bool m_programmatic = false;
    bool m_todaySet = false;
    SYSTEMTIME m_today = {};
};

LRESULT CALLBACK MonthCalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
