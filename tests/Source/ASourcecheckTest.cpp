// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the source check: the findings each option counts in a text, the options dialog
// ("Perform any check" follows the ten options both ways, OK enabled by the rule), and the run
// from the Tools command over an SQL editor's text, without an editor, and while another
// operation shows a progress display.
#include "OracleTools/ASourcecheck.h"
#include "OracleTools/ASourcecheckDlg.h"
#include "Windows/AStatusBar.h"
#include "ResultView/CBrowseChildFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"

#include "Dialogs/OracleDialogs/OracleFormTest.h"

#include "ui/UiTestHooks.h"

#include <functional>

namespace
{
// Declares a and b on one line. The table below expects one warning from it under kVariableBounce
// and none under kVariableNotInitialized.
constexpr const char* kRedeclared = "DECLARE\n  a NUMBER; b NUMBER;\nBEGIN\n  NULL;\nEND;";
// Neither x nor y is declared, which makes two findings in a single statement.
constexpr const char* kUndeclared = "BEGIN x := y; END;";
// The bracket after VARCHAR2(10 is never closed, so the text cannot be parsed as PL/SQL.
constexpr const char* kSyntaxError = "DECLARE\n  y VARCHAR2(10;\nBEGIN NULL; END;";

// Runs the source check as a user would: OpenEditor supplies the text, RunCommand opens the modal
// dialog and lets a callback work it, and the result is read from the output lines. A test that
// leaves out OpenEditor covers the run without an editor.
class ASourcecheckTest : public OracleFormTest
{
protected:
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        // The editor's text is no file to save when the windows close.
        if (m_pEditor && m_pEditor->GetDocument())
            m_pEditor->GetDocument()->SetModifiedFlag(FALSE);
        OracleFormTest::TearDown();
    }
    // Runs the Sourcecheck command; fnDrive works the dialog and returns the button to end it.
    int RunCommand(const std::function<UINT(ASourcecheckDlg&)>& fnDrive)
    {
        // Returned to the caller, so a test can tell that its callback really ran and its
        // expectations were evaluated.
        int nDialogs = 0;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pDialog = dynamic_cast<ASourcecheckDlg*>(pWnd))
                {
                    ++nDialogs;
                    // The callback only names the closing button; the click happens here, after it
                    // has returned. A value other than IDCANCEL counts as OK, so a callback must
                    // leave the OK button enabled if it wants a run.
                    const UINT nButton = fnDrive(*pDialog);
                    if (nButton == IDCANCEL)
                        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
                    else
                        Click(pDialog, ASourcecheckDlg::kOkId);
                }
            });
        // Enabled as the focus on a stored unit's node enables it.
        Main()->SetCheckPlsqlEnabled(TRUE);
        // SendMessage returns only after the dialog has closed and the run is over, so callers can
        // read the output lines straight away.
        Main()->SendMessage(WM_COMMAND, 32773);
        return nDialogs;
    }
    // A new SQL editor on the root's connection holding the text.
    CSampleView* OpenEditor(const char* pszText)
    {
        // The new editor takes its connection from the selected node, so the root is selected
        // before the key is pressed.
        Tree()->SelectItem(pRoot->GetTreeItem());
        EXPECT_TRUE(AfxTestKeyPress(Main(), "Ctrl+M"));
        // Lets pending events be handled before the active child window is asked for.
        AfxPumpTestEvents(1);
        auto* pFrame = dynamic_cast<CBrowseChildFrame*>(Main()->MDIGetActive());
        // Stays null when the active child is no browse frame or has no SQL editor. Callers must
        // check the result before they go on.
        auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
        if (pEditor)
        {
            pEditor->ReplaceAllText(pszText);
            pFrame->SetActiveView(pEditor);
        }
        // Remembered for TearDown, which clears the modified flag that ReplaceAllText may have
        // set; otherwise closing could ask to save the text.
        m_pEditor = pEditor;
        return pEditor;
    }

    CSampleView* m_pEditor = nullptr;
};
} // namespace

TEST(ASourcecheckFindings, EachOptionCountsItsFindingsAndASyntaxErrorIsAnError)
{
    // Warnings depend on the option chosen: the same text counts 1 or 0, and 2 or 0. The syntax
    // error counts even with no option set, and as an error instead of a warning.
    const struct
    {
        const char* pszCase;
        const char* pszText;
        int nOption; // -1: none
        int nWarnings;
        int nErrors;
    } cases[] = {
        {"clean block", "BEGIN NULL; END;", -1, 0, 0},
        {"redeclared, counted", kRedeclared, ASourcecheck::kVariableBounce, 1, 0},
        {"redeclared, not asked for", kRedeclared, ASourcecheck::kVariableNotInitialized, 0, 0},
        {"undeclared, counted", kUndeclared, ASourcecheck::kVariableNotInitialized, 2, 0},
        {"undeclared, not asked for", kUndeclared, 5, 0, 0},
        {"syntax error without options", kSyntaxError, -1, 0, 1},
    };
    for (const auto& c : cases)
    {
        // A new checker for each row, so that neither options nor counts carry over.
        ASourcecheck checker;
        if (c.nOption >= 0)
            checker.SetOption(c.nOption, TRUE);
        checker.Check(c.pszText);
        EXPECT_EQ(checker.GetWarnings(), c.nWarnings) << c.pszCase;
        EXPECT_EQ(checker.GetErrors(), c.nErrors) << c.pszCase;
    }
}

