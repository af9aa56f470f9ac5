// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the curve page of the chart's property sheet and of the moving-average and trend
// dialogs it asks: the curves its actions append (names, point counts, axes, the polynomial's
// formula label), the windows and degrees the dialogs refuse, a failed polynomial fit, Apply with
// its range checks, the enabling rules and the owner-drawn symbol list.
#include "XGraph/CCurveDlg.h"
#include "XGraph/CXGraphLabel.h"

#include "CXGraphTestFrame.h"
#include "XGraphDialogScripts.h"
#include "XGraphTestSupport.h"

#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using S = XGraphDialogScripts;

// A chart in the host frame with the curve "Load" of 100 points on its second y axis.
class CCurveDlgTest : public XGraphFrameTest
{
protected:
    // Curve 0, "Other", has just two points, which the tests of refused averages and failed fits
    // rely on. Curve 1, "Load", has x = 0 to 99 in steps of 1 and lies on x axis 0 and y axis 1,
    // so a new curve that ignored its source's axes would be noticed.
    void SetUp() override
    {
        XGraphFrameTest::SetUp();
        m_other = {{0, 1}, {99, 2}};
        m_points = Points(100, 0, 1, [](double x) { return 50 + 20 * std::sin(x / 8) + x / 4; });
        Chart().SetData(m_other.data(), 2, 0, 0, 0, FALSE)->SetLabel("Other");
        Chart().SetData(m_points.data(), 100, 1, 0, 1, FALSE)->SetLabel("Load");
    }
    CXGraphDataSerie* Load() { return Chart().GetCurve(1); }
    // Stores the script as the handler of the property sheet and then opens the sheet on the curve
    // tab for the given curve. The script works on the live page. A test reads the chart's final
    // state after this call has returned.
    void OnCurvePage(CXGraphDataSerie* pCurve, std::function<void(CCurveDlg&)> script)
    {
        m_dialogs.sheet = [script](CChartPage& sheet)
        {
            // Guards the next line's use of the page: the sheet has to have opened on the tab that
            // was asked for.
            EXPECT_EQ(sheet.GetCurrentTab(), XGRAPH_TAB_CURVE);
            script(*sheet.GetCurveDlg());
        };
        XGraphShowProperties(&Chart(), XGRAPH_TAB_CURVE, pCurve);
    }
    // The trend dialog answers with these extra values and this degree.
    void AnswerTrend(const char* pszExtra, const char* pszDegree)
    {
        // The capture copies the two pointers, not their texts, so the strings must outlive the
        // dialog. The literals passed by the tests do. The handler stays in place until the next
        // call replaces it, so one call can serve several clicks.
        m_dialogs.trend = [=](CTrendDlg& dialog)
        {
            S::Type(dialog, CTrendDlg::kExtraId, pszExtra);
            S::Type(dialog, CTrendDlg::kDegreeId, pszDegree);
            S::Click(dialog, IDOK);
        };
    }
    // Takes one off the count of all chart objects, so two objects give 1. An added object of
    // another kind would be counted as a label too.
    int Labels()
    {
        return static_cast<int>(Chart().GetObjects().GetCount()) - 1; // without the readout
    }

    // The point buffers are fields, not locals of SetUp, so they live as long as the test that
    // uses the chart.
    std::vector<TDataPoint> m_other;
    std::vector<TDataPoint> m_points;
    // Holds one handler per dialog, and collects the message texts and the number of
    // moving-average dialogs shown. Messages add up, so a test that compares them after several
    // steps clears them first.
    XGraphDialogScripts m_dialogs;
};
} // namespace

