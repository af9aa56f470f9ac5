// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the toolbar: buttons from a TOOLBAR resource, clicks that reach the frame, the idle
// update of checked and disabled buttons, check groups, drop-down buttons, controls on
// separators, tips and prompts, and the TOOLBAR resource statement.
#include "BarsTestSupport.h"

#include "ui/CResourceScript.h"
#include "ui/bars/ToolTipPopup_p.h"

#include <string>

// Checks the static layout first and then follows clicks from a button to the frame's counters.
// The resource gives five items: Run, a separator, Toggle, Off and the button without a handler,
// at indexes 0 to 4. An ID that is on no button gives index -1.
TEST_F(BarsTest, ToolBarFromResourceHasItsButtonsAndSendsTheirCommandsToTheFrame)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 5);
    EXPECT_EQ(bar.GetItemID(0), ID_BAR_RUN);
    EXPECT_EQ(bar.GetItemID(1), static_cast<UINT>(ID_SEPARATOR));
    // The low word holds the button style and the high word its state, so the mask keeps a state
    // bit from upsetting the comparison.
    EXPECT_EQ(bar.GetButtonStyle(1) & 0xFFFF, static_cast<UINT>(TBBS_SEPARATOR));
    EXPECT_EQ(bar.CommandToIndex(ID_BAR_NOHANDLER), 4);
    EXPECT_EQ(bar.CommandToIndex(12345), -1);
    // Images are numbered in button order; the separator takes none.
    UINT nID = 0;
    UINT nStyle = 0;
    int iImage = -1;
    // Index 2 is the third item but the second image: Run has image 0, the separator has none, so
    // Toggle gets image 1 and four buttons need four images.
    bar.GetButtonInfo(2, nID, nStyle, iImage);
    EXPECT_EQ(nID, ID_BAR_TOGGLE);
    EXPECT_EQ(iImage, 1);
    EXPECT_EQ(bar.GetToolBarCtrl().GetImageList()->GetImageCount(), 4);
    EXPECT_NE(dynamic_cast<CToolBarCtrl*>(static_cast<CWnd*>(&bar.GetToolBarCtrl())), nullptr)
        << "a real CToolBarCtrl";

    // The button sits in the toolbar, which sits above the view.
    const CRect rectRun = ButtonRect(ID_BAR_RUN);
    EXPECT_EQ(rectRun.Size(), CSize(23, 22));
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    m_pFrame->ScreenToClient(&rectBar);
    EXPECT_EQ(rectBar.top, 0);
    // The view must start exactly where the bar ends; a gap or an overlap would mean that the
    // frame's layout did not count the bar's height.
    EXPECT_EQ(ViewRect().top, rectBar.bottom);

    ASSERT_TRUE(AfxTestClick(&bar, rectRun.CenterPoint().x, rectRun.CenterPoint().y));
    EXPECT_EQ(m_pFrame->m_nRun, 1);
    // Pressing on a button and letting go elsewhere is no click.
    AfxTestMouse(&bar, WM_LBUTTONDOWN, rectRun.CenterPoint().x, rectRun.CenterPoint().y, MK_LBUTTON);
    // The move still carries MK_LBUTTON, as a real drag would, so the bar sees the held button
    // leave Run before the release. The counter has to stay at the 1 that the click above left.
    AfxTestMouse(&bar, WM_MOUSEMOVE, 300, 5, MK_LBUTTON);
    AfxTestMouse(&bar, WM_LBUTTONUP, 300, 5);
    EXPECT_EQ(m_pFrame->m_nRun, 1);
}

// The frame's state reaches the buttons through the idle pass, so each change of m_bToggle is
// followed by Idle() before the bar is read. The same bits are read through GetButtonStyle and
// through the control, which must agree.
TEST_F(BarsTest, IdleUpdateChecksAndDisablesButtonsAndADisabledButtonIsGreyAndDead)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    m_pFrame->m_bToggle = TRUE;
    Idle();
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_TOGGLE)) & TBBS_CHECKED);
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_RUN)) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_OFF)) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_NOHANDLER)) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(ID_BAR_TOGGLE));
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(ID_BAR_OFF));
    m_pFrame->m_bToggle = FALSE;
    Idle();
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_TOGGLE)) & TBBS_CHECKED);

    // The disabled button's image is washed out; the enabled one shows its colour.
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&bar, image));
    const CPoint ptRun = ButtonRect(ID_BAR_RUN).CenterPoint();
    const CPoint ptOff = ButtonRect(ID_BAR_OFF).CenterPoint();
    EXPECT_EQ(image.At(ptRun.x, ptRun.y), RGB(255, 0, 0));
    // The test compares the centre pixel with the full blue of the image and asks just for a
    // difference, so the exact shade of a disabled image may change without breaking it.
    EXPECT_NE(image.At(ptOff.x, ptOff.y), RGB(0, 0, 255));

    const CRect rectOff = ButtonRect(ID_BAR_OFF);
    AfxTestClick(&bar, rectOff.CenterPoint().x, rectOff.CenterPoint().y);
    EXPECT_EQ(m_pFrame->m_nOff, 0);
}

