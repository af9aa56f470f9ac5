// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart's property sheet "XGraph-Properties" in the chart's host frame: the tab and
// the objects a double click on an axis, a curve, a legend row or empty plot opens it with, Apply
// (disabled until a change, a colour from the popup included; writing into the chart, which the
// repaint shows), Cancel and OK, Enter and Escape on every page, a range check that keeps the
// sheet open, the chart page's lists that hand axes and curves to the other pages, and a chart
// with nothing to edit.
#include "XGraph/CChartPage.h"
#include "XGraph/CColourPopup.h"

#include "CXGraphTestFrame.h"
#include "XGraphDialogScripts.h"
#include "XGraphTestSupport.h"

#include "ui/UiTestHooks.h"
#include "ui/WinTab.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
using S = XGraphDialogScripts;

// A chart of 400 x 300 pixels in the host frame with two curves over one x axis and two y axes.
class CChartPageTest : public XGraphFrameTest
{
protected:
    // The base fixture comes first, as it supplies the host frame and the chart. The third to
    // fifth arguments of SetData are the indexes of the curve, the x axis and the y axis: the
    // second call puts two points into curve 1 on x axis 0 and y axis 1.
    void SetUp() override
    {
        XGraphFrameTest::SetUp();
        // The first curve rises evenly to 100 at x 10, so (2.5, 25) lies on it and (2, 60) does
        // not. The double click test relies on both points.
        m_first = {{0, 0}, {5, 50}, {10, 100}};
        m_second = {{0, 1000}, {10, 0}};
        Chart().SetData(m_first.data(), 3, 0, 0, 0, FALSE)->SetLabel("Hits");
        Chart().SetData(m_second.data(), 2, 1, 0, 1, FALSE)->SetLabel("Reads");
        Chart().GetXAxis(0)->SetLabel("Time");
        Chart().GetYAxis(0)->SetLabel("Percent");
        // Painted once before a test reads the plot rectangle, the axis positions or the legend
        // rows.
        Paint();
    }

    // Opens the sheet on the chart as the chart's Properties on empty plot does, with the script.
    void OpenSheet(std::function<void(CChartPage&)> script)
    {
        // The script must be in place before the call below, which returns only after the script
        // has run. The tests count on that: they read the locals their script filled right after
        // OpenSheet. Some scripts return with the sheet still open, and the call comes back then
        // as well.
        m_dialogs.sheet = std::move(script);
        XGraphShowProperties(&Chart(), XGRAPH_TAB_CHART, nullptr);
    }
    // Picks the first colour after black in the button's popup with the keyboard, as a user
    // would from a colour of the popup's table; the chosen colour.
    static COLORREF PickBrown(CColorButton& button)
    {
        AfxTestClick(&button, 10, 10);
        // The popup holds the mouse capture while it is open, so the capture window leads to it.
        // The cast gives null when no window or a window of another class has the capture.
        auto* pPopup = dynamic_cast<CColourPopup*>(CWnd::FromHandlePermanent(::GetCapture()));
        EXPECT_NE(pPopup, nullptr);
        // The check above only records a failure, since a fatal gtest assertion cannot be used in
        // a function that returns a value. This test keeps the loop from using a null popup.
        if (!pPopup)
            return CLR_INVALID;
        for (const char* key :
             {"Down", "Down", "Down", "Right", "Return"}) // "More Colors...", "Automatic", black
            AfxTestKeyPress(pPopup, key);
        // Read from the button, because Return has closed the popup by now.
        return button.GetColour();
    }

    // The points are members, so the arrays handed to SetData live as long as the fixture.
    std::vector<TDataPoint> m_first;
    std::vector<TDataPoint> m_second;
    // Carries the script to run when a sheet opens, and logs each opening (tab, axis, curve) and
    // the texts of message boxes.
    XGraphDialogScripts m_dialogs;
};
} // namespace

