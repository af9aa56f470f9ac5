// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ASpinCtrl: the step width clamped at the limits, the greyed arrow at a limit that sends
// nothing (also with an inverted range), the plain control with UDS_WRAP, typed numbers with
// no-break spaces and without digits, and two spins given one buddy edit.
#include "Dialogs/Controls/ASpinCtrl.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CEdit.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The form: records every UDN_DELTAPOS it receives, with the values it carried.
class SpinForm : public CWnd
{
public:
    struct Delta
    {
        UINT id;
        int pos;
        int delta;
    };
    std::vector<Delta> deltas;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const BOOL handled = CWnd::OnNotify(wParam, lParam, pResult);
        const auto* pNM = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (!handled && pNM->hdr.code == UDN_DELTAPOS)
            deltas.push_back({static_cast<UINT>(pNM->hdr.idFrom), pNM->iPos, pNM->iDelta});
        return handled;
    }
};

class ASpinCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(form.CreateEx(0, AfxRegisterWndClass(0), "form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  300, 200, nullptr, nullptr));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 34), &form, 100));
    }
    void MakeSpin(ASpinCtrl& spin, DWORD dwStyle, int lower, int upper, int pos, UINT nID = 101)
    {
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | dwStyle, CRect(110, 10, 126, 44), &form, nID));
        spin.SetRange32(lower, upper);
        spin.SetPos32(pos);
        spin.Init();
    }
    void ClickHalf(ASpinCtrl& spin, bool first)
    {
        CRect a, b;
        spin.GetHalves(a, b);
        const CPoint p = (first ? a : b).CenterPoint();
        ASSERT_TRUE(AfxTestClick(&spin, p.x, p.y));
        AfxPumpTestEvents(5);
    }
    // Black (arrow) pixels in a half.
    static int ArrowPixels(const AFX_RENDERED_WINDOW& image, const CRect& rc)
    {
        return image.Count(RGB(0, 0, 0), rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
    }
    SpinForm form;
    CEdit edit;
};
} // namespace

TEST_F(ASpinCtrlTest, StepWidthMultipliesEachClickAndStopsAtTheLimit)
{
    ASpinCtrl spin;
    MakeSpin(spin, 0, 0, 100, 90);
    spin.SetStep(5);
    EXPECT_EQ(spin.GetStep(), 5);
    ClickHalf(spin, true);
    ASSERT_EQ(form.deltas.size(), 1u);
    EXPECT_EQ(form.deltas[0].delta, 5);
    EXPECT_EQ(spin.GetPos32(), 95);
    EXPECT_EQ(spin.GetLimitState(), 0);
    spin.SetPos32(97);
    ClickHalf(spin, true);
    EXPECT_EQ(spin.GetPos32(), 100);
    EXPECT_EQ(spin.GetPosition(), 100);
    EXPECT_EQ(spin.GetLimitState(), 1);
    // At the limit a click changes nothing and reaches no form.
    ClickHalf(spin, true);
    EXPECT_EQ(form.deltas.size(), 2u);
    EXPECT_EQ(spin.GetPos32(), 100);
    ClickHalf(spin, false);
    EXPECT_EQ(spin.GetPos32(), 95);
    EXPECT_EQ(spin.GetLimitState(), 0);
}

TEST_F(ASpinCtrlTest, ArrowAtTheLimitIsGreyed)
{
    struct Case
    {
        int lower, upper, pos;
        bool greyFirst;
        bool clickFirstMoves;
    } cases[] = {
        {0, 100, 100, true, false}, // at the upper limit the up arrow
        {0, 100, 0, false, true},   // at the lower limit the down arrow
        {100, 0, 100, false, true}, // the range given backwards: at 100 the down arrow
        {100, 0, 0, true, false},
    };
    for (const Case& c : cases)
    {
        ASpinCtrl spin;
        MakeSpin(spin, 0, c.lower, c.upper, c.pos);
        AFX_RENDERED_WINDOW image;
        ASSERT_TRUE(AfxRenderWindow(&spin, image));
        CRect first, second;
        spin.GetHalves(first, second);
        const CRect& grey = c.greyFirst ? first : second;
        const CRect& live = c.greyFirst ? second : first;
        EXPECT_EQ(ArrowPixels(image, grey), 0) << c.lower << ".." << c.upper << " at " << c.pos;
        EXPECT_GT(image.Count(::GetSysColor(COLOR_BTNSHADOW), grey.left + 1, grey.top + 1, grey.right - 1,
                              grey.bottom - 1),
                  2);
        EXPECT_GT(ArrowPixels(image, live), 2) << c.lower << ".." << c.upper << " at " << c.pos;
        // The greyed direction sends nothing.
        form.deltas.clear();
        ClickHalf(spin, c.greyFirst);
        EXPECT_TRUE(form.deltas.empty());
        EXPECT_EQ(spin.GetPos32(), c.pos);
        ClickHalf(spin, !c.greyFirst);
        EXPECT_EQ(form.deltas.size(), 1u);
        spin.DestroyWindow();
    }
}

