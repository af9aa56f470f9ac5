// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's own settings in the started program: the auto-save timer from the
// preferences, the editor properties dialog, colouring with a user's syntax definition and the
// language commands that drop it, and the three switches with their check marks.
#include "SqlEditorTestSupport.h"

#include "CStateCmdUI.h"
#include "Dialogs/APropertiesEditorDlg.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Kernel/AMSSQLConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "support/TestSupport.h"

#include "DbLibStandInLink.h"

#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using tarvik::test::WriteFile;

// Opens SQL editors in the started program and checks that their settings come from the
// preferences, the properties dialog and the menu commands. State is prepared first in the shared
// application object, the registry or the selected tree node, since an editor is compared with
// what these held when it was opened. Commands are then sent as WM_COMMAND messages and the
// outcome is read back through the view's getters. A dialog is driven by a hook installed before
// the command, because SendMessage does not return until the dialog has closed. Check marks are
// read by running the command-update routing against the view.
class CSampleViewSettingsTest : public SqlEditorTest
{
protected:
    void TearDown() override
    {
        // The hook is set through a global function, so it is removed before the base class tears
        // down; otherwise a box raised from here on could still get this test's answer.
        AfxSetMessageBoxHook({});
        SqlEditorTest::TearDown();
    }
    // Changes the application's live settings object and opens the editor afterwards; in the other
    // order the new view could not start with these values. Nothing puts the old values back, so
    // both are passed on each call.
    CSampleView* EditorWithAutoSave(const char* pszOn, const char* pszMinutes)
    {
        APreferenceSettings& settings = m_app.GetPreferenceStore()->GetSettings();
        settings.m_sAutoSaveEditor = pszOn;
        settings.m_sAutoSaveMinutes = pszMinutes;
        return OpenEditor();
    }
    // Asks for a command's state the way a menu does: the view's update handler fills in the state
    // object, which is then read. The TRUE passed to DoUpdate disables a command that has no
    // handler, so a missing handler shows up as disabled.
    static int Check(CSampleView* pView, UINT nId, BOOL* pbEnabled = nullptr)
    {
        CStateCmdUI state(nId);
        state.DoUpdate(pView, TRUE);
        if (pbEnabled)
            *pbEnabled = state.m_bEnabled;
        return state.m_nCheck;
    }
    static bool HasKeywordColour(CSampleView* pView, int nLine)
    {
        return HasColour(pView, nLine, CCrystalTextView::COLORINDEX_KEYWORD);
    }
};

