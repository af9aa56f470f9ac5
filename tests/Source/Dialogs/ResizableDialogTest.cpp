// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the resizable dialog base: every kind of anchor pair, the minimum size taken at the
// end of the initialisation, the size types that move nothing, the size grip (a press on it sizes
// the dialog), and a stored placement that lies on no screen.
#include "Dialogs/ResizableDialog.h"

#include "Registry/ARegistryKey.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CResourceScript.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"
#include "ui/WinMonitor.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const char* const kTemplate = R"(
9101 DIALOGEX 0, 0, 120, 80
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
CAPTION "Resizable"
FONT 8, "MS Sans Serif"
BEGIN
END
)";

struct AnchorCase
{
    const char* id;
    CRect before; // in a 400 x 300 client
    CSize topLeft;
    CSize bottomRight;
    CRect after; // in a 600 x 450 client
};

const std::vector<AnchorCase>& anchorCases()
{
    static const std::vector<AnchorCase> cases = {
        {"top-left keeps size and corner distance", CRect(10, 10, 60, 30), AnchorTopLeft, AnchorNone,
         CRect(10, 10, 60, 30)},
        {"top-left to bottom-right stretches", CRect(10, 40, 390, 290), AnchorTopLeft, AnchorBottomRight,
         CRect(10, 40, 590, 440)},
        {"bottom-right alone moves", CRect(340, 270, 390, 290), AnchorBottomRight, AnchorNone,
         CRect(540, 420, 590, 440)},
        {"top-center at the middle moves by half", CRect(200, 10, 250, 30), AnchorTopCenter, AnchorNone,
         CRect(300, 10, 350, 30)},
        {"middle-left to middle-right", CRect(10, 140, 390, 160), AnchorMiddleLeft, AnchorMiddleRight,
         CRect(10, 215, 590, 235)},
        {"bottom-left to bottom-right", CRect(10, 270, 390, 290), AnchorBottomLeft, AnchorBottomRight,
         CRect(10, 420, 590, 440)},
        {"top-right to bottom-right", CRect(340, 10, 390, 290), AnchorTopRight, AnchorBottomRight,
         CRect(540, 10, 590, 440)},
        {"middle-center", CRect(190, 140, 210, 160), AnchorMiddleCenter, AnchorNone,
         CRect(290, 215, 310, 235)},
        {"bottom-center", CRect(180, 270, 220, 290), AnchorBottomCenter, AnchorNone,
         CRect(280, 420, 320, 440)},
        {"middle-right", CRect(350, 140, 390, 160), AnchorMiddleRight, AnchorNone, CRect(550, 215, 590, 235)},
        {"top-left to top-right", CRect(10, 10, 390, 30), AnchorTopLeft, AnchorTopRight,
         CRect(10, 10, 590, 30)},
    };
    return cases;
}

// Moves the window so that its client area is cx x cy.
void setClientSize(CWnd& wnd, int cx, int cy)
{
    CRect window, client;
    wnd.GetWindowRect(&window);
    wnd.GetClientRect(&client);
    wnd.SetWindowPos(nullptr, 0, 0, cx + window.Width() - client.Width(),
                     cy + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

CRect childRect(CWnd& dialog, CWnd& child)
{
    CRect rc;
    child.GetWindowRect(&rc);
    dialog.ScreenToClient(&rc);
    return rc;
}

// A dialog with a 400 x 300 client at the end of its initialisation and one static per case.
class CAnchorDialog : public ResizableDialog
{
public:
    CAnchorDialog() : ResizableDialog(9101) {}
    std::vector<CWnd*> controls;
    CRect initialWindow;

    ~CAnchorDialog() override
    {
        for (CWnd* control : controls)
            delete control;
    }

protected:
    BOOL OnInitDialog() override
    {
        setClientSize(*this, 400, 300);
        ResizableDialog::OnInitDialog();
        GetWindowRect(&initialWindow);
        UINT id = 200;
        for (const AnchorCase& c : anchorCases())
        {
            auto* control = new CWnd;
            control->Create("STATIC", c.id, WS_CHILD | WS_VISIBLE, c.before, this, id++);
            AddAnchor(control->GetSafeHwnd(), c.topLeft, c.bottomRight);
            controls.push_back(control);
        }
        return TRUE;
    }
};

class ResizableDialogTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxAddResourceScript(kTemplate, "resizable.rc");
    }
};
} // namespace

TEST_F(ResizableDialogTest, ControlsFollowTheirAnchorsWhenTheDialogGrows)
{
    CAnchorDialog dialog;
    ASSERT_TRUE(dialog.Create(9101));
    setClientSize(dialog, 600, 450);
    CRect client;
    dialog.GetClientRect(&client);
    ASSERT_EQ(client.Size(), CSize(600, 450));
    for (size_t i = 0; i < anchorCases().size(); ++i)
        EXPECT_EQ(childRect(dialog, *dialog.controls[i]), anchorCases()[i].after) << anchorCases()[i].id;

    // Back to the first size: every control returns to where it was.
    setClientSize(dialog, 400, 300);
    for (size_t i = 0; i < anchorCases().size(); ++i)
        EXPECT_EQ(childRect(dialog, *dialog.controls[i]), anchorCases()[i].before) << anchorCases()[i].id;
}

