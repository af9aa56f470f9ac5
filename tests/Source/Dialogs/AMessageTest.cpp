// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the progress window of long operations: its template and message, and Cancel, which
// stops the work only when the question is answered Yes.
#include "Dialogs/AMessage.h"

#include "CTarvikApp.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

namespace
{
class AMessageTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
};

// The running work: polls the cancel flag once per step and counts the steps it made.
int runSteps(CTarvikApp& app, int steps)
{
    int done = 0;
    for (int i = 0; i < steps; ++i)
    {
        if (app.IsCancelRequested())
            break;
        ++done;
    }
    return done;
}
} // namespace

TEST_F(AMessageTest, ShowsItsMessageWhileTheWorkGoesOn)
{
    CTarvikApp app;
    AMessage message;
    ASSERT_TRUE(message.Create(5195));
    message.SetCaption("Extract objects");
    message.SetMessage("Extracting HR.EMP ...");
    CString caption, text;
    message.GetWindowText(caption);
    message.GetDlgItemText(AMessage::kMessageId, text);
    EXPECT_EQ(caption, "Extract objects");
    EXPECT_EQ(text, "Extracting HR.EMP ...");
    CWnd* edit = message.GetDlgItem(AMessage::kMessageId);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->GetStyle() & ES_READONLY);
    EXPECT_NE(message.GetDlgItem(AMessage::kIconId)->SendMessage(STM_GETICON), 0);
}

TEST_F(AMessageTest, CancelAnsweredNoLeavesTheWorkRunningYesStopsIt)
{
    CTarvikApp app;
    AMessage message;
    ASSERT_TRUE(message.Create(5195));
    message.ShowWindow(SW_SHOW);
    CString question;
    int answer = IDNO;
    AfxSetMessageBoxHook(
        [&](LPCTSTR text, LPCTSTR title, UINT style)
        {
            question = text;
            EXPECT_STREQ(title, "TarvikSQL Question");
            EXPECT_EQ(style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
            return answer;
        });
    message.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(question, "Are you sure, you want to interrupt the running process ?");
    EXPECT_TRUE(message.IsWindowVisible());
    EXPECT_EQ(runSteps(app, 5), 5);

    answer = IDYES;
    message.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(runSteps(app, 5), 0); // stopped at its next look
    EXPECT_EQ(runSteps(app, 5), 5); // the request counts once
}

TEST_F(AMessageTest, EveryProgressWindowFindsItsPicture)
{
    // The extract and compile runs' window came up without its picture: icon 5200 was missing.
    CTarvikApp app;
    const struct
    {
        UINT nIcon;
        const char* pszWindow;
    } cases[] = {
        {5200, "extract and compile runs"},
        {5275, "record count"},
        {5277, "grid sort"},
        {5278, "jump to end"},
        {5288, "auto filter"},
        {5289, "export"},
        {5309, "delete spacing"},
        {5313, "case conversion"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszWindow);
        AMessage message;
        ASSERT_TRUE(message.Create(c.nIcon));
        EXPECT_NE(message.GetDlgItem(AMessage::kIconId)->SendMessage(STM_GETICON), 0) << c.nIcon;
        message.DestroyWindow();
    }
}