// The buttons change here by clicks alone. An idle pass between the steps would let the frame's
// update handlers set the states again, and would disable ID_BAR_OFF, whose clicks would then do
// nothing.
TEST_F(BarsTest, CheckBoxButtonsToggleAndACheckGroupKeepsOneDown)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    const int nRun = bar.CommandToIndex(ID_BAR_RUN);
    bar.SetButtonStyle(nRun, TBBS_CHECKBOX);
    const CPoint ptRun = ButtonRect(ID_BAR_RUN).CenterPoint();
    AfxTestClick(&bar, ptRun.x, ptRun.y);
    EXPECT_TRUE(bar.GetButtonStyle(nRun) & TBBS_CHECKED);
    // A check box button still sends its command; toggling comes on top of it.
    EXPECT_EQ(m_pFrame->m_nRun, 1);
    AfxTestClick(&bar, ptRun.x, ptRun.y);
    EXPECT_FALSE(bar.GetButtonStyle(nRun) & TBBS_CHECKED);

    const int nToggle = bar.CommandToIndex(ID_BAR_TOGGLE);
    const int nOff = bar.CommandToIndex(ID_BAR_OFF);
    // The style word carries the initial state too, so Toggle starts down and Off starts up. That
    // both stand side by side, with no separator between them, makes them one group.
    bar.SetButtonStyle(nToggle, TBBS_CHECKGROUP | TBBS_CHECKED);
    bar.SetButtonStyle(nOff, TBBS_CHECKGROUP);
    const CPoint ptOff = ButtonRect(ID_BAR_OFF).CenterPoint();
    AfxTestClick(&bar, ptOff.x, ptOff.y);
    EXPECT_TRUE(bar.GetButtonStyle(nOff) & TBBS_CHECKED);
    EXPECT_FALSE(bar.GetButtonStyle(nToggle) & TBBS_CHECKED);
    AfxTestClick(&bar, ptOff.x, ptOff.y); // the button that is down stays down
    EXPECT_TRUE(bar.GetButtonStyle(nOff) & TBBS_CHECKED);
}

// One button has two click zones. The test tells them apart by what the frame records: the arrow
// adds an ID to m_dropDowns, the face raises m_nRun, and each click must change just one of the
// two.
TEST_F(BarsTest, DropDownButtonWithArrowSendsTheNotificationFromTheArrowAndTheCommandFromItsFace)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    const int nRun = bar.CommandToIndex(ID_BAR_RUN);
    const int cxPlain = ButtonRect(ID_BAR_RUN).Width();
    bar.GetToolBarCtrl().SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    // The old style is read and kept with OR, because SetButtonStyle replaces the whole value. The
    // arrow needs both this style and the extended style set above, and it makes the button wider.
    bar.SetButtonStyle(nRun, bar.GetButtonStyle(nRun) | TBSTYLE_DROPDOWN);
    const CRect rect = ButtonRect(ID_BAR_RUN);
    EXPECT_GT(rect.Width(), cxPlain);
    EXPECT_EQ(ButtonRect(ID_BAR_TOGGLE).left, rect.right + 8); // the separator, then the next button

    AfxTestClick(&bar, rect.right - 3, rect.CenterPoint().y);
    EXPECT_EQ(m_pFrame->m_dropDowns, std::vector<UINT>{ID_BAR_RUN});
    EXPECT_EQ(m_pFrame->m_nRun, 0);
    AfxTestClick(&bar, rect.left + 5, rect.CenterPoint().y);
    EXPECT_EQ(m_pFrame->m_nRun, 1);
    EXPECT_EQ(m_pFrame->m_dropDowns.size(), 1u);

    // Without the arrow style the whole button drops down.
    bar.GetToolBarCtrl().SetExtendedStyle(0);
    // The rectangle is read again because the width may change with the extended style. A point 5
    // pixels from the left was the face before; now it adds the second drop-down and leaves m_nRun
    // at 1.
    const CRect rectWhole = ButtonRect(ID_BAR_RUN);
    AfxTestClick(&bar, rectWhole.left + 5, rectWhole.CenterPoint().y);
    EXPECT_EQ(m_pFrame->m_dropDowns.size(), 2u);
    EXPECT_EQ(m_pFrame->m_nRun, 1);
}

