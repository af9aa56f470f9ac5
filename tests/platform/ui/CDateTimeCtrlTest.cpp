// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the date and time picker and the month calendar: values in and out (also "no value"),
// ranges, the notifications of the user's changes against the program's own, and the month
// calendar's row of months and its marked days.
#include "ControlTestParent.h"

#include "ui/CDateTimeCtrl.h"
#include "ui/CMonthCalCtrl.h"
#include "ui/CommCtrl.h"

namespace
{
// Tests that put two controls on one parent give the second kPickerId + 1, so the IDs stay
// distinct.
constexpr UINT kPickerId = 500;

// Builds a date and time field by field. Nothing is range-checked, and the day of the week and the
// milliseconds stay 0 because no argument sets them.
SYSTEMTIME makeTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(mo);
    st.wDay = static_cast<WORD>(d);
    st.wHour = static_cast<WORD>(h);
    st.wMinute = static_cast<WORD>(mi);
    st.wSecond = static_cast<WORD>(s);
    return st;
}

// Compares the six fields that makeTime sets. The day of the week is left out on purpose: a picker
// fills it in while makeTime leaves it 0, so comparing it would make equal dates differ.
bool sameTime(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}
} // namespace

// Each test gets its own fixture, and so an empty list of notifications. The controls are locals
// of the test bodies and are destroyed before the parent member.
class CDateTimeCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(400, 300));
        // Gives the size of the structure behind each notification code. The tests read the
        // records back with As<> of the same type, so a test that looks at a further code adds its
        // size first.
        parent.recordSizes[DTN_DATETIMECHANGE] = sizeof(NMDATETIMECHANGE);
        parent.recordSizes[MCN_SELCHANGE] = sizeof(NMSELCHANGE);
    }
    CNotifyParent parent;
};

TEST_F(CDateTimeCtrlTest, ValuesRoundTripIncludingNoValue)
{
    CDateTimeCtrl picker;
    ASSERT_TRUE(
        picker.Create(WS_CHILD | WS_VISIBLE | DTS_SHOWNONE, CRect(0, 0, 200, 24), &parent, kPickerId));
    // A leap day with a different, nonzero value in each time field, so a dropped or swapped field
    // would show.
    SYSTEMTIME st = makeTime(2024, 2, 29, 13, 45, 7);
    ASSERT_TRUE(picker.SetTime(&st));
    SYSTEMTIME out = {};
    EXPECT_EQ(picker.GetTime(&out), static_cast<DWORD>(GDT_VALID));
    EXPECT_TRUE(sameTime(out, st));
    // sameTime skips this field, and makeTime left it 0 (Sunday), so the 4 must come from the
    // picker.
    EXPECT_EQ(out.wDayOfWeek, 4) << "29 February 2024 is a Thursday";

    // The cast picks the SYSTEMTIME overload of SetTime; a bare nullptr would not say which
    // pointer type is meant.
    ASSERT_TRUE(picker.SetTime(static_cast<LPSYSTEMTIME>(nullptr)));
    EXPECT_EQ(picker.GetTime(&out), static_cast<DWORD>(GDT_NONE));
    COleDateTime ole;
    // This overload succeeds even when the picker has no value. The absence shows in the status of
    // the object, so the return value alone is not enough to go by.
    ASSERT_TRUE(picker.GetTime(ole));
    EXPECT_EQ(ole.GetStatus(), COleDateTime::null);
    // Through COleDateTime and CTime, and back from "no value".
    ASSERT_TRUE(picker.SetTime(COleDateTime(1999, 12, 31, 23, 59, 58)));
    ASSERT_TRUE(picker.GetTime(ole));
    EXPECT_EQ(ole.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(ole.GetYear(), 1999);
    EXPECT_EQ(ole.GetSecond(), 58);
    const CTime when(2010, 6, 1, 8, 0, 0);
    ASSERT_TRUE(picker.SetTime(&when));
    CTime back;
    EXPECT_EQ(picker.GetTime(back), static_cast<DWORD>(GDT_VALID));
    // Compares the whole moment as one count of seconds instead of field by field.
    EXPECT_EQ(back.GetTime(), when.GetTime());
    // Covers the four SetTime calls above, the one that cleared the value included.
    EXPECT_TRUE(parent.notes.empty()) << "the program's own changes are not reported";

    // Without DTS_SHOWNONE a picker always has a value.
    CDateTimeCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 200, 54), &parent, kPickerId + 1));
    ASSERT_TRUE(plain.SetTime(&st));
    // The refused call must also leave the earlier value in place, which the next two checks
    // confirm.
    EXPECT_FALSE(plain.SetTime(static_cast<LPSYSTEMTIME>(nullptr)));
    EXPECT_EQ(plain.GetTime(&out), static_cast<DWORD>(GDT_VALID));
    EXPECT_TRUE(sameTime(out, st));
}