// Each row is one double click with the tab, axis and curve it must open the sheet with. What the
// click does not name falls back to the first y axis and the first curve. The legend row of curve
// 1 therefore still expects y axis 0, although that curve is drawn on y axis 1.
TEST_F(CChartPageTest, ADoubleClickOpensTheSheetOnTheTabOfWhatIsUnderTheMouse)
{
    CXGraph& chart = Chart();
    const CRect plot = chart.GetInnerRect();
    // Fatal, because the table below reads legend entry 1.
    ASSERT_EQ(chart.GetLegendEntries().size(), 2u);
    const struct
    {
        const char* id;
        CPoint point;
        int nTab;
        CXGraphAxis* pAxis;
        CXGraphDataSerie* pCurve;
    } cases[] = {
        {"y axis", CPoint(chart.GetYAxis(0)->GetLeft(), plot.CenterPoint().y), XGRAPH_TAB_AXIS,
         chart.GetYAxis(0), chart.GetCurve(0)},
        {"x axis", CPoint(plot.CenterPoint().x, chart.GetXAxis(0)->GetTop()), XGRAPH_TAB_AXIS,
         chart.GetXAxis(0), chart.GetCurve(0)},
        {"curve", Pixel(2.5, 25), XGRAPH_TAB_CURVE, chart.GetYAxis(0), chart.GetCurve(0)},
        {"legend row", chart.GetLegendEntries()[1].rect.CenterPoint(), XGRAPH_TAB_CURVE, chart.GetYAxis(0),
         chart.GetCurve(1)},
        {"empty plot", Pixel(2, 60), XGRAPH_TAB_CHART, chart.GetYAxis(0), chart.GetCurve(0)},
    };
    for (const auto& c : cases)
    {
        // Cleared for each row, so that the size of 1 checked below counts this double click
        // alone.
        m_dialogs.openings.clear();
        // Filled by the script and checked after the double click, so they are declared outside
        // the script.
        CString strCaption;
        std::vector<CString> tabs;
        // Starts false, so a script that never ran fails the check.
        bool bOnlyItsPageShown = false;
        // Set anew for each row, as the lambda refers to locals that end with the pass.
        m_dialogs.sheet = [&](CChartPage& sheet)
        {
            sheet.GetWindowText(strCaption);
            for (int i = 0; i < sheet.GetTabCtrl().GetItemCount(); ++i)
            {
                char text[32] = {};
                TCITEM item = {};
                // The mask asks for the text only, which the control copies into the caller's
                // buffer of 32 characters, terminator included.
                item.mask = TCIF_TEXT;
                item.pszText = text;
                item.cchTextMax = sizeof text;
                sheet.GetTabCtrl().GetItem(i, &item);
                tabs.emplace_back(text);
            }
            // The order matters: the index of a page here must equal the value of its XGRAPH_TAB
            // constant.
            CWnd* pages[] = {sheet.GetChartDlg(), sheet.GetAxisDlg(), sheet.GetCurveDlg()};
            bOnlyItsPageShown = true;
            // Page i has to be visible exactly when i is the expected tab. For tab 1 the three
            // comparisons are hidden == hidden, shown == shown, hidden == hidden. A second visible
            // page fails as well as a missing one.
            for (int i = 0; i < 3; ++i)
                bOnlyItsPageShown =
                    bOnlyItsPageShown && (pages[i]->IsWindowVisible() != FALSE) == (i == c.nTab);
        };
        DoubleClick(c.point);
        ASSERT_EQ(m_dialogs.openings.size(), 1u) << c.id;
        EXPECT_EQ(m_dialogs.openings[0].nTab, c.nTab) << c.id;
        EXPECT_EQ(m_dialogs.openings[0].pAxis, c.pAxis) << c.id << ": the axis page's axis";
        EXPECT_EQ(m_dialogs.openings[0].pCurve, c.pCurve) << c.id << ": the curve page's curve";
        EXPECT_EQ(strCaption, "XGraph-Properties") << c.id;
        EXPECT_EQ(tabs, (std::vector<CString>{"Chart", "Axis", "Curve"})) << c.id;
        EXPECT_TRUE(bOnlyItsPageShown) << c.id;
    }
}

