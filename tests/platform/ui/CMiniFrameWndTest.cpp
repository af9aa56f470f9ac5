// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the mini frame: a sizable tool window owned by the main window.
#include "WindowTestSupport.h"

#include "ui/CMiniFrameWnd.h"

TEST_F(UiTest, AMiniFrameIsAToolWindowOwnedByItsParent)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    auto* pMini = new CMiniFrameWnd;
    ASSERT_TRUE(pMini->Create(nullptr, "Palette", WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_THICKFRAME,
                              CRect(10, 10, 150, 110), &owner));
    EXPECT_TRUE(pMini->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(pMini->GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(pMini->GetOwner(), &owner);
    EXPECT_TRUE(pMini->IsFrameWnd());
    CString title;
    pMini->GetWindowText(title);
    EXPECT_EQ(title, "Palette");
    owner.DestroyWindow(); // takes the owned mini frame along, which deletes itself
}
