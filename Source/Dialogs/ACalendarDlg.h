// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ACalendarDlg (template 30012, no caption), the modal date picker of the job form:
// a month calendar in the place of the hidden group box 1612, one row of three months (the
// dialog grows to hold them) with the Today and None buttons below, starting at today, with the
// days up to seven days before or after today drawn emphasised. A click on a day or on Today
// stores the day and ends the dialog with OK; None (no valid date) ends it with Cancel.
// User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

#include "core/COleDateTime.h"
#include "ui/CMonthCalCtrl.h"

class ACalendarDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30012,
        kPlaceId = 1612,     // the hidden group box that marks the calendar's place
        kCalendarId = 32999, // the calendar control
        kMonths = 3,         // months side by side
        kMarkedDays = 7,     // days either side of today that are marked
    };

    explicit ACalendarDlg(CWnd* pParent = nullptr);
    // Destroys the calendar control, then the dialog.
    ~ACalendarDlg() override;

    // The day clicked; valid after DoModal ended with OK.
    COleDateTime GetDate() const { return m_date; }
    CMonthCalCtrl& GetCalendar() { return m_calendar; }
    // Whether a day is marked: it lies at most kMarkedDays whole days from today's date.
    static BOOL IsMarkedDay(const COleDateTime& day, const COleDateTime& today);

protected:
    BOOL OnInitDialog() override;
    // Return: the selected day, as a click on it.
    void OnOK() override;
    afx_msg void OnDayClicked(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnGetDayState(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The marks of nMonths months, the first of them the month of first.
    static void FillDayStates(const SYSTEMTIME& first, int nMonths, MONTHDAYSTATE* pStates);

    // The start of the calendar's selection becomes the date; OK when it is valid, else Cancel.
    void EndWithSelection();

    CMonthCalCtrl m_calendar;
    COleDateTime m_date;
};