TEST_F(CDateTimeCtrlTest, ATimePickerKeepsTheDateOfItsValue)
{
    // Its field shows the time of day only, but any date goes in and comes back out with the time
    // the field holds.
    CDateTimeCtrl picker;
    ASSERT_TRUE(
        picker.Create(WS_CHILD | WS_VISIBLE | DTS_TIMEFORMAT, CRect(0, 0, 200, 24), &parent, kPickerId));
    // The dates lie on both sides of the present, and 30 December 1899 is the zero day of
    // COleDateTime, where a date could be mistaken for "time only". The 2031 value stays last
    // because the text check after the loop looks for its year.
    for (const SYSTEMTIME& st :
         {makeTime(2026, 3, 4, 10, 0, 0), makeTime(1899, 12, 30, 23, 59, 59), makeTime(2031, 7, 1, 0, 30, 5)})
    {
        // Goes in as COleDateTime and comes out as SYSTEMTIME, so the conversion between the two
        // is exercised as well.
        ASSERT_TRUE(picker.SetTime(COleDateTime(st)));
        SYSTEMTIME out = {};
        EXPECT_EQ(picker.GetTime(&out), static_cast<DWORD>(GDT_VALID));
        EXPECT_TRUE(sameTime(out, st)) << st.wYear << "-" << st.wMonth << "-" << st.wDay;
    }
    CString strText;
    picker.GetWindowText(strText);
    EXPECT_EQ(strText.Find("2031"), -1) << "the field shows no date: " << strText.GetString();
}

TEST_F(CDateTimeCtrlTest, RangesRefuseValuesOutsideThem)
{
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 24), &parent, kPickerId));
    const COleDateTime low(2020, 1, 1, 0, 0, 0);
    const COleDateTime high(2020, 12, 31, 0, 0, 0);
    ASSERT_TRUE(picker.SetRange(&low, &high));
    COleDateTime a;
    COleDateTime b;
    // The returned flags tell which ends of the range are set; both are expected here.
    EXPECT_EQ(picker.GetRange(&a, &b), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(a.GetYear(), 2020);
    EXPECT_EQ(b.GetMonth(), 12);
    SYSTEMTIME inside = makeTime(2020, 6, 15);
    // One day past the upper end, 31 December 2020.
    SYSTEMTIME outside = makeTime(2021, 1, 1);
    EXPECT_TRUE(picker.SetTime(&inside));
    EXPECT_FALSE(picker.SetTime(&outside));
    SYSTEMTIME out = {};
    // Reads the value after the refused call: it must still be 15 June 2020.
    picker.GetTime(&out);
    EXPECT_TRUE(sameTime(out, inside));
    // An open end.
    ASSERT_TRUE(picker.SetRange(&low, static_cast<const COleDateTime*>(nullptr)));
    // With the upper end open, GDTR_MAX is missing from the flags and the second date comes back
    // with null status.
    EXPECT_EQ(picker.GetRange(&a, &b), static_cast<DWORD>(GDTR_MIN));
    EXPECT_EQ(b.GetStatus(), COleDateTime::null);
    // The same date that was refused above now fits, since nothing limits the range upwards.
    EXPECT_TRUE(picker.SetTime(&outside));
}

