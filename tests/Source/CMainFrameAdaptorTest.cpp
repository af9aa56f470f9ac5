// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's part in scripts: the stop command 8798 on a template run, compile
// errors of a template reaching the Adaptor Output pane, the progress commands 1178 to 1180, the
// lookup of a pressed combination in the key map (key texts, registry order, no binding), and a
// script bound through the template tree's command and started by its key after 8795.
#include "CMainFrame.h"

#include "Dialogs/AAdaptorKeyManager.h"
#include "Dialogs/AAdaptorKeyMapPage.h"
#include "DockableWindow/TemplateTreeTestSupport.h"
#include "Registry/APreferenceStore.h"
#include "Source/CStateCmdUI.h"

#include "basic/BasicApi.h"
#include "basic/c_engine.h"
#include "basic/windows/c_terminal.h"

#include "ui/CPropertySheet.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace
{
// Counts messages numbered 1027 that pass the hook set in SetUp. It is atomic, so the count holds
// whichever thread calls that hook, and it sits outside the fixture because the hook captures
// nothing.
std::atomic<int> g_nFinished{0};

// Scripts are written as .bas files to a folder of their own, which the preferences name as the
// private template folder. A run starts from the tree, from a key message or straight through the
// frame, and its end arrives as a posted message, so a test has to pump events before it looks at
// the result. Finish does that for the frame's view of the run, g_nFinished counts the end
// messages, and the terminal helpers read what the script printed.
class CMainFrameAdaptorTest : public TemplateTreeTest
{
protected:
    CMainFrameAdaptorTest() : TemplateTreeTest("adaptor") {}

    void SetUp() override
    {
        // Comes first: m_pFrame and m_folder, used below, are the base fixture's.
        TemplateTreeTest::SetUp();
        m_pFrame->GetPreferenceStore()->GetSettings().m_sOraclePrivateTemplates =
            (m_folder + "/scripts").c_str();
        // With -p the command also succeeds when the folder already exists.
        ASSERT_EQ(std::system(("mkdir -p '" + m_folder + "/scripts'").c_str()), 0);
        AfxClearMessageBoxRecords();
        // Counts the engine's end messages on their way to the host window.
        g_nFinished = 0;
        // The hook counts and then posts the message on unchanged. Without the PostMessage the
        // host window would get none of the engine's messages.
        BasicSetPostProc(
            [](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL
            {
                if (message == 1027)
                    ++g_nFinished;
                return ::PostMessage(hWnd, message, wParam, lParam);
            });
    }
    void TearDown() override
    {
        // The hooks go before any pumping below: they capture locals of the test body by
        // reference, and those are gone by now.
        AfxSetMessageBoxHook({});
        AfxSetModalLoopHook({});
        // A test that failed half way can leave its script running, for example one that waits at
        // an input statement.
        if (BasicIsRunning())
            BasicStop();
        AfxPumpTestEventsUntil([&] { return !m_pFrame->IsAdaptorScriptRunning(); }, 60000);
        // Put back after the pumping, so an end message that was still due is passed on by the
        // counting hook. From here on messages are forwarded without touching g_nFinished.
        BasicSetPostProc([](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL
                         { return ::PostMessage(hWnd, message, wParam, lParam); });
        TemplateTreeTest::TearDown();
    }
    CString Script(const char* pszName, const std::string& text)
    {
        const std::string path = m_folder + "/scripts/" + pszName + ".bas";
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and
        // so cannot stand in a function that returns a CString.
        EXPECT_TRUE(tarvik::test::WriteFile(path, text));
        return CString(path.c_str());
    }
    BOOL IsEnabled(UINT nID)
    {
        // Asks the frame through its normal update routing, with TRUE so that a command without a
        // handler counts as disabled. The helper returns the raw m_bEnabled, so a nonzero value of
        // any kind reads as enabled.
        CStateCmdUI state(nID);
        state.DoUpdate(m_pFrame, TRUE);
        return state.m_bEnabled;
    }
    void Finish()
    {
        // On a timeout the fatal assertion leaves this helper alone. The calling test carries on
        // with its next line, already marked as failed.
        ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pFrame->IsAdaptorScriptRunning(); }, 60000));
    }
    // How many terminal lines read the text.
    static int TerminalLines(const char* pszText)
    {
        // Compares whole lines, so a line that merely contains the text is not counted.
        const c_terminal& terminal = BasicGetEngine()->GetTerminal();
        int nFound = 0;
        for (int32_t i = 0; i < terminal.GetLineCount(); ++i)
            nFound += std::string(terminal.GetLine(i)) == pszText ? 1 : 0;
        return nFound;
    }
    static std::string LastTerminalLine()
    {
        const c_terminal& terminal = BasicGetEngine()->GetTerminal();
        // The count is tested first, since an empty terminal would otherwise be asked for line -1.
        return terminal.GetLineCount() > 0 ? terminal.GetLine(terminal.GetLineCount() - 1) : "";
    }
    // Feeds a key message to the frame's pre-translation, as the message loop would.
    BOOL Key(UINT message, WPARAM vk)
    {
        // The lParam is 0, so the message carries neither repeat count nor scan code. A nonzero
        // result means the frame consumed the key.
        MSG msg{m_pFrame->GetSafeHwnd(), message, vk, 0, 0, {0, 0}};
        return m_pFrame->PreTranslateMessage(&msg);
    }
    HTREEITEM FindItem(const char* pszName)
    {
        // Searches the direct children of the first root item and does not descend further. A null
        // root gives null.
        HTREEITEM hRoot = m_pTree->GetRootItem();
        for (HTREEITEM h = hRoot ? m_pTree->GetChildItem(hRoot) : nullptr; h;
             h = m_pTree->GetNextSiblingItem(h))
        {
            const CString label = m_pTree->GetItemText(h);
            // An item bound to a key shows it behind its name, as in "hotkey - Ctrl+Shift+F5".
            // Asking for the " - " at position 0 keeps "hot" from matching "hotkey".
            if (label == pszName || label.Find(CString(pszName) + " - ") == 0)
                return h;
        }
        return nullptr;
    }
};
} // namespace