TEST_F(CSampleViewSettingsTest, TheAutoSaveTimerFollowsThePreferences)
{
    // The period is in milliseconds, so "7" gives 7 * 60 * 1000 = 420000. Minutes of "0" or an
    // empty string leave the switch on with a period of 0, and with the switch off the 7 minutes
    // are ignored.
    struct Case
    {
        const char* pszOn;
        const char* pszMinutes;
        BOOL bOn;
        UINT nPeriod;
    } cases[] = {
        {"1", "0", TRUE, 0},
        {"1", "7", TRUE, 420000},
        {"0", "7", FALSE, 0},
        {"1", "", TRUE, 0},
    };
    for (const Case& c : cases)
    {
        CSampleView* pView = EditorWithAutoSave(c.pszOn, c.pszMinutes);
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->IsAutoSaveOn(), c.bOn) << c.pszOn << "/" << c.pszMinutes;
        EXPECT_EQ(pView->GetAutoSavePeriod(), c.nPeriod) << c.pszOn << "/" << c.pszMinutes;
        // Closes this case's editor, so the next case opens a new one that reads the changed
        // preferences.
        pView->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(CSampleViewSettingsTest, ThePropertiesDialogShowsAndAppliesTheViewsSettings)
{
    CSampleView* pView = EditorWithAutoSave("1", "0");
    ASSERT_NE(pView, nullptr);
    // Each starting value differs from the one the dialog sets below (tab size 4 to 8, spaces to
    // tabs, GNU brackets to none, line-end mode 0 to 1, minutes 0 to 5), so a setting that is not
    // applied is noticed.
    pView->SetTabSize(4);
    pView->SetInsertTabs(FALSE);
    pView->SetBracketStyleGnu();
    pView->GetDocument()->m_xTextBuffer.SetLineEndMode(0);
    CString tabSize;
    CString syntaxFile;
    UINT nDos = 0;
    BOOL bMinutesEnabled = FALSE;
    // Runs while the WM_COMMAND call below is still on the stack, so the locals captured by
    // reference are alive. The controls are read before they are changed, as the dialog's windows
    // are gone after OK.
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            pDlg->GetDlgItemText(APropertiesEditorDlg::kTabSizeId, tabSize);
            pDlg->GetDlgItemText(APropertiesEditorDlg::kSyntaxFileId, syntaxFile);
            nDos = pDlg->IsDlgButtonChecked(APropertiesEditorDlg::kLineEndDosId);
            bMinutesEnabled = pDlg->GetDlgItem(APropertiesEditorDlg::kAutoSaveMinutesId)->IsWindowEnabled();
            pDlg->SetDlgItemText(APropertiesEditorDlg::kTabSizeId, "8");
            pDlg->CheckRadioButton(APropertiesEditorDlg::kInsertTabsId, APropertiesEditorDlg::kInsertSpacesId,
                                   APropertiesEditorDlg::kInsertTabsId);
            pDlg->CheckRadioButton(APropertiesEditorDlg::kBracketNoId, APropertiesEditorDlg::kBracketGnuId,
                                   APropertiesEditorDlg::kBracketNoId);
            pDlg->CheckRadioButton(APropertiesEditorDlg::kLineEndAutoId, APropertiesEditorDlg::kLineEndMacId,
                                   APropertiesEditorDlg::kLineEndUnixId);
            pDlg->SetDlgItemText(APropertiesEditorDlg::kAutoSaveMinutesId, "5");
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
    pView->SendMessage(WM_COMMAND, 8822);
    EXPECT_EQ(tabSize, "4");
    EXPECT_EQ(syntaxFile, "<none>");
    EXPECT_EQ(nDos, static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(bMinutesEnabled) << "automatic saving is on";
    EXPECT_EQ(pView->GetTabSize(), 8);
    EXPECT_TRUE(pView->GetInsertTabs());
    EXPECT_TRUE(pView->IsBracketStyleNone());
    EXPECT_FALSE(pView->IsBracketStyleGnu());
    // Mode 0 showed the DOS button as checked; choosing the Unix button gives mode 1.
    EXPECT_EQ(pView->GetDocument()->m_xTextBuffer.GetLineEndMode(), 1);
    EXPECT_EQ(pView->GetAutoSaveMinutes(), 5);
    EXPECT_EQ(pView->GetAutoSavePeriod(), 300000u);

    // Reopened it shows the new values; Cancel after changes leaves everything as it is.
    CString minutes;
    // Replaces the first hook, which would otherwise enter its values and press OK a second time.
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            pDlg->GetDlgItemText(APropertiesEditorDlg::kAutoSaveMinutesId, minutes);
            pDlg->GetDlgItemText(APropertiesEditorDlg::kTabSizeId, tabSize);
            pDlg->SetDlgItemText(APropertiesEditorDlg::kTabSizeId, "2");
            pDlg->CheckDlgButton(APropertiesEditorDlg::kAutoSaveId, BST_UNCHECKED);
            pDlg->SendMessage(WM_COMMAND, IDCANCEL);
        });
    pView->SendMessage(WM_COMMAND, 8822);
    EXPECT_EQ(minutes, "5");
    EXPECT_EQ(tabSize, "8");
    EXPECT_EQ(pView->GetTabSize(), 8);
    EXPECT_TRUE(pView->IsAutoSaveOn());
    EXPECT_EQ(pView->GetAutoSavePeriod(), 300000u);
}

