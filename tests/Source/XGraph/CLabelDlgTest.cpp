// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the label dialog: the curve list ("01" to "12"), a label that points to no curve, the
// colours, alignment, transparency and border it writes (and the repaint shows), and the font and
// text colour that stay even when the dialog is cancelled.
#include "XGraph/CLabelDlg.h"
#include "XGraph/CColourPopup.h"
#include "XGraph/CXGraphLabel.h"

#include "CXGraphTestFrame.h"
#include "XGraphDialogScripts.h"
#include "XGraphTestSupport.h"

#include "ui/CommDlg.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using S = XGraphDialogScripts;

// A chart in the host frame with twelve curves and a label.
class CLabelDlgTest : public XGraphFrameTest
{
protected:
    // The curves get the indices 0 to 11 and the names "Curve A" to "Curve L". Twelve are enough
    // to need two-digit numbers in the dialog's list.
    void SetUp() override
    {
        XGraphFrameTest::SetUp();
        m_points = {{0, 0}, {10, 100}};
        for (int i = 0; i < 12; ++i)
        {
            CString strName;
            strName.Format("Curve %c", 'A' + i);
            Chart().SetData(m_points.data(), 2, i, 0, 0, FALSE)->SetLabel(strName);
        }
        m_pLabel = Chart().InsertLabel(CRect(60, 60, 200, 110), "Peak");
    }
    // Removes answers that a test queued but did not use, for example after a failed ASSERT. They
    // would otherwise be left for the next test that opens a common dialog.
    void TearDown() override
    {
        AfxClearCommonDialogAnswers();
        XGraphFrameTest::TearDown();
    }
    // Builds a new dialog for each run. The label is set before DoModal because the controls are
    // filled from it. On return the dialog has ended, so tests can read the results from m_pLabel.
    void Run(std::function<void(CLabelDlg&)> script)
    {
        m_dialogs.label = std::move(script);
        CLabelDlg dialog(&Chart());
        dialog.SetLabel(m_pLabel);
        dialog.DoModal();
    }

    std::vector<TDataPoint> m_points;
    // Points to the label that InsertLabel returned. The fixture does not delete it.
    CXGraphLabel* m_pLabel = nullptr;
    XGraphDialogScripts m_dialogs;
};
} // namespace

// The number in the list is the curve's index plus one with two digits: index 0 gives "01 Curve A"
// and index 11 "12 Curve L". A label with curve -1 has no selection, and Apply must write back -1
// rather than the first curve.
TEST_F(CLabelDlgTest, TwelveCurvesAreListedFrom01To12AndNoCurveStaysNone)
{
    ASSERT_EQ(m_pLabel->GetCurve(), -1);
    Run(
        [&](CLabelDlg& dialog)
        {
            CString strCaption;
            dialog.GetWindowText(strCaption);
            EXPECT_EQ(strCaption, "Properties");
            auto* pList = static_cast<CComboBox*>(dialog.GetDlgItem(CLabelDlg::kCurveId));
            ASSERT_EQ(pList->GetCount(), 12);
            CString strFirst, strLast;
            pList->GetLBText(0, strFirst);
            pList->GetLBText(11, strLast);
            EXPECT_EQ(strFirst, "01 Curve A");
            EXPECT_EQ(strLast, "12 Curve L");
            EXPECT_EQ(pList->GetCurSel(), -1);
            EXPECT_FALSE(S::IsEnabled(dialog, CLabelDlg::kApplyId));
            // Any change is enough to enable Apply. This one turns the border off, which is
            // checked after the dialog to show that Apply did write.
            S::Click(dialog, CLabelDlg::kBorderId);
            EXPECT_TRUE(S::IsEnabled(dialog, CLabelDlg::kApplyId));
            S::Click(dialog, CLabelDlg::kApplyId);
            EXPECT_FALSE(S::IsEnabled(dialog, CLabelDlg::kApplyId));
        });
    EXPECT_EQ(m_pLabel->GetCurve(), -1) << "applied without a choice";
    EXPECT_FALSE(m_pLabel->GetBorder());
}

