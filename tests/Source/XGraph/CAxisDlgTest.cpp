// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the axis page of the chart's property sheet: a time axis's step shown in the largest
// unit that divides it and applied back in days, the value axis's display format after Apply
// (exponent or fixed with the chosen decimals), a time format with a line break, autoscaling and
// the controls it disables, the range checks, the fonts set at once and the owner-drawn grid
// styles.
#include "XGraph/CAxisDlg.h"

#include "CXGraphTestFrame.h"
#include "XGraphDialogScripts.h"
#include "XGraphTestSupport.h"

#include "ui/CommDlg.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
using S = XGraphDialogScripts;

// A chart in the host frame with one curve; the tests open the sheet on its axes.
class CAxisDlgTest : public XGraphFrameTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because Chart() needs its frame. The points are kept in a
        // member so that the pointer given to SetData stays valid for the whole test.
        XGraphFrameTest::SetUp();
        m_points = {{0, 0}, {5, 50}, {10, 100}};
        Chart().SetData(m_points.data(), 3, 0, 0, 0, FALSE);
    }
    void TearDown() override
    {
        // Queued dialog answers outlive the fixture; one that a test did not use would answer the
        // font dialog of a later test.
        AfxClearCommonDialogAnswers();
        XGraphFrameTest::TearDown();
    }
    // Opens the sheet on the axis; the script works on its axis page.
    void OnAxisPage(CXGraphAxis* pAxis, std::function<void(CAxisDlg&)> script)
    {
        // The script has to be in place before the sheet opens. The handler keeps its own copy of
        // it, but the locals that a test's script captures by reference must still exist when it
        // runs, which holds because the sheet runs it before XGraphShowProperties returns.
        m_dialogs.sheet = [script](CChartPage& sheet)
        {
            EXPECT_EQ(sheet.GetCurrentTab(), XGRAPH_TAB_AXIS);
            script(*sheet.GetAxisDlg());
        };
        XGraphShowProperties(&Chart(), XGRAPH_TAB_AXIS, pAxis);
    }
    // Makes the x axis a time axis over one day from 2026-03-04 10:00 with the step in seconds.
    CXGraphAxis* TimeAxis(double fStepSeconds)
    {
        CXGraphAxis* pAxis = Chart().GetXAxis(0);
        pAxis->SetDateTime(TRUE);
        // Autoscaling is switched off so that the range set below is the one the page shows.
        pAxis->SetAutoScale(FALSE);
        const double fStart = COleDateTime(2026, 3, 4, 10, 0, 0);
        // Dates count in days, so fStart + 1 is 10:00 on the next day and the step is divided by
        // the 86400 seconds of a day: 7200 seconds become 1/12. The check is an EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(pAxis->SetRange(fStart, fStart + 1, fStepSeconds / 86400.0));
        return pAxis;
    }

    std::vector<TDataPoint> m_points;
    XGraphDialogScripts m_dialogs;
};
} // namespace

TEST_F(CAxisDlgTest, ATimeStepShowsInTheLargestUnitThatDividesIt)
{
    // A step of exactly one unit is expected in the next smaller one: 86400 seconds show as 24
    // hours, 3600 as 60 minutes and 60 as 60 seconds. Three days stay 3 days, and 5400 seconds,
    // which whole hours do not divide, show as 90 minutes.
    const struct
    {
        const char* id;
        double fSeconds;
        const char* pszCount;
        int nUnit;
    } cases[] = {
        {"2 hours", 7200, "2", CAxisDlg::tuHours},     {"90 minutes", 5400, "90", CAxisDlg::tuMinutes},
        {"1 day", 86400, "24", CAxisDlg::tuHours},     {"3 days", 3 * 86400, "3", CAxisDlg::tuDays},
        {"45 seconds", 45, "45", CAxisDlg::tuSeconds}, {"1 hour", 3600, "60", CAxisDlg::tuMinutes},
        {"1 minute", 60, "60", CAxisDlg::tuSeconds},
    };
    for (const auto& c : cases)
    {
        CXGraphAxis* pAxis = TimeAxis(c.fSeconds);
        OnAxisPage(pAxis,
                   [&](CAxisDlg& page)
                   {
                       EXPECT_EQ(S::Text(page, CAxisDlg::kTimeStepId), c.pszCount) << c.id;
                       EXPECT_EQ(S::Selection(page, CAxisDlg::kTimeUnitId), c.nUnit) << c.id;
                       // A time axis is edited through the date fields, so the numeric minimum and
                       // the placement must be disabled.
                       EXPECT_TRUE(S::IsEnabled(page, CAxisDlg::kMinDateId)) << c.id;
                       EXPECT_FALSE(S::IsEnabled(page, CAxisDlg::kMinId)) << c.id;
                       EXPECT_FALSE(S::IsEnabled(page, CAxisDlg::kPlacementId)) << c.id;
                   });
    }
}

