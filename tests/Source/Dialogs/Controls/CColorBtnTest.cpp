// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CColorBtn and its pop-up: a palette choice ranks the entry first and moves the others
// down, "Other..." picks an existing entry or replaces the least recent one for every button, a
// cancelled pop-up keeps the colour, and the pop-up opens under (or above) the button.
#include "Dialogs/Controls/CColorBtn.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CommonDialogTestHooks.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CColorBtnTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        CColorBtnDlg::ResetColors();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "colours", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                                    200, nullptr, nullptr));
        ASSERT_TRUE(
            button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 80, 32), &parent, 901));
        ASSERT_TRUE(
            second.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 40, 80, 62), &parent, 902));
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxClearCommonDialogAnswers();
        CColorBtnDlg::ResetColors();
        UiTest::TearDown();
    }
    // Clicks the button with the pop-up answered by a press of control nID.
    void Choose(CColorBtn& btn, UINT nID)
    {
        AfxSetModalLoopHook([nID](CWnd* pDlg)
                            { pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); });
        Click(btn);
        AfxSetModalLoopHook({});
    }
    // The parent reflects BN_CLICKED to the button, as a mouse click does.
    void Click(CColorBtn& btn)
    {
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(btn.GetDlgCtrlID(), BN_CLICKED),
                           reinterpret_cast<LPARAM>(btn.GetSafeHwnd()));
    }
    std::vector<int> Ranks() const
    {
        return std::vector<int>(CColorBtnDlg::s_byUsed, CColorBtnDlg::s_byUsed + 20);
    }

    CWnd parent;
    CColorBtn button, second;
};
} // namespace

TEST_F(CColorBtnTest, ChoosingAnEntryRanksItFirstAndMovesTheOthersDown)
{
    EXPECT_EQ(button.m_crCurrent, RGB(255, 255, 255));
    Choose(button, 5101 + 10); // entry 10 has rank 20
    EXPECT_EQ(button.m_crCurrent, static_cast<COLORREF>(0xF0FBFF));
    EXPECT_EQ(Ranks(),
              (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1, 19, 17, 15, 13, 11, 9, 7, 5, 3}));

    Choose(button, 5101 + 19); // rank 3: only ranks 1 and 2 move down
    EXPECT_EQ(button.m_crCurrent, static_cast<COLORREF>(0xFFFFFF));
    EXPECT_EQ(Ranks(),
              (std::vector<int>{3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 2, 19, 17, 15, 13, 11, 9, 7, 5, 1}));
}

TEST_F(CColorBtnTest, OtherPicksAnExistingEntryOrReplacesTheLeastRecentInEveryButton)
{
    AFX_COMMONDIALOG_ANSWER red;
    red.nResult = IDOK;
    red.crColor = 0xFF0000;
    AfxQueueCommonDialogAnswer(AFX_DLG_COLOR, red);
    Choose(button, 5121);
    EXPECT_EQ(button.m_crCurrent, static_cast<COLORREF>(0xFF0000));
    EXPECT_EQ(CColorBtnDlg::s_crColors[16], static_cast<COLORREF>(0xFF0000));
    EXPECT_EQ(CColorBtnDlg::s_byUsed[16], 1);
    EXPECT_EQ(CColorBtnDlg::s_crColors[10], static_cast<COLORREF>(0xF0FBFF)); // the table is unchanged

    AFX_COMMONDIALOG_ANSWER fresh;
    fresh.nResult = IDOK;
    fresh.crColor = RGB(12, 34, 56);
    AfxQueueCommonDialogAnswer(AFX_DLG_COLOR, fresh);
    Choose(second, 5121);
    EXPECT_EQ(second.m_crCurrent, RGB(12, 34, 56));
    EXPECT_EQ(CColorBtnDlg::s_crColors[10], RGB(12, 34, 56)); // entry 10 was the least recent
    EXPECT_EQ(CColorBtnDlg::s_byUsed[10], 1);

    // The first button's pop-up shows the new colour too.
    Choose(button, 5101 + 10);
    EXPECT_EQ(button.m_crCurrent, RGB(12, 34, 56));
}

TEST_F(CColorBtnTest, CancelledPopUpOrColourDialogKeepsTheColour)
{
    button.m_crCurrent = RGB(1, 2, 3);
    AfxSetModalLoopHook([](CWnd* pDlg) { pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    Click(button);
    EXPECT_EQ(button.m_crCurrent, RGB(1, 2, 3));

    // A cancelled colour dialog leaves the pop-up open; a click outside then ends it.
    AfxQueueCommonDialogCancel(AFX_DLG_COLOR);
    bool stillOpen = false;
    AfxSetModalLoopHook(
        [&stillOpen](CWnd* pDlg)
        {
            pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(5121, BN_CLICKED), 0);
            stillOpen = pDlg->GetSafeHwnd() != nullptr && pDlg->IsWindowVisible();
            pDlg->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(-50, -50));
        });
    Click(button);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(button.m_crCurrent, RGB(1, 2, 3));
    EXPECT_EQ(CColorBtnDlg::s_byUsed[0], 1);
}

TEST_F(CColorBtnTest, PopUpOpensUnderTheButtonOrAboveItNearTheScreenEnd)
{
    CRect rcButton, rcPopup;
    button.GetWindowRect(&rcButton);
    AfxSetModalLoopHook(
        [&rcPopup](CWnd* pDlg)
        {
            pDlg->GetWindowRect(&rcPopup);
            pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Click(button);
    EXPECT_EQ(rcPopup.TopLeft(), CPoint(rcButton.left, rcButton.bottom));

    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    parent.MoveWindow(cx - 40, cy - 40, 300, 200);
    button.GetWindowRect(&rcButton);
    Click(button);
    EXPECT_EQ(rcPopup.bottom, rcButton.top);
    EXPECT_EQ(rcPopup.right, cx);
}

TEST_F(CColorBtnTest, DisabledButtonShowsNoSwatch)
{
    button.m_crCurrent = RGB(255, 0, 0);
    button.Invalidate();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&button, image));
    EXPECT_GT(image.Count(RGB(255, 0, 0), 0, 0, 70, 22), 50);
    button.EnableWindow(FALSE);
    button.Invalidate();
    ASSERT_TRUE(AfxRenderWindow(&button, image));
    EXPECT_EQ(image.Count(RGB(255, 0, 0), 0, 0, 70, 22), 0);
}
