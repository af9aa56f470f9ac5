// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: MonthCalControl, the state of a "SysMonthCal32" window, and MonthCalProc,
// its window procedure. The calendar shows a row of months, as many as its width takes (at least
// one), or the rows and columns MCM_SETLAYOUT fixes, each the month after the one before; one day
// is selected (none after the None button). Below the months, with MCS_TODAYBUTTON and
// MCS_NONEBUTTON, the Today and None buttons. It reports the user's changes as MCN_SELCHANGE, a
// picked day (click, Return or a button) as MCN_SELECT and a click on a day or button also as
// NM_CLICK, and with MCS_DAYSTATE asks its parent for the marked days (MCN_GETDAYSTATE) whenever
// the user moves the row. Marked days (MCM_SETDAYSTATE) are drawn bold. Used through messages
// only (CMonthCalCtrl).
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinDateTime.h"

#include <QDate>

#include <map>
#include <vector>

class QCalendarWidget;
class QGridLayout;
class QPushButton;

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
    // The size of one month, with the button line when there is one.
    void GetMinReqRect(RECT* rect) const;
    bool SetLayout(int nRows, int nColumns);

    // For the test hooks: whether a day is drawn marked.
    bool IsMarked(QDate day) const;
    // The calendar showing the month of the day and the cell rectangle of the day in the
    // control's client area; false when no month of the row shows it.
    bool DayRect(QDate day, RECT* rect) const;
    // The Today (MCS_TODAYBUTTON) or None (MCS_NONEBUTTON) button's rectangle in the client area;
    // false when the calendar has no such button.
    bool ButtonRect(DWORD nButton, RECT* rect) const;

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
    // A press of the Today or None button.
    void pickToday();
    void pickNone();
    // The calendar whose month holds the day, or null.
    QCalendarWidget* monthOf(QDate day) const;

    QWidget* m_row = nullptr;  // the months and, below them, the button line
    QWidget* m_grid = nullptr; // the months
    QGridLayout* m_layout = nullptr;
    QPushButton* m_todayButton = nullptr; // null without MCS_TODAYBUTTON
    QPushButton* m_noneButton = nullptr;  // null without MCS_NONEBUTTON
    int m_rows = 0;                       // fixed layout; 0, 0: one row as wide as the window takes
    int m_columns = 0;
    std::vector<QCalendarWidget*> m_months;
    QDate m_first;    // the first day of the first shown month
    QDate m_selected; // the selected day; invalid after the None button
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
