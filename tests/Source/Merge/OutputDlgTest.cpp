// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the compare tool's message list: ShowMessageList shows its caption and a many-line
// text in the read-only field, and Close ends it.
#include "Merge/OutputDlg.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

namespace
{
class OutputDlgTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ProgramResourcesTest::TearDown();
    }
};
} // namespace

TEST_F(OutputDlgTest, ShowMessageListShowsTheTitleAndEveryLine)
{
    CString text;
    for (int i = 1; i <= 40; ++i)
        text.AppendFormat("Could not remove /tmp/left/file%d.txt: Permission denied\r\n\r\n", i);
    CString caption, shown;
    BOOL readOnly = FALSE;
    int runs = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            ++runs;
            pWnd->GetWindowText(caption);
            pWnd->GetDlgItemText(OutputDlg::kTextId, shown);
            readOnly = (pWnd->GetDlgItem(OutputDlg::kTextId)->GetStyle() & ES_READONLY) != 0;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    ShowMessageList("40 Error(s)", text);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(caption, "40 Error(s)");
    EXPECT_EQ(shown, text);
    EXPECT_TRUE(readOnly);
}
