// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the font dialog: the initial font, flags and colour it is asked with, the chosen font
// read back through the accessors, the colour only with CF_EFFECTS, sizes outside CF_LIMITSIZE,
// and Cancel.
#include "ui/CFontDialog.h"

#include "CommonDialogTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Starts from an all-zero structure, so effects that are not set are off. A negative height is the
// character height in pixels. The face name is copied unchecked and must fit in LF_FACESIZE
// characters with its terminator.
LOGFONT MakeFont(const char* pszFace, LONG lHeight, LONG lWeight = FW_NORMAL, BYTE bItalic = 0)
{
    LOGFONT lf{};
    lf.lfHeight = lHeight;
    lf.lfWeight = lWeight;
    lf.lfItalic = bItalic;
    lf.lfPitchAndFamily = FIXED_PITCH;
    std::strcpy(lf.lfFaceName, pszFace);
    return lf;
}

// Adds nothing to the base; it gives these tests a suite name of their own while they share the
// hook and queue support.
class CFontDialogTest : public CommonDialogTest
{
};
} // namespace

TEST_F(CFontDialogTest, FontAndColourRoundTrip)
{
    LOGFONT initial = MakeFont("Courier New", -13);
    CFontDialog dlg(&initial, CF_SCREENFONTS | CF_FIXEDPITCHONLY | CF_EFFECTS);
    dlg.m_cf.rgbColors = RGB(0, 0, 255);
    AFX_COMMONDIALOG_REQUEST asked;
    AfxSetCommonDialogHook(
        [&](const AFX_COMMONDIALOG_REQUEST& request)
        {
            asked = request;
            AFX_COMMONDIALOG_ANSWER answer;
            answer.nResult = IDOK;
            answer.logFont = MakeFont("Liberation Mono", -16, FW_BOLD, 1);
            answer.logFont.lfUnderline = 1;
            answer.crColor = RGB(255, 0, 0);
            return answer;
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(asked.nKind, AFX_DLG_FONT);
    EXPECT_STREQ(asked.logFont.lfFaceName, "Courier New");
    EXPECT_EQ(asked.logFont.lfHeight, -13);
    EXPECT_EQ(asked.crColor, RGB(0, 0, 255));
    // CF_INITTOLOGFONTSTRUCT is added by the dialog because it was given an initial font.
    EXPECT_EQ(asked.dwFlags,
              static_cast<DWORD>(CF_SCREENFONTS | CF_FIXEDPITCHONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT));

    EXPECT_EQ(dlg.GetFaceName(), "Liberation Mono");
    // GetSize counts in tenths of a point, hence 120 for 12 points.
    EXPECT_EQ(dlg.GetSize(), 120); // 16 pixels at 96 dpi are 12 points
    EXPECT_EQ(dlg.GetWeight(), FW_BOLD);
    EXPECT_TRUE(dlg.IsBold());
    EXPECT_TRUE(dlg.IsItalic());
    EXPECT_TRUE(dlg.IsUnderline());
    EXPECT_FALSE(dlg.IsStrikeOut());
    // The style name is made of weight and slant; the underline set in the answer does not appear
    // in it.
    EXPECT_EQ(dlg.GetStyleName(), "Bold Italic");
    EXPECT_EQ(dlg.GetColor(), RGB(255, 0, 0));
    LOGFONT current{};
    dlg.GetCurrentFont(&current);
    EXPECT_STREQ(current.lfFaceName, "Liberation Mono");
    EXPECT_EQ(current.lfHeight, -16);
    // Masked, so other font type bits do not matter to the check.
    EXPECT_EQ(dlg.m_cf.nFontType & (BOLD_FONTTYPE | ITALIC_FONTTYPE), BOLD_FONTTYPE | ITALIC_FONTTYPE);
}

// A size outside the limits is refused like a missing file: the dialog asks again within the same
// DoModal call.
TEST_F(CFontDialogTest, ColourNeedsEffectsAndSizesStayInTheLimits)
{
    LOGFONT initial = MakeFont("Arial", -12);
    CFontDialog dlg(&initial, CF_SCREENFONTS | CF_LIMITSIZE);
    // The limits are whole points, unlike GetSize. The initial 12 pixels are 12 * 72 / 96 = 9
    // points and lie within 8 to 10.
    dlg.m_cf.nSizeMin = 8;
    dlg.m_cf.nSizeMax = 10;
    AFX_COMMONDIALOG_ANSWER big;
    big.nResult = IDOK;
    big.logFont = MakeFont("Arial", -24); // 18 points: not offered
    big.crColor = RGB(255, 0, 0);
    AfxQueueCommonDialogAnswer(AFX_DLG_FONT, big);
    AfxQueueCommonDialogOk(AFX_DLG_FONT); // OK on the initial font
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Two records show that the 18 point answer was turned down and the question repeated.
    EXPECT_EQ(AfxGetCommonDialogRecords().size(), 2u);
    EXPECT_EQ(dlg.GetFaceName(), "Arial");
    EXPECT_EQ(dlg.GetSize(), 90);
    EXPECT_EQ(dlg.GetColor(), RGB(0, 0, 0)); // no CF_EFFECTS: no colour

    AfxQueueCommonDialogCancel(AFX_DLG_FONT);
    // Set to a value that differs from the accepted font, so a Cancel that wrote anything back
    // would show.
    dlg.m_lf.lfHeight = -13;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_lf.lfHeight, -13);
}