TEST_F(CDateTimeCtrlTest, TheUsersChangesAreReported)
{
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_UPDOWN, CRect(0, 0, 200, 24), &parent, kPickerId));
    // The quoted dashes are literal text, and the fixed format keeps the field order independent
    // of the user's locale.
    ASSERT_TRUE(picker.SetFormat("yyyy'-'MM'-'dd"));
    SYSTEMTIME st = makeTime(2023, 5, 10);
    ASSERT_TRUE(picker.SetTime(&st));
    picker.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&picker, "Up"));
    // Asks for at least one report, not an exact number. The last one is then compared with the
    // value the picker holds now.
    ASSERT_GE(parent.Count(DTN_DATETIMECHANGE), 1);
    const auto nm = parent.Last(DTN_DATETIMECHANGE)->As<NMDATETIMECHANGE>();
    EXPECT_EQ(nm.dwFlags, static_cast<DWORD>(GDT_VALID));
    SYSTEMTIME out = {};
    picker.GetTime(&out);
    EXPECT_TRUE(sameTime(nm.st, out));
    // Does not say which field the key changed, so the test does not depend on the field that is
    // active first.
    EXPECT_FALSE(sameTime(out, st)) << "the key changed the value";

    // Clearing the check box of a DTS_SHOWNONE picker is reported as "no value".
    CDateTimeCtrl optional;
    ASSERT_TRUE(
        optional.Create(WS_CHILD | WS_VISIBLE | DTS_SHOWNONE, CRect(0, 30, 200, 54), &parent, kPickerId + 1));
    // Drops the reports of the first picker, so that the count of exactly one below belongs to
    // this one.
    parent.notes.clear();
    // Near the left edge, where the check box is, and halfway down the 24-pixel control.
    ASSERT_TRUE(AfxTestClick(&optional, 8, 12));
    ASSERT_EQ(parent.Count(DTN_DATETIMECHANGE), 1);
    EXPECT_EQ(parent.Last(DTN_DATETIMECHANGE)->As<NMDATETIMECHANGE>().dwFlags, static_cast<DWORD>(GDT_NONE));
    EXPECT_EQ(optional.GetTime(&out), static_cast<DWORD>(GDT_NONE));
}

TEST_F(CDateTimeCtrlTest, MonthCalendarKeepsItsDayAndReportsTheUsersChoice)
{
    CMonthCalCtrl cal;
    ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 200), &parent, kPickerId));
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2024, 3, 14, 0, 0, 0)));
    COleDateTime day;
    ASSERT_TRUE(cal.GetCurSel(day));
    EXPECT_EQ(day.GetDay(), 14);
    // Checked before any key is pressed: selecting a day from the program sends nothing.
    EXPECT_TRUE(parent.notes.empty());
    const COleDateTime low(2024, 3, 1, 0, 0, 0);
    const COleDateTime high(2024, 3, 31, 0, 0, 0);
    ASSERT_TRUE(cal.SetRange(&low, &high));
    // One day past the end of the range. The selection must stay on the 14th, which is also the
    // starting point for the key press below.
    EXPECT_FALSE(cal.SetCurSel(COleDateTime(2024, 4, 1, 0, 0, 0)));
    ASSERT_TRUE(cal.GetCurSel(day));
    EXPECT_EQ(day.GetDay(), 14);

    cal.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&cal, "Right"));
    ASSERT_GE(parent.Count(MCN_SELCHANGE), 1);
    const auto nm = parent.Last(MCN_SELCHANGE)->As<NMSELCHANGE>();
    // Right moves the selection by one day, from the 14th to the 15th.
    EXPECT_EQ(nm.stSelStart.wDay, 15);
    ASSERT_TRUE(cal.GetCurSel(day));
    EXPECT_EQ(day.GetDay(), 15);
}

