// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SourceSafe check-out prompt: an empty project is refused with its message, "Save
// As..." and "Cancel" end it whatever it holds, and the project history in "Vss".
#include "Merge/VssPrompt.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The tests set the prompt's public fields, run it through Run with a step that plays the user,
// and compare the result code, the fields and the "Vss" profile section. That section is emptied
// before each test, since a stored project would take the place of the caller's.
class VssPromptTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_app.SetRegistryKey("Tarvik");
        m_app.WriteProfileString("Vss", nullptr, nullptr);
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // Run's hook refers to its step parameter, which no longer exists after Run has returned,
        // so it is removed before the base class tears down.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
    INT_PTR Run(VssPrompt& dlg, const std::function<void(CWnd*)>& step)
    {
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                step(pWnd);
                // Only a prompt that the step left open is cancelled; one already ended by OK or
                // Save As keeps its own result.
                if (pWnd->GetSafeHwnd() && pWnd->IsWindowVisible())
                    pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        return dlg.DoModal();
    }
    CWinApp m_app;
};
} // namespace

TEST_F(VssPromptTest, AnEmptyProjectIsRefusedAndSaveAsAndCancelEndItAnyway)
{
    VssPrompt dlg;
    BOOL stillOpen = FALSE;
    EXPECT_EQ(Run(dlg,
                  [&](CWnd* pWnd)
                  {
                      // With no history and no project from the caller the box is empty, so OK
                      // must be refused.
                      pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                      // Taken before Run's Cancel, which is what gives the IDCANCEL expected
                      // above.
                      stillOpen = pWnd->IsWindowVisible();
                  }),
              IDCANCEL);
    EXPECT_TRUE(stillOpen);
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strText,
              "You must specify a SourceSafe project path in order to continue (ie:  $/MyProject)");
    EXPECT_TRUE(records[0].nType & MB_ICONERROR);

    VssPrompt saveAs;
    EXPECT_EQ(Run(saveAs,
                  [](CWnd* pWnd)
                  {
                      // The project is typed so that the empty field checked afterwards proves
                      // that the text was not copied back, rather than that there was none.
                      pWnd->SetDlgItemText(VssPrompt::kProjectBox, "$/Typed");
                      pWnd->SendMessage(WM_COMMAND, VssPrompt::kSaveAs, 0);
                  }),
              VssPrompt::kSaveAs);
    EXPECT_EQ(saveAs.project, "") << "Save As reads nothing";
    EXPECT_EQ(m_app.GetProfileInt("Vss", "Count", -1), static_cast<UINT>(-1)) << "and writes no history";
}

TEST_F(VssPromptTest, TheHistoryGivesTheProjectAndCheckingOutKeepsItOnceFirst)
{
    {
        // No history: the caller's values stand; the password is masked and comes back unchanged.
        VssPrompt dlg;
        dlg.message = "Save changes to /work/a.sql?";
        dlg.project = "$/Caller";
        dlg.user = "ann";
        // The blank and both kinds of quote must come back as they are, without escaping or
        // trimming.
        dlg.password = "p \"w'd";
        CString shownProject, shownMessage;
        BOOL masked = FALSE;
        EXPECT_EQ(Run(dlg,
                      [&](CWnd* pWnd)
                      {
                          pWnd->GetDlgItemText(VssPrompt::kProjectBox, shownProject);
                          pWnd->GetDlgItemText(VssPrompt::kMessageId, shownMessage);
                          masked = (pWnd->GetDlgItem(VssPrompt::kPasswordId)->GetStyle() & ES_PASSWORD) != 0;
                          pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                      }),
                  IDOK);
        EXPECT_EQ(shownProject, "$/Caller");
        EXPECT_EQ(shownMessage, "Save changes to /work/a.sql?");
        EXPECT_TRUE(masked);
        EXPECT_EQ(dlg.project, "$/Caller");
        EXPECT_EQ(dlg.user, "ann");
        EXPECT_EQ(dlg.password, "p \"w'd");
    }
    // The OK above has stored its own project, so these writes replace it with a known history of
    // two, with "$/Caller" as the older one.
    m_app.WriteProfileInt("Vss", "Count", 2);
    m_app.WriteProfileString("Vss", "Item_0", "$/Newest");
    m_app.WriteProfileString("Vss", "Item_1", "$/Caller");
    {
        VssPrompt dlg;
        // This value must lose against the stored "$/Newest", unlike in the first block where
        // there was no history.
        dlg.project = "$/Other";
        CString shown;
        EXPECT_EQ(Run(dlg,
                      [&](CWnd* pWnd)
                      {
                          pWnd->GetDlgItemText(VssPrompt::kProjectBox, shown);
                          pWnd->SetDlgItemText(VssPrompt::kProjectBox, "$/Caller");
                          pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                      }),
                  IDOK);
        EXPECT_EQ(shown, "$/Newest");
    }
    // {$/Newest, $/Caller} becomes {$/Caller, $/Newest}: the accepted project moves to the front
    // and Count stays 2 instead of growing to 3. "$/Other" was replaced before OK and is not
    // stored.
    EXPECT_EQ(m_app.GetProfileString("Vss", "Item_0"), "$/Caller");
    EXPECT_EQ(m_app.GetProfileString("Vss", "Item_1"), "$/Newest");
    EXPECT_EQ(m_app.GetProfileInt("Vss", "Count", -1), 2u);
}