TEST_F(CChartPageTest, ApplyStartsDisabledAPickedColourEnablesItAndTheRepaintShowsTheColour)
{
    Chart().SetInnerColor(RGB(255, 0, 0));
    COLORREF crPicked = CLR_INVALID;
    // Each flag starts at the opposite of what is expected, so a script that did not run cannot
    // pass.
    BOOL bApplyAtFirst = TRUE, bApplyAfterPick = FALSE, bApplyAfterApply = TRUE;
    COLORREF crPlotAfterApply = CLR_INVALID;
    OpenSheet(
        [&](CChartPage& sheet)
        {
            CChartDlg& page = *sheet.GetChartDlg();
            bApplyAtFirst = S::IsEnabled(page, CChartDlg::kApplyId);
            auto* pButton = static_cast<CColorButton*>(page.GetDlgItem(CChartDlg::kInnerColorId));
            crPicked = PickBrown(*pButton);
            bApplyAfterPick = S::IsEnabled(page, CChartDlg::kApplyId);
            EXPECT_EQ(Chart().GetInnerColor(), RGB(255, 0, 0)) << "nothing written before Apply";
            S::Click(page, CChartDlg::kApplyId);
            bApplyAfterApply = S::IsEnabled(page, CChartDlg::kApplyId);
            // Rendered while the sheet is still open, which shows that the new colour comes from
            // Apply and not from closing the sheet.
            AFX_RENDERED_WINDOW image;
            AfxRenderWindow(&Chart(), image);
            // The sample is taken 3 pixels below the top edge in the middle column. At x 5 both
            // curves are halfway between their end values (50 of 100, 500 of 1000), well away from
            // that point.
            crPlotAfterApply =
                image.At(Chart().GetInnerRect().CenterPoint().x, Chart().GetInnerRect().top + 3);
            S::Click(page, IDCANCEL);
        });
    EXPECT_FALSE(bApplyAtFirst);
    EXPECT_TRUE(bApplyAfterPick);
    EXPECT_FALSE(bApplyAfterApply);
    // If the pick gave the red set at the start, the two comparisons below would prove nothing.
    ASSERT_NE(crPicked, RGB(255, 0, 0));
    EXPECT_EQ(Chart().GetInnerColor(), crPicked) << "Cancel after Apply keeps what Apply wrote";
    EXPECT_EQ(crPlotAfterApply, crPicked) << "the plot is painted in the applied colour";
}

TEST_F(CChartPageTest, CancelLeavesTheChartAsItWasAndOkWritesThePage)
{
    // Both halves of the test make the same three edits, so only the closing button makes the
    // difference. The two check box clicks toggle, hence the expected values depend on the state
    // the chart starts in.
    const auto edit = [](CChartDlg& page)
    {
        S::Click(page, CChartDlg::kShowLegendId);
        S::Type(page, CChartDlg::kSnapRangeId, "42");
        S::Click(page, CChartDlg::kDoubleBufferId);
    };
    ASSERT_TRUE(Chart().GetShowLegend());
    ASSERT_EQ(Chart().GetSnapRange(), 10);
    int nResult = 0;
    OpenSheet(
        [&](CChartPage& sheet)
        {
            edit(*sheet.GetChartDlg());
            S::Click(*sheet.GetChartDlg(), IDCANCEL);
            // ContinueModal turns false once the sheet has been told to end, which gives 1 here.
            // The start value 0 stands for a sheet left open or a script that did not run.
            nResult = sheet.ContinueModal() ? 0 : 1;
        });
    EXPECT_EQ(nResult, 1) << "Cancel closes the sheet";
    EXPECT_TRUE(Chart().GetShowLegend());
    EXPECT_EQ(Chart().GetSnapRange(), 10);
    EXPECT_TRUE(Chart().GetDoubleBuffer());

    // The clicks switch the legend and double buffering off again only because the cancelled sheet
    // left both on.
    OpenSheet(
        [&](CChartPage& sheet)
        {
            edit(*sheet.GetChartDlg());
            S::Click(*sheet.GetChartDlg(), IDOK);
            EXPECT_FALSE(sheet.ContinueModal()) << "OK closes the sheet";
        });
    EXPECT_FALSE(Chart().GetShowLegend());
    EXPECT_EQ(Chart().GetSnapRange(), 42);
    EXPECT_FALSE(Chart().GetDoubleBuffer());
}