TEST_F(ASpinCtrlTest, WrapStyleMakesAPlainControl)
{
    ASpinCtrl spin;
    MakeSpin(spin, UDS_WRAP, 0, 100, 100);
    spin.SetStep(5);
    EXPECT_FALSE(spin.IsOwnerDrawn());
    ClickHalf(spin, true);
    ASSERT_EQ(form.deltas.size(), 1u);
    EXPECT_EQ(form.deltas[0].delta, 1);
    EXPECT_EQ(spin.GetPos32(), 0); // wrapped around
}

TEST_F(ASpinCtrlTest, TypedNumbersReachTheFormAsDeltaZero)
{
    ASpinCtrl spin;
    MakeSpin(spin, UDS_ALIGNRIGHT, 10, 5000, 20);
    spin.SetBuddy(&edit);
    EXPECT_TRUE(spin.IsBuddyEdit());
    EXPECT_EQ(AfxGetNotifyListener(edit.GetSafeHwnd()), spin.GetSafeHwnd());
    form.deltas.clear();
    edit.SetWindowText("1\xC2\xA0"
                       "234");
    ASSERT_FALSE(form.deltas.empty());
    EXPECT_EQ(form.deltas.back().pos, 1234);
    EXPECT_EQ(form.deltas.back().delta, 0);
    EXPECT_EQ(spin.GetPosition(), 1234);
    // The same number again is consumed.
    const size_t before = form.deltas.size();
    edit.SetWindowText("1234");
    EXPECT_EQ(form.deltas.size(), before);
    // Text without leading digits counts as 0, clamped into the range.
    edit.SetWindowText("abc");
    ASSERT_EQ(form.deltas.size(), before + 1);
    EXPECT_EQ(form.deltas.back().pos, 0);
    EXPECT_EQ(spin.GetPosition(), 10);
    EXPECT_EQ(spin.GetLimitState(), 2);
    // Typing the upper limit reaches it.
    edit.SetWindowText("");
    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "9999"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(spin.GetPosition(), 5000);
    EXPECT_EQ(spin.GetLimitState(), 1);
}

TEST_F(ASpinCtrlTest, TheLaterSpinOwnsASharedBuddy)
{
    ASpinCtrl* pEarlier = new ASpinCtrl;
    ASpinCtrl later;
    MakeSpin(*pEarlier, 0, 0, 100, 0, 101);
    MakeSpin(later, 0, 0, 100, 0, 102);
    pEarlier->SetBuddy(&edit);
    later.SetBuddy(&edit);
    EXPECT_EQ(AfxGetNotifyListener(edit.GetSafeHwnd()), later.GetSafeHwnd());
    pEarlier->DestroyWindow();
    delete pEarlier;
    EXPECT_EQ(AfxGetNotifyListener(edit.GetSafeHwnd()), later.GetSafeHwnd());
    form.deltas.clear();
    edit.SetWindowText("42");
    ASSERT_EQ(form.deltas.size(), 1u);
    EXPECT_EQ(form.deltas[0].id, 102u);
    EXPECT_EQ(later.GetPosition(), 42);
    // The last owner going ends the registration.
    later.DestroyWindow();
    EXPECT_EQ(AfxGetNotifyListener(edit.GetSafeHwnd()), nullptr);
}
