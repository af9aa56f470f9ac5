// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMonthCalCtrl, messages to a month calendar (see CMonthCalCtrl.h).
#include "ui/CMonthCalCtrl.h"

#include "ui/controls/DateTimeRange_p.h"

IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)

namespace
{
LRESULT send(const CMonthCalCtrl* pCtrl, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pCtrl->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CMonthCalCtrl::CMonthCalCtrl() = default;

BOOL CMonthCalCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(MONTHCAL_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CMonthCalCtrl::GetCurSel(LPSYSTEMTIME pDateTime) const
{
    return static_cast<BOOL>(send(this, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime)));
}

BOOL CMonthCalCtrl::GetCurSel(CTime& refDateTime) const
{
    SYSTEMTIME st = {};
    if (!GetCurSel(&st))
        return FALSE;
    refDateTime = CTime(st);
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(COleDateTime& refDateTime) const
{
    SYSTEMTIME st = {};
    if (!GetCurSel(&st))
        return FALSE;
    refDateTime = COleDateTime(st);
    return TRUE;
}

BOOL CMonthCalCtrl::SetCurSel(const LPSYSTEMTIME pDateTime)
{
    return static_cast<BOOL>(send(this, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime)));
}

BOOL CMonthCalCtrl::SetCurSel(const CTime& refDateTime)
{
    SYSTEMTIME st = {};
    return refDateTime.GetAsSystemTime(st) && SetCurSel(&st);
}

BOOL CMonthCalCtrl::SetCurSel(const COleDateTime& refDateTime)
{
    SYSTEMTIME st = {};
    return refDateTime.GetStatus() == COleDateTime::valid && refDateTime.GetAsSystemTime(st) &&
           SetCurSel(&st);
}

BOOL CMonthCalCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange)
{
    SYSTEMTIME range[2] = {};
    const WPARAM flags = tarvik::ui::RangeToSystemTimes(pMinRange, pMaxRange, range);
    return static_cast<BOOL>(send(this, MCM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

BOOL CMonthCalCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange)
{
    SYSTEMTIME range[2] = {};
    const WPARAM flags = tarvik::ui::RangeToSystemTimes(pMinRange, pMaxRange, range);
    return static_cast<BOOL>(send(this, MCM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

DWORD CMonthCalCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const
{
    SYSTEMTIME range[2] = {};
    const auto flags = static_cast<DWORD>(send(this, MCM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    tarvik::ui::RangeFromSystemTimes(flags, range, pMinRange, pMaxRange);
    return flags;
}

void CMonthCalCtrl::SetToday(const COleDateTime& refDateTime)
{
    SYSTEMTIME st = {};
    const bool valid = refDateTime.GetStatus() == COleDateTime::valid && refDateTime.GetAsSystemTime(st);
    send(this, MCM_SETTODAY, 0, valid ? reinterpret_cast<LPARAM>(&st) : 0);
}

BOOL CMonthCalCtrl::GetToday(COleDateTime& refDateTime) const
{
    SYSTEMTIME st = {};
    if (!send(this, MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&st)))
        return FALSE;
    refDateTime = COleDateTime(st);
    return TRUE;
}

int CMonthCalCtrl::GetMonthRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange, DWORD dwFlags) const
{
    SYSTEMTIME range[2] = {};
    const int nMonths =
        static_cast<int>(send(this, MCM_GETMONTHRANGE, dwFlags, reinterpret_cast<LPARAM>(range)));
    if (pMinRange)
        *pMinRange = range[0];
    if (pMaxRange)
        *pMaxRange = range[1];
    return nMonths;
}

int CMonthCalCtrl::GetMonthRange(COleDateTime& refMinRange, COleDateTime& refMaxRange, DWORD dwFlags) const
{
    SYSTEMTIME low = {}, high = {};
    const int nMonths = GetMonthRange(&low, &high, dwFlags);
    refMinRange = COleDateTime(low);
    refMaxRange = COleDateTime(high);
    return nMonths;
}

BOOL CMonthCalCtrl::SetDayState(int nMonths, LPMONTHDAYSTATE pStates)
{
    return static_cast<BOOL>(
        send(this, MCM_SETDAYSTATE, static_cast<WPARAM>(nMonths), reinterpret_cast<LPARAM>(pStates)));
}

BOOL CMonthCalCtrl::GetMinReqRect(RECT* pRect) const
{
    return static_cast<BOOL>(send(this, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(pRect)));
}

BOOL CMonthCalCtrl::SetLayout(int nRows, int nColumns)
{
    return static_cast<BOOL>(send(this, MCM_SETLAYOUT, static_cast<WPARAM>(nRows), nColumns));
}
