// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CLabel: chained setters, the face-name limit, colours and frame styles, and the
// hyperlink that opens the label's text only with SS_NOTIFY.
#include "Dialogs/Controls/CLabel.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Builds one label per test on a visible parent window and checks it in three ways: through its
// getters and window styles, through the pixels of a rendered image, and through the shell
// requests that clicks leave behind. SetUp gives the label a web address as its text and empties
// the request list last, so the hyperlink test counts just what its own clicks cause.
class CLabelTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "labels", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                    nullptr, nullptr));
        ASSERT_TRUE(label.Create("https://tarviksql.example.org/", WS_CHILD | WS_VISIBLE,
                                 CRect(10, 10, 250, 40), &parent, 900));
        AfxClearShellRequests();
    }
    CWnd parent;
    CLabel label;
};

// Adds up the differences of the three colour channels and counts a pixel when the sum is below
// 60, so that the smoothed edges of glyphs count too. Against white, RGB(240, 240, 240) differs by
// 45 and counts; RGB(235, 235, 235) differs by 60 and does not.
int countNear(const AFX_RENDERED_WINDOW& image, COLORREF c)
{
    int n = 0;
    for (COLORREF p : image.pixels)
    {
        const int d = std::abs(GetRValue(p) - GetRValue(c)) + std::abs(GetGValue(p) - GetGValue(c)) +
                      std::abs(GetBValue(p) - GetBValue(c));
        n += d < 60 ? 1 : 0;
    }
    return n;
}
} // namespace

TEST_F(CLabelTest, SettersChainAndKeepTheirValues)
{
    CLabel& same = label.SetFontBold(TRUE).SetFontSize(14).SetTextColor(RGB(0, 0, 160)).SetFontItalic(TRUE);
    EXPECT_EQ(&same, &label);
    EXPECT_EQ(label.GetLogFont().lfWeight, 700);
    // A negative lfHeight asks for character height, not cell height.
    EXPECT_EQ(label.GetLogFont().lfHeight, -14);
    EXPECT_EQ(label.GetLogFont().lfItalic, 1);
    EXPECT_EQ(label.GetTextColor(), RGB(0, 0, 160));
    label.SetFontBold(FALSE).SetFontUnderline(TRUE);
    EXPECT_EQ(label.GetLogFont().lfWeight, 400);
    EXPECT_EQ(label.GetLogFont().lfUnderline, 1);

    label.SetFontName("An extraordinarily long font face name");
    // lfFaceName holds 32 characters with the terminating null, so 31 remain.
    EXPECT_EQ(std::strlen(label.GetLogFont().lfFaceName), 31u);
    EXPECT_EQ(std::string(label.GetLogFont().lfFaceName),
              std::string("An extraordinarily long font face name", 31));

    label.SetSunken(TRUE).SetBorder(TRUE);
    EXPECT_TRUE(label.GetExStyle() & WS_EX_STATICEDGE);
    EXPECT_TRUE(label.GetStyle() & WS_BORDER);
    label.SetSunken(FALSE).SetBorder(FALSE);
    EXPECT_FALSE(label.GetExStyle() & WS_EX_STATICEDGE);
    EXPECT_FALSE(label.GetStyle() & WS_BORDER);
}

TEST_F(CLabelTest, BackgroundColourShowsAtTheNextPaint)
{
    label.SetText("MMMM").SetBkColor(RGB(0, 128, 0)).SetTextColor(RGB(255, 255, 255));
    label.Invalidate();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&label, image));
    // The label is 240 by 30 pixels; this point lies far right of the short text and shows
    // background alone.
    EXPECT_EQ(image.At(230, 25), RGB(0, 128, 0));
    EXPECT_GT(countNear(image, RGB(255, 255, 255)), 10);
}

TEST_F(CLabelTest, OnlyAHyperlinkLabelOpensItsText)
{
    ASSERT_TRUE(AfxTestClick(&label, 5, 5));
    AfxPumpTestEvents(1);
    EXPECT_TRUE(AfxGetShellRequests().empty());

    label.SetHyperlink(TRUE);
    EXPECT_TRUE(label.GetStyle() & SS_NOTIFY);
    ASSERT_TRUE(AfxTestClick(&label, 5, 5));
    AfxPumpTestEvents(1);
    const std::vector<AFX_SHELL_REQUEST> requests = AfxGetShellRequests();
    // The list was not emptied after the first click, so a single entry also confirms that click
    // opened nothing.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].strOperation, "open");
    EXPECT_EQ(requests[0].strFile, "https://tarviksql.example.org/");
    label.SetHyperlink(FALSE);
    EXPECT_FALSE(label.GetStyle() & SS_NOTIFY);
}