// The keys go to an edit that has the focus, once on each page. Apply must stay disabled too, so a
// key that counts as an edit fails the test even if the sheet stays open.
TEST_F(CChartPageTest, EnterAndEscapeOnAnyPageChangeNothingAndLeaveTheSheetOpen)
{
    const struct
    {
        int nTab;
        UINT nField; // an edit of the page that holds the focus
    } pages[] = {{XGRAPH_TAB_CHART, CChartDlg::kSnapRangeId},
                 {XGRAPH_TAB_AXIS, CAxisDlg::kLabelId},
                 {XGRAPH_TAB_CURVE, CCurveDlg::kLabelId}};
    OpenSheet(
        [&](CChartPage& sheet)
        {
            // Indexed by the tab constant, so the pages stand in tab order.
            CWnd* pages_[] = {sheet.GetChartDlg(), sheet.GetAxisDlg(), sheet.GetCurveDlg()};
            for (const auto& p : pages)
            {
                // A fatal assertion in a script leaves only the lambda; the test function goes on
                // after OpenSheet.
                ASSERT_TRUE(sheet.ShowTab(p.nTab));
                CWnd* pField = pages_[p.nTab]->GetDlgItem(static_cast<int>(p.nField));
                pField->SetFocus();
                for (const char* key : {"Return", "Escape"})
                {
                    S::Key(pField, key);
                    EXPECT_TRUE(sheet.ContinueModal()) << p.nTab << " " << key;
                    EXPECT_TRUE(pages_[p.nTab]->IsWindowVisible()) << p.nTab << " " << key;
                    EXPECT_FALSE(S::IsEnabled(*pages_[p.nTab], CChartPage::kApplyId)) << p.nTab << " " << key;
                }
            }
            // The curve page is the last one the loop showed, so its Cancel ends the sheet.
            S::Click(*sheet.GetCurveDlg(), IDCANCEL);
        });
    // One opening in the log means that no key opened a second sheet.
    EXPECT_EQ(m_dialogs.openings.size(), 1u);
    EXPECT_EQ(Chart().GetCurve(0)->GetLabel(), "Hits");
}

TEST_F(CChartPageTest, OkAndCancelOfEveryPageAndEnterAndEscapeOnTheTabStripEndTheSheet)
{
    // With the main window present the pages looked for their sheet past it: OK and Cancel left
    // the sheet open.
    ASSERT_EQ(AfxGetMainWnd(), &m_frame);
    const struct
    {
        const char* id;
        int nTab;
        UINT nButton; // 0: a key on the tab strip
        const char* pszKey;
    } cases[] = {
        {"OK of the chart page", XGRAPH_TAB_CHART, IDOK, nullptr},
        {"Cancel of the chart page", XGRAPH_TAB_CHART, IDCANCEL, nullptr},
        {"OK of the axis page", XGRAPH_TAB_AXIS, IDOK, nullptr},
        {"Cancel of the axis page", XGRAPH_TAB_AXIS, IDCANCEL, nullptr},
        {"OK of the curve page", XGRAPH_TAB_CURVE, IDOK, nullptr},
        {"Cancel of the curve page", XGRAPH_TAB_CURVE, IDCANCEL, nullptr},
        {"Enter on the tab strip", XGRAPH_TAB_AXIS, 0, "Return"},
        {"Escape on the tab strip", XGRAPH_TAB_CURVE, 0, "Escape"},
    };
    // Every case ends its sheet, so each one opens a new sheet.
    for (const auto& c : cases)
    {
        bool bEnded = false;
        OpenSheet(
            [&](CChartPage& sheet)
            {
                ASSERT_TRUE(sheet.ShowTab(c.nTab));
                CWnd* pages[] = {sheet.GetChartDlg(), sheet.GetAxisDlg(), sheet.GetCurveDlg()};
                if (c.nButton)
                    S::Click(*pages[c.nTab], c.nButton);
                else
                {
                    // The focus moves to the strip first. The same two keys leave the sheet open
                    // when an edit of a page receives them.
                    sheet.GetTabCtrl().SetFocus();
                    S::Key(&sheet.GetTabCtrl(), c.pszKey);
                }
                bEnded = !sheet.ContinueModal();
            });
        EXPECT_TRUE(bEnded) << c.id;
    }
    // The log is not cleared between the cases, so it holds one opening for each of the eight.
    EXPECT_EQ(m_dialogs.openings.size(), std::size(cases));
}