TEST_F(CMainFrameAdaptorTest, StopAsksFirstAndEndsTheTemplateRunOnce)
{
    EXPECT_FALSE(IsEnabled(8798)) << "no template run";
    // The input statement keeps the script waiting, so the run cannot end by itself before the
    // stop command is tried.
    ASSERT_TRUE(m_pTree->RunTemplate(Script("wait", "input a\n"), TRUE));
    ASSERT_TRUE(m_pFrame->IsAdaptorScriptRunning());
    ASSERT_NE(m_pTree->GetRunningNotice(), nullptr);
    EXPECT_TRUE(IsEnabled(8798));

    int nAnswer = IDNO;
    // The answer is captured by reference: setting nAnswer to IDYES further down changes the reply
    // without a new hook.
    AfxSetMessageBoxHook([&](LPCTSTR, LPCTSTR, UINT) { return nAnswer; });
    m_pFrame->SendMessage(WM_COMMAND, 8798);
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_STREQ(AfxGetMessageBoxRecords()[0].strText,
                 "Are you sure you want to stop the running adaptor script ?");
    EXPECT_EQ(BasicIsRunning(), 1) << "No keeps the run";
    EXPECT_TRUE(m_pFrame->IsAdaptorScriptRunning());

    nAnswer = IDYES;
    m_pFrame->SendMessage(WM_COMMAND, 8798);
    // The engine has stopped by the time SendMessage returns, but the frame learns of it from a
    // posted message, hence Finish before the remaining checks.
    EXPECT_EQ(BasicIsRunning(), 0);
    Finish();
    // Gives a second end message time to arrive, so that the count of 1 also shows there was no
    // duplicate.
    AfxPumpTestEvents(50);
    EXPECT_EQ(g_nFinished, 1);
    EXPECT_EQ(m_pTree->GetRunningNotice(), nullptr);
    EXPECT_FALSE(IsEnabled(8798));
}

