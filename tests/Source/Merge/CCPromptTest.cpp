// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the ClearCase check-out comment dialog: "CheckOut" returns the comment, "Save As..."
// ends with 5 without reading it.
#include "Merge/CCPrompt.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

namespace
{
class CCPromptTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ProgramResourcesTest::TearDown();
    }
    // Types the comment and presses the button.
    INT_PTR Run(CCPrompt& dlg, const char* pszComment, UINT nButton)
    {
        AfxSetModalLoopHook(
            [=](CWnd* pWnd)
            {
                pWnd->SetDlgItemText(CCPrompt::kCommentsId, pszComment);
                pWnd->SendMessage(WM_COMMAND, nButton, 0);
            });
        return dlg.DoModal();
    }
};
} // namespace

TEST_F(CCPromptTest, CheckOutReturnsTheCommentAndSaveAsLeavesItUnread)
{
    {
        CCPrompt dlg;
        EXPECT_EQ(Run(dlg, "fix the header\r\nsecond line", IDOK), IDOK);
        EXPECT_EQ(dlg.comments, "fix the header\r\nsecond line");
    }
    {
        CCPrompt dlg;
        EXPECT_EQ(Run(dlg, "", IDOK), IDOK);
        EXPECT_EQ(dlg.comments, "");
    }
    {
        CCPrompt dlg;
        EXPECT_EQ(Run(dlg, "typed before Save As", CCPrompt::kSaveAs), CCPrompt::kSaveAs);
        EXPECT_EQ(dlg.comments, "");
    }
    {
        CCPrompt dlg;
        CString caption;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                pWnd->GetWindowText(caption);
                pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(caption, "Rational Clearcase");
    }
}