TEST_F(ResizableDialogTest, CannotBecomeSmallerThanAtTheEndOfItsInitialisation)
{
    CAnchorDialog dialog;
    ASSERT_TRUE(dialog.Create(9101));
    MINMAXINFO mmi = {};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize.x, dialog.initialWindow.Width());
    EXPECT_EQ(mmi.ptMinTrackSize.y, dialog.initialWindow.Height());

    dialog.SetWindowPos(nullptr, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER);
    CRect window;
    dialog.GetWindowRect(&window);
    EXPECT_GE(window.Width(), dialog.initialWindow.Width());
    EXPECT_GE(window.Height(), dialog.initialWindow.Height());

    // Without the minimum the limit goes.
    dialog.ClearMinimumSize();
    mmi = MINMAXINFO{};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize.x, 0);
}

TEST_F(ResizableDialogTest, MaxShowAndMaxHideMoveNothing)
{
    CAnchorDialog dialog;
    ASSERT_TRUE(dialog.Create(9101));
    setClientSize(dialog, 600, 450);
    CWnd& stretched = *dialog.controls[1];
    stretched.SetWindowPos(nullptr, 0, 0, 20, 20, SWP_NOZORDER);
    for (const WPARAM type : {static_cast<WPARAM>(SIZE_MAXSHOW), static_cast<WPARAM>(SIZE_MAXHIDE)})
    {
        dialog.SendMessage(WM_SIZE, type, MAKELPARAM(600, 450));
        EXPECT_EQ(childRect(dialog, stretched), CRect(0, 0, 20, 20)) << type;
    }
    dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 450));
    EXPECT_EQ(childRect(dialog, stretched), anchorCases()[1].after);
}

TEST_F(ResizableDialogTest, APressOnTheVisibleGripSizesTheDialogFromItsLowerRightCorner)
{
    std::vector<std::pair<HWND, UINT>> resizes;
    AfxSetSystemResizeHook([&resizes](HWND hWnd, UINT nEdge) { resizes.emplace_back(hWnd, nEdge); });
    CAnchorDialog dialog;
    ASSERT_TRUE(dialog.Create(9101));
    dialog.ShowWindow(SW_SHOW);
    CRect client;
    dialog.GetClientRect(&client);
    CPoint corner(client.right - 2, client.bottom - 2);
    dialog.ClientToScreen(&corner);
    CPoint middle(client.CenterPoint());
    dialog.ClientToScreen(&middle);

    EXPECT_TRUE(dialog.IsGripVisible());
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), HTCLIENT);
    // Symptom: the grip showed the sizing cursor, but a press on it sized nothing.
    ASSERT_TRUE(AfxTestMouse(&dialog, WM_LBUTTONDOWN, client.right - 2, client.bottom - 2, MK_LBUTTON));
    ASSERT_TRUE(
        AfxTestMouse(&dialog, WM_LBUTTONDOWN, client.CenterPoint().x, client.CenterPoint().y, MK_LBUTTON));
    ASSERT_EQ(resizes.size(), 1u) << "only the press on the grip";
    EXPECT_EQ(resizes[0], std::make_pair(dialog.GetSafeHwnd(), static_cast<UINT>(WMSZ_BOTTOMRIGHT)));

    dialog.SetGripVisible(FALSE);
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTCLIENT);
    ASSERT_TRUE(AfxTestMouse(&dialog, WM_LBUTTONDOWN, client.right - 2, client.bottom - 2, MK_LBUTTON));
    EXPECT_EQ(resizes.size(), 1u) << "a hidden grip sizes nothing";
    AfxSetSystemResizeHook({});
}

TEST_F(ResizableDialogTest, PlacementOnNoScreenIsMovedOntoTheNearestScreen)
{
    // A placement stored on a screen that is gone opened the dialog out of sight.
    ARegistryKey key;
    ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_WRITE));
    key.WriteString("DialogValues_9101", "50000,40000,50500,40400,1,0");
    key.Close();

    CAnchorDialog dialog;
    ASSERT_TRUE(dialog.Create(9101));
    dialog.RememberPlacement("Software\\Tarvik\\Dialogs", "DialogValues_9101");
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    ASSERT_TRUE(dialog.GetWindowPlacement(&wp));
    EXPECT_NE(::MonitorFromRect(&wp.rcNormalPosition, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(wp.rcNormalPosition.right - wp.rcNormalPosition.left, 500);
    EXPECT_EQ(wp.rcNormalPosition.bottom - wp.rcNormalPosition.top, 400);

    // A rectangle on a screen stays where it is.
    RECT onScreen = {20, 30, 220, 130};
    EXPECT_FALSE(ResizableDialog::MoveOntoScreen(onScreen));
    EXPECT_EQ(onScreen.left, 20);
    EXPECT_EQ(onScreen.top, 30);
}
