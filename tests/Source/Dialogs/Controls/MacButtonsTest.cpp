// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MacButtons kit: flat check boxes, radio buttons and push buttons that take over
// template buttons and still answer the dialog as BUTTON-class controls (BM_GETCHECK/BM_SETCHECK,
// BN_CLICKED, radio groups, DDX_Check and DDX_Radio), and draw themselves; the "more" button
// flips its state after the dialog has handled its click.
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacMoreButton.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CDialog.h"
#include "ui/CResourceScript.h"
#include "ui/DialogDataExchange.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const char* const kTemplate = R"(
9301 DIALOGEX 0, 0, 200, 120
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Mac buttons"
FONT 8, "MS Sans Serif"
BEGIN
    AUTORADIOBUTTON "First", 801, 10, 10, 80, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Second", 802, 10, 24, 80, 10
    AUTORADIOBUTTON "Third", 803, 10, 38, 80, 10
    AUTOCHECKBOX    "Flag", 804, 10, 56, 80, 10, WS_GROUP | WS_TABSTOP
    AUTO3STATE      "Maybe", 805, 10, 70, 80, 10
    PUSHBUTTON      "Run", 806, 100, 10, 60, 16
    PUSHBUTTON      "More", 807, 100, 30, 60, 16
    DEFPUSHBUTTON   "OK", IDOK, 100, 90, 60, 14
END
)";

class CMacDialog : public CDialog
{
public:
    CMacDialog() : CDialog(9301) {}
    CMacRadioButton radios[3];
    CMacCheckBox flag;
    CMacCheckBox maybe;
    CMacButton run;
    CMacMoreButton more;
    std::vector<BOOL> moreSeen; // the more button's state when the dialog heard of each click
    int radio = 1;
    int check = 1;
    std::vector<std::pair<UINT, int>> clicks; // control, its check state when the dialog heard of it

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        for (int i = 0; i < 3; ++i)
            DDX_Control(pDX, 801 + i, radios[i]);
        DDX_Control(pDX, 804, flag);
        DDX_Control(pDX, 805, maybe);
        DDX_Control(pDX, 806, run);
        DDX_Control(pDX, 807, more);
        DDX_Radio(pDX, 801, radio);
        DDX_Check(pDX, 804, check);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The control hears of its own click first (reflection), so the state seen is the new one.
        const BOOL handled = CDialog::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) >= 801 && LOWORD(wParam) <= 806)
            clicks.emplace_back(LOWORD(wParam),
                                static_cast<int>(SendDlgItemMessage(LOWORD(wParam), BM_GETCHECK)));
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == 807)
            moreSeen.push_back(more.IsMoreShown());
        return handled;
    }
};

class MacButtonsTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxAddResourceScript(kTemplate, "mac.rc");
    }
};
} // namespace

TEST_F(MacButtonsTest, DataExchangeAndGroupsWorkAsWithStandardButtons)
{
    CMacDialog dialog;
    ASSERT_TRUE(dialog.Create(9301));
    EXPECT_EQ(dialog.radios[0].GetOriginalType(), static_cast<UINT>(BS_AUTORADIOBUTTON));
    EXPECT_EQ(dialog.run.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_OWNERDRAW));
    // DDX filled them.
    EXPECT_EQ(dialog.radios[1].GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.radios[0].GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(dialog.flag.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(dialog.radios[2].SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON);
    EXPECT_FALSE(dialog.flag.SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON);

    // A click checks the radio, unchecks its group, and the dialog hears of it after the change.
    dialog.radios[2].SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.radios[2].GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.radios[1].GetCheck(), BST_UNCHECKED);
    dialog.flag.SendMessage(BM_CLICK);
    dialog.maybe.SendMessage(BM_CLICK);
    dialog.maybe.SendMessage(BM_CLICK);
    dialog.run.SendMessage(BM_CLICK);
    const std::vector<std::pair<UINT, int>> expected = {
        {803, BST_CHECKED}, {804, BST_UNCHECKED}, {805, BST_CHECKED}, {805, BST_INDETERMINATE}, {806, 0}};
    EXPECT_EQ(dialog.clicks, expected);

    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.radio, 2);
    EXPECT_EQ(dialog.check, 0);

    // BM_SETCHECK from outside, and an indeterminate state on a two-state box.
    dialog.flag.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(dialog.flag.GetCheck(), BST_CHECKED);
    dialog.radio = 0;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.radios[0].GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.radios[2].GetCheck(), BST_UNCHECKED);
}

TEST_F(MacButtonsTest, MouseAndSpaceClickThemAndTheyDrawFlat)
{
    CMacDialog dialog;
    ASSERT_TRUE(dialog.Create(9301));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(AfxTestClick(&dialog.flag, 3, 3));
    AfxPumpTestEvents(1);
    EXPECT_EQ(dialog.flag.GetCheck(), BST_UNCHECKED);
    dialog.radios[0].SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&dialog.radios[0], "Space"));
    AfxPumpTestEvents(1);
    EXPECT_EQ(dialog.radios[0].GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.radios[1].GetCheck(), BST_UNCHECKED);

    // The checked box draws its mark: dark pixels inside the white square.
    dialog.flag.SetCheck(BST_CHECKED);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&dialog.flag, image));
    EXPECT_GT(image.Count(RGB(255, 255, 255), 0, 0, 14, image.cy), 10);
    int dark = 0;
    for (int y = 0; y < image.cy; ++y)
    {
        for (int x = 0; x < 14 && x < image.cx; ++x)
        {
            const COLORREF c = image.At(x, y);
            dark += (GetRValue(c) + GetGValue(c) + GetBValue(c)) < 150 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 3);
}

TEST_F(MacButtonsTest, MoreButtonFlipsAfterTheDialogHandledItsClick)
{
    CMacDialog dialog;
    ASSERT_TRUE(dialog.Create(9301));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_FALSE(dialog.more.IsMoreShown());
    dialog.more.SendMessage(BM_CLICK);
    EXPECT_TRUE(dialog.more.IsMoreShown());
    ASSERT_TRUE(AfxTestClick(&dialog.more, 5, 5));
    AfxPumpTestEvents(1);
    EXPECT_FALSE(dialog.more.IsMoreShown());
    EXPECT_EQ(dialog.moreSeen, std::vector<BOOL>({FALSE, TRUE}));
    // Setting the state is no click.
    dialog.more.SetMoreShown(TRUE);
    EXPECT_EQ(dialog.moreSeen.size(), 2u);

    // A face of its own colour, with the caption in white on a dark face.
    dialog.more.SetColor(RGB(0, 128, 0));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&dialog.more, image));
    EXPECT_GT(image.Count(RGB(0, 128, 0), 0, 0, image.cx, image.cy), image.cx * image.cy / 2);
    EXPECT_GT(image.Count(RGB(255, 255, 255), 0, 0, image.cx, image.cy), 3);
}