TEST_F(CSampleViewSettingsTest, AnIntervalOutsideOneToSixtyIsRefusedAndSwitchingOffStopsTheTimer)
{
    // Begins with a period of 3 * 60000 = 180000, so that the final 0 can only come from switching
    // off.
    CSampleView* pView = EditorWithAutoSave("1", "3");
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(pView->GetAutoSavePeriod(), 180000u);
    bool bStayed = false;
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            // 0 lies just below the allowed range, so this OK must raise the message and leave the
            // dialog open. Whether it stayed has to be recorded inside the hook, while the window
            // still exists.
            pDlg->SetDlgItemText(APropertiesEditorDlg::kAutoSaveMinutesId, "0");
            pDlg->SendMessage(WM_COMMAND, IDOK);
            bStayed = pDlg->GetSafeHwnd() != nullptr && pDlg->IsWindowVisible();
            // The minutes field still holds "0", yet the second OK is accepted: the range counts
            // only while auto-save is on.
            pDlg->CheckDlgButton(APropertiesEditorDlg::kAutoSaveId, BST_UNCHECKED);
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
    pView->SendMessage(WM_COMMAND, 8822);
    EXPECT_TRUE(bStayed);
    // Comparing the whole list also shows that the second OK raised no further box.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Autosave in minutes value must be between 1 and 60"});
    EXPECT_FALSE(pView->IsAutoSaveOn());
    EXPECT_EQ(pView->GetAutoSavePeriod(), 0u);
}

TEST_F(CSampleViewSettingsTest, ASyntaxEntryLoadsItsDefinitionAndALanguageCommandDropsIt)
{
    const std::string folder = tarvik::test::MakeTempFolder("syntax");
    // Only KW.XML is written; MISSING.XML is entered in the lists below without a file behind it.
    ASSERT_TRUE(WriteFile(folder + "/KW.XML", KeywordDefinition()));
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Syntax", folder.c_str()));
    }
    ASyntaxClass* pDefinitions = m_app.GetSyntaxClass();
    ASSERT_NE(pDefinitions, nullptr);
    // The new entries go behind those already loaded, and an entry's command is 1202 plus its
    // index. With three entries present, KW.XML would get 1205 and MISSING.XML 1206.
    const int nFirst = static_cast<int>(pDefinitions->GetSyntaxFiles().GetSize());
    // With 18 entries present the two new ones take indexes 18 and 19, commands 1220 and 1221;
    // with more, the test stops here instead of sending higher numbers.
    ASSERT_LE(nFirst, 18);
    // The four lists are parallel: an entry is the elements at one index, so each list must grow
    // by one per file or the later entries shift against each other.
    for (const char* pszFile : {"KW.XML", "MISSING.XML"})
    {
        pDefinitions->GetSyntaxFiles().Add(pszFile);
        pDefinitions->GetFilters().Add("*.kw");
        pDefinitions->GetDescriptions().Add("Keywords");
        pDefinitions->GetEnables().Add("1");
    }

    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("frobnicate the table");
    pView->SendMessage(WM_COMMAND, 1202 + nFirst);
    ASSERT_NE(pView->GetSyntax(), nullptr);
    // A source type of -1 goes with a loaded definition; a built-in language reports its own
    // number, such as 18 for Perl below.
    EXPECT_EQ(pView->GetSourceType(), -1);
    EXPECT_TRUE(HasKeywordColour(pView, 0));
    // The properties dialog shows the entry.
    CString description;
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            pDlg->GetDlgItemText(APropertiesEditorDlg::kDescriptionId, description);
            pDlg->SendMessage(WM_COMMAND, IDCANCEL);
        });
    pView->SendMessage(WM_COMMAND, 8822);
    EXPECT_EQ(description, "Keywords");

    // Perl drops the definition.
    pView->SendMessage(WM_COMMAND, 8784);
    EXPECT_EQ(pView->GetSyntax(), nullptr);
    EXPECT_EQ(pView->GetSourceType(), 18);
    EXPECT_FALSE(HasKeywordColour(pView, 0));

    // An entry whose keyword file is missing: the dynamic parser without keywords.
    CSampleView* pOther = OpenEditor();
    ASSERT_NE(pOther, nullptr);
    pOther->InsertText("frobnicate the table");
    // Answers any box the missing file may raise, so the command can run to its end.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    pOther->SendMessage(WM_COMMAND, 1202 + nFirst + 1);
    EXPECT_EQ(pOther->GetSourceType(), -1);
    EXPECT_FALSE(HasKeywordColour(pOther, 0));
}

