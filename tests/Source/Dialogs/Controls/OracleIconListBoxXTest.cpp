// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the connection box's tip (OracleIconListBox with a cut-off selection, as in the SQL
// editor's toolbar) under a real X server, the pointer moved as a user moves it: no tip when a
// window opens under a resting pointer, a tip while the pointer is on the box, gone when it
// leaves the box or the program's windows or when another window opens.
#include "Dialogs/Controls/CToolTip2.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "ProgramResourcesTest.h"
#include "support/XDisplay.h"

#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
class OracleIconListBoxXTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(tarvik::test::UseOwnXServer(error)) << error;
        ProgramResourcesTest::SetUp();
    }
    // A window like the SQL editor's with its connection box near the top, made and shown while
    // the pointer rests where its lower part comes.
    void OpenWindow()
    {
        ASSERT_TRUE(tarvik::test::MovePointer(250, 400));
        ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "Editor", WS_POPUP, 100, 100, 500, 400, nullptr,
                                   nullptr));
        ASSERT_TRUE(
            box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 110, 200), &frame, 8799));
        box.AddItem(5, "SYSDBA@/home/user/.config/tarvik/demo/tarvik-demo.fdb");
        box.SetCurSel(0);
        frame.Watch({WM_PAINT});
        frame.ShowWindow(SW_SHOWNORMAL);
        ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return frame.Count(WM_PAINT) > 0; }, 30000));
        box.GetWindowRect(&rcBox);
    }
    bool TipShows(bool bShown)
    {
        return AfxPumpTestEventsUntil([&] { return (box.GetToolTip().IsWindowVisible() != FALSE) == bShown; },
                                      30000) != FALSE;
    }
    // The pointer onto the box, each time at another point: the toolkit passes over a move back
    // to where it last saw the pointer.
    bool Hover()
    {
        m_nHover = (m_nHover + 1) % 20;
        return tarvik::test::MovePointer(rcBox.left + 20 + 2 * m_nHover, rcBox.CenterPoint().y);
    }
    int m_nHover = 0;

    CRecorderWnd frame;
    OracleIconListBox box;
    CRect rcBox;
};
} // namespace

// A new SQL editor opened with the pointer resting where it appears showed the connection's tip
// at the pointer, and the tip stayed there for good.
TEST_F(OracleIconListBoxXTest, WindowOpenedUnderTheRestingPointerShowsNoTip)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    box.Invalidate();
    box.UpdateWindow();
    AfxPumpTestEvents(1);
    EXPECT_FALSE(box.GetToolTip().IsWindowVisible());
}

TEST_F(OracleIconListBoxXTest, TipShowsWhileThePointerIsOnTheBox)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    struct Case
    {
        const char* id;
        int x;
        int y;
    };
    const Case leaves[] = {
        {"onto the window", 350, 350},
        {"onto the desktop", 1200, 950},
    };
    for (const Case& c : leaves)
    {
        ASSERT_TRUE(Hover()) << c.id;
        ASSERT_TRUE(TipShows(true)) << c.id;
        EXPECT_EQ(box.GetToolTip().GetText(), box.GetSelectedItemText()) << c.id;
        ASSERT_TRUE(tarvik::test::MovePointer(c.x, c.y)) << c.id;
        EXPECT_TRUE(TipShows(false)) << c.id;
    }
    // A modal login opened later is not drawn over.
    ASSERT_TRUE(Hover());
    ASSERT_TRUE(TipShows(true));
    CWnd login;
    ASSERT_TRUE(login.CreateEx(0, AfxRegisterWndClass(0), "Login", WS_POPUP | WS_CAPTION, 200, 200, 250, 120,
                               frame.GetSafeHwnd(), nullptr));
    login.ShowWindow(SW_SHOWNA);
    EXPECT_TRUE(TipShows(false));
}