TEST_F(CChartPageTest, OkWithAToleranceOutOfRangeKeepsTheSheetOpenOnTheField)
{
    OpenSheet(
        [&](CChartPage& sheet)
        {
            CChartDlg& page = *sheet.GetChartDlg();
            // 101 is the first integer above the permitted range.
            S::Type(page, CChartDlg::kSnapRangeId, "101");
            // Drops earlier messages, so that the list compared below holds only what OK brought
            // up.
            m_dialogs.messages.clear();
            S::Click(page, IDOK);
            EXPECT_TRUE(sheet.ContinueModal()) << "the sheet stays open";
            EXPECT_EQ(m_dialogs.messages,
                      (std::vector<CString>{"Please enter an integer between 0 and 100."}));
            EXPECT_EQ(::GetFocus(), page.GetDlgItem(CChartDlg::kSnapRangeId)->m_hWnd);
            // The field still holds 101 here. Cancel ends the sheet without writing it, and the
            // chart keeps its 10.
            S::Click(page, IDCANCEL);
        });
    EXPECT_EQ(Chart().GetSnapRange(), 10) << "nothing is written";
}

TEST_F(CChartPageTest, TheChartPageListsHandTheirChoiceToTheAxisAndCurvePages)
{
    // With the main window present the lists opened with no selection and their choices never
    // reached the axis and curve pages.
    CXGraph& chart = Chart();
    // An empty label shows how the list names such an axis: its number from 1 and a blank, "2 "
    // for index 1.
    chart.GetYAxis(1)->SetLabel("");
    OpenSheet(
        [&](CChartPage& sheet)
        {
            CChartDlg& page = *sheet.GetChartDlg();
            CAxisDlg& axisPage = *sheet.GetAxisDlg();
            auto entries = [&](UINT nId)
            {
                std::vector<CString> texts;
                auto* pList = static_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(nId)));
                for (int i = 0; i < pList->GetCount(); ++i)
                {
                    CString strText;
                    pList->GetLBText(i, strText);
                    texts.push_back(strText);
                }
                return texts;
            };
            EXPECT_EQ(entries(CChartDlg::kXAxisListId), (std::vector<CString>{"1 Time"}));
            EXPECT_EQ(entries(CChartDlg::kYAxisListId), (std::vector<CString>{"1 Percent", "2 "}));
            EXPECT_EQ(entries(CChartDlg::kCurveListId), (std::vector<CString>{"1 Hits", "2 Reads"}));
            EXPECT_EQ(S::Selection(page, CChartDlg::kYAxisListId), 0) << "the axis page's axis";
            // The sheet holds one current axis, so at most one of the two axis lists has a
            // selection.
            EXPECT_EQ(S::Selection(page, CChartDlg::kXAxisListId), -1);
            EXPECT_EQ(S::Selection(page, CChartDlg::kCurveListId), 0);

            // An edit not applied on the axis page is dropped by the choice of another axis.
            S::Type(axisPage, CAxisDlg::kLabelId, "Edited");
            S::Choose(page, CChartDlg::kXAxisListId, 0);
            EXPECT_EQ(sheet.GetAxis(), chart.GetXAxis(0));
            EXPECT_EQ(S::Selection(page, CChartDlg::kYAxisListId), -1) << "an x axis clears the y choice";
            // The label of the x axis has replaced the typed "Edited": the page was loaded again
            // from the newly chosen axis.
            EXPECT_EQ(S::Text(axisPage, CAxisDlg::kLabelId), "Time");
            EXPECT_TRUE(chart.GetXAxis(0)->IsSelected());
            S::Choose(page, CChartDlg::kYAxisListId, 1);
            EXPECT_EQ(sheet.GetAxis(), chart.GetYAxis(1));
            EXPECT_EQ(S::Selection(page, CChartDlg::kXAxisListId), -1);
            // An empty text here is the label of the second y axis; "Time" would mean the page
            // still showed the x axis.
            EXPECT_EQ(S::Text(axisPage, CAxisDlg::kLabelId), "");

            // Choosing back and forth loads the curve page several times. A symbol list filled
            // again on each load without being emptied would exceed the eight items checked below.
            for (int i : {1, 0, 1})
                S::Choose(page, CChartDlg::kCurveListId, i);
            EXPECT_EQ(sheet.GetCurve(), chart.GetCurve(1));
            EXPECT_EQ(S::Text(*sheet.GetCurveDlg(), CCurveDlg::kLabelId), "Reads");
            EXPECT_EQ(
                static_cast<CComboBox*>(sheet.GetCurveDlg()->GetDlgItem(CCurveDlg::kMarkerId))->GetCount(), 8)
                << "the symbol list keeps its eight items";
            EXPECT_TRUE(chart.GetCurve(1)->IsSelected());
        });
    EXPECT_EQ(chart.GetXAxis(0)->GetLabel(), "Time") << "nothing was applied";
}