TEST_F(CSampleViewSettingsTest, TheSwitchesToggleTheirCheckMarks)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    // Sending each command twice gives the marks 0, 1, 0 and leaves both switches off, which the
    // getters after the loop confirm.
    for (UINT nId : {8899u, 8754u})
    {
        EXPECT_EQ(Check(pView, nId), 0) << nId;
        pView->SendMessage(WM_COMMAND, nId);
        EXPECT_EQ(Check(pView, nId), 1) << nId;
        pView->SendMessage(WM_COMMAND, nId);
        EXPECT_EQ(Check(pView, nId), 0) << nId;
    }
    EXPECT_FALSE(pView->IsNorqEngineOn());
    EXPECT_FALSE(pView->IsUpdateableOn());
    // Starts as TRUE, so the FALSE expected below must come from the update handler.
    BOOL bEnabled = TRUE;
    Check(pView, CSampleView::kQuotedIdentifierCommand, &bEnabled);
    EXPECT_FALSE(bEnabled) << "no SQL Server connection";
}

TEST_F(CSampleViewSettingsTest, TheQuotedIdentifierSwitchFollowsTheSessionOnly)
{
    // Regression: the switch flipped although SET QUOTED_IDENTIFIER failed, so the check mark
    // and the session disagreed.
    DbLibStandInLink standIn;
    ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath();
    CString error;
    // The script makes just the OFF batch fail. SET QUOTED_IDENTIFIER ON goes through, so one
    // connection shows both an accepted and a refused change.
    ASSERT_TRUE(standIn.LoadScript("batch SET QUOTED_IDENTIFIER OFF\nfail\n", &error)) << error;
    AMSSQLConnection server(DbLibStandInLink::LibraryPath());
    CString name("MS1"), user("sa"), password("secret");
    ASSERT_EQ(server.connect(&name, &user, &password, 0), 0);
    ATestNode* pNode = SelectNode("db", 700);
    // The node is selected and given its connection before the editor opens; that is what makes
    // the switch enabled here, unlike in the test above.
    pNode->SetConnection(&server);
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    BOOL bEnabled = FALSE;
    EXPECT_EQ(Check(pView, CSampleView::kQuotedIdentifierCommand, &bEnabled), 0);
    EXPECT_TRUE(bEnabled);
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });

    // Drops the calls made while connecting and opening, so that front() is the first batch this
    // command sent.
    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, CSampleView::kQuotedIdentifierCommand);
    // Must stop the test when nothing was sent, because front() on an empty list is undefined.
    ASSERT_FALSE(standIn.Calls("dbcmd").empty());
    EXPECT_EQ(standIn.Calls("dbcmd").front(), "dbcmd SET QUOTED_IDENTIFIER ON");
    EXPECT_EQ(Check(pView, CSampleView::kQuotedIdentifierCommand), 1);

    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, CSampleView::kQuotedIdentifierCommand);
    ASSERT_FALSE(standIn.Calls("dbcmd").empty());
    EXPECT_EQ(standIn.Calls("dbcmd").front(), "dbcmd SET QUOTED_IDENTIFIER OFF");
    // The mark stays at 1: the switch changes only after the server has accepted the statement.
    EXPECT_EQ(Check(pView, CSampleView::kQuotedIdentifierCommand), 1) << "the server refused";
    EXPECT_EQ(pView->GetQuotedIdentifier(), 1);
    // The view works on the local connection object, so it is destroyed before the connection is
    // closed and goes out of scope.
    pView->GetParentFrame()->DestroyWindow();
    server.disconnect();
}
} // namespace
