// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the output bar: the line format and UTC time stamp, the empty message, lines added
// while the bar is hidden, the Output pane keeping its newest lines with their details, Delete
// clearing only the active pane, copying and typing, and the double click that beeps or finds the
// line's own details (also after a clear and after the line's connection was closed).
#include "DockableWindow/AOutputBar.h"

#include "Windows/AStatusBar.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "Registry/APreferenceStore.h"
#include "WorkBarTestSupport.h"
#include "support/TestSupport.h"

#include "core/TestHooks.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinClipboard.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Drives a started application's output bar through its public calls and through simulated keys,
// menus and double clicks, then reads the pane text, the detail slots, the beeps and the status
// bar. Each added line has text in a pane and a detail slot beside it: pane line k, counted from
// 0, has its details in slot 2 + k. Much of the checking is that the two stay in step when lines
// are joined, dropped or cleared. The tests share the application, frame and bar that SetUp
// prepares, with the bar visible, the time stamp off and no beeps recorded.
class AOutputBarTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
        m_pFrame = m_app.GetMainFrame();
        m_pBar = m_pFrame->GetOutputBar();
        // Without the stamp the expected texts hold just the message; a test that wants the stamp
        // sets "1" itself.
        m_pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput = "0";
        // The bar has to be visible before a test adds lines, because text added while it is
        // hidden does not reach a pane.
        m_pFrame->ShowOutputBar(TRUE);
        // Comes last, so that beeps made while the application started do not enter the counts the
        // tests compare.
        AfxClearMessageBeeps();
    }
    // The clock and the menu hook are reset here because tests set them and leave them set, and
    // the menu hook refers to a local of its test. The frame is destroyed before the base class
    // cleans up.
    void TearDown() override
    {
        AfxResetTestClock();
        AfxSetTrackPopupMenuHook({});
        m_pFrame->DestroyWindow();
        WorkBarTest::TearDown();
    }
    // A double click on line nLine of the pane (caret put there first, as the click does).
    void DoubleClick(AOutputPaneEdit& pane, int nLine)
    {
        const int nStart = pane.LineIndex(nLine);
        pane.SetSel(nStart, nStart);
        pane.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    }
    // Returns the clipboard's CF_TEXT content. The two texts in parentheses keep "no text there"
    // and "could not be opened" apart from an empty copy, so a failed comparison shows which of
    // them happened.
    static std::string ClipboardText()
    {
        std::string text = "(none)";
        if (!::OpenClipboard(nullptr))
            return "(not opened)";
        if (HANDLE hData = ::GetClipboardData(CF_TEXT))
        {
            // The handle belongs to the clipboard: the text is copied while the memory is locked
            // and the clipboard still open, and the handle is not freed.
            text = static_cast<const char*>(::GlobalLock(hData));
            ::GlobalUnlock(hData);
        }
        ::CloseClipboard();
        return text;
    }
    // The message held for the status bar, as a std::string so that EXPECT_EQ compares the
    // characters. It is empty when a double click found nothing to show.
    std::string StatusMessage()
    {
        return static_cast<LPCTSTR>(m_pFrame->GetStatusBar()->GetPendingMessage());
    }

    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
    AOutputBar* m_pBar = nullptr;
};
} // namespace

