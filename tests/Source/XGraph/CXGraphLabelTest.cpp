// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart labels: a framed and a transparent label, the pointer line to a curve, the
// resize tracker moving and sizing a label, in-place editing (and the readout, which is not
// edited), and the label's properties menu.
#include "XGraph/CXGraphLabel.h"

#include "XGraphDialogScripts.h"
#include "XGraphTestSupport.h"

#include "ui/CEdit.h"
#include "ui/MenuTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
// Neither black nor white, and its red value of 200 is above the limit of DarkPixels, so untouched
// background is never counted as text.
const COLORREF kGrey = RGB(200, 200, 200);

// Dark pixels of text inside a rectangle.
int DarkPixels(const AFX_RENDERED_WINDOW& pixels, const CRect& rect)
{
    // Looks only at the red part, so it suits black or grey text on a light ground. The limit of
    // 100 lets the darker pixels of smoothed letter edges count too. The right and bottom edges
    // are left out, as usual for a CRect.
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            n += GetRValue(pixels.At(x, y)) < 100 ? 1 : 0;
    return n;
}

// A chart window in a top-level window, as a graphic pane view holds it.
class CXGraphLabelTest : public XGraphTest
{
protected:
    void CreateChart()
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      CRect(0, 0, 420, 320), nullptr, 0));
        // The window class needs CS_DBLCLKS, since Windows sends double click messages only to
        // classes that have it.
        ASSERT_TRUE(m_chart.Create(AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD | WS_VISIBLE,
                                   CRect(0, 0, 400, 300), &m_parent, 1000));
        m_chart.SetInnerRect(CRect(40, 10, 390, 270));
    }
    // The chart is destroyed before its parent. The handles are tested first because some tests
    // draw a chart without any window and never call CreateChart.
    void TearDown() override
    {
        if (m_chart.GetSafeHwnd())
            m_chart.DestroyWindow();
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow();
        XGraphTest::TearDown();
    }

    CWnd m_parent;
    CXGraph m_chart;
};
} // namespace

TEST_F(CXGraphLabelTest, AFramedLabelFillsItsBoxAndATransparentOneDrawsOnlyFrameAndText)
{
    CXGraph chart;
    CXGraphLabel* pFramed = chart.InsertLabel(CRect(20, 20, 120, 60), "Framed");
    pFramed->SetBkColor(RGB(255, 255, 200));
    ChartSurface canvas(300, 100, kGrey);
    pFramed->Draw(&canvas.dc());
    AFX_RENDERED_WINDOW pixels = canvas.Pixels();
    // The box is 100 pixels wide, so every pixel of this one row must be black. The bottom edge is
    // row 59, because 60 is already outside the rectangle.
    EXPECT_EQ(pixels.Count(kBlack, 20, 20, 120, 21), 100) << "top edge of the frame";
    EXPECT_EQ(pixels.Count(kBlack, 20, 59, 120, 60), 100) << "bottom edge";
    EXPECT_EQ(pixels.Count(kBlack, 20, 20, 21, 60), 40) << "left edge";
    EXPECT_GT(DarkPixels(pixels, CRect(21, 21, 119, 59)), 20) << "the text";
    // Inside the frame there are 98 x 38 = 3724 pixels. More than 2000 must show the background
    // colour, which leaves ample room for the text.
    EXPECT_GT(pixels.Count(RGB(255, 255, 200), 21, 21, 119, 59), 2000) << "the background";
    EXPECT_EQ(pixels.Count(kGrey, 0, 0, 300, 20), 300 * 20) << "nothing outside";

    CXGraphLabel* pGlass = chart.InsertLabel(CRect(150, 20, 250, 60), "Glass");
    pGlass->SetTransparent(TRUE);
    pGlass->Draw(&canvas.dc());
    pixels = canvas.Pixels();
    EXPECT_EQ(pixels.Count(kBlack, 150, 20, 250, 21), 100);
    EXPECT_GT(DarkPixels(pixels, CRect(151, 21, 249, 59)), 20);
    // Of the same 3724 inner pixels more than 3000 must still be the canvas's grey, so only the
    // letters may cover it.
    EXPECT_GT(pixels.Count(kGrey, 151, 21, 249, 59), 3000) << "the plot shows through";
    EXPECT_EQ(pixels.Count(RGB(255, 255, 200), 151, 21, 249, 59), 0);

    CXGraphLabel* pHidden = chart.InsertLabel(CRect(260, 20, 290, 60), "x");
    pHidden->SetVisible(FALSE);
    pHidden->Draw(&canvas.dc());
    EXPECT_EQ(canvas.Pixels().Count(kGrey, 255, 0, 300, 100), 45 * 100) << "an invisible label draws nothing";
}