TEST_F(ASourcecheckTest, PerformAnyCheckFollowsTheTenOptionsBothWaysAndOkFollowsTheRule)
{
    const int nDialogs = RunCommand(
        [&](ASourcecheckDlg& dialog)
        {
            CWnd* pOk = dialog.GetDlgItem(ASourcecheckDlg::kOkId);
            EXPECT_TRUE(pOk->IsWindowEnabled()) << "OK starts enabled with no option chosen";
            // The box is looked at before each click, that is with 0 to 9 options set, and must be
            // clear each time. Only the tenth click may set it.
            for (int i = 0; i < ASourcecheck::kOptionCount; ++i)
            {
                EXPECT_FALSE(IsChecked(dialog.GetDlgItem(ASourcecheckDlg::kAllId))) << i;
                Click(&dialog, static_cast<int>(ASourcecheckDlg::ControlOf(i)));
            }
            EXPECT_TRUE(IsChecked(dialog.GetDlgItem(ASourcecheckDlg::kAllId))) << "all ten checked";
            Click(&dialog, static_cast<int>(ASourcecheckDlg::ControlOf(3)));
            EXPECT_FALSE(IsChecked(dialog.GetDlgItem(ASourcecheckDlg::kAllId))) << "one cleared";
            EXPECT_TRUE(pOk->IsWindowEnabled());
            // With nine options set the box is clear, so this click sets it and must bring back
            // option 3 with it.
            Click(&dialog, ASourcecheckDlg::kAllId);
            EXPECT_TRUE(IsChecked(dialog.GetDlgItem(ASourcecheckDlg::ControlOf(3))));
            // The second click goes the other way and clears all the options at once.
            Click(&dialog, ASourcecheckDlg::kAllId);
            for (int i = 0; i < ASourcecheck::kOptionCount; ++i)
                EXPECT_FALSE(IsChecked(dialog.GetDlgItem(ASourcecheckDlg::ControlOf(i)))) << i;
            // No option was chosen at the start either, and OK was enabled then. The rule
            // therefore takes effect when an option changes and not when the dialog opens.
            EXPECT_FALSE(pOk->IsWindowEnabled()) << "no option left";
            // OK is disabled at this point, so Cancel is the way out.
            return IDCANCEL;
        });
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(OutputLines(), std::vector<std::string>{}) << "Cancel runs nothing";
}

TEST_F(ASourcecheckTest, ARunChecksTheEditorsTextAndWritesItsThreeLines)
{
    ASSERT_NE(OpenEditor(kUndeclared), nullptr);
    RunCommand(
        [&](ASourcecheckDlg& dialog)
        {
            // The only option set, so both warnings in the output come from it: one for x and one
            // for y.
            Click(&dialog,
                  static_cast<int>(ASourcecheckDlg::ControlOf(ASourcecheck::kVariableNotInitialized)));
            return IDOK;
        });
    EXPECT_EQ(OutputLines(), (std::vector<std::string>{"Sourcechecker started ...", "Sourcecheck ended ...",
                                                       "2 warnings and 0 errors found ..."}));
    AStatusBar* pStatus = m_pApp->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    EXPECT_FALSE(pStatus->IsProgressActive()) << "the run's own progress display has ended";
}

TEST_F(ASourcecheckTest, OkAtOnceStillRunsAndAnotherProgressDisplayIsLeftAlone)
{
    ASSERT_NE(OpenEditor("BEGIN NULL; END;"), nullptr);
    AStatusBar* pStatus = m_pApp->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    // Stands for another operation that is under way before the check starts. Position 7 is a
    // value the run would disturb if it used the display itself.
    pStatus->BeginProgress(0, 50);
    pStatus->SetProgressPos(7);
    // No option is touched, so OK is still enabled from the start and the run goes ahead with
    // nothing to look for but errors.
    RunCommand([](ASourcecheckDlg&) { return IDOK; });
    EXPECT_EQ(OutputLines(), (std::vector<std::string>{"Sourcechecker started ...", "Sourcecheck ended ...",
                                                       "0 warnings and 0 errors found ..."}));
    EXPECT_TRUE(pStatus->IsProgressActive()) << "the other operation's display stays";
    EXPECT_EQ(pStatus->GetProgressPos(), 7);
    // The display belongs to this test, so the test has to end it; the run has just been shown to
    // leave it open.
    pStatus->EndProgress();
}

TEST_F(ASourcecheckTest, WithoutAnSqlEditorTheRunSaysSoAndClaimsNoCounts)
{
    // No editor was opened. The line with the counts must be missing, since "0 warnings and 0
    // errors" would read like a successful check.
    RunCommand([](ASourcecheckDlg&) { return IDOK; });
    EXPECT_EQ(OutputLines(),
              (std::vector<std::string>{"Sourcechecker started ...",
                                        "No SQL editor is active: there is no PL/SQL source to check.",
                                        "Sourcecheck ended ..."}));
}
