// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script workbench through the running program: command 8774 shows it, the panes
// and their toggles, typing, running, answering input, stopping, breakpoints, stepping, the
// variables and error panes, and the file commands with their questions and failures.
#include "CTarvikApp.h"

#include "Adaptor/CBasicEditWnd.h"
#include "Adaptor/CErrorView.h"
#include "Adaptor/CSourceView.h"
#include "Adaptor/CTerminalWnd.h"
#include "Adaptor/CVarView.h"
#include "CMainFrame.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CImageList.h"
#include "ui/CToolBarCtrl.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace
{
class CBasicEditWndTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = m_app.GetScriptEditWnd();
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override
    {
        AfxClearCommonDialogAnswers();
        if (BasicIsRunning())
        {
            BasicStop();
            Pump([] { return !BasicIsRunning(); });
        }
        if (m_app.GetMainFrame())
            m_app.GetMainFrame()->DestroyWindow();
        m_app.ExitInstance();
        BasicDestroyEngine();
        StartedProgramTest::TearDown();
    }
    static bool Pump(const std::function<bool()>& done)
    {
        return AfxPumpTestEventsUntil(done, 60000) != FALSE;
    }
    void Command(UINT nId) { m_pFrame->SendMessage(WM_COMMAND, nId); }
    CSourceView* Source() { return m_pFrame->GetSourceView(); }
    CCrystalTextBuffer& Buffer() { return m_pFrame->GetTextBuffer(); }
    // Shows the workbench as the user does and types the lines into the source pane.
    void Type(const std::vector<std::string>& lines)
    {
        m_app.GetMainFrame()->SendMessage(WM_COMMAND, 8774);
        Source()->SetFocus();
        for (size_t i = 0; i < lines.size(); ++i)
        {
            if (i > 0)
                AfxTestKeyPress(Source(), "Return");
            AfxTestTypeText(Source(), lines[i].c_str());
        }
    }
    bool WaitForEnd()
    {
        return Pump([this] { return !BasicIsRunning() && !Buffer().IsReadOnly(); });
    }
    bool WaitForHalt(int nLine)
    {
        return Pump(
            [this, nLine]
            { return BasicIsStopped() && Buffer().GetFlaggedLine(CBasicEditWnd::kExecutionFlag) == nLine; });
    }
    static std::vector<std::string> TerminalLines()
    {
        std::vector<std::string> lines;
        c_terminal& terminal = BasicGetEngine()->GetTerminal();
        for (int32_t i = 0; i < terminal.GetLineCount(); ++i)
            lines.emplace_back(terminal.GetLine(i));
        return lines;
    }
    void MoveCaret(int nLine) { Source()->MoveToLine(nLine); }

    CTarvikApp m_app;
    CBasicEditWnd* m_pFrame = nullptr;
};
} // namespace

TEST_F(CBasicEditWndTest, Command8774ShowsTheWorkbenchOnTopWithHiddenPanes)
{
    EXPECT_FALSE(m_pFrame->IsWindowVisible());
    m_app.GetMainFrame()->SendMessage(WM_COMMAND, 8774);
    EXPECT_TRUE(m_pFrame->IsWindowVisible());
    CRect first;
    m_pFrame->GetWindowRect(&first);
    // 800 x 600 inside the platform's window frame.
    EXPECT_NEAR(first.Width(), 800, 8);
    EXPECT_NEAR(first.Height(), 600, 8);
    ASSERT_NE(Source(), nullptr);
    ASSERT_NE(m_pFrame->GetVarView(), nullptr);
    ASSERT_NE(m_pFrame->GetErrorView(), nullptr);
    EXPECT_FALSE(m_pFrame->IsErrorPaneVisible());
    EXPECT_FALSE(m_pFrame->IsVariablesPaneVisible());

    // A second show neither moves nor resizes it.
    m_pFrame->SetWindowPos(nullptr, 10, 20, 700, 500, SWP_NOZORDER);
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_pFrame->IsWindowVisible());
    m_app.GetMainFrame()->SendMessage(WM_COMMAND, 8774);
    CRect again;
    m_pFrame->GetWindowRect(&again);
    EXPECT_EQ(again, CRect(10, 20, 710, 520));

    // The toggles and the layout that keeps the error row and the variables column on resize.
    Command(40013);
    Command(40012);
    ASSERT_TRUE(m_pFrame->IsErrorPaneVisible());
    ASSERT_TRUE(m_pFrame->IsVariablesPaneVisible());
    CRect errors;
    CRect variables;
    CRect source;
    m_pFrame->GetErrorView()->GetClientRect(&errors);
    m_pFrame->GetVarView()->GetClientRect(&variables);
    Source()->GetClientRect(&source);
    m_pFrame->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    CRect errorsAfter;
    CRect variablesAfter;
    CRect sourceAfter;
    m_pFrame->GetErrorView()->GetClientRect(&errorsAfter);
    m_pFrame->GetVarView()->GetClientRect(&variablesAfter);
    Source()->GetClientRect(&sourceAfter);
    EXPECT_EQ(errorsAfter.Height(), errors.Height());
    EXPECT_EQ(variablesAfter.Width(), variables.Width());
    EXPECT_EQ(sourceAfter.Width(), source.Width() + 200);
    EXPECT_EQ(sourceAfter.Height(), source.Height() + 200);
    Command(40013);
    Command(40012);
    EXPECT_FALSE(m_pFrame->IsErrorPaneVisible());
    EXPECT_FALSE(m_pFrame->IsVariablesPaneVisible());
}

