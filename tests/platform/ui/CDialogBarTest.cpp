// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dialog bar: made from a dialog template, laid out at the template's size, its
// controls following update handlers at idle and their commands reaching the frame.
#include "BarsTestSupport.h"

#include "ui/CButton.h"
#include "ui/CDialogBar.h"
#include "ui/CResourceScript.h"
#include "ui/WinControls.h"

namespace
{
const char kDialogBarScript[] = R"(
9350 DIALOG 0, 0, 160, 30
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Run", 9401, 2, 2, 40, 14
    AUTOCHECKBOX "Toggle", 9402, 46, 2, 40, 14
    PUSHBUTTON "Nobody", 9404, 90, 2, 40, 14
    EDITTEXT 9450, 2, 16, 60, 12
END
)";
} // namespace

TEST_F(BarsTest, DialogBarHasTheTemplatesControlsWhichFollowTheirHandlersAndReachTheFrame)
{
    AfxAddResourceScript(kDialogBarScript, "dialogbar.rc");
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(m_pFrame, 9350, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, AFX_IDW_DIALOGBAR));
    EXPECT_FALSE(CDialogBar().Create(m_pFrame, 9999, CBRS_TOP, 9352)); // no such template
    m_pFrame->RecalcLayout();

    // Laid out at the template's height, below the toolbar, and the view below it.
    CRect rect;
    bar.GetWindowRect(&rect);
    m_pFrame->ScreenToClient(&rect);
    EXPECT_EQ(rect.Height(), bar.m_sizeDefault.cy);
    EXPECT_GT(bar.m_sizeDefault.cy, 30);
    EXPECT_EQ(ViewRect().top, rect.bottom);

    CWnd* pRun = bar.GetDlgItem(9401);
    CWnd* pToggle = bar.GetDlgItem(9402);
    CWnd* pNobody = bar.GetDlgItem(9404);
    CWnd* pEdit = bar.GetDlgItem(9450);
    ASSERT_TRUE(pRun && pToggle && pNobody && pEdit);
    m_pFrame->m_bToggle = TRUE;
    Idle();
    EXPECT_TRUE(pRun->IsWindowEnabled());
    EXPECT_FALSE(pNobody->IsWindowEnabled()); // a push button without a handler
    EXPECT_TRUE(pEdit->IsWindowEnabled());    // other controls work on their own
    EXPECT_EQ(pToggle->SendMessage(BM_GETCHECK), BST_CHECKED);

    ASSERT_TRUE(AfxTestClick(pRun, 5, 5));
    EXPECT_EQ(m_pFrame->m_nRun, 1);
}