// One visit to the page appends four curves to the two of the fixture, giving six. The dialogs'
// input decides the point counts: 100 for the average, 100 + 10 extra for the linear and cubic
// trends, 100 + 0 for the polynomial.
TEST_F(CCurveDlgTest, TheActionsAppendAveragesAndTrendsWithTheirNamesOnTheCurvesAxes)
{
    // Copied out of the dialog because the dialog is gone by the time the value is checked. The
    // start value 0 would also show that the handler had not run.
    UINT nLargestWindow = 0;
    m_dialogs.movingAverage = [&](CMovingAvgDlg& dialog)
    {
        nLargestWindow = dialog.m_nMaxWindowSize;
        EXPECT_EQ(S::Text(dialog, CMovingAvgDlg::kWindowSizeId), "10");
        // Entry 2 of the type list is the exponential average, which shows up in the new curve's
        // name. The window of 50 typed next is the largest that 100 points allow.
        S::Choose(dialog, CMovingAvgDlg::kTypeId, 2);
        S::Type(dialog, CMovingAvgDlg::kWindowSizeId, "50");
        S::Click(dialog, IDOK);
    };
    // The order matters: every trend click runs the handler set at that moment. Linear and cubic
    // share the answer with 10 extra values, and the second AnswerTrend has to come before the
    // polynomial click to give it 0 extra values and degree 3.
    OnCurvePage(Load(),
                [&](CCurveDlg& page)
                {
                    S::Click(page, CCurveDlg::kMovingAverageId);
                    AnswerTrend("10", "5");
                    S::Click(page, CCurveDlg::kLinearTrendId);
                    S::Click(page, CCurveDlg::kCubicTrendId);
                    AnswerTrend("0", "3");
                    S::Click(page, CCurveDlg::kPolynomialTrendId);
                    EXPECT_EQ(page.GetCurve(), Chart().GetCurve(1)) << "the page keeps its curve";
                });
    EXPECT_EQ(nLargestWindow, 50u) << "half the curve's points";
    // Stops the test here if a curve is missing, because the loop below reads curves 2 to 5
    // without checking the pointers.
    ASSERT_EQ(Chart().GetCurveCount(), 6);
    // Listed in the order of the clicks, since row i is compared with curve 2 + i. Names are
    // compared exactly, including the blank at the end of the polynomial's name.
    const struct
    {
        const char* pszName;
        long nCount;
    } expected[] = {{"Load AVG, exponential", 100},
                    {"Load Trend (lin.)", 110},
                    {"Load Trend (cub.)", 110},
                    {"Load Trend (poly.) ", 100}};
    for (int i = 0; i < 4; ++i)
    {
        CXGraphDataSerie* pNew = Chart().GetCurve(2 + i);
        EXPECT_EQ(pNew->GetLabel(), expected[i].pszName);
        EXPECT_EQ(pNew->GetCount(), expected[i].nCount) << expected[i].pszName;
        EXPECT_EQ(pNew->GetXAxis(), 0) << expected[i].pszName;
        EXPECT_EQ(pNew->GetYAxis(), 1) << expected[i].pszName;
        EXPECT_FALSE(pNew->IsSelected()) << expected[i].pszName;
        EXPECT_NE(pNew->GetData(), Load()->GetData()) << "the chart keeps its own copy";
    }
    // Curve 3 is the linear trend and index 109 its last point. The source ends at x = 99 with an
    // interval of 1, so ten more values reach 99 + 10 = 109.
    EXPECT_DOUBLE_EQ(Chart().GetCurve(3)->GetData()[109].fXVal, 109) << "the trend runs on by the interval";

    // The polynomial's formula as a label at (200, 200), grown to its text.
    ASSERT_EQ(Labels(), 1);
    // The cast is unchecked. It relies on the label being the object added last, and on the count
    // above having shown that there is one.
    auto* pLabel = static_cast<CXGraphLabel*>(Chart().GetObjects().GetTail());
    // The fit is kept in the source curve, not in the appended trend curve, so it is read from
    // Load().
    const CPolynomial& fit = Load()->GetPolynomial();
    // The degree typed as 3 gives three coefficients, for X^0 to X^2. The exact count is required
    // because the next lines read indices 0 to 2.
    ASSERT_EQ(fit.GetCoefficientCount(), 3);
    EXPECT_EQ(pLabel->GetText(), CCurveDlg::PolynomialText(
                                     {fit.GetCoefficient(0), fit.GetCoefficient(1), fit.GetCoefficient(2)}));
    EXPECT_EQ(pLabel->GetRect().TopLeft(), CPoint(200, 200));
    EXPECT_GT(pLabel->GetRect().Width(), 10);
    EXPECT_GT(pLabel->GetRect().Height(), 20) << "three lines";
}