TEST_F(CBasicEditWndTest, TypedScriptRunsPrintsAnswersInputAndStops)
{
    Type({"sub show(n)", "print \"line \" + n", "endsub", "for i = 1 to 3", "show(i)", "next",
          "input \"Name?\", a", "print a"});
    Command(40003);
    EXPECT_TRUE(Buffer().IsReadOnly());
    ASSERT_TRUE(Pump([] { return BasicGetEngine()->GetTerminal().IsInputMode() != 0; }));
    auto* pTerminal = dynamic_cast<CTerminalWnd*>(CWnd::FromHandlePermanent(BasicGetTerminalWindow()));
    ASSERT_NE(pTerminal, nullptr);
    AfxTestTypeText(pTerminal, "Bob");
    AfxTestKeyPress(pTerminal, "Return");
    ASSERT_TRUE(WaitForEnd());
    const std::vector<std::string> lines = TerminalLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"line 1", "line 2", "line 3", "Name?Bob", "Bob"}));

    // A long loop stops with one Stop, and the text is editable again.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    Command(40006);
    Type({"do", "x = x + 1", "loop until x < 0"});
    Command(40003);
    ASSERT_TRUE(BasicIsRunning());
    Command(40005);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(Buffer().IsReadOnly());
}

TEST_F(CBasicEditWndTest, BreakpointsMoveOrDropAndTheRunHaltsStepsAndShowsVariables)
{
    Type({"sub s(p)", "  a = p + 1", "  b = 2", "endsub", "g = 5", "", "s(7)", "h = 1", ""});
    MoveCaret(5);
    Command(40023); // an empty line: moves to the next statement at Run
    MoveCaret(8);
    Command(40023); // after the last statement: dropped
    Command(40003);
    EXPECT_EQ(Buffer().GetLineFlags(5) & CBasicEditWnd::kBreakpointFlag, 0u);
    EXPECT_NE(Buffer().GetLineFlags(6) & CBasicEditWnd::kBreakpointFlag, 0u);
    EXPECT_EQ(Buffer().GetLineFlags(8) & CBasicEditWnd::kBreakpointFlag, 0u);
    ASSERT_TRUE(WaitForHalt(6));
    EXPECT_TRUE(m_pFrame->IsVariablesPaneVisible());
    const std::vector<CString> rows = m_pFrame->GetVarView()->DisplayRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "GLOBAL VARIABLES");
    EXPECT_EQ(rows[1], "name type       content");
    EXPECT_EQ(rows[2], "g    [integer]  5");
    EXPECT_EQ(rows[3], "");

    Command(40020); // step into the sub: its locals appear
    ASSERT_TRUE(WaitForHalt(1));
    std::vector<CString> inside = m_pFrame->GetVarView()->DisplayRows();
    ASSERT_GE(inside.size(), 6u);
    EXPECT_EQ(inside[4], "LOCAL VARIABLES");
    EXPECT_EQ(inside[6], "p    [integer]  7");
    Command(40019); // over
    ASSERT_TRUE(WaitForHalt(2));
    // Run to the cursor on the halted line halts there again at once.
    MoveCaret(2);
    Command(40022);
    ASSERT_TRUE(WaitForHalt(2));
    Command(40021); // out of the sub
    ASSERT_TRUE(WaitForHalt(7));
    Command(40003);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Buffer().GetFlaggedLine(CBasicEditWnd::kExecutionFlag), -1);
    EXPECT_FALSE(m_pFrame->GetVarView()->GetGlobals().empty()) << "the pane keeps what it showed";
}