TEST(AOutputBarFormatTest, LineFormatFollowsTheTimeStampSwitch)
{
    // A fixed time with one digit in month, day, hour, minute and second, so the expected stamp
    // also proves the padding: 3 becomes "03" and 7 becomes "07".
    SYSTEMTIME st{};
    st.wYear = 2026;
    st.wMonth = 3;
    st.wDay = 4;
    st.wHour = 5;
    st.wMinute = 6;
    st.wSecond = 7;
    const struct
    {
        const char* id;
        const char* message;
        BOOL bShowTime;
        const char* expected;
    } cases[] = {
        {"stamped", "ORA-00942", TRUE, "2026-03-04 05:06:07 - ORA-00942"},
        {"no switch", "ORA-00942", FALSE, "ORA-00942"},
        {"empty gets no stamp", "", TRUE, ""},
        {"line feeds become blanks", "line 1\nline 2\n", TRUE, "2026-03-04 05:06:07 - line 1 line 2 "},
        {"percent stays", "100% done %s", TRUE, "2026-03-04 05:06:07 - 100% done %s"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AOutputBar::FormatLine(c.message, c.bShowTime, st), c.expected) << c.id;
}

TEST_F(AOutputBarTest, LinesOnTheTestClockWithAndWithoutStamp)
{
    m_pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput = "1";
    // The clock takes milliseconds since 1970: the first number is midnight, the second adds one
    // hour. A stamp made in local time would differ from the expected 01:00:00 wherever the zone
    // is not UTC.
    AfxSetTestClock(1767225600000LL + 3600000LL); // 2026-01-01 01:00:00 UTC
    const CString stamped("two\nwords"), empty;
    m_pBar->AddOutputLine(&stamped);
    m_pBar->AddOutputLine(&empty);
    m_pBar->AddOutputLine(nullptr);
    m_pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput = "0";
    m_pBar->AddOutputLine(&stamped);
    // The three entries are the stamped line, the empty line without a stamp, and the same message
    // after the switch went off. The setting is thus read for each line as it is added, and a
    // change leaves earlier lines alone.
    EXPECT_STREQ(m_pBar->GetMessageText(), "2026-01-01 01:00:00 - two words\n\ntwo words\n");
    EXPECT_EQ(m_pBar->GetLineCount(), 3) << "a null message adds nothing";
    // An edit control also counts the empty line after the last line end, so a pane with n lines
    // reports n + 1. The other pane counts in these tests follow the same rule.
    EXPECT_EQ(m_pBar->GetOutputPane().GetLineCount(), 4) << "the pane ends with an empty line";
}

TEST_F(AOutputBarTest, CarriageReturnsDoNotSplitALine)
{
    // Symptom: a server message with CR LF line ends took two lines of the pane, so every later
    // line found the details of the line above it.
    const CString message("first\r\nsecond"), next("next"), line("5"), column("1");
    m_pBar->AddOutputLine(&message);
    m_pBar->AddOutputLine(&next, &line, &column);
    // CR and LF become one blank each, hence the two blanks between "first" and "second".
    EXPECT_STREQ(m_pBar->GetMessageText(), "first  second\nnext\n");
    EXPECT_STREQ(m_pBar->GetOutputDetails(3).strLine, "5") << "the second line's slot";
}

TEST_F(AOutputBarTest, ABurstOfLinesIsShownWholeAndInOrder)
{
    // Lines kept back during a burst reach the pane before anything reads it, and the slots
    // follow the lines.
    for (int i = 0; i < 200; ++i)
    {
        CString text, line;
        text.Format("line %d", i);
        line.Format("%d", i + 1);
        m_pBar->AddOutputLine(&text, &line, &line);
    }
    // This read has to bring the held lines into the pane first: 200 lines and the empty last one
    // make 201.
    EXPECT_EQ(m_pBar->GetOutputPane().GetLineCount(), 201);
    // The last line, number 199, carries the detail 199 + 1 = "200" in slot 201.
    EXPECT_STREQ(m_pBar->GetOutputDetails(2 + 199).strLine, "200");
    const CString text = m_pBar->GetMessageText();
    EXPECT_EQ(text.Find("line 0\nline 1\n"), 0);
    EXPECT_NE(text.Find("line 198\nline 199\n"), -1);
    // Lets a flush that was posted during the burst run now, after the reads have already emptied
    // what was held back.
    AfxPumpTestEvents(0);
    EXPECT_EQ(m_pBar->GetOutputPane().GetLineCount(), 201) << "the posted flush adds nothing twice";
}

// The Output pane kept every line of the program's run (the DBA toolbox writes one per report
// run): its text grew without end.
TEST_F(AOutputBarTest, TheOutputPaneKeepsItsNewestLinesWithTheirDetails)
{
    // The expected texts and slots below are worked out from this limit.
    const int nKept = AOutputPaneEdit::kLogLines;
    ASSERT_EQ(nKept, 256) << "as many lines as the script terminal";
    // Just its address is compared here. It is declared before the loop so that it outlives the
    // lines that point to it.
    AConnection connection;
    // Lines numbered from nFirst, each with its number + 1 as line detail; those in marked carry
    // the connection. bRead: the pane is read after each line (no burst).
    auto add = [&](int nFirst, int nCount, bool bRead, std::vector<int> marked = {})
    {
        for (int i = nFirst; i < nFirst + nCount; ++i)
        {
            CString text, line;
            text.Format("line %d", i);
            line.Format("%d", i + 1);
            const bool bMarked = std::find(marked.begin(), marked.end(), i) != marked.end();
            m_pBar->AddOutputLine(&text, &line, &line, nullptr, nullptr, 0, bMarked ? &connection : nullptr);
            // The count is thrown away; asking for it makes the pane take the held line at once,
            // so the limit is applied line by line and not to a whole burst.
            if (bRead)
                m_pBar->GetOutputPane().GetLineCount();
        }
    };
    struct Case
    {
        const char* id;
        int nBefore; // lines the pane shows first, added one at a time
        int nBurst;  // lines added then in one burst
    } const cases[] = {
        {"a burst into an empty pane", 0, 500},
        {"a burst into a pane half full", 200, 100},
        {"one line into a full pane", nKept, 1},
        {"one line at a time", 300, 0},
    };
    for (const Case& c : cases)
    {
        // Starts each case with an empty pane and empty slots, so that details of the case before
        // cannot satisfy the checks.
        m_pBar->ClearOutput();
        add(0, c.nBefore, true, {50});
        // Marks the last line of the burst. With nBurst 0 nothing is added, and the last line then
        // has no connection.
        add(c.nBefore, c.nBurst, false, {c.nBefore + c.nBurst - 1});
        // The number of the oldest line kept: 200 + 100 - 256 = 44. All cases add more than 256
        // lines, so it is above 0.
        const int nTotal = c.nBefore + c.nBurst, nFirst = nTotal - nKept;
        CString expected;
        for (int i = nFirst; i < nTotal; ++i)
            expected.AppendFormat("line %d\n", i);
        EXPECT_STREQ(m_pBar->GetMessageText(), expected) << c.id;
        EXPECT_EQ(m_pBar->GetOutputPane().GetLineCount(), nKept + 1) << c.id;
        // Slot 2 + k holds the details of the pane's line k.
        EXPECT_EQ(std::atoi(m_pBar->GetOutputDetails(2).strLine), nFirst + 1) << c.id;
        EXPECT_EQ(std::atoi(m_pBar->GetOutputDetails(2 + nKept - 1).strLine), nTotal) << c.id;
        // The slot after the last line must be empty: when old lines go, the slots have to move
        // down with the text and leave no copy at the end.
        EXPECT_TRUE(m_pBar->GetOutputDetails(2 + nKept).strLine.IsEmpty()) << c.id;
        EXPECT_EQ(m_pBar->GetOutputDetails(2 + nKept - 1).pObject, c.nBurst ? &connection : nullptr) << c.id;
        if (50 >= nFirst && 50 < c.nBefore)
        {
            EXPECT_EQ(m_pBar->GetOutputDetails(2 + 50 - nFirst).pObject, &connection) << c.id;
            EXPECT_EQ(m_pBar->GetOutputDetails(2 + 50 - nFirst + 1).pObject, nullptr) << c.id;
        }
        AfxPumpTestEvents(0);
        EXPECT_EQ(m_pBar->GetOutputPane().GetLineCount(), nKept + 1) << c.id << ": the posted flush";
    }
    // The other panes are no log of the program: a search keeps every hit.
    m_pBar->ShowFindPane();
    for (int i = 0; i < nKept + 10; ++i)
    {
        const CString hit("hit");
        m_pBar->AddFindResult(&hit);
    }
    // 256 + 10 hits and the empty last line give 256 + 11, so no hit was dropped.
    EXPECT_EQ(m_pBar->GetFindPane().GetLineCount(), nKept + 11);
}

TEST_F(AOutputBarTest, LinesAddedWhileHiddenAreNeverShown)
{
    const CString before("before"), hidden("while hidden"), after("after");
    m_pBar->AddOutputLine(&before);
    m_pBar->AddAdaptorOutput(&before);
    m_pFrame->ShowOutputBar(FALSE);
    m_pBar->AddOutputLine(&hidden);
    m_pBar->AddAdaptorOutput(&hidden);
    m_pBar->AddFTPMessage(&hidden);
    // One counter serves the panes together: two lines before hiding and three while hidden. It
    // goes up even when the text is discarded.
    EXPECT_EQ(m_pBar->GetLineCount(), 5) << "the counter still counts";
    m_pFrame->ShowOutputBar(TRUE);
    m_pBar->AddOutputLine(&after);
    // Showing the bar again does not bring back what was added meanwhile; new lines follow
    // directly on the old ones.
    EXPECT_STREQ(m_pBar->GetMessageText(), "before\nafter\n");
    EXPECT_STREQ(m_pBar->GetPaneText(AOutputPaneEdit::kAdaptorPane), "before\n");
    EXPECT_STREQ(m_pBar->GetPaneText(AOutputPaneEdit::kFTPPane), "");
}

TEST_F(AOutputBarTest, DeleteClearsOnlyTheActivePane)
{
    const CString text("kept"), hit("file.sql (Pos 1, 1) :x"), line("1");
    m_pBar->AddOutputLine(&text);
    m_pBar->AddFindResult(&hit, &line, &line, &text);
    m_pBar->ShowFindPane();
    // The key is sent to the find pane, so that pane has to be the active one for the check to
    // mean anything.
    EXPECT_EQ(m_pBar->GetActivePane(), &m_pBar->GetFindPane());
    ASSERT_TRUE(AfxTestKeyPress(&m_pBar->GetFindPane(), "Delete"));
    EXPECT_STREQ(m_pBar->GetPaneText(AOutputPaneEdit::kFindPane), "");
    EXPECT_STREQ(m_pBar->GetFindDetails(2).strLine, "") << "its details go too";
    EXPECT_STREQ(m_pBar->GetMessageText(), "kept\n");
    // The Output pane still shows "kept" at this point, so the counter is not the number of lines
    // visible.
    EXPECT_EQ(m_pBar->GetLineCount(), 0) << "every clear resets the shared counter";

    // The context menu's Delete does the same on the pane it was opened on.
    m_pBar->ShowOutputPane();
    std::vector<std::string> lines;
    // The hook stands in for the user: it notes the menu's entries and returns the Delete command
    // as the one chosen. Without it the menu would wait for a real click.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            lines = MenuLines(hMenu);
            return UINT(AOutputPaneEdit::kClearCommand);
        });
    m_pBar->GetOutputPane().TrackPaneMenu(CPoint(10, 10));
    // Lets queued messages run until the pane is empty, so the check does not depend on the
    // command being carried out inside TrackPaneMenu.
    AfxPumpTestEventsUntil([&] { return m_pBar->GetMessageText().IsEmpty(); }, INFINITE);
    EXPECT_STREQ(m_pBar->GetMessageText(), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"57634 Copy\tCtrl+C", "32798 Delete\tDel", "-",
                                               "32776 Hide Output Window\tAlt+2"}));
}