TEST_F(CChartPageTest, TheLegendSideFollowsShowLegend)
{
    // Switched off before the sheet opens, to see the side list disabled from the start and not
    // only after a click.
    Chart().SetShowLegend(FALSE);
    OpenSheet(
        [&](CChartPage& sheet)
        {
            CChartDlg& page = *sheet.GetChartDlg();
            EXPECT_FALSE(S::IsEnabled(page, CChartDlg::kLegendAlignmentId));
            EXPECT_EQ(S::Selection(page, CChartDlg::kLegendAlignmentId), 1) << "the chart's side: right";
            S::Click(page, CChartDlg::kShowLegendId);
            EXPECT_TRUE(S::IsEnabled(page, CChartDlg::kLegendAlignmentId));
            S::Choose(page, CChartDlg::kLegendAlignmentId, 0);
            S::Click(page, CChartDlg::kApplyId);
            // This click comes after Apply and is never applied. The chart therefore ends with the
            // legend shown and on side 0, as Apply wrote it.
            S::Click(page, CChartDlg::kShowLegendId);
            EXPECT_FALSE(S::IsEnabled(page, CChartDlg::kLegendAlignmentId));
        });
    EXPECT_TRUE(Chart().GetShowLegend());
    EXPECT_EQ(Chart().GetLegendAlignment(), 0);
}

TEST_F(CChartPageTest, AChartWithNothingToEditRefusesTheAxisAndCurveTabs)
{
    // A chart of its own without data, as the fixture's chart already has curves and axes.
    CXGraph empty;
    ASSERT_TRUE(
        empty.Create(XGRAPH_WNDCLASS, "", WS_CHILD | WS_VISIBLE, CRect(0, 300, 200, 400), &m_frame, 1500));
    m_dialogs.sheet = [&](CChartPage& sheet)
    {
        EXPECT_EQ(sheet.GetAxis(), nullptr);
        EXPECT_EQ(sheet.GetCurve(), nullptr);
        EXPECT_FALSE(sheet.ShowTab(XGRAPH_TAB_AXIS));
        EXPECT_FALSE(sheet.ShowTab(XGRAPH_TAB_CURVE));
        // A click on the tab strip gives the Chart tab back.
        sheet.GetTabCtrl().SetCurSel(XGRAPH_TAB_CURVE);
        // Setting the selection from code sends no TCN_SELCHANGE, so the test sends the sheet the
        // notification that a user's click would cause.
        NMHDR hdr = {sheet.GetTabCtrl().m_hWnd, CChartPage::kTabId, static_cast<UINT>(TCN_SELCHANGE)};
        sheet.SendMessage(WM_NOTIFY, CChartPage::kTabId, reinterpret_cast<LPARAM>(&hdr));
        EXPECT_EQ(sheet.GetCurrentTab(), XGRAPH_TAB_CHART);
        EXPECT_TRUE(sheet.GetChartDlg()->IsWindowVisible());
        EXPECT_FALSE(sheet.GetCurveDlg()->IsWindowVisible());
    };
    XGraphShowProperties(&empty, XGRAPH_TAB_CHART, nullptr);
    ASSERT_EQ(m_dialogs.openings.size(), 1u);
    EXPECT_EQ(m_dialogs.openings[0].nTab, XGRAPH_TAB_CHART);
    // Destroyed while the parent frame still exists and before the local object goes out of scope.
    empty.DestroyWindow();
}