TEST_F(CXGraphLabelTest, ALabelOfACurvePointsAtItsMiddlePointAndFollowsTheAxes)
{
    CXGraph chart;
    // Eleven points at x = 0 to 10, so the middle one has index 5. On this curve it is (5, 5),
    // which keeps it apart from the (5, 2) that the label should point at.
    const std::vector<TDataPoint> a = Points(11, 0, 1, [](double x) { return x; });
    const std::vector<TDataPoint> b = Points(11, 0, 1, [](double) { return 2.0; });
    chart.SetData(a.data(), 11, 0, 0, 0, FALSE);
    chart.SetData(b.data(), 11, 1, 0, 0, FALSE);
    chart.SetData(b.data(), 11, 2, 0, 0, FALSE); // curve 2: y = 2, middle point (5, 2)
    chart.GetXAxis(0)->SetShowMarker(FALSE);
    chart.GetYAxis(0)->SetShowMarker(FALSE);
    PlaceAxes(chart, CRect(40, 10, 290, 190));
    ChartSurface canvas(300, 200, kWhite);
    chart.GetXAxis(0)->Draw(&canvas.dc());
    chart.GetYAxis(0)->Draw(&canvas.dc());
    const TDataPoint middle = {5, 2};
    // Each axis knows only its own direction, so x is taken from the x axis's answer and y from
    // the y axis's.
    const CPoint target(chart.GetXAxis(0)->GetPointForValue(&middle).x,
                        chart.GetYAxis(0)->GetPointForValue(&middle).y);
    // The centre of this box is (230, 35), the numbers used for both halfway points below.
    CXGraphLabel* pLabel = chart.InsertLabel(CRect(200, 20, 260, 50), "two");
    pLabel->SetCurve(2);
    // Wipes the axes off the canvas so that black pixels found afterwards come from the label
    // alone. The CDC:: prefix calls the base class's version directly.
    canvas.dc().CDC::FillSolidRect(0, 0, 300, 200, kWhite);
    pLabel->Draw(&canvas.dc());
    // Halfway between the point and the label's centre the line is black.
    const CPoint halfway((target.x + 230) / 2, (target.y + 35) / 2);
    // A square of 3 x 3 pixels is searched, which allows for rounding in the slanted line.
    EXPECT_GT(canvas.Pixels().Count(kBlack, halfway.x - 1, halfway.y - 1, halfway.x + 2, halfway.y + 2), 0)
        << "near " << halfway.x << "," << halfway.y;

    // Another y range moves the point; the line follows it.
    chart.GetYAxis(0)->SetAutoScale(FALSE);
    ASSERT_TRUE(chart.GetYAxis(0)->SetRange(0, 4, 1));
    chart.GetYAxis(0)->Draw(&canvas.dc());
    const int nMovedY = chart.GetYAxis(0)->GetPointForValue(&middle).y;
    // The halfway point moves by half of what the curve's point moves. More than 40 pixels there
    // means at least 20 here, far beyond the 3 x 3 square, so the old line could not pass for the
    // new one.
    EXPECT_LT(nMovedY, target.y - 40);
    canvas.dc().CDC::FillSolidRect(0, 0, 300, 200, kWhite);
    pLabel->Draw(&canvas.dc());
    const CPoint moved((target.x + 230) / 2, (nMovedY + 35) / 2);
    EXPECT_GT(canvas.Pixels().Count(kBlack, moved.x - 1, moved.y - 1, moved.x + 2, moved.y + 2), 0);
}