TEST_F(CAxisDlgTest, ACountInHoursIsAppliedAsDaysBetweenThePickedDates)
{
    // The axis starts with a step of 60 seconds, so both the count and the unit have to change for
    // the expected result.
    CXGraphAxis* pAxis = TimeAxis(60);
    double fMin = 0, fMax = 0, fStep = 0;
    OnAxisPage(pAxis,
               [&](CAxisDlg& page)
               {
                   S::Type(page, CAxisDlg::kTimeStepId, "5");
                   S::Choose(page, CAxisDlg::kTimeUnitId, CAxisDlg::tuHours);
                   EXPECT_TRUE(S::IsEnabled(page, CAxisDlg::kApplyId));
                   S::Click(page, CAxisDlg::kApplyId);
                   // The range is read between Apply and Cancel, so the values checked below are
                   // those Apply wrote, whatever closing the page does.
                   pAxis->GetRange(&fMin, &fMax, &fStep);
                   S::Click(page, IDCANCEL);
               });
    // Five hours are 5/24 of a day. The dates were not touched, so they must come back from their
    // controls unchanged.
    EXPECT_DOUBLE_EQ(fStep, 5.0 / 24);
    EXPECT_DOUBLE_EQ(fMin, static_cast<double>(COleDateTime(2026, 3, 4, 10, 0, 0)));
    EXPECT_DOUBLE_EQ(fMax, static_cast<double>(COleDateTime(2026, 3, 5, 10, 0, 0)));
}

TEST_F(CAxisDlgTest, AfterApplyAValueAxisShowsTheExponentOrTheFixedFormat)
{
    // The size of either end decides, whatever its sign: -5000000..0 gets the exponent just as
    // 0..2000000 does, and so does a very small end such as 0.0000001. The decimals become the
    // precision, so "3" for 0..100 gives "%5.3f".
    const struct
    {
        const char* pszMin;
        const char* pszMax;
        const char* pszDecimals;
        const char* pszFormat;
    } cases[] = {
        {"0", "2000000", "2", "%5.2e"},  {"0", "100", "3", "%5.3f"}, {"0.0000001", "1", "1", "%5.1e"},
        {"-5000000", "0", "0", "%5.0e"}, {"-1", "1", "6", "%5.6f"},
    };
    CXGraphAxis* pAxis = Chart().GetYAxis(0);
    // With autoscaling on, the minimum and maximum fields would be disabled and the typed range
    // would not reach the axis.
    pAxis->SetAutoScale(FALSE);
    for (const auto& c : cases)
    {
        // The same axis serves all cases, so each round starts from the range and format the
        // previous one left.
        OnAxisPage(pAxis,
                   [&](CAxisDlg& page)
                   {
                       S::Type(page, CAxisDlg::kMinId, c.pszMin);
                       S::Type(page, CAxisDlg::kMaxId, c.pszMax);
                       S::Type(page, CAxisDlg::kDecimalsId, c.pszDecimals);
                       S::Click(page, IDOK);
                   });
        EXPECT_EQ(pAxis->GetDisplayFmt(), c.pszFormat) << c.pszMin << ".." << c.pszMax;
        // The next opening reads the decimals back from the format.
        OnAxisPage(pAxis, [&](CAxisDlg& page)
                   { EXPECT_EQ(S::Text(page, CAxisDlg::kDecimalsId), c.pszDecimals) << c.pszFormat; });
    }
    // With both ends 0 there is no magnitude to judge by; 2 decimals then give the fixed format.
    EXPECT_EQ(CAxisDlg::ValueFormat(0, 0, 2), "%5.2f") << "an empty range is fixed-point";
}