TEST_F(AOutputBarTest, TypingIsIgnoredAndCtrlInsertCopies)
{
    const CString text("SELECT 1");
    m_pBar->AddOutputLine(&text);
    AOutputPaneEdit& pane = m_pBar->GetOutputPane();
    ASSERT_TRUE(AfxTestTypeText(&pane, "abc12"));
    ASSERT_TRUE(AfxTestKeyPress(&pane, "Return"));
    // Shift+Insert is the second paste key, so it has to be ignored just as the typed letters and
    // Return are.
    ASSERT_TRUE(AfxTestKeyPress(&pane, "Shift+Insert"));
    EXPECT_STREQ(m_pBar->GetMessageText(), "SELECT 1\n");
    ASSERT_TRUE(AfxTestKeyPress(&pane, "Ctrl+A"));
    ASSERT_TRUE(AfxTestKeyPress(&pane, "Ctrl+Insert"));
    // Nine characters are the text "SELECT 1" and its line end; what may follow them is left out
    // of the comparison.
    EXPECT_EQ(ClipboardText().substr(0, 9), "SELECT 1\n") << "the whole pane, as the toolkit ends lines";
    pane.SetSel(0, 6);
    ASSERT_TRUE(AfxTestKeyPress(&pane, "Ctrl+C"));
    EXPECT_EQ(ClipboardText(), "SELECT");
}

