// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDateTimeCtrl, messages to a date and time picker (see CDateTimeCtrl.h).
#include "ui/CDateTimeCtrl.h"

#include "ui/controls/DateTimeRange_p.h"

// Moves dates between the program's types and a date picker, which speaks only SYSTEMTIME. The
// CTime and COleDateTime overloads convert and then go through the SYSTEMTIME forms or a two-entry
// range array. Besides a date, the picker can hold "no date", which travels as GDT_NONE.
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace
{
LRESULT send(const CDateTimeCtrl* pCtrl, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pCtrl->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CDateTimeCtrl::CDateTimeCtrl() = default;

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(DATETIMEPICK_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    return static_cast<DWORD>(send(this, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const
{
    SYSTEMTIME st = {};
    const DWORD result = GetTime(&st);
    // GDT_VALID is 0, so the result must be compared and not tested as a BOOL. For other results
    // timeDest keeps its old value.
    if (result == GDT_VALID)
        timeDest = CTime(st);
    return result;
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const
{
    SYSTEMTIME st = {};
    const DWORD result = GetTime(&st);
    if (result == GDT_VALID)
    {
        timeDest = COleDateTime(st);
        return TRUE;
    }
    if (result == GDT_NONE)
    {
        // "No date" counts as a successful read: the caller gets TRUE and a null status. Only an
        // error gives FALSE, with timeDest untouched.
        timeDest.SetStatus(COleDateTime::null);
        return TRUE;
    }
    return FALSE;
}

BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME pTimeNew)
{
    // A null pointer selects GDT_NONE, which a picker accepts only with DTS_SHOWNONE.
    return static_cast<BOOL>(
        send(this, DTM_SETSYSTEMTIME, pTimeNew ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(pTimeNew)));
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew)
{
    // The cast picks the SYSTEMTIME overload; a bare nullptr would fit the CTime pointer as well.
    if (!pTimeNew)
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    SYSTEMTIME st = {};
    return pTimeNew->GetAsSystemTime(st) && SetTime(&st);
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew)
{
    if (timeNew.GetStatus() == COleDateTime::null)
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    SYSTEMTIME st = {};
    // A status other than valid stops here with FALSE, before any message is sent, so the picker
    // keeps its date.
    return timeNew.GetStatus() == COleDateTime::valid && timeNew.GetAsSystemTime(st) && SetTime(&st);
}

DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const
{
    SYSTEMTIME range[2] = {};
    const auto flags = static_cast<DWORD>(send(this, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    tarvik::ui::RangeFromSystemTimes(flags, range, pMinRange, pMaxRange);
    return flags;
}

DWORD CDateTimeCtrl::GetRange(CTime* pMinRange, CTime* pMaxRange) const
{
    SYSTEMTIME range[2] = {};
    const auto flags = static_cast<DWORD>(send(this, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    // Entry 0 is the lower bound and entry 1 the upper. If flags holds GDTR_MIN alone, *pMinRange
    // gets range[0] and *pMaxRange a default CTime.
    if (pMinRange)
        *pMinRange = (flags & GDTR_MIN) ? CTime(range[0]) : CTime();
    if (pMaxRange)
        *pMaxRange = (flags & GDTR_MAX) ? CTime(range[1]) : CTime();
    return flags;
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange)
{
    SYSTEMTIME range[2] = {};
    // The flags tell the picker which of the two entries to use.
    const WPARAM flags = tarvik::ui::RangeToSystemTimes(pMinRange, pMaxRange, range);
    return static_cast<BOOL>(send(this, DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange)
{
    SYSTEMTIME range[2] = {};
    const WPARAM flags = tarvik::ui::RangeToSystemTimes(pMinRange, pMaxRange, range);
    return static_cast<BOOL>(send(this, DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat)
{
    // A null format brings back the one that follows from the control's style.
    return static_cast<BOOL>(send(this, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(pstrFormat)));
}
