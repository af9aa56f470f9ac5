// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the browse-window tests: the started program with a connection root of the
// kind's test server (the kind's login fixture), Ctrl+M on it, statements typed or put into the
// editor and run with F9 or Alt+F9, the runs waited for (serving the steps the browse thread
// carries to this thread), and the grid, the labels, the status panes and the output bar read
// back. Kind-specific texts come from the fixture below it.
#pragma once

#include "ResultView/ABrowseGridCtrl.h"
#include "Frames/AChildFrm.h"
#include "ResultView/CBrowseChildFrame.h"
#include "CMainFrame.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Dialogs/Controls/CLabel.h"
#include "DockableWindow/AOutputBar.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/CCmdUI.h"
#include "core/KernelObjects.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <string>

// What the editor's update handler of a command decided.
struct CommandState : CCmdUI
{
    BOOL bEnabled = FALSE;
    int nCheck = 0;
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        bEnabled = bOn;
    }
    void SetCheck(int nValue) override { nCheck = nValue; }
};

// A browse window opened by the test: its frame, editor and result view.
struct BrowseWindow
{
    CBrowseChildFrame* pFrame = nullptr;
    CSampleView* pEditor = nullptr;
    CMyGridView* pResult = nullptr;

    CGridCtrl& Grid() const { return *pResult->GetGridCtrl(); }
    std::string Text(int row, int col) const { return Grid().GetItemText(row, col).GetString(); }
    std::string RowCountLabel() const { return WindowText(pFrame->GetRowCountLabel()); }
    std::string UpdateableLabel() const { return WindowText(pFrame->GetUpdateableLabel()); }
    std::string StatusPane(int n) const
    {
        return pFrame->GetStatusBar().GetXPaneInfo(n).GetText(TRUE).GetString();
    }
    COLORREF StatusColour() const { return pFrame->GetStatusBar().GetFgColor(0, TRUE); }
    static std::string WindowText(CWnd* pWnd)
    {
        CString text;
        if (pWnd && pWnd->GetSafeHwnd())
            pWnd->GetWindowText(text);
        return text.GetString();
    }
    struct UpdateResult
    {
        BOOL bEnabled;
        int nCheck;
    };
    // What the editor's update handler of the command decided.
    UpdateResult Update(UINT nId) const
    {
        CommandState state;
        state.m_nID = nId;
        state.DoUpdate(pEditor, TRUE);
        return {state.bEnabled, state.nCheck};
    }
};