TEST_F(CBasicEditWndTest, ACompileErrorFillsTheErrorListAndLeadsToItsLine)
{
    Type({"a = 1", "len \"abc\"", "b = 2", "mid \"x\""});
    Command(40003);
    ASSERT_TRUE(Pump([this] { return m_pFrame->GetErrorView()->GetErrorCount() >= 1; }));
    AfxPumpTestEvents(0);
    // The engine's compiler stops at the first error of a load.
    CErrorView* pErrors = m_pFrame->GetErrorView();
    ASSERT_EQ(pErrors->GetErrorCount(), 1);
    EXPECT_TRUE(m_pFrame->IsErrorPaneVisible());
    EXPECT_FALSE(Buffer().IsReadOnly());
    pErrors->UpdateWindow();
    const int nLine = pErrors->GetError(0)->nLine;
    EXPECT_EQ(nLine, 1);
    const int nRowHeight = pErrors->GetTotalSize().cy;
    ASSERT_GT(nRowHeight, 0);
    MoveCaret(3);
    AfxTestMouse(pErrors, WM_LBUTTONDBLCLK, 2, nRowHeight * 3, MK_LBUTTON);
    AfxTestMouse(pErrors, WM_LBUTTONUP, 2, nRowHeight * 3);
    EXPECT_EQ(Source()->GetCursorPos(), CPoint(0, 3)) << "below the last record nothing happens";
    AfxTestMouse(pErrors, WM_LBUTTONDBLCLK, 2, nRowHeight / 2, MK_LBUTTON);
    AfxTestMouse(pErrors, WM_LBUTTONUP, 2, nRowHeight / 2);
    EXPECT_EQ(Buffer().GetFlaggedLine(CBasicEditWnd::kErrorFlag), nLine);
    EXPECT_EQ(Source()->GetCursorPos(), CPoint(0, nLine));
}

TEST_F(CBasicEditWndTest, FileCommandsAskBeforeLosingChangesAndReportFailedWrites)
{
    const std::string folder = tarvik::test::SettingsFolder();
    const CString first = (folder + "/first.bas").c_str();
    const CString second = (folder + "/second.bas").c_str();
    Type({"print 1"});
    ASSERT_TRUE(Buffer().IsModified());

    // New with Cancel changes nothing.
    std::vector<CString> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDCANCEL;
        });
    Command(40006);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "The file was modified. Do you want to save it?");
    EXPECT_EQ(Buffer().GetLineCount(), 1);
    EXPECT_EQ(CString(Buffer().GetLineText(0), Buffer().GetLineLength(0)), "print 1");

    // Save asks for a name; Save as writes elsewhere and keeps the name.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {first});
    Command(40002);
    EXPECT_EQ(m_pFrame->GetFileName(), first);
    EXPECT_FALSE(Buffer().IsModified());
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {second});
    Command(40014);
    EXPECT_EQ(m_pFrame->GetFileName(), first);
    EXPECT_EQ(tarvik::test::ReadFile(std::string(second)), "print 1");

    // A handed-over file with a modified text asks 1408 first.
    AfxTestTypeText(Source(), "0");
    questions.clear();
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR lpszTitle, UINT)
        {
            questions.emplace_back(CString(lpszTitle) + "|" + lpszText);
            return IDNO;
        });
    m_pFrame->SetPendingScript(second);
    m_pFrame->LoadPendingScript();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              "TarvikSQL Question|The source in the adaptor editor was not saved. Do you want to save "
              "it before loading the new source ?");
    EXPECT_EQ(m_pFrame->GetFileName(), second);
    EXPECT_FALSE(Buffer().IsModified());

    // A target that cannot be written (its folder is a file, which also holds for root): the
    // failure is reported with the path and the text stays modified.
    AfxTestTypeText(Source(), "9");
    ASSERT_TRUE(Buffer().IsModified());
    const CString blocked = second + "/x.bas";
    questions.clear();
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return 0;
        });
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {blocked});
    Command(40014);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].Find(blocked), -1) << questions[0];
    EXPECT_TRUE(Buffer().IsModified());
}

