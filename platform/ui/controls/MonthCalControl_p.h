// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: MonthCalControl, the state of a "SysMonthCal32" window, and MonthCalProc,
// its window procedure. The calendar shows a row of months, as many as its width takes (at least
// one), each the month after the one before; one day is selected. It reports the user's changes
// as MCN_SELCHANGE and a picked day (click or Return) as MCN_SELECT, and with MCS_DAYSTATE asks
// its parent for the marked days (MCN_GETDAYSTATE) whenever the user moves the row. Marked days
// (MCM_SETDAYSTATE) are drawn bold. Used through messages only (CMonthCalCtrl).
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinDateTime.h"

#include <QDate>

#include <map>
#include <vector>

class QCalendarWidget;
class QHBoxLayout;

namespace tarvik::ui
{
class MonthCalControl : public ControlHost
{
public:
    MonthCalControl(WindowWidget* window, const CREATESTRUCT& cs);

    bool GetCurSel(SYSTEMTIME* st) const;
    // Selects the day; a day outside the row moves the row so that its month comes first. FALSE
    // for an impossible day or one outside the range.
    bool SetCurSel(const SYSTEMTIME* st);
    LRESULT GetRange(SYSTEMTIME* range) const;
    bool SetRange(WPARAM flags, const SYSTEMTIME* range);
    void SetToday(const SYSTEMTIME* st);
    bool GetToday(SYSTEMTIME* st) const;
    // The months of the row (GMR_VISIBLE: first to last day of the shown months) or of the day
    // states (GMR_DAYSTATE: one month more on each side); the number of months.
    int GetMonthRange(DWORD flag, SYSTEMTIME* range) const;
    // The marks of nCount months from the month before the first shown one (bit n - 1: day n).
    bool SetDayState(int nCount, const MONTHDAYSTATE* states);
    // The size of one month.
    void GetMinReqRect(RECT* rect) const;

    // For the test hooks: whether a day is drawn marked.
    bool IsMarked(QDate day) const;
    // The calendar showing the month of the day and the cell rectangle of the day in the
    // control's client area; false when no month of the row shows it.
    bool DayRect(QDate day, RECT* rect) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCalendarWidget* makeMonth();
    // As many months as the width takes, each on its page, the selection and the marks shown.
    void fitMonths();
    void showPages();
    void applyMarks();
    // The row after a change of the user's: asks for the day states when it moved.
    void rowMoved();
    void userSelected(int nMonth);
    void userPaged(int nMonth, int year, int month);
    void notify(UINT code);
    // The calendar whose month holds the day, or null.
    QCalendarWidget* monthOf(QDate day) const;

    QWidget* m_row = nullptr;
    QHBoxLayout* m_layout = nullptr;
    std::vector<QCalendarWidget*> m_months;
    QDate m_first;    // the first day of the first shown month
    QDate m_selected; // the selected day
    QDate m_minimum{100, 1, 1};
    QDate m_maximum{9999, 12, 31};
    DWORD m_rangeFlags = 0;
    bool m_weekNumbers = false;
    bool m_dayStateStyle = false;
    int m_programmatic = 0;
    bool m_todaySet = false;
    SYSTEMTIME m_today = {};
    std::map<QDate, MONTHDAYSTATE> m_marks; // first day of a month -> its marked days
};

LRESULT CALLBACK MonthCalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