TEST_F(CXGraphLabelTest, TheTrackerMovesAndSizesALabel)
{
    CreateChart();
    CXGraphLabel* pLabel = m_chart.InsertLabel(CRect(100, 100, 200, 150), "Move me");
    pLabel->BeginSize();
    ASSERT_TRUE(pLabel->IsSizing());
    CRectTracker& tracker = pLabel->GetTracker();
    EXPECT_EQ(tracker.m_rect, pLabel->GetRect());
    EXPECT_EQ(tracker.m_nStyle, static_cast<UINT>(CRectTracker::resizeOutside | CRectTracker::hatchedBorder));

    // What the chart does on a press over the tracker: follow the mouse, then take the rectangle.
    auto track = [&](CPoint press, std::vector<std::pair<UINT, CPoint>> path)
    {
        // The messages must be queued before Track is called, because Track runs its own message
        // loop and returns only when the tracking ends, here with the button's release.
        for (const auto& [message, point] : path)
            ::PostMessage(m_chart.GetSafeHwnd(), message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                          MAKELPARAM(point.x, point.y));
        const BOOL bChanged = tracker.Track(&m_chart, press);
        // Track changes only the tracker's rectangle. The label gets it afterwards, and only if
        // something changed and the label may be both moved and resized.
        if (bChanged && pLabel->CanMove() && pLabel->CanResize())
            pLabel->SetRect(tracker.m_rect);
        return bChanged;
    };
    // The release is 40 pixels left of the press and 20 above it, so the box goes from (100, 100)
    // to (60, 80) with its size unchanged. The stop at (120, 110) on the way adds nothing.
    EXPECT_TRUE(track(CPoint(150, 125), {{WM_MOUSEMOVE, {120, 110}}, {WM_LBUTTONUP, {110, 105}}}));
    EXPECT_EQ(pLabel->GetRect(), CRect(60, 80, 160, 130)) << "moved";
    // The press is one pixel outside the corner (160, 130), where the handle lies because the
    // style puts the handles outside. The release is 60 further right and 40 further down, and
    // only the right and bottom edges follow.
    EXPECT_TRUE(track(CPoint(161, 131), {{WM_MOUSEMOVE, {200, 160}}, {WM_LBUTTONUP, {221, 171}}}));
    EXPECT_EQ(pLabel->GetRect(), CRect(60, 80, 220, 170)) << "sized by its bottom-right handle";

    // While sizing the label shows its tracker around it.
    ChartSurface canvas(400, 300, kGrey);
    pLabel->Draw(&canvas.dc());
    const AFX_RENDERED_WINDOW pixels = canvas.Pixels();
    // The label's corner is at (60, 80), so the handle fills the 4 x 4 pixels diagonally outside
    // it.
    EXPECT_EQ(pixels.Count(kBlack, 56, 76, 60, 80), 16) << "the top-left handle";
    // This stretch of the top band lies between the corner handle and the middle of the box at x =
    // 140, so the black pixels in it belong to the hatching and not to a handle.
    EXPECT_GT(pixels.Count(kBlack, 80, 76, 130, 80), 10) << "the hatched band";
    pLabel->EndSize();
    // A fresh surface, since the first one still carries the tracker painted on it.
    ChartSurface plain(400, 300, kGrey);
    pLabel->Draw(&plain.dc());
    EXPECT_EQ(plain.Pixels().Count(kGrey, 56, 76, 60, 80), 16) << "no tracker once sizing ended";
}