TEST_F(CMainFrameAdaptorTest, CompileErrorsOfATemplateGoToTheAdaptorPaneAndStartNoRun)
{
    // Hidden beforehand, so that its being visible at the end shows that the errors brought it up.
    m_pFrame->ShowOutputBar(FALSE);
    // One error in a sub and one in the main program: the engine reports both.
    const CString path = Script("broken", "sub a(x)\nlen \"abc\"\nendsub\nlen \"def\"\n");
    EXPECT_FALSE(m_pTree->RunTemplate(path, TRUE));
    EXPECT_FALSE(m_pFrame->IsAdaptorScriptRunning());
    EXPECT_EQ(m_pTree->GetRunningNotice(), nullptr);
    CString shown;
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [&]
        {
            m_pFrame->GetOutputBar()->GetAdaptorPane().GetWindowText(shown);
            return shown.Find("line :    3") >= 0;
        },
        60000));
    EXPECT_NE(shown.Find("line :    1 error : '(' expected after sub name 'len'"), -1) << shown;
    EXPECT_NE(shown.Find("line :    3 error : '(' expected after sub name 'len'"), -1) << shown;
    EXPECT_TRUE(m_pFrame->IsOutputBarVisible());
    // Asked again after the pumping, in case a message handled meanwhile had started a run.
    EXPECT_FALSE(m_pFrame->IsAdaptorScriptRunning());
    EXPECT_EQ(BasicIsRunning(), 0);
}

TEST_F(CMainFrameAdaptorTest, ProgressCommandsDriveOnlyTheProgressTheyBegan)
{
    AStatusBar* pBar = m_pFrame->GetStatusBar();
    // The low word of wParam is the command and the high word its value: 1178 with 7 begins a
    // progress from 1 to 7, 1179 with 4 moves it to 4, and 1180 ends it.
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(1178, 7));
    ASSERT_TRUE(pBar->IsProgressActive());
    EXPECT_EQ(pBar->GetProgressLower(), 1);
    EXPECT_EQ(pBar->GetProgressUpper(), 7);
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(1179, 4));
    EXPECT_EQ(pBar->GetProgressPos(), 4);
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(1180, 0));
    EXPECT_FALSE(pBar->IsProgressActive());
    CString pane;
    pBar->GetPaneText(0, pane);
    EXPECT_STREQ(pane, "Ready");

    // Another owner's progress is left alone.
    pBar->BeginProgress(0, 100);
    pBar->SetProgressPos(10);
    // The bar is already busy with 0 to 100 at position 10. The same three commands must now
    // change nothing: neither the upper bound to 7, nor the position to 3, nor the active state.
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(1178, 7));
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(1179, 3));
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(1180, 0));
    EXPECT_TRUE(pBar->IsProgressActive());
    EXPECT_EQ(pBar->GetProgressUpper(), 100);
    EXPECT_EQ(pBar->GetProgressPos(), 10);
    // Ended by its owner, the test, since 1180 left it running.
    pBar->EndProgress();
}

TEST_F(CMainFrameAdaptorTest, APressedCombinationRunsTheFirstBindingWithItsKeyText)
{
    // Two bindings of F5 in different spellings, and one whose word lacks its blanks.
    const CString first = Script("first", "print \"first\"\n");
    const CString second = Script("second", "print \"second\"\n");
    const CString plain = Script("plain", "print \"plain\"\n");
    // 116 is the decimal value of VK_F5. The first two texts differ in word order and in the
    // leading zero but mean the same combination.
    SetBinding(first, " CTRL  SHIFT 116");
    SetBinding(second, " SHIFT  CTRL 0116");
    SetBinding(plain, "CTRL116");
    std::vector<AAdaptorKeyManager::KeyValue> values;
    ASSERT_TRUE(AAdaptorKeyManager::ReadKeyMap(values));
    ASSERT_EQ(values.size(), 3u);
    // The order in which the registry lists the three is not assumed. The plain script cannot
    // match, so the expected one is entry 0, or entry 1 when plain stands first.
    const CString expected = values[0].strName == plain ? values[1].strName : values[0].strName;

    // The modifiers are taken from these two flags of the frame, so no real key has to be held
    // down.
    m_pFrame->SetAdaptorControl(TRUE);
    m_pFrame->SetAdaptorShift(TRUE);
    m_pFrame->RunAdaptorForKey(VK_F5);
    ASSERT_TRUE(m_pFrame->IsAdaptorScriptRunning());
    EXPECT_STREQ(m_pFrame->GetRunningScriptName(), expected) << "the first in registry order";
    Finish();

    // F5 alone matches neither; the word without blanks read as key 0 matches nothing.
    m_pFrame->SetAdaptorControl(FALSE);
    m_pFrame->SetAdaptorShift(FALSE);
    m_pFrame->RunAdaptorForKey(VK_F5);
    EXPECT_FALSE(m_pFrame->IsAdaptorScriptRunning());
    // A key without a match is passed over silently, with no message box.
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());

    // A combination without binding ends adaptor mode and runs nothing.
    m_pFrame->SendMessage(WM_COMMAND, 8795);
    // The release of a key is swallowed but leaves adaptor mode on. The F7 press after it is the
    // one that ends the mode.
    EXPECT_TRUE(Key(WM_KEYUP, 'Q')) << "the keystroke that chose the command";
    EXPECT_TRUE(Key(WM_KEYDOWN, VK_F7));
    EXPECT_FALSE(m_pFrame->IsAdaptorMode());
    EXPECT_FALSE(m_pFrame->IsAdaptorScriptRunning());
    MSG msg{m_pFrame->GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_FALSE(m_app.ProcessAdaptorKey(&msg)) << "keys go their normal way again";
}

