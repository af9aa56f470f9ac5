// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDateTimeCtrl, the date and time picker as MFC offers it: every member sends the
// picker message (DTM_ ...) to the window. Values are local times; a DTS_SHOWNONE picker may hold
// no value (GDT_NONE, a null COleDateTime). Used by dialogs and forms that ask for dates.
#pragma once

#include "core/COleDateTime.h"
#include "core/CTime.h"
#include "ui/CWnd.h"
#include "ui/WinDateTime.h"

class CDateTimeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    CDateTimeCtrl();

    // Makes a "SysDateTimePick32" child window (DTS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The value: GDT_VALID with it, GDT_NONE when the picker holds none.
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    DWORD GetTime(CTime& timeDest) const;
    // TRUE with the value, or with a null value when there is none.
    BOOL GetTime(COleDateTime& timeDest) const;
    // NULL (or a null COleDateTime) sets "no value" (DTS_SHOWNONE pickers only).
    BOOL SetTime(LPSYSTEMTIME pTimeNew = nullptr);
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(const COleDateTime& timeNew);
    // GDTR_ flags of the ends that are set.
    DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
    DWORD GetRange(CTime* pMinRange, CTime* pMaxRange) const;
    // A NULL end leaves that side open.
    BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
    // Windows format text (d, MM, yyyy, HH, mm, ss, tt, 'literal'); NULL: the style's format.
    BOOL SetFormat(LPCTSTR pstrFormat);
};