template <class KindFixture> class BrowseWindowTest : public KindFixture
{
protected:
    // The kind's connect command with OK pressed on its login; asserts a root came.
    virtual ATreeElement* ConnectRoot() = 0;
    // The statement that opens a transaction on the kind (empty: one is always open).
    virtual std::string BeginText() const = 0;
    virtual std::string KindName() const = 0; // as in the output lines: "PostgreSQL", "MySQL" ...

    // Ctrl+M on the main window; the new browse window.
    BrowseWindow OpenWithCtrlM()
    {
        CMainFrame* pMain = this->Main();
        CMDIChildWnd* pBefore = pMain->MDIGetActive();
        EXPECT_TRUE(AfxTestKeyPress(pMain, "Ctrl+M"));
        AfxPumpTestEvents(1);
        BrowseWindow window;
        window.pFrame = dynamic_cast<CBrowseChildFrame*>(pMain->MDIGetActive());
        if (!window.pFrame || window.pFrame == pBefore)
            return BrowseWindow();
        window.pEditor = dynamic_cast<CSampleView*>(window.pFrame->GetEditorView());
        window.pResult = window.pEditor ? window.pEditor->GetResultView() : nullptr;
        return window;
    }
    // Waits for the window's run, if one goes on.
    static void Finish(const BrowseWindow& window)
    {
        if (CUIThreadBrowse* pThread = window.pResult->GetBrowseThread())
            ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, INFINITE), WAIT_OBJECT_0);
        AfxPumpTestEvents(1);
        ASSERT_EQ(window.pResult->GetBrowseThread(), nullptr);
    }
    // The text replaces the editor's; F9 runs it and the run is waited for.
    static void RunText(const BrowseWindow& window, const std::string& text)
    {
        window.pEditor->ReplaceAllText(text.c_str());
        ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
        Finish(window);
    }
    static void Command(const BrowseWindow& window, UINT nId)
    {
        window.pEditor->SendMessage(WM_COMMAND, nId);
        AfxPumpTestEvents(1);
    }
    std::string Output() { return this->Main()->GetOutputBar()->GetMessageText().GetString(); }

    // The whole road of statements through a browse window on the kind's root.
    void RunScenario()
    {
        ATreeElement* pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << this->FirstBox();
        this->Main()->ShowOutputBar(TRUE);
        BrowseWindow window = OpenWithCtrlM();
        ASSERT_NE(window.pResult, nullptr);
        EXPECT_EQ(window.pResult->GetOwnConnection()->GetKind(), pRoot->GetConnection()->GetKind());
        EXPECT_NE(window.pResult->GetOwnConnection(), pRoot->GetConnection()) << "a connection of its own";
        EXPECT_EQ(window.StatusPane(0), "Ready");
        EXPECT_EQ(window.StatusPane(1), "Seconds");

        RunText(window, "CREATE TABLE item (id INT, name VARCHAR(20))");
        Command(window, CSampleView::kCommitCommand);
        for (const char* row : {"1, 'one'", "2, 'two'", "3, 'three'"})
            RunText(window, std::string("INSERT INTO item VALUES (") + row + ")");
        Command(window, CSampleView::kCommitCommand);
        EXPECT_NE(Output().find(KindName() + " transaction committed ..."), std::string::npos) << Output();

        // A SELECT typed with the keyboard: every row, the labels and the elapsed time.
        window.pEditor->ReplaceAllText("");
        ASSERT_TRUE(AfxTestTypeText(window.pEditor, "SELECT id, name FROM item ORDER BY id"));
        ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
        Finish(window);
        ASSERT_EQ(window.Grid().GetRowCount(), 4) << Output();
        EXPECT_EQ(window.Text(1, 0), "01");
        EXPECT_EQ(window.Text(3, 2), "three");
        EXPECT_EQ(window.RowCountLabel(), "# 3");
        EXPECT_EQ(window.UpdateableLabel(), "not updateable");
        EXPECT_EQ(window.StatusPane(0), "Ready");
        const std::string elapsed = window.StatusPane(1);
        EXPECT_TRUE(elapsed.find("msec") != std::string::npos || elapsed.find("secs") != std::string::npos)
            << elapsed;
        EXPECT_TRUE(window.pResult->GetBrowseGridCtrl()->IsResultMode());

        // Alt+F9: only the caret line (the last one) runs.
        window.pEditor->ReplaceAllText(
            "SELECT name FROM item WHERE id = 1\nSELECT name FROM item WHERE id = 2");
        ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "Alt+F9"));
        Finish(window);
        ASSERT_EQ(window.Grid().GetRowCount(), 2);
        EXPECT_EQ(window.Text(1, 1), "two");
        EXPECT_EQ(window.RowCountLabel(), "# 1");

        // A failing statement: "# 0", the error in red in pane 0, the focus back in the editor.
        this->boxes.clear();
        RunText(window, "SELECT nosuchcolumn FROM item");
        EXPECT_EQ(window.RowCountLabel(), "# 0");
        EXPECT_NE(window.StatusPane(0), "Ready");
        EXPECT_EQ(window.StatusColour(), RGB(255, 0, 0));
        EXPECT_EQ(CWnd::GetFocus(), window.pEditor);

        // A second window holds row 1 in an open transaction, so the first one's UPDATE waits on
        // the server: F9 meanwhile is refused with 968, the running editor's commands follow the
        // availability table, and the second window's Rollback lets the first one go on.
        BrowseWindow locker = OpenWithCtrlM();
        ASSERT_NE(locker.pResult, nullptr);
        if (!BeginText().empty())
            RunText(locker, BeginText());
        RunText(locker, "UPDATE item SET name = 'locked' WHERE id = 1");
        window.pFrame->MDIActivate();
        window.pEditor->ReplaceAllText("UPDATE item SET name = 'waited' WHERE id = 1");
        ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
        ASSERT_NE(window.pResult->GetBrowseThread(), nullptr);
        // The run's first step (carried to this thread) marks the editor running.
        EXPECT_TRUE(
            AfxPumpTestEventsUntil([&window] { return window.pEditor->IsRunning() != FALSE; }, 10000));
        this->boxes.clear();
        ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
        ASSERT_EQ(this->boxes.size(), 1u);
        EXPECT_EQ(this->boxes[0],
                  "The connection is busy. Please stop the running process or open a new connection.");
        ExpectAvailability(window, TRUE);
        Command(locker, CSampleView::kRollbackCommand);
        EXPECT_NE(Output().find(KindName() + " transaction rollbacked ..."), std::string::npos) << Output();
        Finish(window);
        EXPECT_FALSE(window.pEditor->IsRunning());
        ExpectAvailability(window, FALSE);
        Command(window, CSampleView::kCommitCommand);

        // UPDATE then Rollback leaves the row; UPDATE then Commit keeps it for every session.
        if (!BeginText().empty())
            RunText(window, BeginText());
        RunText(window, "UPDATE item SET name = 'changed' WHERE id = 2");
        const size_t nBefore = Output().size();
        Command(window, CSampleView::kRollbackCommand);
        EXPECT_NE(Output().find(KindName() + " transaction rollbacked ...", nBefore), std::string::npos)
            << Output();
        RunText(window, "SELECT name FROM item WHERE id = 2");
        EXPECT_EQ(window.Text(1, 1), "two");
        if (!BeginText().empty())
            RunText(window, BeginText());
        RunText(window, "UPDATE item SET name = 'kept' WHERE id = 3");
        Command(window, CSampleView::kCommitCommand);
        RunText(locker, "SELECT name FROM item WHERE id IN (1, 3) ORDER BY id");
        ASSERT_EQ(locker.Grid().GetRowCount(), 3);
        EXPECT_EQ(locker.Text(1, 1), "waited");
        EXPECT_EQ(locker.Text(2, 1), "kept");

        EndWithoutSaving();
    }

    // The program's end closes the windows without saving their statements.
    static void EndWithoutSaving()
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDNO : IDOK;
            });
    }

    // The editor's command availability while it runs a statement and when it is idle.
    static void ExpectAvailability(const BrowseWindow& window, BOOL bRunning)
    {
        SCOPED_TRACE(bRunning ? "running" : "idle");
        EXPECT_TRUE(window.Update(CSampleView::kStartSqlCommand).bEnabled) << "no debugger runs";
        EXPECT_TRUE(window.Update(CSampleView::kCommitCommand).bEnabled);
        EXPECT_TRUE(window.Update(CSampleView::kRollbackCommand).bEnabled);
        EXPECT_EQ(window.Update(32851).bEnabled, !bRunning) << "Save object";
        EXPECT_FALSE(window.Update(32881).bEnabled) << "debugger commands need the run mode";
        EXPECT_FALSE(window.Update(32885).bEnabled);
        EXPECT_FALSE(window.Update(32888).bEnabled) << "Evaluate variable";
        EXPECT_TRUE(window.Update(8806).bEnabled) << "the text is writable";
        EXPECT_TRUE(window.Update(8863).bEnabled) << "offline check";
        EXPECT_FALSE(window.Update(8734).bEnabled) << "no target for the first-line command yet";
        const BrowseWindow::UpdateResult updateable = window.Update(8754);
        EXPECT_TRUE(updateable.bEnabled);
        EXPECT_EQ(updateable.nCheck, window.pEditor->IsUpdateableOn() ? 1 : 0);
        EXPECT_FALSE(window.Update(CSampleView::kQuotedIdentifierCommand).bEnabled) << "SQL Server only";
        // A cell edit in the result grid disables Commit.
        window.pResult->GetBrowseGridCtrl()->SetEditing(TRUE);
        EXPECT_FALSE(window.Update(CSampleView::kCommitCommand).bEnabled);
        window.pResult->GetBrowseGridCtrl()->SetEditing(FALSE);
    }
};