TEST_F(AOutputBarTest, DoubleClickBeepsWithoutDetailsAndFindsTheLinesOwnAfterAClear)
{
    AConnection connection;
    // Puts the connection into the work bar's tree. A line's connection has to be found there when
    // the line is double clicked; once its node is removed, the click beeps.
    AddNode(*m_app.GetWorkBarDlg(), "root", nullptr, &connection, 120);
    const CString plain("Statement processed"), error1("ERR one"), error2("ERR two");
    const CString line1("10"), column1("3"), line2("20"), column2("7"), owner("HR"), name("P");
    m_pBar->AddOutputLine(&plain);
    DoubleClick(m_pBar->GetOutputPane(), 0);
    EXPECT_EQ(AfxGetMessageBeeps().size(), 1u) << "a line without details";

    m_pBar->AddOutputLine(&error1, &line1, &column1, &owner, &name, 0, &connection);
    m_pBar->ClearOutput();
    m_pBar->AddOutputLine(&error2, &line2, &column2, &owner, &name, 0, &connection);
    DoubleClick(m_pBar->GetOutputPane(), 0);
    // The beeps add up over the whole test, so 1 means that this click added none, and the 2 at
    // the end that the header added one.
    EXPECT_EQ(AfxGetMessageBeeps().size(), 1u) << "no beep for a line with details";
    EXPECT_EQ(StatusMessage(), "ERR two") << "the line itself, held in the status bar";
    EXPECT_STREQ(m_pBar->GetOutputDetails(2).strLine, "20");
    EXPECT_STREQ(m_pBar->GetOutputDetails(2).strColumn, "7");
    EXPECT_TRUE(m_app.TakeEditorFromOutput()) << "the next editor knows where it came from";

    // The find pane: a header line beeps.
    const CString header("Find 'x' in 1 files"), file("/tmp/x.sql");
    m_pBar->AddFindResult(&header);
    m_pBar->ShowFindPane();
    DoubleClick(m_pBar->GetFindPane(), 0);
    EXPECT_EQ(AfxGetMessageBeeps().size(), 2u);
}

