// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the up-down control: the buddy edit that shows and gives the position, the parent's
// UDN_DELTAPOS that may refuse a step, the scroll message after a step, and the ends of the range.
#include "ControlTestSupport.h"

#include "ui/CEdit.h"
#include "ui/CSpinButtonCtrl.h"

namespace
{
constexpr UINT kEditId = 401;
constexpr UINT kSpinId = 402;

// A parent that refuses steps while m_bRefuse is set.
class CRefusingParent : public CControlParentWnd
{
public:
    bool m_bRefuse = false;
    int m_asked = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS)
        {
            ++m_asked;
            if (m_bRefuse)
                return 1;
        }
        return CControlParentWnd::WindowProc(message, wParam, lParam);
    }
};

CString textOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

class CSpinButtonCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    CRefusingParent parent;
};

TEST_F(CSpinButtonCtrlTest, ArrowsStepTheBuddyUnlessTheParentRefuses)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 34), &parent, kEditId));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
                            CRect(0, 0, 16, 20), &parent, kSpinId));
    EXPECT_EQ(spin.GetBuddy(), &edit);
    CRect spinRect;
    spin.GetWindowRect(&spinRect);
    parent.ScreenToClient(&spinRect);
    EXPECT_EQ(spinRect, CRect(94, 10, 110, 34)) << "against the buddy's right side, the buddy's height";

    spin.SetRange(0, 10);
    spin.SetPos(5);
    EXPECT_EQ(textOf(edit), "5");
    parent.Watch({WM_VSCROLL});
    ASSERT_TRUE(AfxTestClick(&parent, 100, 12)); // the upper arrow
    EXPECT_EQ(spin.GetPos(), 6);
    EXPECT_EQ(textOf(edit), "6");
    ASSERT_EQ(parent.received.size(), 2u);
    EXPECT_EQ(parent.received[0].wParam, static_cast<WPARAM>(MAKEWPARAM(SB_THUMBPOSITION, 6)));
    EXPECT_EQ(parent.received[0].lParam, reinterpret_cast<LPARAM>(spin.m_hWnd));
    EXPECT_EQ(LOWORD(parent.received[1].wParam), SB_ENDSCROLL);

    parent.m_bRefuse = true;
    ASSERT_TRUE(AfxTestClick(&parent, 100, 31)); // the lower arrow
    EXPECT_EQ(parent.m_asked, 2);
    EXPECT_EQ(spin.GetPos(), 6) << "refused";
    EXPECT_EQ(textOf(edit), "6");

    // The position is read back from what the user typed into the buddy.
    edit.SetWindowText("9");
    EXPECT_EQ(spin.GetPos(), 9);
    edit.SetWindowText("nine");
    EXPECT_NE(HIWORD(spin.GetPos()), 0) << "not a number";
    edit.SetWindowText("4294967300");
    EXPECT_NE(HIWORD(spin.GetPos()), 0) << "too big for a position (it is not 4)";
}

TEST_F(CSpinButtonCtrlTest, ArrowKeysInTheBuddyStepTheControl)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 34), &parent, kEditId));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
                            CRect(0, 0, 16, 20), &parent, kSpinId));
    spin.SetBuddy(&edit);
    spin.SetRange(0, 10);
    spin.SetPos(3);
    edit.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Up"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Up"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Down"));
    EXPECT_EQ(spin.GetPos(), 4);
    EXPECT_EQ(textOf(edit), "4");
    EXPECT_TRUE(edit.SendMessage(WM_GETDLGCODE) & DLGC_WANTARROWS);
    // Without its spin the edit has its own keys back.
    spin.DestroyWindow();
    edit.SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(textOf(edit), "4");
    edit.SendMessage(WM_CHAR, '2', 1);
    EXPECT_EQ(textOf(edit), "42");
}

TEST_F(CSpinButtonCtrlTest, ABuddySubclassedAfterItsSpinKeepsWorkingWhenTheSpinIsSetAgainOrGoes)
{
    // The spin's hook under a later subclass was written over when the buddy was set again (every
    // message to the edit then went round in a circle), or dropped when the spin went (the edit
    // lost its own procedure).
    const HWND hEdit = ::CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 24,
                                        parent.m_hWnd, reinterpret_cast<HMENU>(kEditId), nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS, CRect(0, 0, 16, 20),
                            &parent, kSpinId));
    spin.SetBuddy(CWnd::FromHandle(hEdit));
    spin.SetRange(0, 10);
    CEdit edit; // as a dialog attaches its controls after they were made
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    spin.SetBuddy(&edit);
    spin.SetPos(3);
    edit.SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(spin.GetPos(), 4);
    EXPECT_EQ(textOf(edit), "4");
    spin.DestroyWindow();
    AfxPumpTestEvents(20);
    edit.SendMessage(WM_CHAR, '2', 1);
    EXPECT_EQ(textOf(edit), "42");
    edit.DestroyWindow();
}

TEST_F(CSpinButtonCtrlTest, StepsStopOrWrapAtTheEndsOfTheRange)
{
    struct Case
    {
        const char* id;
        DWORD style;
        int lower, upper, start;
        bool up;
        int expected;
    } cases[] = {
        {"stops at the top", 0, 0, 3, 3, true, 3},
        {"wraps past the top", UDS_WRAP, 0, 3, 3, true, 0},
        {"wraps past the bottom", UDS_WRAP, 0, 3, 0, false, 3},
        {"reversed range: up counts down", 0, 10, 0, 5, true, 4},
    };
    for (const Case& c : cases)
    {
        CSpinButtonCtrl spin;
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(10, 10, 26, 50), &parent, kSpinId))
            << c.id;
        spin.SetRange(static_cast<short>(c.lower), static_cast<short>(c.upper));
        spin.SetPos(c.start);
        ASSERT_TRUE(AfxTestClick(&parent, 18, c.up ? 15 : 45)) << c.id;
        EXPECT_EQ(spin.GetPos(), c.expected) << c.id;
        spin.DestroyWindow();
    }
    CSpinButtonCtrl fresh;
    ASSERT_TRUE(fresh.Create(WS_CHILD, CRect(0, 0, 16, 20), &parent, kSpinId));
    int lower = 0;
    int upper = 0;
    fresh.GetRange(lower, upper);
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
}