TEST_F(CDateTimeCtrlTest, MonthCalendarShowsARowOfTheMonthsItsWidthTakes)
{
    // SetUp registers the size for MCN_SELCHANGE only, while this test reads MCN_SELECT.
    parent.recordSizes[MCN_SELECT] = sizeof(NMSELCHANGE);
    CMonthCalCtrl cal;
    // The size is provisional. The window has to exist before it can be asked how much room one
    // month needs, and it is resized from that answer.
    ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, kPickerId));
    CRect one;
    ASSERT_TRUE(cal.GetMinReqRect(&one));
    // The widths below are multiples of this one, so a zero size would make the later checks
    // meaningless.
    ASSERT_GT(one.Width(), 0);
    ASSERT_GT(one.Height(), 0);
    // Three and a half months wide: with a month of 200 pixels that is 700, and the spare 100 must
    // not become a fourth month.
    cal.SetWindowPos(nullptr, 0, 0, one.Width() * 3 + one.Width() / 2, one.Height(),
                     SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2024, 11, 20, 0, 0, 0)));
    // Puts the count and both ends of the range into one string, so a single comparison checks all
    // three and a failure prints them together.
    auto range = [&cal](DWORD flag)
    {
        COleDateTime low, high;
        const int n = cal.GetMonthRange(low, high, flag);
        return std::to_string(n) + " " + low.Format("%Y-%m-%d").GetString() + " " +
               high.Format("%Y-%m-%d").GetString();
    };
    EXPECT_EQ(range(GMR_VISIBLE), "3 2024-11-01 2025-01-31") << "three months from the selected one's";
    EXPECT_EQ(range(GMR_DAYSTATE), "5 2024-10-01 2025-02-28") << "one more month on each side";

    // A day of a later shown month keeps the row; one beyond it brings its month in first.
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2025, 1, 5, 0, 0, 0)));
    EXPECT_EQ(range(GMR_VISIBLE), "3 2024-11-01 2025-01-31");
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2025, 3, 5, 0, 0, 0)));
    // March lies beyond the November to January row, so it becomes the first month of a new row
    // that ends in May.
    EXPECT_EQ(range(GMR_VISIBLE), "3 2025-03-01 2025-05-31");

    // The user clicks a day of the third month: it is picked, the row stays.
    RECT cell = {};
    const SYSTEMTIME may9 = makeTime(2025, 5, 9);
    // Fills in the rectangle of the day's cell, whose centre is clicked below.
    ASSERT_TRUE(AfxTestMonthCalendarDay(&cal, may9, &cell, nullptr));
    // Two month widths lie to the left of the third month.
    EXPECT_GE(cell.left, one.Width() * 2) << "in the third month";
    parent.notes.clear();
    ASSERT_TRUE(AfxTestClick(&cal, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    // Last gives null when no such notification came; stopping here keeps the next line from
    // dereferencing it.
    ASSERT_NE(parent.Last(MCN_SELECT), nullptr);
    const auto picked = parent.Last(MCN_SELECT)->As<NMSELCHANGE>().stSelStart;
    EXPECT_TRUE(sameTime(picked, may9)) << picked.wYear << "-" << picked.wMonth << "-" << picked.wDay;
    EXPECT_EQ(range(GMR_VISIBLE), "3 2025-03-01 2025-05-31");
    // 1 June is the day after the last one of the row.
    EXPECT_FALSE(AfxTestMonthCalendarDay(&cal, makeTime(2025, 6, 1), nullptr, nullptr)) << "not shown";

    // Narrowed to one month, the row keeps its first month.
    cal.SetWindowPos(nullptr, 0, 0, one.Width(), one.Height(), SWP_NOZORDER | SWP_NOMOVE);
    // The row stays at March although the picked day, 9 May, is no longer among the shown months.
    EXPECT_EQ(range(GMR_VISIBLE), "1 2025-03-01 2025-03-31");
}

TEST_F(CDateTimeCtrlTest, MonthCalendarMarksTheDaysOfItsDayStatesFromTheMonthBeforeTheShownOne)
{
    parent.recordSizes[MCN_GETDAYSTATE] = sizeof(NMDAYSTATE);
    // The parent marks the 2nd of every month asked for, and the 31st of the first.
    parent.answers[MCN_GETDAYSTATE] = [](NMHDR* hdr)
    {
        auto* nm = reinterpret_cast<NMDAYSTATE*>(hdr);
        // Bit n stands for day n + 1, so 1u << 1 is the 2nd. The assignment replaces whatever each
        // month's entry held.
        for (int i = 0; i < nm->cDayState; ++i)
            nm->prgDayState[i] = 1u << 1;
        // Adds bit 30, the 31st, to the first month asked for; |= keeps the 2nd that the loop has
        // just set.
        nm->prgDayState[0] |= 1u << 30;
        return LRESULT(0);
    };
    CMonthCalCtrl cal;
    ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE | MCS_DAYSTATE, CRect(0, 0, 100, 100), &parent, kPickerId));
    CRect one;
    ASSERT_TRUE(cal.GetMinReqRect(&one));
    // Room for two months. With one more on each side, four months of states are needed.
    cal.SetWindowPos(nullptr, 0, 0, one.Width() * 2, one.Height(), SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2024, 3, 14, 0, 0, 0)));

    // States from the month before: February's 28th, March's 1st and 15th, April's 30th.
    MONTHDAYSTATE states[4] = {1u << 27, (1u << 0) | (1u << 14), 0, 0};
    // Entry 0 is February, so entry 2 is April, and bit 29 is its 30th.
    states[2] = 1u << 29;
    ASSERT_TRUE(cal.SetDayState(4, states));
    // Also false when the day is not shown at all, so a false result does not tell an unmarked day
    // from a hidden one.
    auto marked = [&cal](int y, int m, int d)
    {
        BOOL bMarked = FALSE;
        return AfxTestMonthCalendarDay(&cal, makeTime(y, m, d), nullptr, &bMarked) && bMarked;
    };
    EXPECT_TRUE(marked(2024, 3, 1));
    EXPECT_TRUE(marked(2024, 3, 15));
    // The 14th is the selected day: being selected must not count as being marked.
    EXPECT_FALSE(marked(2024, 3, 14));
    EXPECT_TRUE(marked(2024, 4, 30));
    EXPECT_FALSE(marked(2024, 4, 1));

    // The user turns the row past April: the calendar asks for the new months' states.
    parent.notes.clear();
    cal.SetFocus();
    // The last day of the shown March and April row, so one step to the right leaves the row.
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2024, 4, 30, 0, 0, 0)));
    ASSERT_TRUE(AfxTestKeyPress(&cal, "Right"));
    ASSERT_NE(parent.Last(MCN_GETDAYSTATE), nullptr);
    const auto asked = parent.Last(MCN_GETDAYSTATE)->As<NMDAYSTATE>();
    // April and May are shown, so the states asked for are those of March to June.
    EXPECT_EQ(asked.cDayState, 4);
    EXPECT_EQ(asked.stStart.wMonth, 3) << "the month before the first shown one (April)";
    EXPECT_EQ(asked.stStart.wDay, 1);
    EXPECT_TRUE(marked(2024, 4, 2));
    EXPECT_TRUE(marked(2024, 5, 2));
    EXPECT_FALSE(marked(2024, 4, 30)) << "the marks of the earlier call are gone";
    EXPECT_FALSE(marked(2024, 5, 31)) << "the 31st was marked in March only";
    COleDateTime day;
    ASSERT_TRUE(cal.GetCurSel(day));
    EXPECT_EQ(day.GetMonth(), 5);
    EXPECT_EQ(day.GetDay(), 1);
}