TEST_F(BarsTest, SeparatorWithAWidthMakesRoomForAControlAndLaterButtonsMoveOn)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    const int xToggle = ButtonRect(ID_BAR_TOGGLE).left;
    // For a separator the last argument is a width in pixels and not an image index. The separator
    // was 8 wide, so a width of 120 moves the next button 112 to the right.
    bar.SetButtonInfo(1, 9499, TBBS_SEPARATOR, 120);
    CRect rect;
    bar.GetItemRect(1, &rect);
    EXPECT_EQ(rect.Width(), 120);
    EXPECT_EQ(ButtonRect(ID_BAR_TOGGLE).left, xToggle + 120 - 8);
    // A control placed there is a child of the toolbar and talks to the frame through it.
    CWnd edit;
    // GetItemRect gave the rectangle in the bar's client coordinates, which is what a child of the
    // bar needs. The control takes the same ID as the separator that holds its place.
    ASSERT_TRUE(edit.Create("Edit", "", WS_CHILD | WS_VISIBLE, rect, &bar, 9499));
    EXPECT_EQ(edit.GetParent(), &bar);
}

// Tip and prompt are two texts for one command: the tip goes to the popup, the prompt to the first
// pane of the status bar. Both must appear on the same mouse move and go on the same leave
// message.
TEST_F(BarsTest, MouseOnAButtonShowsItsTipAndPromptAndLeavingBringsBackReady)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    EXPECT_EQ(bar.GetButtonTipText(0), "Run");
    EXPECT_EQ(bar.GetButtonTipText(bar.CommandToIndex(ID_BAR_OFF)), ""); // a prompt without a tip
    const CPoint pt = ButtonRect(ID_BAR_RUN).CenterPoint();
    AfxPumpTestEvents(1); // the frame's first "Ready", posted when it was made
    AfxTestMouse(&bar, WM_MOUSEMOVE, pt.x, pt.y);
    EXPECT_EQ(status.GetPaneText(0), "Run the thing");
    EXPECT_EQ(tarvik::ui::ToolTipPopup::CurrentText(), "Run");
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    EXPECT_EQ(tarvik::ui::ToolTipPopup::CurrentText(), "");
}

// Handles are compared rather than CImageList pointers, because what counts is that the control
// uses the same list, whichever wrapper object it returns.
TEST_F(BarsTest, ImageListsComeFromTheToolBarControl)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    CImageList list;
    ASSERT_TRUE(list.Create(18, 18, ILC_COLOR24 | ILC_MASK, 1, 1));
    bar.GetToolBarCtrl().SetImageList(&list);
    bar.GetToolBarCtrl().SetHotImageList(&list);
    EXPECT_EQ(bar.GetToolBarCtrl().GetImageList()->GetSafeHandle(), list.GetSafeHandle());
    EXPECT_EQ(bar.GetToolBarCtrl().GetHotImageList()->GetSafeHandle(), list.GetSafeHandle());
    bar.SetButtonText(0, "Run it");
    EXPECT_EQ(bar.GetButtonText(0), "Run it");
    EXPECT_GT(ButtonRect(ID_BAR_RUN).Height(), 22); // the text goes under the image
}

// Runs the parser over good and damaged statements. Damage to one item costs that item and one
// error, while a missing size costs the whole toolbar.
TEST(ToolBarResourceTest, ToolBarStatementsAndTheirDamage)
{
    struct Case
    {
        const char* id;
        const char* text;
        // A separator is stored as 0 among the button IDs. An empty list means that no toolbar may
        // be found at all, not that one without items is expected.
        std::vector<UINT> items;
        int cx;
        size_t nErrors;
    };
    const Case cases[] = {
        {"plain", "7 TOOLBAR 16, 15\nBEGIN\nBUTTON 100\nSEPARATOR\nBUTTON 101\nEND\n", {100, 0, 101}, 16, 0},
        {"options", "7 TOOLBAR DISCARDABLE 24, 22\n{\nBUTTON ID_FILE_NEW\n}\n", {ID_FILE_NEW}, 24, 0},
        {"no size", "7 TOOLBAR\nBEGIN\nBUTTON 100\nEND\n", {}, 0, 1},
        {"bad item",
         "7 TOOLBAR 16, 15\nBEGIN\nBUTTON 100\nCHECKBOX 5\nBUTTON\nBUTTON 101\nEND\n",
         {100, 101},
         16,
         2},
    };
    for (const Case& c : cases)
    {
        CResourceScript script;
        script.Parse(c.text, "case.rc");
        const CResourceScript::ToolBar* pBar = script.FindToolBar(MAKEINTRESOURCE(7));
        EXPECT_EQ(script.GetErrors().size(), c.nErrors) << c.id;
        if (c.items.empty())
        {
            EXPECT_EQ(pBar, nullptr) << c.id;
            // With no toolbar expected there is nothing to compare, and the checks below would
            // read through a null pointer.
            continue;
        }
        ASSERT_NE(pBar, nullptr) << c.id;
        EXPECT_EQ(pBar->items, c.items) << c.id;
        EXPECT_EQ(pBar->cx, c.cx) << c.id;
    }
}
