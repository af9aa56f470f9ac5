// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the SYSTEMTIME pairs of the range messages of the date picker and the
// month calendar (DTM_SETRANGE, MCM_GETRANGE ...) made from and read into MFC's date types, with
// the GDTR_ flags that say which end is set. Used by CDateTimeCtrl and CMonthCalCtrl.
#pragma once

#include "core/COleDateTime.h"
#include "core/CTime.h"
#include "ui/CommCtrl.h"

namespace tarvik::ui
{
inline WPARAM RangeToSystemTimes(const COleDateTime* pMin, const COleDateTime* pMax, SYSTEMTIME range[2])
{
    WPARAM flags = 0;
    if (pMin && pMin->GetStatus() == COleDateTime::valid && pMin->GetAsSystemTime(range[0]))
        flags |= GDTR_MIN;
    if (pMax && pMax->GetStatus() == COleDateTime::valid && pMax->GetAsSystemTime(range[1]))
        flags |= GDTR_MAX;
    return flags;
}

inline WPARAM RangeToSystemTimes(const CTime* pMin, const CTime* pMax, SYSTEMTIME range[2])
{
    WPARAM flags = 0;
    if (pMin && pMin->GetAsSystemTime(range[0]))
        flags |= GDTR_MIN;
    if (pMax && pMax->GetAsSystemTime(range[1]))
        flags |= GDTR_MAX;
    return flags;
}

// An end that is not set reads as a null date.
inline void RangeFromSystemTimes(DWORD flags, const SYSTEMTIME range[2], COleDateTime* pMin,
                                 COleDateTime* pMax)
{
    if (pMin)
    {
        *pMin = COleDateTime(range[0]);
        if (!(flags & GDTR_MIN))
            pMin->SetStatus(COleDateTime::null);
    }
    if (pMax)
    {
        *pMax = COleDateTime(range[1]);
        if (!(flags & GDTR_MAX))
            pMax->SetStatus(COleDateTime::null);
    }
}
} // namespace tarvik::ui
