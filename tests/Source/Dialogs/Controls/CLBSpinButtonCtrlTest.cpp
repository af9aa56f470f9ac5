// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CLBSpinButtonCtrl: a value typed into the edit buddy becomes the position, clamped to
// the range, with the arrow that leads past the limit drawn embossed; a step that changes nothing
// is refused; a wrapping up-down paints exactly as a plain one.
#include "Dialogs/Controls/CLBSpinButtonCtrl.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CEdit.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kEdit = 401;
constexpr UINT kSpin = 402;

class CLBSpinButtonCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    // An up-down child of the parent, as a dialog template would make it.
    HWND MakeUpDown(DWORD dwStyle, int x, UINT nID)
    {
        return ::CreateWindowEx(0, "msctls_updown32", "", WS_CHILD | WS_VISIBLE | dwStyle, x, 10, 16, 24,
                                parent.GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)),
                                nullptr, nullptr);
    }
    static AFX_RENDERED_WINDOW Render(CWnd* pWnd)
    {
        pWnd->Invalidate();
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(pWnd, image));
        return image;
    }

    CRecorderWnd parent;
    CEdit edit;
    CLBSpinButtonCtrl spin;
};
} // namespace

TEST_F(CLBSpinButtonCtrlTest, TypingPastTheRangeClampsAndDisablesThatArrow)
{
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 80, 34), &parent, kEdit));
    const HWND hSpin = MakeUpDown(UDS_ALIGNRIGHT, 100, kSpin);
    ASSERT_NE(hSpin, nullptr);
    ::SendMessage(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), 0);
    ::SendMessage(hSpin, UDM_SETRANGE32, 0, 10);
    ::SendMessage(hSpin, UDM_SETPOS32, 0, 5);
    ASSERT_TRUE(spin.SubclassWindow(hSpin));
    EXPECT_TRUE(spin.IsFlat());
    EXPECT_EQ(spin.GetCurrentPos(), 5);
    EXPECT_EQ(spin.GetLimitState(), 0);

    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "12"));
    EXPECT_EQ(spin.GetCurrentPos(), 10);
    EXPECT_EQ(spin.GetLimitState(), 1) << "at the upper value";

    // The up arrow (the upper button of a vertical spin) is embossed: no arrow-coloured pixel is
    // left in it, while the down arrow keeps its glyph.
    const AFX_RENDERED_WINDOW image = Render(&spin);
    const COLORREF glyph = ::GetSysColor(COLOR_BTNTEXT);
    const int half = image.cy / 2;
    EXPECT_EQ(image.Count(glyph, 3, 3, image.cx - 3, half - 1), 0);
    EXPECT_GT(image.Count(::GetSysColor(COLOR_BTNSHADOW), 3, 3, image.cx - 3, half - 1), 0);
    EXPECT_GT(image.Count(glyph, 3, half + 1, image.cx - 3, image.cy - 3), 0);

    // Another step up changes nothing and is refused.
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = hSpin;
    nm.hdr.idFrom = kSpin;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = 10;
    nm.iDelta = 1;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, kSpin, reinterpret_cast<LPARAM>(&nm)), 1);

    // Back inside the range both arrows are plain again.
    edit.SetWindowText("");
    ASSERT_TRUE(AfxTestTypeText(&edit, "7"));
    EXPECT_EQ(spin.GetCurrentPos(), 7);
    EXPECT_EQ(spin.GetLimitState(), 0);
    const AFX_RENDERED_WINDOW inside = Render(&spin);
    EXPECT_GT(inside.Count(glyph, 3, 3, inside.cx - 3, half - 1), 0);
}

TEST_F(CLBSpinButtonCtrlTest, AWrappingSpinPaintsAsAPlainUpDown)
{
    const HWND hPlain = MakeUpDown(UDS_WRAP, 10, kSpin);
    const HWND hFlat = MakeUpDown(UDS_WRAP, 60, kSpin + 1);
    ASSERT_NE(hPlain, nullptr);
    ASSERT_NE(hFlat, nullptr);
    for (HWND h : {hPlain, hFlat})
    {
        ::SendMessage(h, UDM_SETRANGE32, 0, 10);
        ::SendMessage(h, UDM_SETPOS32, 0, 10);
    }
    ASSERT_TRUE(spin.SubclassWindow(hFlat));
    EXPECT_FALSE(spin.IsFlat());
    const AFX_RENDERED_WINDOW flat = Render(&spin);
    const AFX_RENDERED_WINDOW plain = Render(CWnd::FromHandle(hPlain));
    ASSERT_EQ(flat.cx, plain.cx);
    ASSERT_EQ(flat.cy, plain.cy);
    EXPECT_EQ(flat.pixels, plain.pixels);
}
