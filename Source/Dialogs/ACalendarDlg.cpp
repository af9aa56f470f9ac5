// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ACalendarDlg, the job form's date picker (see ACalendarDlg.h).
#include "Dialogs/ACalendarDlg.h"

#include "ui/CommCtrl.h"
#include "ui/WinDateTime.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Shows a row of months, marks the days around today and returns the day picked. OnInitDialog
// creates the calendar, enlarges the dialog to fit and supplies the first marks; later requests
// for marks are answered in OnGetDayState. Both use FillDayStates, which asks IsMarkedDay about
// each day. A click and Return both end in EndWithSelection, which sets the date and the dialog
// result together.
BEGIN_MESSAGE_MAP(ACalendarDlg, ADialog)
ON_NOTIFY(NM_CLICK, ACalendarDlg::kCalendarId, OnDayClicked)
ON_NOTIFY(MCN_GETDAYSTATE, ACalendarDlg::kCalendarId, OnGetDayState)
END_MESSAGE_MAP()

ACalendarDlg::ACalendarDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

ACalendarDlg::~ACalendarDlg()
{
    // The window goes while m_calendar is still a whole object, since members are destroyed after
    // this body. It is skipped when the window no longer exists.
    if (m_calendar.GetSafeHwnd())
        m_calendar.DestroyWindow();
}

BOOL ACalendarDlg::IsMarkedDay(const COleDateTime& day, const COleDateTime& today)
{
    // Both times are cut to midnight so that the span is in whole days. Otherwise the 18th at 0:00
    // less the 10th at 18:00 would be 7 days and 6 hours, counted as 7 and marked, though the
    // dates lie 8 apart.
    const COleDateTime a(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
    const COleDateTime b(today.GetYear(), today.GetMonth(), today.GetDay(), 0, 0, 0);
    const COleDateTimeSpan span = a - b;
    return std::abs(span.GetDays()) <= kMarkedDays;
}

void ACalendarDlg::FillDayStates(const SYSTEMTIME& first, int nMonths, MONTHDAYSTATE* pStates)
{
    const COleDateTime today = COleDateTime::GetCurrentTime();
    // Only the year and month of first matter; its day is ignored.
    int nYear = first.wYear, nMonth = first.wMonth;
    for (int i = 0; i < nMonths; ++i)
    {
        // Cleared first, because the bits below are only added and the buffer may come from the
        // control.
        pStates[i] = 0;
        for (int nDay = 1; nDay <= 31; ++nDay)
        {
            const COleDateTime day(nYear, nMonth, nDay, 0, 0, 0);
            // Dates such as the 31st of a 30-day month are dropped by the status test, or by the
            // month test should they roll over. Bit 0 stands for day 1, so the 10th sets bit 9
            // (0x200).
            if (day.GetStatus() == COleDateTime::valid && day.GetMonth() == nMonth && IsMarkedDay(day, today))
                pStates[i] |= 1u << (nDay - 1);
        }
        // After December the count goes on with January of the next year.
        if (++nMonth > 12)
        {
            nMonth = 1;
            ++nYear;
        }
    }
}

BOOL ACalendarDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    CRect place(0, 0, 0, 0);
    if (CWnd* pPlace = GetDlgItem(kPlaceId))
    {
        pPlace->GetWindowRect(&place);
        // The place was read in screen coordinates, but a child window is positioned in client
        // coordinates.
        ScreenToClient(&place);
    }
    const COleDateTime start = COleDateTime::GetCurrentTime();
    m_calendar.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | MCS_DAYSTATE | MCS_TODAYBUTTON | MCS_NONEBUTTON,
                      place, this, kCalendarId);
    m_calendar.SetLayout(1, kMonths);
    // The Today button picks the program's today, not the toolkit's.
    m_calendar.SetToday(start);
    // The row takes three times the smallest month; the dialog grows to hold it.
    CRect one;
    if (m_calendar.GetMinReqRect(&one))
    {
        const int nWidth = one.Width() * kMonths;
        const int nHeight = std::max(place.Height(), one.Height());
        m_calendar.SetWindowPos(nullptr, place.left, place.top, nWidth, nHeight, SWP_NOZORDER);
        CRect window, client;
        GetWindowRect(&window);
        GetClientRect(&client);
        // The missing client width is added to the window width, so the frame keeps its size. With
        // left 10, three months of 170 and a client width of 300, the right edge is 520 and the
        // dialog grows by 220; if there is room enough, the result is 0.
        const int nGrowX = std::max(0, place.left + nWidth - client.Width());
        const int nGrowY = std::max(0, place.top + nHeight - client.Height());
        if (nGrowX > 0 || nGrowY > 0)
            SetWindowPos(nullptr, 0, 0, window.Width() + nGrowX, window.Height() + nGrowY,
                         SWP_NOMOVE | SWP_NOZORDER);
    }
    m_calendar.SetCurSel(start);
    SYSTEMTIME first = {};
    // This range also counts months shown only in part at either end, so it can exceed kMonths.
    // SetDayState needs exactly this many entries. Asked after the resizing, because the range
    // depends on the months in view.
    const int nMonths = m_calendar.GetMonthRange(&first, nullptr, GMR_DAYSTATE);
    std::vector<MONTHDAYSTATE> states(static_cast<size_t>(std::max(nMonths, 0)), 0);
    FillDayStates(first, nMonths, states.data());
    m_calendar.SetDayState(nMonths, states.data());
    m_calendar.SetFocus();
    return FALSE; // the focus is on the calendar
}

void ACalendarDlg::EndWithSelection()
{
    SYSTEMTIME start = {};
    m_date = COleDateTime();
    if (m_calendar.GetCurSel(&start))
        m_date = COleDateTime(start.wYear, start.wMonth, start.wDay, 0, 0, 0);
    else
        m_date.SetStatus(COleDateTime::invalid);
    EndDialog(m_date.GetStatus() == COleDateTime::valid ? IDOK : IDCANCEL);
}

void ACalendarDlg::OnDayClicked(NMHDR* /*pNotifyStruct*/, LRESULT* pResult)
{
    *pResult = 0;
    EndWithSelection();
}

void ACalendarDlg::OnOK()
{
    EndWithSelection();
}

void ACalendarDlg::OnGetDayState(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    auto* pAsk = reinterpret_cast<NMDAYSTATE*>(pNotifyStruct);
    // The buffer belongs to the control and is filled in place; a request without a buffer or with
    // no months is passed over.
    if (pAsk->prgDayState && pAsk->cDayState > 0)
        FillDayStates(pAsk->stStart, pAsk->cDayState, pAsk->prgDayState);
    *pResult = 0;
}