// A script bound through the template tree's command, started by its key after 8795 from the
// menu: it runs once, and the key does nothing more until 8795 again.
TEST_F(CMainFrameAdaptorTest, ABoundScriptRunsOnceFromItsKey)
{
    const CString path = Script("hotkey", "print \"hot key ran\"\n");
    // Loaded after the script is written, so that the tree can find the file.
    Load(1);
    HTREEITEM hItem = FindItem("hotkey");
    ASSERT_NE(hItem, nullptr);
    m_pTree->SelectItem(hItem);
    // Plays the user in the modal property sheet. The ASSERTs leave just this lambda, and OK is
    // then never pressed.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            ASSERT_NE(pSheet, nullptr);
            auto* pPage = dynamic_cast<AAdaptorKeyMapPage*>(pSheet->GetPage(0));
            ASSERT_NE(pPage, nullptr);
            pPage->GetKeyEdit().SetFocus();
            ASSERT_TRUE(AfxTestKeyPress(&pPage->GetKeyEdit(), "Ctrl+Shift+F5"));
            // The key press is handled through the event queue. Pressing OK before the page has
            // its key would leave nothing to bind.
            ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return pPage->GetKey() != 0; }, 60000));
            CString shown;
            pPage->GetKeyEdit().GetWindowText(shown);
            EXPECT_FALSE(shown.IsEmpty());
            pSheet->PressButton(PSBTN_OK);
        });
    m_pTree->SendMessage(WM_COMMAND, ATemplateTreeCtrl::kDefineKeyCommand);
    AfxSetModalLoopHook({});
    // CTRL and SHIFT each carry a blank on both sides, which gives two blanks between them, and
    // the key code follows as a decimal number.
    EXPECT_EQ(Binding(path), " CTRL  SHIFT 116");
    EXPECT_STREQ(m_pTree->GetItemText(hItem), "hotkey - Ctrl+Shift+F5");

    m_pFrame->SendMessage(WM_COMMAND, 8795);
    ASSERT_TRUE(m_pFrame->IsAdaptorMode());
    ASSERT_TRUE(AfxTestKeyPress(m_pFrame, "Ctrl+Shift+F5"));
    // Such a short script can start and end between two looks at the frame, so a counted end
    // message is accepted as well as a running script.
    ASSERT_TRUE(
        AfxPumpTestEventsUntil([&] { return m_pFrame->IsAdaptorScriptRunning() || g_nFinished > 0; }, 60000));
    Finish();
    EXPECT_FALSE(m_pFrame->IsAdaptorMode());
    EXPECT_EQ(TerminalLines("hot key ran"), 1);
    EXPECT_EQ(LastTerminalLine(), "hot key ran");
    EXPECT_EQ(g_nFinished, 1);

    // Without a new 8795 the same combination runs nothing.
    ASSERT_TRUE(AfxTestKeyPress(m_pFrame, "Ctrl+Shift+F5"));
    // Leaves time for a run that should not start. The unchanged counts then show that none did.
    AfxPumpTestEvents(50);
    EXPECT_FALSE(m_pFrame->IsAdaptorScriptRunning());
    EXPECT_EQ(g_nFinished, 1);
    EXPECT_EQ(TerminalLines("hot key ran"), 1);
}