// A coefficient's index is its power, and a nonzero one is written with four decimals and an
// exponent: the 2 at index 2 of the first case becomes 2.0000e+00*X^2, while the 0 at index 1
// leaves no X^1. With nothing but zeros just "f(x)=" remains.
TEST_F(CCurveDlgTest, ThePolynomialTextLeavesOutZeroTerms)
{
    const struct
    {
        std::vector<double> coefficients;
        const char* pszText;
    } cases[] = {
        {{1.5, 0, 2}, "f(x)=1.5000e+00*X^0+\n2.0000e+00*X^2"},
        {{1.5, 0}, "f(x)=1.5000e+00*X^0+\n"},
        {{-0.25, 3, 0.001}, "f(x)=-2.5000e-01*X^0+\n3.0000e+00*X^1+\n1.0000e-03*X^2"},
        {{0, 0}, "f(x)="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCurveDlg::PolynomialText(c.coefficients), c.pszText) << c.pszText;
}

// Each range is tried at its edges and one step outside: 1 to the given largest window for the
// average, 2 to 20 for the degree. A largest window of 0 leaves the range 1 to 0, so even 1 is
// refused. Zero extra values are allowed.
TEST_F(CCurveDlgTest, TheParameterDialogsRefuseValuesOutsideTheirRanges)
{
    const struct
    {
        const char* id;
        bool bMovingAverage;
        UINT nLargestWindow; // moving average only
        UINT nField;
        const char* pszValue;
        const char* pszMessage; // empty: accepted
    } cases[] = {
        {"window 0", true, 50, CMovingAvgDlg::kWindowSizeId, "0",
         "Please enter an integer between 1 and 50."},
        {"window 51", true, 50, CMovingAvgDlg::kWindowSizeId, "51",
         "Please enter an integer between 1 and 50."},
        {"window 50", true, 50, CMovingAvgDlg::kWindowSizeId, "50", ""},
        {"no window", true, 0, CMovingAvgDlg::kWindowSizeId, "1", "Please enter an integer between 1 and 0."},
        {"degree 1", false, 0, CTrendDlg::kDegreeId, "1", "Please enter an integer between 2 and 20."},
        {"degree 21", false, 0, CTrendDlg::kDegreeId, "21", "Please enter an integer between 2 and 20."},
        {"degree 20", false, 0, CTrendDlg::kDegreeId, "20", ""},
        {"no extra values", false, 0, CTrendDlg::kExtraId, "0", ""},
    };
    for (const auto& c : cases)
    {
        // Messages of an earlier case would otherwise still be in the list and break the exact
        // comparison below.
        m_dialogs.messages.clear();
        int nResult = 0;
        const auto script = [&](CDialog& dialog)
        {
            S::Type(dialog, c.nField, c.pszValue);
            S::Click(dialog, IDOK);
            // ContinueModal turns false once OK has ended the dialog, so an accepted value gives
            // IDOK. After a refusal the modal loop is still running and the result stays 0. It has
            // to be asked inside the script, because a dialog left open is cancelled when the
            // script ends.
            nResult = dialog.ContinueModal() ? 0 : IDOK;
        };
        if (c.bMovingAverage)
        {
            m_dialogs.movingAverage = script;
            CMovingAvgDlg dialog;
            // Set before DoModal, since the dialog takes the upper bound of its check and of its
            // message from this field.
            dialog.m_nMaxWindowSize = c.nLargestWindow;
            dialog.DoModal();
        }
        else
        {
            m_dialogs.trend = script;
            CTrendDlg dialog;
            dialog.DoModal();
        }
        const bool bAccepted = *c.pszMessage == 0;
        EXPECT_EQ(nResult, bAccepted ? IDOK : 0) << c.id;
        // Checks both directions: an accepted value brings no message, and a refused one brings
        // exactly the one expected.
        EXPECT_EQ(m_dialogs.messages, bAccepted ? std::vector<CString>{} : std::vector<CString>{c.pszMessage})
            << c.id;
    }
}

// The largest window is half the point count, so two points give 2 / 2 = 1 and the typed 2 is
// refused. The page then gets a cancelled dialog and must leave the chart as it was.
TEST_F(CCurveDlgTest, AWindowTheCurveCannotGiveAddsNoAverage)
{
    m_dialogs.movingAverage = [&](CMovingAvgDlg& dialog)
    {
        EXPECT_EQ(dialog.m_nMaxWindowSize, 1u) << "a curve of two points";
        S::Type(dialog, CMovingAvgDlg::kWindowSizeId, "2");
        S::Click(dialog, IDOK); // refused; the script's end cancels the dialog
    };
    OnCurvePage(Chart().GetCurve(0), [](CCurveDlg& page) { S::Click(page, CCurveDlg::kMovingAverageId); });
    // Proves that the dialog was really shown once. Without this, an unchanged curve count could
    // also mean that the click did nothing.
    EXPECT_EQ(m_dialogs.nMovingAverages, 1);
    EXPECT_EQ(Chart().GetCurveCount(), 2);
}

// The degree 5 is within the dialog's range of 2 to 20, so the dialog accepts it. The failure
// comes later, in the fit of a curve with two points, and then neither a curve nor a formula label
// may be added.
TEST_F(CCurveDlgTest, AFailedPolynomialFitSaysSoAndAddsNothing)
{
    AnswerTrend("0", "5");
    OnCurvePage(Chart().GetCurve(0), [](CCurveDlg& page) { S::Click(page, CCurveDlg::kPolynomialTrendId); });
    EXPECT_EQ(m_dialogs.messages,
              (std::vector<CString>{"The polynomial trend cannot be computed for this curve."}));
    EXPECT_EQ(Chart().GetCurveCount(), 2);
    EXPECT_EQ(Labels(), 0);
}

// The first Apply is refused for a line size of 6, the second succeeds with 3. Cancelling the
// sheet afterwards must not undo what Apply has written, so the curve is checked after the sheet
// has closed.
TEST_F(CCurveDlgTest, ApplyWritesThePageIntoTheCurveAfterItsRangeChecks)
{
    CXGraphDataSerie* pCurve = Load();
    OnCurvePage(pCurve,
                [&](CCurveDlg& page)
                {
                    EXPECT_EQ(S::Text(page, CCurveDlg::kLabelId), "Load");
                    EXPECT_EQ(S::Text(page, CCurveDlg::kLineSizeId), "1");
                    // A valid label is typed together with the bad line size on purpose: if Apply
                    // wrote fields as it went along, the label could change before the size was
                    // refused.
                    S::Type(page, CCurveDlg::kLabelId, "Busy");
                    S::Type(page, CCurveDlg::kLineSizeId, "6");
                    m_dialogs.messages.clear();
                    S::Click(page, CCurveDlg::kApplyId);
                    EXPECT_EQ(m_dialogs.messages,
                              (std::vector<CString>{"Please enter an integer between 1 and 5."}));
                    EXPECT_EQ(pCurve->GetLabel(), "Load") << "nothing is written";
                    S::Type(page, CCurveDlg::kLineSizeId, "3");
                    S::Choose(page, CCurveDlg::kTypeId, 1);
                    S::Choose(page, CCurveDlg::kLineStyleId, 2);
                    // The click toggles the box, so the TRUE expected at the end relies on the
                    // curve starting without a fill. The same holds for the marker box below.
                    S::Click(page, CCurveDlg::kFillBeneathId);
                    // The fill style buttons have consecutive ids, so the first id plus 4 selects
                    // style 4.
                    S::Click(page, CCurveDlg::kFirstFillStyleId + 4);
                    S::Click(page, CCurveDlg::kShowMarkerId);
                    S::Click(page, CCurveDlg::kSymbolId);
                    S::Choose(page, CCurveDlg::kMarkerId, 5);
                    S::Type(page, CCurveDlg::kMarkerSizeId, "20");
                    S::Click(page, CCurveDlg::kApplyId);
                    EXPECT_FALSE(S::IsEnabled(page, CCurveDlg::kApplyId));
                    S::Click(page, IDCANCEL);
                });
    EXPECT_EQ(pCurve->GetLabel(), "Busy");
    EXPECT_EQ(pCurve->GetLineSize(), 3);
    EXPECT_EQ(pCurve->GetType(), 1);
    EXPECT_EQ(pCurve->GetLineStyle(), 2);
    EXPECT_TRUE(pCurve->GetFillBeneath());
    EXPECT_EQ(pCurve->GetFillStyle(), 4);
    EXPECT_TRUE(pCurve->GetShowMarker());
    EXPECT_EQ(pCurve->GetMarkerType(), 1);
    EXPECT_EQ(pCurve->GetMarker(), 5);
    EXPECT_EQ(pCurve->GetMarkerSize(), 20);
}

// The fill box governs the fill controls, and the marker box the marker controls. The symbol list
// needs two conditions: markers shown and the symbol type chosen.
TEST_F(CCurveDlgTest, FillAndMarkerSwitchesEnableTheirControls)
{
    CXGraphDataSerie* pCurve = Load();
    // Both switches start off, so the first click on each box is known to turn it on.
    pCurve->SetFillBeneath(FALSE);
    pCurve->SetShowMarker(FALSE);
    // Samples the page in a fixed order: two fill styles, fill transparency, the two marker type
    // buttons, then the symbol list. The expected vectors below follow this order, so both have to
    // be changed together.
    const auto enabled = [](CCurveDlg& page)
    {
        std::vector<BOOL> states;
        for (UINT nId : std::vector<UINT>{CCurveDlg::kFirstFillStyleId, CCurveDlg::kFirstFillStyleId + 6,
                                          CCurveDlg::kFillTransparentId, CCurveDlg::kNumberedId,
                                          CCurveDlg::kSymbolId, CCurveDlg::kMarkerId})
            states.push_back(S::IsEnabled(page, nId));
        return states;
    };
    OnCurvePage(pCurve,
                [&](CCurveDlg& page)
                {
                    EXPECT_EQ(enabled(page), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}))
                        << "right after loading";
                    S::Click(page, CCurveDlg::kFillBeneathId);
                    S::Click(page, CCurveDlg::kShowMarkerId);
                    EXPECT_EQ(enabled(page), (std::vector<BOOL>{TRUE, TRUE, TRUE, TRUE, TRUE, FALSE}))
                        << "numbered markers need no symbol";
                    S::Click(page, CCurveDlg::kSymbolId);
                    EXPECT_EQ(enabled(page), (std::vector<BOOL>{TRUE, TRUE, TRUE, TRUE, TRUE, TRUE}));
                    // The second click clears the fill box again. The first three states go back
                    // to FALSE while the marker states stay, which shows that the two groups do
                    // not affect each other.
                    S::Click(page, CCurveDlg::kFillBeneathId);
                    EXPECT_EQ(enabled(page), (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE, TRUE, TRUE}));
                });
}

