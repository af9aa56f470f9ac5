// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMonthCalCtrl, the month calendar as MFC offers it: every member sends the
// calendar message (MCM_ ...) to the window. Dates are local; the time of day is not kept. The
// calendar shows as many months side by side as its width takes (GetMinReqRect gives the size of
// one), or the rows and columns of months SetLayout fixes, each the month after the one before;
// with MCS_TODAYBUTTON and MCS_NONEBUTTON a line of buttons below. Used by dialogs that let the
// user pick a day.
#pragma once

#include "core/COleDateTime.h"
#include "core/CTime.h"
#include "ui/CWnd.h"
#include "ui/WinDateTime.h"

class CMonthCalCtrl : public CWnd
{
    DECLARE_DYNAMIC(CMonthCalCtrl)
public:
    CMonthCalCtrl();

    // Makes a "SysMonthCal32" child window (MCS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // FALSE when there is no selection (after the None button).
    BOOL GetCurSel(LPSYSTEMTIME pDateTime) const;
    BOOL GetCurSel(CTime& refDateTime) const;
    BOOL GetCurSel(COleDateTime& refDateTime) const;
    // FALSE for a day outside the range.
    BOOL SetCurSel(const LPSYSTEMTIME pDateTime);
    BOOL SetCurSel(const CTime& refDateTime);
    BOOL SetCurSel(const COleDateTime& refDateTime);
    // A NULL end leaves that side open.
    BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
    DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
    void SetToday(const COleDateTime& refDateTime);
    BOOL GetToday(COleDateTime& refDateTime) const;
    // The first and last day of the shown months (GMR_VISIBLE), or of the months the day states
    // cover (GMR_DAYSTATE: the month before the first shown one and the month after the last one
    // as well); the number of those months.
    int GetMonthRange(COleDateTime& refMinRange, COleDateTime& refMaxRange, DWORD dwFlags) const;
    int GetMonthRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange, DWORD dwFlags) const;
    // The marked days (drawn bold) of nMonths months from the month before the first shown one,
    // in the order of GetMonthRange (GMR_DAYSTATE); the marks of earlier calls go. With
    // MCS_DAYSTATE the calendar also asks its parent (MCN_GETDAYSTATE) whenever its months move.
    BOOL SetDayState(int nMonths, LPMONTHDAYSTATE pStates);
    // The size of one month in pixels (left and top 0), with the button line when the calendar has
    // the Today or None button.
    BOOL GetMinReqRect(RECT* pRect) const;
    // A fixed layout of nRows by nColumns months (MCM_SETLAYOUT); 0, 0 goes back to a row of as
    // many months as the width takes.
    BOOL SetLayout(int nRows, int nColumns);
};
