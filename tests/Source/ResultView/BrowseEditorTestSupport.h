// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the browse-editor tests: on top of the browse-window fixture, the openers of the
// main frame (32900 and the kind's own), the toolbar drop-downs, the script run of the browse
// editor (Ctrl+F9) and "Open into browser" on the kind's test server. Kind-specific values come
// from the fixture below it.
#pragma once

#include "ResultView/ABrowseEditView.h"
#include "AMenu/AMenu.h"
#include "BrowseWindowTestSupport.h"
#include "SqlEditor/CSampleDoc.h"
#include "Export/AExportDataDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Tree/AWorkTree.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CToolBarCtrl.h"
#include "ui/MenuTestHooks.h"

#include <sstream>
#include <string>
#include <vector>

template <class KindFixture> class BrowseEditorTest : public BrowseWindowTest<KindFixture>
{
protected:
    virtual int Kind() const = 0;
    virtual int Language() const = 0;
    // The opener of the kind, and the opener of the kind of the root NewFailingOtherRoot makes.
    virtual UINT Opener() const = 0;
    virtual UINT OtherOpener() const = 0;
    // A root of another kind whose login fails, inserted as a project load does.
    virtual ATreeElement* NewFailingOtherRoot() = 0;

    std::string BeginText() const override { return ""; }
    std::string KindName() const override { return ""; }

    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        this->EndWithoutSaving();
        BrowseWindowTest<KindFixture>::TearDown();
    }

    // The browse window that is active now (editor, grid and frame).
    BrowseWindow ActiveWindow()
    {
        BrowseWindow window;
        window.pFrame = dynamic_cast<CBrowseChildFrame*>(this->Main()->MDIGetActive());
        if (!window.pFrame)
            return window;
        window.pEditor = dynamic_cast<CSampleView*>(window.pFrame->GetEditorView());
        window.pResult = window.pEditor ? window.pEditor->GetResultView() : nullptr;
        return window;
    }
    void SelectNode(ATreeElement* pNode) { this->WorkBar()->GetWorkTree()->SelectItem(pNode->GetTreeItem()); }
    void SelectProject() { SelectNode(this->WorkBar()->GetProjectElement()); }
    CString Message(UINT nId)
    {
        CString text;
        text.LoadString(nId);
        return text;
    }
    static std::string EditorText(CSampleView* pEditor)
    {
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        CString text;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        return text.GetString();
    }
    // The script goes into the editor, the caret to the start of nLine, Ctrl+F9's command runs it.
    void RunScript(const BrowseWindow& window, const std::string& script, int nLine)
    {
        window.pEditor->ReplaceAllText(script.c_str());
        window.pEditor->SetCursorPos(CPoint(0, nLine));
        window.pEditor->SetSelection(CPoint(0, nLine), CPoint(0, nLine));
        window.pEditor->SendMessage(WM_COMMAND, ABrowseEditView::kStartScriptCommand);
        this->Finish(window);
    }
    // The ids in table t, ascending, comma-separated.
    std::string Ids(const BrowseWindow& window)
    {
        this->RunText(window, "SELECT id FROM t ORDER BY id");
        std::string ids;
        for (int row = 1; row < window.Grid().GetRowCount(); ++row)
            ids += (ids.empty() ? "" : ",") + window.Text(row, 1);
        return ids;
    }
    // Message boxes answered with nAnswer for questions, recorded.
    void AnswerQuestions(int nAnswer)
    {
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                this->boxes.emplace_back(lpszText);
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? nAnswer : IDOK;
            });
    }

    // ---- The openers ----
    void OpenersResolveTheKind()
    {
        // No root at all: 32900 knows of no connection.
        SelectProject();
        CMDIChildWnd* pBefore = this->Main()->MDIGetActive();
        this->Main()->SendMessage(WM_COMMAND, CMainFrame::kIdOpenSqlEditor);
        ASSERT_EQ(this->boxes.size(), 1u);
        EXPECT_EQ(this->boxes[0], Message(566).GetString());
        EXPECT_EQ(this->Main()->MDIGetActive(), pBefore);

        ATreeElement* pRoot = this->ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << this->FirstBox();
        ATreeElement* pOther = NewFailingOtherRoot();
        ASSERT_TRUE(this->InsertFailingRootWhileLoading(pOther));

        // The project node is active: the first root gives the kind and becomes the active node;
        // a pending statement survives into the new window.
        this->boxes.clear();
        SelectProject();
        CTarvikApp* pApp = TarvikGetApp();
        pApp->SetPendingSql("SELECT 42 AS answer");
        this->Main()->SendMessage(WM_COMMAND, CMainFrame::kIdOpenSqlEditor);
        AfxPumpTestEvents(1);
        BrowseWindow window = ActiveWindow();
        ASSERT_NE(window.pResult, nullptr) << this->FirstBox();
        EXPECT_EQ(this->WorkBar()->GetActiveElement(), pRoot);
        EXPECT_EQ(window.pEditor->GetSourceType(), Language());
        EXPECT_EQ(window.pResult->GetOwnConnection()->GetKind(), Kind());
        EXPECT_NE(EditorText(window.pEditor).find("SELECT 42 AS answer"), std::string::npos)
            << EditorText(window.pEditor);
        this->Finish(window);

        // The kind's own opener on its root opens another window of the kind.
        SelectNode(pRoot);
        this->Main()->SendMessage(WM_COMMAND, Opener());
        AfxPumpTestEvents(1);
        BrowseWindow second = ActiveWindow();
        ASSERT_NE(second.pResult, nullptr) << this->FirstBox();
        EXPECT_NE(second.pFrame, window.pFrame);
        EXPECT_EQ(second.pEditor->GetSourceType(), Language());
        this->Finish(second);

        // The other kind's opener makes its root active, which is not connected: 5184.
        this->boxes.clear();
        CMDIChildWnd* pLast = this->Main()->MDIGetActive();
        this->Main()->SendMessage(WM_COMMAND, OtherOpener());
        ASSERT_EQ(this->boxes.size(), 1u);
        EXPECT_EQ(this->boxes[0], Message(5184).GetString());
        EXPECT_EQ(this->WorkBar()->GetActiveElement(), pOther);
        // An opener of a kind without a root leaves the connected node active: 566.
        this->boxes.clear();
        SelectNode(pRoot);
        const UINT nAbsent = Kind() == 9 ? 32913 : 33014; // no root of that kind
        this->Main()->SendMessage(WM_COMMAND, nAbsent);
        ASSERT_EQ(this->boxes.size(), 1u);
        EXPECT_EQ(this->boxes[0], Message(566).GetString());
        EXPECT_EQ(this->WorkBar()->GetActiveElement(), pRoot);
        EXPECT_EQ(this->Main()->MDIGetActive(), pLast);
    }

    // ---- The drop-downs of the main toolbar ----
    void DropDownsListConnectCommandsAndOpeners()
    {
        struct Case
        {
            UINT nButton;
            std::vector<UINT> items; // 0: separator
        };
        const Case cases[] = {
            {32899, {32787, 32826, 32898, 32892, 32983, 33007, 33008, 33009, 0, 33015, 33016}},
            {32900, {32913, 32914, 32916, 32915, 32984, 32951, 33012, 33011, 0, 33013, 33014}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.nButton);
            AMenu menu;
            ASSERT_TRUE(CMainFrame::BuildDropDownMenu(c.nButton, menu));
            ASSERT_EQ(menu.GetMenuItemCount(), c.items.size());
            for (UINT i = 0; i < c.items.size(); ++i)
            {
                if (c.items[i] == 0)
                    EXPECT_TRUE(menu.GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR) << i;
                else
                    EXPECT_EQ(menu.GetMenuItemID(int(i)), c.items[i]) << i;
            }
        }
        AMenu other;
        EXPECT_FALSE(CMainFrame::BuildDropDownMenu(32911, other));

        // The notification tracks the menu; the chosen opener arrives as a command.
        ATreeElement* pRoot = this->ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << this->FirstBox();
        UINT nTracked = 0;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND hOwner) -> UINT
            {
                nTracked = ::GetMenuItemCount(hMenu);
                EXPECT_EQ(hOwner, this->Main()->GetSafeHwnd());
                return Opener();
            });
        AToolBar* pBar = this->Main()->GetToolBar(CMainFrame::kMainToolBar);
        ASSERT_NE(pBar, nullptr);
        NMTOOLBAR notify{};
        notify.hdr.hwndFrom = pBar->GetSafeHwnd();
        notify.hdr.idFrom = AFX_IDW_TOOLBAR;
        notify.hdr.code = TBN_DROPDOWN;
        notify.iItem = CMainFrame::kIdOpenSqlEditor;
        CMDIChildWnd* pBefore = this->Main()->MDIGetActive();
        this->Main()->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&notify));
        AfxPumpTestEvents(1);
        AfxSetTrackPopupMenuHook({});
        EXPECT_EQ(nTracked, 11u);
        BrowseWindow window = ActiveWindow();
        ASSERT_NE(window.pResult, nullptr) << this->FirstBox();
        EXPECT_NE(window.pFrame, pBefore);
        this->Finish(window);
    }

    // ---- The script run ----
    void ScriptRuns()
    {
        ASSERT_NE(this->ConnectRoot(), nullptr) << this->FirstBox();
        BrowseWindow window = this->OpenWithCtrlM();
        ASSERT_NE(window.pResult, nullptr);
        auto* pEditor = dynamic_cast<ABrowseEditView*>(window.pEditor);
        ASSERT_NE(pEditor, nullptr);
        this->RunText(window, "CREATE TABLE t (id INT)");

        // From line 0, in order: the UPDATE sees the INSERT's row.
        RunScript(window, "INSERT INTO t VALUES (1)\n/\nUPDATE t SET id = id * 10\n/", 0);
        EXPECT_EQ(Ids(window), "10");
        this->RunText(window, "DELETE FROM t");
        // From inside the second statement only that one runs, all its lines.
        RunScript(window, "INSERT INTO t VALUES (1)\n/\nINSERT INTO t\nVALUES (2)\n/", 3);
        EXPECT_EQ(Ids(window), "2");
        this->RunText(window, "DELETE FROM t");
        // ";" lines and two terminator lines in a row send nothing of their own.
        RunScript(window, "INSERT INTO t VALUES (3)\n;\n/\n  ;  \n\nINSERT INTO t VALUES (4)\n/\n", 0);
        EXPECT_EQ(Ids(window), "3,4");
        this->RunText(window, "DELETE FROM t");

        // A failing statement stops the run; its last line keeps the mark.
        RunScript(
            window,
            "INSERT INTO t VALUES (5)\n/\nINSERT INTO\nnosuch VALUES (6)\n/\nINSERT INTO t VALUES (7)\n/", 0);
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        EXPECT_TRUE(pBuffer->GetLineFlags(3) & CCrystalTextView::LF_MARKED);
        EXPECT_FALSE(pBuffer->GetLineFlags(5) & CCrystalTextView::LF_MARKED);
        EXPECT_TRUE(window.pResult->IsStatusError());
        EXPECT_EQ(Ids(window), "5");
        this->RunText(window, "DELETE FROM t");

        // The unterminated last statement runs with all its lines: only row 1 goes.
        this->RunText(window, "INSERT INTO t VALUES (1)");
        this->RunText(window, "INSERT INTO t VALUES (2)");
        RunScript(window, "DELETE FROM t\nWHERE id = 1", 0);
        EXPECT_EQ(Ids(window), "2");
        this->RunText(window, "DELETE FROM t");

        // Escape answered No: the run goes on.
        CTarvikApp* pApp = TarvikGetApp();
        this->boxes.clear();
        AnswerQuestions(IDNO);
        pApp->RequestCancel();
        RunScript(window, "INSERT INTO t VALUES (8)\n/\nINSERT INTO t VALUES (9)\n/", 0);
        ASSERT_EQ(this->boxes.size(), 1u);
        EXPECT_EQ(this->boxes[0], Message(1364).GetString());
        EXPECT_EQ(Ids(window), "8,9");
        this->RunText(window, "DELETE FROM t");
        // Escape answered Yes: stopped before the first statement, said in the status line.
        AnswerQuestions(IDYES);
        pApp->RequestCancel();
        RunScript(window, "INSERT INTO t VALUES (10)\n/", 0);
        EXPECT_EQ(window.StatusPane(0), Message(1365).GetString());
        EXPECT_EQ(window.StatusColour(), RGB(255, 0, 0));
        EXPECT_EQ(Ids(window), "");

        // Export (8810): the grid's export dialog, always offered.
        EXPECT_TRUE(window.Update(ABrowseEditView::kExportCommand).bEnabled);
        bool bExportShown = false;
        this->Drive([&bExportShown](CWnd* pWnd)
                    { bExportShown = dynamic_cast<AExportDataDlg*>(pWnd) != nullptr; });
        pEditor->SendMessage(WM_COMMAND, ABrowseEditView::kExportCommand);
        AfxSetModalLoopHook({});
        EXPECT_TRUE(bExportShown);

        // The statement scan itself.
        pEditor->ReplaceAllText("S1 a;\nS1 b\n/\n/\nS2\n\n");
        struct Scan
        {
            int nLine;
            const char* pszText;
            int nNext;
        };
        const Scan scans[] = {{0, "S1 a;\nS1 b", 2}, {1, "S1 a;\nS1 b", 2}, {2, "/", 3},
                              {3, "S2", 5},          {5, "S2", 5},          {99, "", -7}};
        for (const Scan& scan : scans)
        {
            int nNext = -7;
            EXPECT_EQ(std::string(pEditor->GetStatementAt(scan.nLine, nNext).GetString()), scan.pszText)
                << scan.nLine;
            EXPECT_EQ(nNext, scan.nNext) << scan.nLine;
        }
    }

    // ---- Open into browser ----
    void OpenIntoBrowser()
    {
        CTarvikApp* pApp = TarvikGetApp();
        // From a node without connection, the chooser cancelled: a plain new editor.
        SelectProject();
        this->Drive([](CWnd*) {});
        CMDIChildWnd* pBefore = this->Main()->MDIGetActive();
        this->Main()->SendMessage(WM_COMMAND, 1199);
        AfxSetModalLoopHook({});
        AfxPumpTestEvents(1);
        CMDIChildWnd* pPlain = this->Main()->MDIGetActive();
        ASSERT_NE(pPlain, nullptr);
        EXPECT_NE(pPlain, pBefore);
        EXPECT_EQ(dynamic_cast<CBrowseChildFrame*>(pPlain), nullptr);
        EXPECT_FALSE(pApp->IsBrowseNextFile());

        ASSERT_NE(this->ConnectRoot(), nullptr) << this->FirstBox();
        BrowseWindow source = this->OpenWithCtrlM();
        ASSERT_NE(source.pResult, nullptr);
        source.pEditor->ReplaceAllText("l0\nl1\nl2\nl3\nl4");
        // Three selected lines.
        source.pEditor->SetSelection(CPoint(0, 1), CPoint(2, 3));
        source.pEditor->SendMessage(WM_COMMAND, 1200);
        AfxPumpTestEvents(1);
        BrowseWindow target = ActiveWindow();
        ASSERT_NE(target.pResult, nullptr);
        EXPECT_NE(target.pFrame, source.pFrame);
        EXPECT_EQ(EditorText(target.pEditor), "l1\nl2\nl3");
        EXPECT_TRUE(dynamic_cast<CSampleDoc*>(target.pEditor->GetDocument())->IsModified());
        ASSERT_NE(target.pResult->GetOwnConnection(), nullptr);
        EXPECT_EQ(target.pResult->GetOwnConnection()->GetKind(), Kind());
        EXPECT_FALSE(pApp->IsBrowseNextFile()) << "the next SQL file opens as a plain editor";
        EXPECT_FALSE(pApp->IsBrowseFromEditor());

        // Nothing selected: the whole text.
        source.pFrame->MDIActivate();
        source.pEditor->SetSelection(CPoint(0, 0), CPoint(0, 0));
        source.pEditor->SendMessage(WM_COMMAND, 1200);
        AfxPumpTestEvents(1);
        BrowseWindow whole = ActiveWindow();
        ASSERT_NE(whole.pResult, nullptr);
        EXPECT_NE(whole.pFrame, target.pFrame);
        EXPECT_EQ(EditorText(whole.pEditor), "l0\nl1\nl2\nl3\nl4");

        // A project SQL file's "Open into browser" (1201): its text in a browse window.
        const std::string path = tarvik::test::SettingsFolder() + "/emp.sql";
        ASSERT_TRUE(tarvik::test::WriteFile(path, "SELECT 7 AS seven\n"));
        SelectProject();
        this->WorkBar()->AddFile(path.c_str());
        AWorkTree* pTree = this->WorkBar()->GetWorkTree();
        HTREEITEM hItem = pTree->GetChildItem(this->WorkBar()->GetProjectElement()->GetTreeItem());
        while (pTree->GetNextSiblingItem(hItem))
            hItem = pTree->GetNextSiblingItem(hItem);
        ATreeElement* pFile = this->WorkBar()->GetElement(hItem);
        ASSERT_NE(pFile, nullptr);
        SelectNode(pFile);
        this->Main()->SendMessage(WM_COMMAND, 1201);
        AfxPumpTestEvents(1);
        BrowseWindow fromFile = ActiveWindow();
        ASSERT_NE(fromFile.pResult, nullptr);
        EXPECT_NE(fromFile.pFrame, whole.pFrame);
        EXPECT_NE(EditorText(fromFile.pEditor).find("SELECT 7 AS seven"), std::string::npos)
            << EditorText(fromFile.pEditor);
        EXPECT_NE(fromFile.pResult->GetOwnConnection(), nullptr);
        EXPECT_FALSE(pApp->IsBrowseNextFile());
        this->Finish(fromFile);
    }
};