TEST_F(AOutputBarTest, DoubleClickOnAHitOpensTheFile)
{
    const std::string path = tarvik::test::MakeTempFolder("find") + "/hit.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(path, "SELECT 1\nFROM dual\nWHERE x = 1\n"));
    const CString header("Find 'x'"), hit((path + " (Pos 3, 7) :WHERE x = 1").c_str()), line("3"),
        column("7");
    const CString file(path.c_str());
    m_pBar->ShowFindPane();
    m_pBar->AddFindResult(&header);
    m_pBar->AddFindResult(&hit, &line, &column, &file);
    DoubleClick(m_pBar->GetFindPane(), 1);
    EXPECT_TRUE(AfxGetMessageBeeps().empty());
    EXPECT_EQ(StatusMessage(), std::string(static_cast<LPCTSTR>(hit)));
    CView* pEditor = AUtil().FindEditorByPath(file);
    ASSERT_NE(pEditor, nullptr) << "the file is open";
    EXPECT_EQ(AUtil().GetActiveView(), pEditor);
}

TEST_F(AOutputBarTest, FontComesFromThePreferences)
{
    APreferenceSettings& settings = m_pFrame->GetPreferenceStore()->GetSettings();
    settings.m_sOutputWindowFontType = "Courier New";
    settings.m_sOutputWindowFontHeight = "12";
    // The changed settings reach the panes through this call.
    m_pBar->UpdateFont();
    LOGFONT lf{};
    ASSERT_TRUE(m_pBar->GetPaneFont().GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
    for (auto kind : {AOutputPaneEdit::kOutputPane, AOutputPaneEdit::kFindPane, AOutputPaneEdit::kAdaptorPane,
                      AOutputPaneEdit::kFTPPane})
        EXPECT_EQ(m_pBar->GetPane(kind)->GetFont()->GetSafeHandle(), m_pBar->GetPaneFont().GetSafeHandle());
}

TEST_F(AOutputBarTest, LineOfAClosedConnectionBeeps)
{
    // Symptom: the line kept a raw pointer to its connection and used it after the connection
    // was closed.
    AConnection connection;
    AWorkBarDlg& workBar = *m_app.GetWorkBarDlg();
    ATestNode* pRoot = AddNode(workBar, "root", nullptr, &connection, 120);
    const CString error("ERR"), line("1"), column("1"), owner("HR"), name("P");
    m_pBar->AddOutputLine(&error, &line, &column, &owner, &name, 0, &connection);
    // Takes the node out of the tree as closing the connection does. The object itself still lives
    // on the stack, so the test relies on the beep and the empty status bar, and not on a crash,
    // to show that the line no longer leads to it.
    workBar.RemoveElement(pRoot, TRUE, FALSE);
    DoubleClick(m_pBar->GetOutputPane(), 0);
    EXPECT_EQ(AfxGetMessageBeeps().size(), 1u);
    EXPECT_EQ(StatusMessage(), "");
}