TEST_F(CAxisDlgTest, ATimeFormatWithALineBreakRoundTrips)
{
    CXGraphAxis* pAxis = TimeAxis(3600);
    // The axis holds a real line break, while the page shows it as a backslash followed by the
    // letter n. Pressing OK without an edit must turn the two characters back into one line break,
    // or the format would change each time the page is confirmed.
    pAxis->SetDisplayFmt("%H:%M\n%d.%m.%Y");
    OnAxisPage(pAxis,
               [&](CAxisDlg& page)
               {
                   EXPECT_EQ(S::Text(page, CAxisDlg::kTimeFormatId), "%H:%M\\n%d.%m.%Y");
                   EXPECT_TRUE(S::IsEnabled(page, CAxisDlg::kTimeFormatId));
                   EXPECT_FALSE(S::IsEnabled(page, CAxisDlg::kDecimalsId));
                   S::Click(page, IDOK);
               });
    EXPECT_EQ(pAxis->GetDisplayFmt(), "%H:%M\n%d.%m.%Y");
}

TEST_F(CAxisDlgTest, AutoscaleDisablesTheRangeControlsAndApplyLeavesTheRange)
{
    CXGraphAxis* pAxis = Chart().GetYAxis(0);
    pAxis->SetAutoScale(FALSE);
    ASSERT_TRUE(pAxis->SetRange(0, 100, 10));
    OnAxisPage(pAxis,
               [&](CAxisDlg& page)
               {
                   EXPECT_TRUE(S::IsEnabled(page, CAxisDlg::kMinId));
                   // The click turns autoscaling on while the page is open, so the controls must
                   // be disabled at once and not only at the next opening.
                   S::Click(page, CAxisDlg::kAutoScaleId);
                   for (UINT nId : {CAxisDlg::kMinId, CAxisDlg::kMaxId, CAxisDlg::kStepId,
                                    CAxisDlg::kMinDateId, CAxisDlg::kMinTimeId, CAxisDlg::kMaxDateId,
                                    CAxisDlg::kMaxTimeId, CAxisDlg::kTimeStepId, CAxisDlg::kTimeUnitId})
                       EXPECT_FALSE(S::IsEnabled(page, nId)) << nId;
                   // This value goes into a field that is already disabled. OK must leave the
                   // maximum at 100 and still store the autoscale setting.
                   S::Type(page, CAxisDlg::kMaxId, "500");
                   S::Click(page, IDOK);
               });
    double fMin = 0, fMax = 0, fStep = 0;
    pAxis->GetRange(&fMin, &fMax, &fStep);
    EXPECT_EQ(fMax, 100);
    EXPECT_TRUE(pAxis->GetAutoScale());
}

TEST_F(CAxisDlgTest, TheRangeChecksRefuseSizesOutsideTheirRanges)
{
    // The values lie just outside a limit, for example 0 and 11 for a size from 1 to 10. The last
    // case needs a time axis, as the step count belongs to one.
    const struct
    {
        UINT nField;
        const char* pszValue;
        bool bTimeAxis;
        const char* pszMessage;
    } cases[] = {
        {CAxisDlg::kDecimalsId, "7", false, "Please enter an integer between 0 and 6."},
        {CAxisDlg::kArrowSizeId, "0", false, "Please enter an integer between 1 and 10."},
        {CAxisDlg::kArrowSizeId, "11", false, "Please enter an integer between 1 and 10."},
        {CAxisDlg::kTickSizeId, "0", false, "Please enter an integer between 1 and 10."},
        {CAxisDlg::kTickSizeId, "11", false, "Please enter an integer between 1 and 10."},
        {CAxisDlg::kMarkerSizeId, "21", false, "Please enter an integer between 1 and 20."},
        {CAxisDlg::kTimeStepId, "0", true, "Please enter an integer between 1 and 22118400."},
    };
    for (const auto& c : cases)
    {
        CXGraphAxis* pAxis = c.bTimeAxis ? TimeAxis(60) : Chart().GetYAxis(0);
        // The label shows whether a refused page wrote anything. It is reset in each round because
        // the value-axis cases share one axis.
        pAxis->SetLabel("Before");
        OnAxisPage(pAxis,
                   [&](CAxisDlg& page)
                   {
                       S::Type(page, CAxisDlg::kLabelId, "After");
                       m_dialogs.messages.clear();
                       S::Type(page, c.nField, c.pszValue);
                       // Typing may already raise a message, so the list is emptied again and what
                       // follows can only come from OK.
                       m_dialogs.messages.clear();
                       S::Click(page, IDOK);
                       ASSERT_FALSE(m_dialogs.messages.empty()) << c.nField << " " << c.pszValue;
                       EXPECT_EQ(m_dialogs.messages.back(), c.pszMessage);
                       // The focus has to land on the refused field, so that the user can correct
                       // it right away.
                       EXPECT_EQ(::GetFocus(), page.GetDlgItem(static_cast<int>(c.nField))->m_hWnd)
                           << c.nField;
                   });
        EXPECT_EQ(pAxis->GetLabel(), "Before") << c.nField << " " << c.pszValue << ": nothing written";
    }
}