// A fixed layout of one row of three months keeps three whatever the width; the Today button
// picks the calendar's today and None leaves no selection, each reported as a click.
TEST_F(CDateTimeCtrlTest, MonthCalendarLayoutAndItsTodayAndNoneButtons)
{
    parent.recordSizes[MCN_SELECT] = sizeof(NMSELCHANGE);
    CMonthCalCtrl cal;
    ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE | MCS_TODAYBUTTON | MCS_NONEBUTTON, CRect(0, 0, 100, 100),
                           &parent, kPickerId));
    // One row with zero columns is refused.
    EXPECT_FALSE(cal.SetLayout(1, 0)) << "both counts or neither";
    ASSERT_TRUE(cal.SetLayout(1, 3));
    CRect one;
    ASSERT_TRUE(cal.GetMinReqRect(&one));
    cal.SetWindowPos(nullptr, 0, 0, one.Width() * 3, one.Height(), SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_TRUE(cal.SetCurSel(COleDateTime(2024, 3, 14, 0, 0, 0)));
    COleDateTime low, high;
    EXPECT_EQ(cal.GetMonthRange(low, high, GMR_VISIBLE), 3);
    cal.SetWindowPos(nullptr, 0, 0, one.Width(), one.Height(), SWP_NOZORDER | SWP_NOMOVE);
    // Without a layout, a window this narrow shows a single month, as the row test above finds.
    EXPECT_EQ(cal.GetMonthRange(low, high, GMR_VISIBLE), 3) << "the layout, not the width";
    // Back to the full width before the buttons are located, since their rectangles are taken from
    // the window as it is now.
    cal.SetWindowPos(nullptr, 0, 0, one.Width() * 3, one.Height(), SWP_NOZORDER | SWP_NOMOVE);

    // A fixed today keeps the test independent of the clock, and it lies outside March, so the
    // click has to change the selection.
    cal.SetToday(COleDateTime(2024, 5, 2, 0, 0, 0));
    RECT today = {}, none = {};
    ASSERT_TRUE(AfxTestMonthCalendarButton(&cal, MCS_TODAYBUTTON, &today));
    ASSERT_TRUE(AfxTestMonthCalendarButton(&cal, MCS_NONEBUTTON, &none));
    EXPECT_GE(today.top, one.Height() / 2) << "below the months";
    parent.notes.clear();
    ASSERT_TRUE(AfxTestClick(&cal, (today.left + today.right) / 2, (today.top + today.bottom) / 2));
    ASSERT_NE(parent.Last(MCN_SELECT), nullptr);
    EXPECT_TRUE(sameTime(parent.Last(MCN_SELECT)->As<NMSELCHANGE>().stSelStart, makeTime(2024, 5, 2)));
    EXPECT_EQ(parent.Count(NM_CLICK), 1);
    COleDateTime day;
    ASSERT_TRUE(cal.GetCurSel(day));
    EXPECT_EQ(day.GetMonth(), 5);

    parent.notes.clear();
    ASSERT_TRUE(AfxTestClick(&cal, (none.left + none.right) / 2, (none.top + none.bottom) / 2));
    EXPECT_EQ(parent.Count(NM_CLICK), 1);
    // Starts from a real date, so that the year 0 below shows that the failed call cleared the
    // structure.
    SYSTEMTIME st = makeTime(2000, 1, 1);
    EXPECT_FALSE(cal.GetCurSel(&st)) << "no selection";
    EXPECT_EQ(st.wYear, 0);

    CMonthCalCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, kPickerId + 1));
    // A calendar created without the button styles has no such button to find.
    EXPECT_FALSE(AfxTestMonthCalendarButton(&plain, MCS_TODAYBUTTON, &today));
}