// Goes through the real colour popup instead of setting the result directly, then checks the
// label's values and the pixels of the repainted chart.
TEST_F(CLabelDlgTest, TheDialogChangesTheColoursAlignmentBorderAndCurveOfTheLabel)
{
    ASSERT_TRUE(m_pLabel->GetBorder());
    COLORREF crPicked = CLR_INVALID;
    Run(
        [&](CLabelDlg& dialog)
        {
            auto* pButton = static_cast<CColorButton*>(dialog.GetDlgItem(CLabelDlg::kBkColorId));
            // Gives the button a known start colour. If the popup's choice did not reach the
            // button, it would still be red and the check after the dialog would fail.
            pButton->SetColour(RGB(255, 0, 0));
            AfxTestClick(pButton, 10, 10);
            // The open popup holds the mouse capture, which is how it is found.
            // FromHandlePermanent returns just the existing C++ object and no temporary wrapper,
            // so the dynamic_cast can recognise the popup's class.
            auto* pPopup = dynamic_cast<CColourPopup*>(CWnd::FromHandlePermanent(::GetCapture()));
            ASSERT_NE(pPopup, nullptr);
            for (const char* key : {"Down", "Down", "Down", "Right", "Return"}) // to the colour after black
                AfxTestKeyPress(pPopup, key);
            // Read while the dialog is open, because the button does not outlast it.
            crPicked = pButton->GetColour();
            EXPECT_TRUE(S::IsEnabled(dialog, CLabelDlg::kApplyId)) << "the colour's change enables Apply";
            S::Choose(dialog, CLabelDlg::kAlignmentId, 2);
            S::Choose(dialog, CLabelDlg::kCurveId, 4);
            S::Click(dialog, CLabelDlg::kBorderId);
            S::Click(dialog, IDOK);
        });
    EXPECT_NE(crPicked, RGB(255, 0, 0));
    EXPECT_EQ(m_pLabel->GetBkColor(), crPicked);
    EXPECT_EQ(m_pLabel->GetAlignment(), 2u);
    EXPECT_EQ(m_pLabel->GetCurve(), 4);
    EXPECT_FALSE(m_pLabel->GetBorder());
    EXPECT_FALSE(m_pLabel->GetTransparent());

    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&Chart(), image));
    // The point 4 right and 3 down from the corner lies inside the label, clear of its edge. The
    // next check takes a pixel on the left edge itself, where a border would hide the background.
    EXPECT_EQ(image.At(m_pLabel->GetRect().left + 4, m_pLabel->GetRect().top + 3), crPicked)
        << "the label is painted on its new background";
    EXPECT_EQ(image.At(m_pLabel->GetRect().left, m_pLabel->GetRect().CenterPoint().y), crPicked)
        << "without its border";
}

// The font button writes to the label as soon as the font dialog is accepted, so cancelling the
// label dialog does not take it back.
TEST_F(CLabelDlgTest, TheFontAndTextColourStayWhenTheDialogIsCancelled)
{
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    std::strcpy(answer.logFont.lfFaceName, "Times New Roman");
    answer.logFont.lfHeight = -24;
    answer.crColor = RGB(0, 128, 0);
    // Clears older records so that the count of two at the end covers this test alone.
    AfxClearCommonDialogRecords();
    // Answers are used in the order they are queued: the first click on the font button gets the
    // new font and colour, the second a cancel.
    AfxQueueCommonDialogAnswer(AFX_DLG_FONT, answer);
    AfxQueueCommonDialogCancel(AFX_DLG_FONT);
    Run(
        [&](CLabelDlg& dialog)
        {
            S::Click(dialog, CLabelDlg::kFontId);
            EXPECT_TRUE(S::IsEnabled(dialog, CLabelDlg::kApplyId));
            S::Click(dialog, CLabelDlg::kFontId); // cancelled: nothing changes
            S::Click(dialog, IDCANCEL);
        });
    LOGFONT lf = {};
    m_pLabel->GetFont().GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    EXPECT_EQ(lf.lfHeight, -24);
    EXPECT_EQ(m_pLabel->GetTextColor(), RGB(0, 128, 0));
    const auto records = AfxGetCommonDialogRecords();
    // Both clicks have to have opened the font dialog, the cancelled one included. The exact count
    // also guards the access to records[0].
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0].request.dwFlags & CF_EFFECTS, 0u) << "with effects, so a colour can be chosen";
}
