// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the one-line tip window: its place and size beside a client point of its owner, the
// refused second show and empty text, the trailing white space dropped and the lent font.
#include "Dialogs/Controls/CToolTip2.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/WinGdi.h"

#include <gtest/gtest.h>

namespace
{
class CToolTip2Test : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(tip.Create(&owner));
        EXPECT_FALSE(tip.IsWindowVisible()) << "made hidden";
    }
    // The size of the text in the font, as the tip measures it.
    static CSize Measure(const CString& text, CFont* pFont)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* old = dc.SelectObject(pFont);
        const CSize size = dc.GetTextExtent(text);
        dc.SelectObject(old);
        return size;
    }
    CRecorderWnd owner;
    CToolTip2 tip;
};
} // namespace

TEST_F(CToolTip2Test, ShowsBesideTheOwnersClientPointSizedToItsText)
{
    CFont font;
    font.CreateFont(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    tip.SetText("SELECT \t ");
    EXPECT_EQ(tip.GetText(), "SELECT") << "trailing blanks and tabs go";
    ASSERT_TRUE(tip.Show(CPoint(10, 20)));
    EXPECT_TRUE(tip.IsShowing());
    EXPECT_TRUE(tip.IsWindowVisible());
    const CSize text = Measure("SELECT", &font);
    CPoint origin(11, 21);
    owner.ClientToScreen(&origin);
    CRect rc;
    tip.GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), origin);
    EXPECT_EQ(rc.Width(), text.cx + 7);
    EXPECT_EQ(rc.Height(), text.cy + 2);

    // Shown already: a second show is refused and the tip stays where it is.
    tip.SetText("FROM");
    EXPECT_FALSE(tip.Show(CPoint(100, 100)));
    CRect still;
    tip.GetWindowRect(&still);
    EXPECT_EQ(still, rc);
    tip.Hide();
    EXPECT_FALSE(tip.IsShowing());
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.SetText(" \t");
    EXPECT_FALSE(tip.Show(CPoint(1, 1))) << "nothing to show";
}

TEST_F(CToolTip2Test, ALentFontSizesTheTip)
{
    CFont big;
    big.CreatePointFont(240, "Liberation Mono");
    tip.SetTextFont(&big);
    tip.SetText("WHERE");
    ASSERT_TRUE(tip.Show(CPoint(0, 0)));
    CRect rc;
    tip.GetWindowRect(&rc);
    const CSize text = Measure("WHERE", &big);
    EXPECT_EQ(rc.Width(), text.cx + 7);
    EXPECT_EQ(rc.Height(), text.cy + 2);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tip, image));
    EXPECT_EQ(image.At(0, 0), RGB(0, 0, 0)) << "the black frame";
}
