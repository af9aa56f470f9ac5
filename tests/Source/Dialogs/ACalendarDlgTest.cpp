// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the date picker: one row of three months from today's, the days at most seven days
// from today drawn emphasised (eight days away not), the Today button ending with OK and today's
// date, None ending with Cancel.
#include "Dialogs/ACalendarDlg.h"

#include "Source/ProgramResourcesTest.h"

#include "core/COleDateTime.h"
#include "core/TestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// 2024-03-14 12:00:00 UTC.
constexpr LONGLONG kMarch14 = 1710417600000LL;

SYSTEMTIME Day(int nYear, int nMonth, int nDay)
{
    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(nYear);
    st.wMonth = static_cast<WORD>(nMonth);
    st.wDay = static_cast<WORD>(nDay);
    return st;
}

class ACalendarDlgTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxSetTestClock(kMarch14);
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxResetTestClock();
        ProgramResourcesTest::TearDown();
    }
    // Runs the dialog; act sees its calendar. The dialog's end code.
    INT_PTR Run(ACalendarDlg& dialog, const std::function<void(CMonthCalCtrl&)>& act)
    {
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (pWnd != &dialog)
                    return;
                act(dialog.GetCalendar());
                if (dialog.ContinueModal())
                    pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0); // nothing ended it
            });
        return dialog.DoModal();
    }
    static void Press(CMonthCalCtrl& calendar, DWORD nButton)
    {
        RECT rect = {};
        ASSERT_TRUE(AfxTestMonthCalendarButton(&calendar, nButton, &rect));
        AfxTestClick(&calendar, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
};
} // namespace

TEST_F(ACalendarDlgTest, DaysUpToSevenDaysFromTodayEitherWayAreSpecial)
{
    const COleDateTime today(2024, 3, 14, 12, 0, 0);
    const struct
    {
        int nMonth, nDay;
        bool special;
    } cases[] = {{3, 7, true}, {3, 21, true}, {3, 6, false}, {3, 22, false}, {3, 14, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ACalendarDlg::IsMarkedDay(COleDateTime(2024, c.nMonth, c.nDay, 23, 59, 0), today) != FALSE,
                  c.special)
            << c.nMonth << "-" << c.nDay;
    // Across a month's end and with today's time of day not counting.
    EXPECT_TRUE(
        ACalendarDlg::IsMarkedDay(COleDateTime(2024, 4, 7, 0, 0, 0), COleDateTime(2024, 3, 31, 23, 0, 0)));
    EXPECT_FALSE(
        ACalendarDlg::IsMarkedDay(COleDateTime(2024, 4, 8, 0, 0, 0), COleDateTime(2024, 3, 31, 23, 0, 0)));

    ACalendarDlg dialog;
    std::string range;
    BOOL bMarked7 = FALSE, bMarked22 = TRUE;
    bool bButtons = false;
    Run(dialog,
        [&](CMonthCalCtrl& calendar)
        {
            COleDateTime first, last;
            const int nMonths = calendar.GetMonthRange(first, last, GMR_VISIBLE);
            range = std::to_string(nMonths) + " " + first.Format("%Y-%m-%d").GetString();
            AfxTestMonthCalendarDay(&calendar, Day(2024, 3, 7), nullptr, &bMarked7);
            AfxTestMonthCalendarDay(&calendar, Day(2024, 3, 22), nullptr, &bMarked22);
            RECT rect = {};
            bButtons = AfxTestMonthCalendarButton(&calendar, MCS_TODAYBUTTON, &rect) &&
                       AfxTestMonthCalendarButton(&calendar, MCS_NONEBUTTON, &rect);
        });
    EXPECT_EQ(range, "3 2024-03-01") << "three months in a row from today's";
    EXPECT_TRUE(bMarked7) << "drawn emphasised";
    EXPECT_FALSE(bMarked22);
    EXPECT_TRUE(bButtons);
}

TEST_F(ACalendarDlgTest, TodayEndsWithOkAndTodayNoneWithCancel)
{
    {
        ACalendarDlg dialog;
        EXPECT_EQ(Run(dialog,
                      [](CMonthCalCtrl& calendar)
                      {
                          calendar.SetCurSel(COleDateTime(2024, 4, 20, 0, 0, 0)); // the user looked elsewhere
                          Press(calendar, MCS_TODAYBUTTON);
                      }),
                  IDOK);
        EXPECT_EQ(dialog.GetDate().Format("%Y-%m-%d"), "2024-03-14");
    }
    {
        ACalendarDlg dialog;
        EXPECT_EQ(Run(dialog, [](CMonthCalCtrl& calendar) { Press(calendar, MCS_NONEBUTTON); }), IDCANCEL);
        EXPECT_NE(dialog.GetDate().GetStatus(), COleDateTime::valid);
    }
    {
        // A click on a day picks it.
        ACalendarDlg dialog;
        EXPECT_EQ(Run(dialog,
                      [](CMonthCalCtrl& calendar)
                      {
                          RECT cell = {};
                          ASSERT_TRUE(AfxTestMonthCalendarDay(&calendar, Day(2024, 5, 9), &cell, nullptr));
                          AfxTestClick(&calendar, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
                      }),
                  IDOK);
        EXPECT_EQ(dialog.GetDate().Format("%Y-%m-%d"), "2024-05-09");
    }
}
