// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMonthCalCtrl, the month calendar as MFC offers it: every member sends the
// calendar message (MCM_ ...) to the window. Dates are local; the time of day is not kept. Used
// by dialogs that let the user pick a day.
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
};
