// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the colour dialog: the initial colour and flags it is asked with, the chosen colour,
// the custom colours every colour dialog shares, and Cancel.
#include "ui/CColorDialog.h"

#include "CommonDialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class CColorDialogTest : public CommonDialogTest
{
protected:
    void TearDown() override
    {
        std::fill_n(CColorDialog::GetSavedCustomColors(), 16, RGB(255, 255, 255));
        CommonDialogTest::TearDown();
    }
};
} // namespace

TEST_F(CColorDialogTest, ColourAndCustomColoursRoundTrip)
{
    CColorDialog dlg(RGB(10, 20, 30), CC_FULLOPEN | CC_ANYCOLOR);
    AFX_COMMONDIALOG_REQUEST asked;
    AfxSetCommonDialogHook(
        [&](const AFX_COMMONDIALOG_REQUEST& request)
        {
            asked = request;
            AFX_COMMONDIALOG_ANSWER answer;
            answer.nResult = IDOK;
            answer.crColor = RGB(200, 100, 0);
            answer.customColors = {RGB(1, 2, 3), RGB(4, 5, 6)}; // the user set the first two
            return answer;
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(asked.nKind, AFX_DLG_COLOR);
    EXPECT_EQ(asked.crColor, RGB(10, 20, 30));
    EXPECT_EQ(asked.dwFlags, static_cast<DWORD>(CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT));
    EXPECT_EQ(asked.customColors, std::vector<COLORREF>(16, RGB(255, 255, 255)));
    EXPECT_EQ(dlg.GetColor(), RGB(200, 100, 0));

    // The next dialog starts with the custom colours the last one left.
    CColorDialog next;
    ASSERT_EQ(next.DoModal(), IDOK);
    EXPECT_EQ(asked.crColor, RGB(0, 0, 0)); // no initial colour: black
    EXPECT_EQ(asked.dwFlags, 0u);
    ASSERT_EQ(asked.customColors.size(), 16u);
    EXPECT_EQ(asked.customColors[0], RGB(1, 2, 3));
    EXPECT_EQ(asked.customColors[1], RGB(4, 5, 6));
    EXPECT_EQ(asked.customColors[2], RGB(255, 255, 255));
}

TEST_F(CColorDialogTest, CancelAndOkWithoutAChoiceKeepTheColour)
{
    CColorDialog dlg(RGB(1, 1, 1));
    AfxQueueCommonDialogCancel(AFX_DLG_COLOR);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetColor(), RGB(1, 1, 1));
    AfxQueueCommonDialogOk(AFX_DLG_COLOR);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetColor(), RGB(1, 1, 1));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL); // nobody answers
    CHOOSECOLOR cc{};
    EXPECT_FALSE(ChooseColor(&cc)); // the custom colours are required
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_INITIALIZATION));
}
