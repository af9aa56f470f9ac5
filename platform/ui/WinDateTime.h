// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the date and time picker ("SysDateTimePick32") and the month calendar
// ("SysMonthCal32") with their Windows values — styles, messages and notifications. Included
// from ui/CommCtrl.h; used by CDateTimeCtrl and CMonthCalCtrl. Times are SYSTEMTIME records
// (core/WinTime.h) in local time. No Qt.
#pragma once

#include "core/WinTime.h"
#include "ui/WinCustomDraw.h"

#define DATETIMEPICK_CLASS "SysDateTimePick32"
#define MONTHCAL_CLASS "SysMonthCal32"

// GetSystemtime answers and SetSystemtime flags.
#define GDT_ERROR (-1)
#define GDT_VALID 0
#define GDT_NONE 1 // no date (a DTS_SHOWNONE picker whose check box is cleared)

// Range flags (which end of a range is set).
#define GDTR_MIN 0x0001
#define GDTR_MAX 0x0002

// ---- Date and time picker -----------------------------------------------------------------------------
#define DTS_UPDOWN 0x0001
#define DTS_SHOWNONE 0x0002
#define DTS_SHORTDATEFORMAT 0x0000
#define DTS_LONGDATEFORMAT 0x0004
#define DTS_SHORTDATECENTURYFORMAT 0x000C
#define DTS_TIMEFORMAT 0x0009
#define DTS_APPCANPARSE 0x0010
#define DTS_RIGHTALIGN 0x0020

#define DTM_FIRST 0x1000
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1) // lParam SYSTEMTIME*; GDT_VALID or GDT_NONE
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2) // wParam GDT_VALID/GDT_NONE, lParam SYSTEMTIME*
#define DTM_GETRANGE (DTM_FIRST + 3)      // lParam SYSTEMTIME[2]; GDTR_ flags of the ends set
#define DTM_SETRANGE (DTM_FIRST + 4)      // wParam GDTR_ flags, lParam SYSTEMTIME[2]
#define DTM_SETFORMAT                                                                                        \
    (DTM_FIRST + 5) // lParam format text (d dd ddd dddd M MM MMM MMMM yy yyyy
                    // h hh H HH m mm s ss t tt 'literal'); NULL: the style's
#define DTM_SETMCCOLOR (DTM_FIRST + 6)
#define DTM_GETMCCOLOR (DTM_FIRST + 7)
#define DTM_GETMONTHCAL (DTM_FIRST + 8)
#define DTM_SETMCFONT (DTM_FIRST + 9)
#define DTM_GETMCFONT (DTM_FIRST + 10)
#define DTM_SETFORMATA DTM_SETFORMAT

#define DTN_DROPDOWN (0U - 754U)
#define DTN_CLOSEUP (0U - 753U)
#define DTN_DATETIMECHANGE (0U - 759U) // NMDATETIMECHANGE: the user changed the value

typedef struct tagNMDATETIMECHANGE
{
    NMHDR nmhdr;
    DWORD dwFlags; // GDT_VALID or GDT_NONE
    SYSTEMTIME st; // the new value when GDT_VALID
} NMDATETIMECHANGE, *LPNMDATETIMECHANGE;

// ---- Month calendar ---------------------------------------------------------------------------------
#define MCS_DAYSTATE 0x0001
#define MCS_MULTISELECT 0x0002
#define MCS_WEEKNUMBERS 0x0004
#define MCS_NOTODAYCIRCLE 0x0008
#define MCS_NOTODAY 0x0010
// Our own calendar styles (no Windows counterpart): a "Today" button that picks today's date and a
// "None" button that picks no date, side by side below the months. A press of either reports
// MCN_SELECT and NM_CLICK as a click on a day does; after "None" the calendar has no selection.
#define MCS_TODAYBUTTON 0x0100
#define MCS_NONEBUTTON 0x0200

#define MCM_FIRST 0x1000
#define MCM_GETCURSEL (MCM_FIRST + 1)
#define MCM_SETCURSEL (MCM_FIRST + 2)
#define MCM_GETMAXSELCOUNT (MCM_FIRST + 3)
#define MCM_SETMAXSELCOUNT (MCM_FIRST + 4)
#define MCM_GETSELRANGE (MCM_FIRST + 5)
#define MCM_SETSELRANGE (MCM_FIRST + 6)
#define MCM_GETMONTHRANGE (MCM_FIRST + 7)
#define MCM_SETDAYSTATE (MCM_FIRST + 8)
#define MCM_GETMINREQRECT (MCM_FIRST + 9)
#define MCM_SETCOLOR (MCM_FIRST + 10)
#define MCM_GETCOLOR (MCM_FIRST + 11)
#define MCM_SETTODAY (MCM_FIRST + 12)
#define MCM_GETTODAY (MCM_FIRST + 13)
#define MCM_HITTEST (MCM_FIRST + 14)
#define MCM_SETFIRSTDAYOFWEEK (MCM_FIRST + 15)
#define MCM_GETFIRSTDAYOFWEEK (MCM_FIRST + 16)
#define MCM_GETRANGE (MCM_FIRST + 17)
#define MCM_SETRANGE (MCM_FIRST + 18)
// Our own: a fixed layout of wParam rows by lParam columns of months (0, 0: as many months in one
// row as the width takes, the default). FALSE for a negative count or only one of them 0.
#define MCM_SETLAYOUT (MCM_FIRST + 40)

#define MCN_SELCHANGE (0U - 749U)   // NMSELCHANGE: the shown selection changed
#define MCN_GETDAYSTATE (0U - 747U) // NMDAYSTATE: the parent fills in the marked days
#define MCN_SELECT (0U - 746U)      // NMSELCHANGE: the user picked a date
// A click of the user's on a day or on the Today or None button also goes to the parent as
// NM_CLICK (an NMHDR), after its MCN_SELECT.

typedef struct tagNMSELCHANGE
{
    NMHDR nmhdr;
    SYSTEMTIME stSelStart;
    SYSTEMTIME stSelEnd;
} NMSELCHANGE, *LPNMSELCHANGE;

// The marked days of one month: bit n - 1 marks day n.
typedef DWORD MONTHDAYSTATE, *LPMONTHDAYSTATE;

typedef struct tagNMDAYSTATE
{
    NMHDR nmhdr;
    SYSTEMTIME stStart;          // the first day of the first month asked for
    int cDayState;               // months asked for
    LPMONTHDAYSTATE prgDayState; // the control's buffer of cDayState months, all clear
} NMDAYSTATE, *LPNMDAYSTATE;

// MCM_GETMONTHRANGE: the shown months, or those the day states cover (one more on each side).
#define GMR_VISIBLE 0
#define GMR_DAYSTATE 1