TEST_F(CAxisDlgTest, AChosenFontChangesTheAxisAtOnceEvenWhenThePageIsCancelled)
{
    CXGraphAxis* pAxis = Chart().GetYAxis(0);
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    std::strcpy(answer.logFont.lfFaceName, "Courier New");
    answer.logFont.lfHeight = -20;
    AfxQueueCommonDialogAnswer(AFX_DLG_FONT, answer);
    // The answers are used in the order they were queued. The two heights tell them apart: -20
    // must reach the title font and -9 the scale font.
    answer.logFont.lfHeight = -9;
    AfxQueueCommonDialogAnswer(AFX_DLG_FONT, answer);
    // Earlier records are dropped so that the count of two below covers just this test's font
    // dialogs.
    AfxClearCommonDialogRecords();
    OnAxisPage(pAxis,
               [&](CAxisDlg& page)
               {
                   S::Click(page, CAxisDlg::kTitleFontId);
                   EXPECT_TRUE(S::IsEnabled(page, CAxisDlg::kApplyId));
                   S::Click(page, CAxisDlg::kScaleFontId);
                   // Cancel must not take the fonts back, since each was written to the axis when
                   // its dialog closed.
                   S::Click(page, IDCANCEL);
               });
    LOGFONT title = {}, scale = {};
    pAxis->GetTitleFont().GetLogFont(&title);
    pAxis->GetFont().GetLogFont(&scale);
    EXPECT_STREQ(title.lfFaceName, "Courier New");
    EXPECT_EQ(title.lfHeight, -20);
    EXPECT_EQ(scale.lfHeight, -9);
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].request.dwFlags & (CF_EFFECTS | CF_SCREENFONTS),
              static_cast<DWORD>(CF_EFFECTS | CF_SCREENFONTS));
    EXPECT_EQ(records[0].request.dwFlags & CF_INITTOLOGFONTSTRUCT, 0u) << "no preset font";
}

TEST_F(CAxisDlgTest, TheGridStyleListDrawsEachStyleAsALine)
{
    CXGraphAxis* pAxis = Chart().GetYAxis(0);
    pAxis->SetGridStyle(1); // dashed
    OnAxisPage(pAxis,
               [&](CAxisDlg& page)
               {
                   CWnd* pList = page.GetDlgItem(CAxisDlg::kGridStyleId);
                   AFX_RENDERED_WINDOW image;
                   ASSERT_TRUE(AfxRenderWindow(pList, image));
                   // The shown item is drawn at the list's top; its line runs 6 pixels below it,
                   // with the gaps of the dashes in it.
                   int nBlack = 0, nTop = -1;
                   // The search takes the first row with more than 10 black pixels in the left
                   // half, so a few stray dark pixels do not pass for the line.
                   for (int y = 0; y < image.cy && nTop < 0; ++y)
                       if (image.Count(RGB(0, 0, 0), 0, y, image.cx / 2, y + 1) > 10)
                           nTop = y;
                   ASSERT_GE(nTop, 0) << "a black line";
                   nBlack = image.Count(RGB(0, 0, 0), 0, nTop, image.cx / 2, nTop + 1);
                   // A solid line would fill nearly the whole half. With a list 120 pixels wide
                   // the half is 60 and the limit 54, and the gaps between dashes must bring the
                   // count below that.
                   EXPECT_LT(nBlack, image.cx / 2 - 6) << "dashed, not solid";
               });
}
