// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the button control: clicks by mouse, key and message, what the auto styles do to the
// check, radio groups, owner-draw buttons drawing through the reflected WM_DRAWITEM, and the
// dialog codes a dialog reads.
#include "ControlTestSupport.h"

#include "ui/CBrush.h"
#include "ui/CButton.h"

namespace
{
// Clicks buttons by mouse, key and message and checks what the parent window recorded, the check
// state, the drawn pixels and the dialog codes. The fixture creates the parent, and the tests put
// their buttons on it through MakeButton. Watch comes before the action whose notifications are
// then read back with Codes or CodeCount. Mouse clicks are given in the parent's coordinates, so
// the position alone decides which button is hit.
constexpr UINT kButtonId = 201;

// An owner-draw button that paints itself red, or green while pushed.
class CColourButton : public CButton
{
public:
    UINT m_lastState = 0;
    int m_draws = 0;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        ++m_draws;
        m_lastState = lpDrawItemStruct->itemState;
        CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
        // itemState is a set of flags, so the pushed state is masked out and not compared as a
        // whole.
        dc->FillSolidRect(&lpDrawItemStruct->rcItem,
                          (lpDrawItemStruct->itemState & ODS_SELECTED) ? RGB(0, 255, 0) : RGB(255, 0, 0));
    }
};
} // namespace

class CButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 240, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    // A button is 24 high, so tops 30 apart, as in the radio test, never overlap. With the default
    // y it covers x 10 to 110 and y 10 to 34.
    BOOL MakeButton(CButton& button, DWORD dwStyle, UINT nID = kButtonId, int y = 10)
    {
        return button.Create("&Go", dwStyle | WS_CHILD | WS_VISIBLE, CRect(10, y, 110, y + 24), &parent, nID);
    }
    // As a fixture member it outlives the buttons, which are locals of the test bodies.
    CControlParentWnd parent;
};

TEST_F(CButtonTest, MouseKeyAndMessageClicksTellTheParent)
{
    CButton button;
    ASSERT_TRUE(MakeButton(button, BS_PUSHBUTTON));
    parent.Watch({WM_COMMAND});
    // The point (30, 20) lies inside the button's rectangle, so a click addressed to the parent
    // lands on the button.
    ASSERT_TRUE(AfxTestClick(&parent, 30, 20));
    EXPECT_EQ(parent.Codes(kButtonId), (std::vector<UINT>{BN_CLICKED}));
    EXPECT_EQ(::GetFocus(), button.m_hWnd) << "a click focuses the button";
    // Space pushes the button down and clicks it when it comes up.
    ASSERT_TRUE(AfxTestKeyPress(&button, "Space"));
    // The count runs on from the mouse click: 1, then 2 for the key, then 3 for BM_CLICK.
    EXPECT_EQ(parent.CodeCount(kButtonId, BN_CLICKED), 2);
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(parent.CodeCount(kButtonId, BN_CLICKED), 3);
    // A disabled button is not clicked.
    button.EnableWindow(FALSE);
    button.SendMessage(BM_CLICK);
    // The click itself is still delivered, so the assertion holds; the proof is the count below,
    // which stays at 3.
    ASSERT_TRUE(AfxTestClick(&parent, 30, 20));
    EXPECT_EQ(parent.CodeCount(kButtonId, BN_CLICKED), 3);
}

TEST_F(CButtonTest, AutoStylesChangeTheCheckOnEachClick)
{
    struct Case
    {
        const char* id;
        DWORD style;
        // The auto 3-state box cycles 0, 1, 2, 0. The auto radio button stays at 1, because
        // clicking a checked one does not clear it. The plain styles leave the check to the
        // parent, which does nothing here.
        std::vector<int> checks; // after each of three clicks
    } cases[] = {
        {"check box", BS_CHECKBOX, {0, 0, 0}},         {"auto check box", BS_AUTOCHECKBOX, {1, 0, 1}},
        {"auto 3-state", BS_AUTO3STATE, {1, 2, 0}},    {"radio", BS_RADIOBUTTON, {0, 0, 0}},
        {"auto radio", BS_AUTORADIOBUTTON, {1, 1, 1}},
    };
    for (const Case& c : cases)
    {
        CButton button;
        ASSERT_TRUE(MakeButton(button, c.style)) << c.id;
        // Called anew for each case: all cases use the same ID, and the count below is expected to
        // be 3 each time.
        parent.Watch({WM_COMMAND});
        std::vector<int> checks;
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(AfxTestClick(&parent, 15, 20)) << c.id;
            checks.push_back(button.GetCheck());
        }
        EXPECT_EQ(checks, c.checks) << c.id;
        EXPECT_EQ(parent.CodeCount(kButtonId, BN_CLICKED), 3) << c.id << ": every click is reported";
        // The next case puts its button at the same place with the same ID, so this window has to
        // go first.
        button.DestroyWindow();
    }
    CButton three;
    ASSERT_TRUE(MakeButton(three, BS_3STATE));
    three.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(three.GetCheck(), BST_INDETERMINATE);
    CButton two;
    // Needs its own ID and place, because the three-state button still stands at y = 10.
    ASSERT_TRUE(MakeButton(two, BS_CHECKBOX, kButtonId + 1, 40));
    two.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(two.GetCheck(), BST_CHECKED) << "a two-state box has no third state";
}