// Opens the page twice, because the marker switch read on loading decides whether the list is
// enabled. Marker type 1 is set first, so that the switch alone makes the difference.
TEST_F(CCurveDlgTest, TheSymbolListDrawsTheChosenMarkerInBlackAndGreyWhenDisabled)
{
    CXGraphDataSerie* pCurve = Load();
    pCurve->SetMarker(0); // the square
    pCurve->SetMarkerType(1);
    for (const BOOL bShow : {TRUE, FALSE})
    {
        pCurve->SetShowMarker(bShow);
        OnCurvePage(pCurve,
                    [&](CCurveDlg& page)
                    {
                        EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(CCurveDlg::kMarkerId))->GetCount(),
                                  8);
                        AFX_RENDERED_WINDOW image;
                        ASSERT_TRUE(AfxRenderWindow(page.GetDlgItem(CCurveDlg::kMarkerId), image));
                        const COLORREF crOutline = bShow ? RGB(0, 0, 0) : ::GetSysColor(COLOR_INACTIVEBORDER);
                        // Counts the outline colour in the leftmost 16 pixels over the full
                        // height, where the chosen symbol stands. More than 10 pixels are asked
                        // for rather than an exact number, so small changes to the drawing do not
                        // break the test.
                        EXPECT_GT(image.Count(crOutline, 0, 0, 16, image.cy), 10) << bShow;
                    });
    }
}
