// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: DateTimeControl, the state of a "SysDateTimePick32" window, and
// DateTimeProc, its window procedure; and the conversions between SYSTEMTIME and the toolkit's
// date and time that the month calendar shares. Used through messages only (CDateTimeCtrl).
//
// The picker is a toolkit date-time edit (with a calendar popup unless DTS_UPDOWN), preceded by a
// check box with DTS_SHOWNONE: a cleared box is "no date" (GDT_NONE). A change the user makes is
// reported as DTN_DATETIMECHANGE; the program's own SetSystemtime reports nothing.
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinDateTime.h"

#include <QDateTime>

class QCheckBox;
class QDateTimeEdit;

namespace tarvik::ui
{
// A SYSTEMTIME as the toolkit's local date and time; invalid for an impossible date.
inline QDateTime ToQtDateTime(const SYSTEMTIME& st)
{
    return QDateTime(QDate(st.wYear, st.wMonth, st.wDay),
                     QTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds));
}

inline SYSTEMTIME FromQtDateTime(const QDateTime& dt)
{
    SYSTEMTIME st = {};
    const QDate d = dt.date();
    const QTime t = dt.time();
    st.wYear = static_cast<WORD>(d.year());
    st.wMonth = static_cast<WORD>(d.month());
    st.wDay = static_cast<WORD>(d.day());
    st.wDayOfWeek = static_cast<WORD>(d.dayOfWeek() % 7); // the toolkit counts Monday 1 .. Sunday 7
    st.wHour = static_cast<WORD>(t.hour());
    st.wMinute = static_cast<WORD>(t.minute());
    st.wSecond = static_cast<WORD>(t.second());
    st.wMilliseconds = static_cast<WORD>(t.msec());
    return st;
}

// A Windows date-time format ("dd'.'MM'.'yyyy HH:mm tt") as the toolkit's display format.
QString ToQtDateTimeFormat(const QString& windowsFormat);

class DateTimeControl : public ControlHost
{
public:
    DateTimeControl(WindowWidget* window, const CREATESTRUCT& cs);

    // GDT_VALID with the value, or GDT_NONE.
    LRESULT Get(SYSTEMTIME* st) const;
    bool Set(WPARAM flag, const SYSTEMTIME* st);
    LRESULT GetRange(SYSTEMTIME* range) const;
    bool SetRange(WPARAM flags, const SYSTEMTIME* range);
    void SetFormat(LPCTSTR format);
    LRESULT OnChar(UINT ch);

private:
    void changed();
    QString styleFormat() const;
    // The field shows a date section (a time picker's does not).
    bool showsDate() const;

    QDateTimeEdit* m_edit = nullptr;
    QCheckBox* m_check = nullptr; // DTS_SHOWNONE only
    DWORD m_rangeFlags = 0;
    bool m_programmatic = false;
    // The date of the value of a picker that shows no date: the toolkit's edit keeps one date
    // only, a Windows time picker keeps the whole value it was given.
    QDate m_hiddenDate;
};

LRESULT CALLBACK DateTimeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