TEST_F(CButtonTest, AnAutoRadioButtonUnchecksOnlyItsOwnGroup)
{
    // Group one: a, b, c; group two starts with d.
    CButton a, b, c, d;
    // The order of creation matters: a group runs from one WS_GROUP button up to the next, so b
    // and c belong to a.
    ASSERT_TRUE(MakeButton(a, BS_AUTORADIOBUTTON | WS_GROUP, 1, 10));
    ASSERT_TRUE(MakeButton(b, BS_AUTORADIOBUTTON, 2, 40));
    ASSERT_TRUE(MakeButton(c, BS_AUTORADIOBUTTON, 3, 70));
    ASSERT_TRUE(MakeButton(d, BS_AUTORADIOBUTTON | WS_GROUP, 4, 100));
    a.SetCheck(BST_CHECKED);
    // Both groups hold a checked button before the click, so a change that spread past the group
    // would show in d.
    d.SetCheck(BST_CHECKED);
    ASSERT_TRUE(AfxTestClick(&parent, 15, 80)); // c
    EXPECT_EQ(a.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(c.GetCheck(), BST_CHECKED);
    EXPECT_EQ(d.GetCheck(), BST_CHECKED) << "the next group keeps its choice";
}

TEST_F(CButtonTest, OwnerDrawButtonDrawsThroughTheReflectedDrawItem)
{
    CColourButton button;
    ASSERT_TRUE(MakeButton(button, BS_OWNERDRAW));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&button, image));
    // Only some drawing is required, not an exact number, since a window may be painted more than
    // once.
    EXPECT_GT(button.m_draws, 0);
    // The image is 100 x 24, the size of the button, so this samples its middle.
    EXPECT_EQ(image.At(50, 12), RGB(255, 0, 0));
    button.SetState(TRUE);
    EXPECT_EQ(button.GetState() & BST_PUSHED, static_cast<UINT>(BST_PUSHED));
    ASSERT_TRUE(AfxRenderWindow(&button, image));
    EXPECT_EQ(image.At(50, 12), RGB(0, 255, 0)) << "drawn with ODS_SELECTED";
    // Releases the button first, so the click below starts from the unpushed state.
    button.SetState(FALSE);
    parent.Watch({WM_COMMAND, WM_DRAWITEM});
    ASSERT_TRUE(AfxTestClick(&parent, 30, 20));
    EXPECT_EQ(parent.Codes(kButtonId), (std::vector<UINT>{BN_CLICKED}));
    // Rendering after Watch makes a fresh drawing request for the parent to record.
    ASSERT_TRUE(AfxRenderWindow(&button, image));
    EXPECT_GT(parent.Count(WM_DRAWITEM), 0) << "the parent hears of the drawing first";
}

TEST_F(CButtonTest, DialogCodesFollowTheButtonKind)
{
    struct Case
    {
        DWORD style;
        LRESULT code;
    } cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
    };
    for (const Case& c : cases)
    {
        CButton button;
        ASSERT_TRUE(MakeButton(button, c.style));
        // The group box is the odd one out: it answers as static text and carries no DLGC_BUTTON.
        EXPECT_EQ(button.SendMessage(WM_GETDLGCODE), c.code) << "style " << c.style;
        button.DestroyWindow();
    }
    // A dialog moves the default between push buttons with BM_SETSTYLE.
    CButton push;
    ASSERT_TRUE(MakeButton(push, BS_PUSHBUTTON));
    // Changing the style of the existing window has to change both the style read back and the
    // dialog code.
    push.SetButtonStyle(BS_DEFPUSHBUTTON);
    EXPECT_EQ(push.GetButtonStyle(), static_cast<UINT>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(push.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_BUTTON | DLGC_DEFPUSHBUTTON));
}