TEST_F(CBasicEditWndTest, TheCaretPaneFollowsTheCaretWithoutAnIdleUpdate)
{
    // The pane waited for the frame's idle update and showed "Ln 000, Col 000" until then.
    const CString path = (tarvik::test::SettingsFolder() + "/caret.bas").c_str();
    {
        std::ofstream file(std::string(path), std::ios::binary);
        file << "first\r\n\tsecond line\r\nthird\r\n";
    }
    CStatusBar& bar = m_pFrame->GetStatusBar();
    const int nPane = bar.CommandToIndex(CBasicEditWnd::kIdCaretPane);
    ASSERT_GE(nPane, 0);
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 1, Col 1") << "from the start";
    m_app.GetMainFrame()->SendMessage(WM_COMMAND, 8774);
    Source()->SetFocus();
    AfxTestTypeText(Source(), "abc");
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 1, Col 4");
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    m_pFrame->SetPendingScript(path);
    m_pFrame->LoadPendingScript();
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 1, Col 1") << "after opening";

    const struct
    {
        const char* pszKey;
        const char* pszPane;
    } kMoves[] = {{"Down", "Ln 2, Col 1"}, {"Right", "Ln 2, Col 5"},     {"End", "Ln 2, Col 16"},
                  {"Down", "Ln 3, Col 6"}, {"Ctrl+Home", "Ln 1, Col 1"}, {"Ctrl+End", "Ln 4, Col 1"},
                  {"Up", "Ln 3, Col 1"},   {"Home", "Ln 3, Col 1"}};
    for (const auto& move : kMoves)
    {
        ASSERT_TRUE(AfxTestKeyPress(Source(), move.pszKey)) << move.pszKey;
        EXPECT_EQ(bar.GetPaneText(nPane), move.pszPane) << move.pszKey;
    }
    AfxTestTypeText(Source(), "ab");
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 3, Col 3") << "typing";
    Command(57643);
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 3, Col 1") << "an undo command";

    // A click puts the caret where it lands.
    const CPoint at = Source()->TextToClient(CPoint(3, 0));
    AfxTestMouse(Source(), WM_LBUTTONDOWN, at.x + 1, at.y + 2, MK_LBUTTON);
    AfxTestMouse(Source(), WM_LBUTTONUP, at.x + 1, at.y + 2);
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 1, Col 4") << "a click";

    // The error list's double click moves the caret as well.
    m_pFrame->GoToErrorLine(2);
    EXPECT_EQ(bar.GetPaneText(nPane), "Ln 3, Col 1");
}

TEST_F(CBasicEditWndTest, EveryToolbarButtonShowsItsOwnPicture)
{
    CToolBar& bar = m_pFrame->GetToolBar();
    CImageList* pImages = bar.GetToolBarCtrl().GetImageList();
    ASSERT_NE(pImages, nullptr) << "toolbar 101 loads its bitmap";
    int nButtons = 0;
    for (int i = 0; i < bar.GetCount(); ++i)
    {
        UINT nID = 0;
        UINT nStyle = 0;
        int iImage = 0;
        bar.GetButtonInfo(i, nID, nStyle, iImage);
        if (nID != ID_SEPARATOR)
        {
            EXPECT_EQ(iImage, nButtons) << "button " << nID;
            ++nButtons;
        }
    }
    EXPECT_EQ(nButtons, 18);
    ASSERT_EQ(pImages->GetImageCount(), nButtons);

    // Each picture is drawn (its grey background left out) and differs from every other one.
    const COLORREF kMarker = RGB(1, 2, 3);
    CClientDC screen(&bar);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap target;
    target.CreateCompatibleBitmap(&screen, 16, 15);
    CBitmap* pOld = dc.SelectObject(&target);
    std::vector<std::vector<COLORREF>> pictures;
    for (int i = 0; i < nButtons; ++i)
    {
        dc.FillSolidRect(0, 0, 16, 15, kMarker);
        pImages->Draw(&dc, i, CPoint(0, 0), ILD_TRANSPARENT);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [&](COLORREF c) { return c != kMarker; }), 30)
            << "picture " << i;
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), RGB(192, 192, 192)), 0) << "picture " << i;
        for (size_t j = 0; j < pictures.size(); ++j)
            EXPECT_NE(pixels, pictures[j]) << "pictures " << j << " and " << i;
        pictures.push_back(std::move(pixels));
    }
    dc.SelectObject(pOld);
}