TEST_F(CXGraphLabelTest, ALabelIsEditedInPlaceAndTheReadoutIsNot)
{
    CreateChart();
    CXGraphLabel* pLabel = m_chart.InsertLabel(CRect(50, 60, 250, 120), "Old text");
    pLabel->SetAlignment(1);
    pLabel->BeginSize();
    pLabel->Edit();
    ASSERT_TRUE(pLabel->IsEditing());
    EXPECT_FALSE(pLabel->IsSizing()) << "editing ends sizing";
    CEdit* pEditor = static_cast<CEdit*>(m_chart.GetDlgItem(IDC_XGRAPH_LABEL_EDIT));
    ASSERT_NE(pEditor, nullptr) << "the editor is the chart's child 65534";
    // The window handles are compared, which holds whichever CWnd object stands for the window.
    EXPECT_EQ(pEditor->GetSafeHwnd(), pLabel->GetEditor().GetSafeHwnd());
    CRect rect;
    pEditor->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while the label's rectangle is in those of the
    // chart's client area.
    m_chart.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(51, 61, 249, 119)) << "over the label, one pixel inside its frame";
    EXPECT_TRUE(pEditor->GetStyle() & ES_MULTILINE);
    EXPECT_TRUE(pEditor->GetStyle() & ES_WANTRETURN);
    // Masking both style bits makes sure that ES_CENTER is set and ES_RIGHT is not.
    EXPECT_EQ(pEditor->GetStyle() & (ES_CENTER | ES_RIGHT), static_cast<DWORD>(ES_CENTER))
        << "the label's alignment";
    CString strShown;
    pEditor->GetWindowText(strShown);
    EXPECT_EQ(strShown, "Old text");
    int nStart = -1, nEnd = -1;
    pEditor->GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 0);
    EXPECT_EQ(nEnd, 8) << "all of it selected";
    EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), pEditor->GetSafeHwnd());

    // The whole old text is still selected, so typing replaces it instead of adding to it. The
    // label takes over the new text when EndEdit closes the editor.
    ASSERT_TRUE(AfxTestTypeText(pEditor, "New text"));
    pLabel->EndEdit();
    EXPECT_EQ(pLabel->GetText(), "New text");
    EXPECT_FALSE(pLabel->IsEditing());
    EXPECT_EQ(m_chart.GetDlgItem(IDC_XGRAPH_LABEL_EDIT), nullptr) << "the editor is gone";
    pLabel->EndEdit();
    EXPECT_EQ(pLabel->GetText(), "New text") << "ending again without an editor keeps the text";

    // Double-clicking the readout shows its tracker but opens no editor.
    CXGraphLabel& readout = m_chart.GetCursorLabel();
    readout.BeginSize();
    readout.Edit();
    EXPECT_FALSE(readout.IsEditing());
    // Editing an ordinary label ended its sizing above. Here the refused Edit must leave the
    // tracker as it was.
    EXPECT_TRUE(readout.IsSizing());
    EXPECT_EQ(m_chart.GetDlgItem(IDC_XGRAPH_LABEL_EDIT), nullptr);
}

TEST_F(CXGraphLabelTest, ItsPropertiesMenuHasTheOneItemProperties)
{
    CreateChart();
    CXGraphLabel* pLabel = m_chart.InsertLabel(CRect(50, 60, 250, 120), "label");
    int nItems = -1;
    UINT nId = 0, nFlags = 0;
    CString strText;
    HWND hOwner = nullptr;
    // The earlier hook is kept and put back after the menu closes, because this lambda refers to
    // locals of the test.
    const AFX_TRACKPOPUPMENU_HOOK previous = AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT nTrackFlags, int, int, HWND hWndOwner) -> UINT
        {
            nItems = ::GetMenuItemCount(hMenu);
            nId = ::GetMenuItemID(hMenu, 0);
            char text[64] = {};
            ::GetMenuString(hMenu, 0, text, sizeof text, MF_BYPOSITION);
            strText = text;
            nFlags = nTrackFlags;
            hOwner = hWndOwner;
            // Returning the first item's identifier acts as if the user had chosen it, which is
            // what leads on to the dialog.
            return nId;
        });
    XGraphDialogScripts dialogs;
    dialogs.label = [&](CLabelDlg& dialog) { EXPECT_EQ(dialog.GetLabel(), pLabel); };
    pLabel->InvokeProperties();
    AfxSetTrackPopupMenuHook(previous);
    // The check inside the callback runs only if the dialog opens, so the count is needed to show
    // that it did, and just once.
    EXPECT_EQ(dialogs.nLabels, 1) << "Properties opens the label dialog on the label";
    EXPECT_EQ(nItems, 1);
    EXPECT_EQ(nId, static_cast<UINT>(ID_XGRAPH_LABEL_PROPERTIES));
    EXPECT_EQ(strText, "Properties");
    // With TPM_RETURNCMD the choice comes back as the return value of the call and not as a
    // WM_COMMAND message, and TPM_NONOTIFY keeps the menu from sending notifications to its owner.
    EXPECT_EQ(nFlags & (TPM_RETURNCMD | TPM_NONOTIFY), static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY));
    EXPECT_EQ(hOwner, m_chart.GetSafeHwnd());
}
