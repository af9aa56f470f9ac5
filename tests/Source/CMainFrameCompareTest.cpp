// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's compare services in the started program: DoFileOpen without paths, with
// a folder and a file, with a file without extension and with a missing file; the result counters;
// SyncFiles over a read-only target and with a copy that fails on the way; an open compare window
// that keeps its pair on Cancel; and the compare command end to end — the open dialog filling the
// folder window, a double click opening a pair, Copy Right and Save marking the row identical, two
// files opening the compare window at once, and Delete both removing an identical pair's row.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DBUtilities/Base/AUtilBaseTestHooks.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirFrame.h"
#include "Merge/CDirView.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "Merge/DiffContext.h"
#include "Merge/OpenDlg.h"
#include "Source/MainFrameTestSupport.h"
#include "Windows/ViewContainer.h"
#include "support/TestSupport.h"

#include "core/WinFile.h"
#include "ui/CListCtrl.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

// Path whose copy FailCopy refuses. The fault hook is a plain function and can capture nothing, so
// the path has to live outside the fixture. TearDown removes the hook but leaves this string,
// which has no effect while FailCopy is not installed.
std::string g_failingTarget;
// Returns an errno for AUtilSetFileFaultForTest: 0 lets the operation go on, ENOSPC makes it fail
// as on a full disk. Path and operation must both match, so with R/a.txt as the target the backup
// R/a.txt.bak can still be written and only the copy for a.txt itself fails.
int FailCopy(const char* pszPath, const char* pszOperation)
{
    return g_failingTarget == pszPath && std::string(pszOperation) == "copy" ? ENOSPC : 0;
}

// Starts the program once per test over two fresh folders, L and R. Nobody sits at the screen, so
// whatever would wait for a user needs an answer in advance: message boxes take theirs from
// m_answers, modal dialogs from the modal loop hook, common dialogs from their own queue. The
// hooks, the profile and FolderCompareState() are shared beyond one fixture object, which is why
// SetUp and TearDown put them back.
class CMainFrameCompareTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        m_root = MakeTempFolder("mainframecompare");
        m_left = m_root + "/L";
        m_right = m_root + "/R";
        ::mkdir(m_left.c_str(), 0755);
        ::mkdir(m_right.c_str(), 0755);
        // Installed before InitInstance so that a box raised during the start is answered too.
        // Queued answers are used up one per box, in order; with the queue empty a Yes/No question
        // gets Yes and other kinds get OK, so a test that expects a save question queues its own
        // answer.
        AfxSetMessageBoxHook(
            [this](LPCTSTR, LPCTSTR, UINT nType)
            {
                if (!m_answers.empty())
                {
                    const int nAnswer = m_answers.front();
                    m_answers.erase(m_answers.begin());
                    return nAnswer;
                }
                // The low four bits of the type hold the button set; the mask drops icon and
                // default-button bits. MB_YESNO with a question icon is 0x24, and 0x24 & 0xF gives
                // 4, which is MB_YESNO again.
                return (nType & 0xF) == MB_YESNO ? IDYES : IDOK;
            });
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        // A null value deletes the entry and, below, a null entry name deletes the whole section.
        // Paths and the recurse flag remembered by an earlier test would otherwise preset the open
        // dialog.
        m_app.WriteProfileString("Settings", "Recurse", nullptr);
        for (const char* section : {"Files\\Left", "Files\\Right", "Files\\Ext"})
            m_app.WriteProfileString(section, nullptr, nullptr);
        // Drops the boxes of the start, so Boxes() begins with those the test itself causes.
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // The faults and hooks go before the window is destroyed. The modal hook may hold a
        // pointer to a counter local to the test body, which no longer exists here.
        AUtilSetFileFaultForTest(nullptr);
        AfxSetModalLoopHook({});
        AfxClearCommonDialogAnswers();
        m_answers.clear();
        // Answers No to save questions, so a pair that a test left marked as changed is not
        // written when the frame goes. Unlike the hook from SetUp it captures nothing and may stay
        // installed after the fixture object is gone.
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            { return (nType & 0xF) == MB_YESNOCANCEL || (nType & 0xF) == MB_YESNO ? IDNO : IDOK; });
        // Resets the shared state through the reference, so the next test does not find the folder
        // document of this one.
        FolderCompareState() = FolderDisplayFlags();
        // Null when SetUp stopped at its InitInstance assertion; TearDown runs even then.
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Writes the same file name into L and R with the two texts. A failed write records a fatal
    // failure but returns only from this helper, as gtest assertions do.
    void Both(const std::string& name, const std::string& left, const std::string& right)
    {
        ASSERT_TRUE(WriteFile(m_left + "/" + name, left));
        ASSERT_TRUE(WriteFile(m_right + "/" + name, right));
    }
    // Answers the open dialog: the two boxes, then OK (the step sees the dialog first).
    void AnswerOpenDialog(const std::string& left, const std::string& right, int* pShown = nullptr)
    {
        // The lambda copies the two texts because it stays installed after this call returns.
        // pShown is copied as a pointer, so the counter must live as long as the hook can be
        // called. Calling the helper again replaces the earlier hook, counter included.
        AfxSetModalLoopHook(
            [=](CWnd* pWnd)
            {
                if (pWnd->GetDlgItem(OpenDlg::kLeftBox) == nullptr)
                    return; // a message box: its hook answers it
                if (pShown)
                    ++*pShown;
                pWnd->GetDlgItem(OpenDlg::kLeftBox)->SetWindowText(left.c_str());
                pWnd->GetDlgItem(OpenDlg::kRightBox)->SetWindowText(right.c_str());
                pWnd->SendMessage(WM_COMMAND, IDOK, 0);
            });
    }
    // Null means that no compare window is open. Fetch it anew after each call that opens or
    // closes a pair, since the document behind it can change or go.
    CMergeDoc* MergeDoc() { return dynamic_cast<CMergeDoc*>(m_pMain->m_pMergeDoc); }
    // Goes from the document over its left pane to the frame around it; a missing link on the way
    // gives null instead of a crash.
    CMergeChildFrm* MergeFrame()
    {
        CMergeDoc* pDoc = MergeDoc();
        CView* pPane = pDoc ? pDoc->GetPane(0) : nullptr;
        return pPane ? dynamic_cast<CMergeChildFrm*>(pPane->GetParentFrame()) : nullptr;
    }
    // Reads the title from the container of the pane's view tag, where the name shown to the user
    // is kept, not from the path. "(none)" stands for a missing window, so a failed comparison
    // prints something readable.
    std::string PaneTitle(int nPane)
    {
        CMergeChildFrm* pFrame = MergeFrame();
        CMergeEditView* pPane = pFrame ? pFrame->GetMergePane(nPane) : nullptr;
        ViewContainer* pContainer = pPane ? pPane->GetViewTag().GetContainer() : nullptr;
        return pContainer ? pContainer->GetDisplayName().GetString() : std::string("(none)");
    }
    CDirView* FolderView()
    {
        CDirDoc* pDoc = FolderCompareState().m_pFolderDoc;
        return pDoc ? pDoc->GetView() : nullptr;
    }
    // Pane 1 of the folder window's status bar holds the counters as one text, for example "s:3
    // bs:0 d:0 bd:0 lf:1 ld:0 rf:0 rd:0 e:0" for three equal files and one found only on the left.
    std::string CounterPane()
    {
        CDirView* pView = FolderView();
        auto* pFrame = pView ? dynamic_cast<CDirFrame*>(pView->GetParentFrame()) : nullptr;
        return pFrame ? pFrame->GetStatusBar().GetPaneText(1).GetString() : std::string("(none)");
    }
    // Texts of the boxes shown since the last AfxClearMessageBoxRecords, oldest first. Tests clear
    // the records between steps so that the exact list can be compared.
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& record : AfxGetMessageBoxRecords())
            texts.emplace_back(record.strText.GetString());
        return texts;
    }
    // Finds a row by its file name and gives -1 when there is none. A folder window must be open.
    // Look the row up again after a deletion, as later rows move up.
    int RowOf(const char* pszName)
    {
        CListCtrl& list = FolderView()->GetListCtrl();
        for (int n = 0; n < list.GetItemCount(); ++n)
            if (list.GetItemText(n, CDirView::kColumnName) == pszName)
                return n;
        return -1;
    }
    void SelectRow(int nRow)
    {
        CListCtrl& list = FolderView()->GetListCtrl();
        // Index -1 addresses all items, so the old selection is cleared first; otherwise a command
        // would act on earlier rows as well.
        list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Names starting with a dot are skipped, which also leaves out "." and "..". readdir promises
    // no order, so the names are sorted to compare with a fixed list. A folder that cannot be
    // opened gives an empty list.
    static std::vector<std::string> Entries(const std::string& folder)
    {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder.c_str()))
        {
            while (dirent* entry = ::readdir(dir))
                if (entry->d_name[0] != '.')
                    names.emplace_back(entry->d_name);
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_root, m_left, m_right;
    std::vector<int> m_answers; // message box answers, in turn; then Yes to Yes/No, else OK
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
};
} // namespace

// Runs DoFileOpen once without paths and once with a right path that does not exist. Both must
// bring up the dialog exactly once, and its Cancel must come back as FALSE. A missing path leads
// to the dialog here, while ShowMergeDoc, tested further down, reports it in a box.
TEST_F(CMainFrameCompareTest, WithoutPathsOrWithAMissingOneTheDialogAsksAndCancelOpensNothing)
{
    ASSERT_TRUE(WriteFile(m_left + "/a.txt", "a\n"));
    const std::string left = m_left + "/a.txt";
    const std::string missing = m_right + "/missing.txt";
    for (const BOOL bWithPaths : {FALSE, TRUE})
    {
        SCOPED_TRACE(bWithPaths);
        int shown = 0;
        CString presetLeft;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                ++shown;
                pWnd->GetDlgItem(OpenDlg::kLeftBox)->GetWindowText(presetLeft);
                pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_FALSE(bWithPaths ? m_pMain->DoFileOpen(left.c_str(), missing.c_str(), FALSE)
                                : m_pMain->DoFileOpen(nullptr, nullptr, FALSE));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(presetLeft, bWithPaths ? left.c_str() : "") << "the dialog starts from the paths given";
    }
    EXPECT_EQ(MergeDoc(), nullptr);
    EXPECT_EQ(FolderCompareState().m_pFolderDoc, nullptr);
}

// One side is a folder and the other a file: L with R/b.txt must become L/b.txt with R/b.txt. The
// call passes TRUE for recursion on purpose, so that IsRecurse() returning false shows the flag
// was cleared and not merely never set.
TEST_F(CMainFrameCompareTest, AFolderAndAFileCompareTheFileOfThatNameInsideTheFolder)
{
    ASSERT_TRUE(WriteFile(m_left + "/b.txt", "left\n"));
    ASSERT_TRUE(WriteFile(m_right + "/b.txt", "right\n"));
    ASSERT_TRUE(m_pMain->DoFileOpen(m_left.c_str(), (m_right + "/b.txt").c_str(), TRUE));
    ASSERT_NE(MergeDoc(), nullptr);
    EXPECT_EQ(MergeDoc()->leftPath, (m_left + "/b.txt").c_str());
    EXPECT_EQ(MergeDoc()->rightPath, (m_right + "/b.txt").c_str());
    EXPECT_FALSE(m_pMain->IsRecurse()) << "files clear the recurse flag";
    ASSERT_NE(MergeFrame(), nullptr);
    EXPECT_EQ(MergeFrame()->GetPaneHeader(0), (m_left + "/b.txt").c_str());
    EXPECT_EQ(MergeFrame()->GetPaneHeader(1), (m_right + "/b.txt").c_str());
    EXPECT_EQ(PaneTitle(0), "b.txt");
    EXPECT_EQ(m_pMain->MDIGetActive(), MergeFrame());

    // The other way round, and a file without extension keeps the point in its title.
    ASSERT_TRUE(WriteFile(m_left + "/Makefile", "all:\n"));
    ASSERT_TRUE(WriteFile(m_right + "/Makefile", "all: x\n"));
    // Replaces the b.txt pair without queuing an answer: neither side was changed, so no save
    // question is expected.
    ASSERT_TRUE(m_pMain->DoFileOpen((m_left + "/Makefile").c_str(), m_right.c_str(), FALSE));
    EXPECT_EQ(MergeDoc()->rightPath, (m_right + "/Makefile").c_str());
    EXPECT_EQ(PaneTitle(0), "Makefile.");
    EXPECT_EQ(PaneTitle(1), "Makefile.");
}

// ShowMergeDoc returns FALSE in both halves but leaves different states: with a missing right file
// the window stays open on the left side, with two equal files it closes.
TEST_F(CMainFrameCompareTest, AFileThatCannotBeReadIsReportedAndIdenticalFilesCloseTheWindow)
{
    ASSERT_TRUE(WriteFile(m_left + "/a.txt", "a\n"));
    ASSERT_TRUE(WriteFile(m_right + "/a.txt", "a\n"));
    EXPECT_FALSE(m_pMain->ShowMergeDoc((m_left + "/a.txt").c_str(), (m_right + "/gone.txt").c_str()));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"File not found: " + m_right + "/gone.txt"}));
    ASSERT_NE(MergeDoc(), nullptr) << "the window stays with the readable side";
    // "a\n" counts as two lines: the "a" and the empty line after the final line end.
    EXPECT_EQ(MergeDoc()->leftBuffer.GetLineCount(), 2);

    AfxClearMessageBoxRecords();
    EXPECT_FALSE(m_pMain->ShowMergeDoc((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str()));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"The selected files are identical."}));
    EXPECT_EQ(MergeDoc(), nullptr) << "nothing to show: the window is gone";
    // The frame's own pane pointer must be cleared along with the document, or it would point to a
    // destroyed window.
    EXPECT_EQ(m_pMain->m_pLeftMergePane, nullptr);
}

TEST_F(CMainFrameCompareTest, AnOpenPairWithChangesIsKeptWhenTheQuestionIsCancelled)
{
    // Before, the open window saved its changed side without asking.
    Both("a.txt", "a1\n", "a2\n");
    Both("b.txt", "b1\n", "b2\n");
    ASSERT_TRUE(m_pMain->ShowMergeDoc((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str()));
    // Sets only the flag and leaves the text alone; the flag is what raises the question. The file
    // must still read "a1\n" afterwards, with the flag still set, which shows that Cancel neither
    // saved nor reset anything.
    MergeDoc()->leftBuffer.SetModified(TRUE);
    m_answers = {IDCANCEL};
    EXPECT_FALSE(m_pMain->ShowMergeDoc((m_left + "/b.txt").c_str(), (m_right + "/b.txt").c_str()));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Save changes to " + m_left + "/a.txt?"}));
    EXPECT_EQ(MergeDoc()->leftPath, (m_left + "/a.txt").c_str());
    EXPECT_TRUE(MergeDoc()->leftBuffer.IsModified());
    EXPECT_EQ(ReadFile(m_left + "/a.txt"), "a1\n");

    // No: the next pair replaces it unsaved.
    AfxClearMessageBoxRecords();
    m_answers = {IDNO};
    EXPECT_TRUE(m_pMain->ShowMergeDoc((m_left + "/b.txt").c_str(), (m_right + "/b.txt").c_str()));
    EXPECT_EQ(MergeDoc()->leftPath, (m_left + "/b.txt").c_str());
    EXPECT_EQ(Boxes().size(), 1u);
}

// Counts and rows differ on purpose: d.txt exists only on the left and raises lf to 1, while the
// list keeps the three rows of the pairs.
TEST_F(CMainFrameCompareTest, ThreeIdenticalFilesAndALeftOnlyOneAreCounted)
{
    Both("a.txt", "same\n", "same\n");
    Both("b.txt", "same\n", "same\n");
    Both("c.txt", "same\n", "same\n");
    ASSERT_TRUE(WriteFile(m_left + "/d.txt", "left\n"));
    ASSERT_TRUE(m_pMain->DoFileOpen(m_left.c_str(), m_right.c_str(), TRUE));
    EXPECT_TRUE(m_pMain->IsRecurse());
    const int* pCounters = m_pMain->GetCompareCounters();
    EXPECT_EQ(pCounters[CMainFrame::kCountSame], 3);
    EXPECT_EQ(pCounters[CMainFrame::kCountLeftFile], 1);
    EXPECT_EQ(CounterPane(), "s:3 bs:0 d:0 bd:0 lf:1 ld:0 rf:0 rd:0 e:0");
    ASSERT_NE(FolderView(), nullptr);
    EXPECT_EQ(FolderView()->GetListCtrl().GetItemCount(), 3) << "left-only files get no row";
    // The context stays with the folder document after the comparison has returned, so it must not
    // keep a pointer to the receiver of status messages.
    EXPECT_EQ(FolderCompareState().m_pFolderDoc->GetContext()->statusSink, nullptr);

    // Another comparison in the same window starts the counts anew.
    ASSERT_TRUE(WriteFile(m_right + "/e.txt", "right\n"));
    ::mkdir((m_left + "/sub").c_str(), 0755);
    // Adds one file on the right and one folder on the left, so rf and ld become 1. The equal
    // files must read 3 again; counters carried over from the first run would give 6.
    ASSERT_TRUE(m_pMain->DoFileOpen(m_left.c_str(), m_right.c_str(), FALSE));
    EXPECT_EQ(CounterPane(), "s:3 bs:0 d:0 bd:0 lf:1 ld:1 rf:1 rd:0 e:0");
    EXPECT_EQ(CMainFrame::FormatCompareCounters(m_pMain->GetCompareCounters()),
              "s:3 bs:0 d:0 bd:0 lf:1 ld:1 rf:1 rd:0 e:0");
}

TEST_F(CMainFrameCompareTest, SyncFilesRedirectsAReadOnlyTargetToTheChosenFile)
{
    ASSERT_TRUE(WriteFile(m_left + "/a.txt", "new\n"));
    ASSERT_TRUE(WriteFile(m_right + "/a.txt", "old\n"));
    ASSERT_TRUE(::SetFileAttributes((m_right + "/a.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string chosen = m_right + "/chosen.txt";
    // Queued before the call because SyncFiles opens the save dialog itself. The read-only
    // question before it gets Yes from the default of the message box hook.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {chosen.c_str()});
    CString error;
    EXPECT_TRUE(m_pMain->SyncFiles((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str(), error));
    EXPECT_EQ(ReadFile(chosen), "new\n");
    EXPECT_EQ(ReadFile(m_right + "/a.txt"), "old\n");
    EXPECT_EQ(Boxes().front(),
              m_right + "/a.txt is read-only.\nWould you like to save it under another name?");

    // No to the question: refused, with the target named.
    m_answers = {IDNO};
    // Nothing is queued for a save dialog this time: No has to end the call before one opens.
    EXPECT_FALSE(m_pMain->SyncFiles((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str(), error));
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // message begins with the target's path.
    EXPECT_EQ(std::string(error.GetString()).rfind(m_right + "/a.txt was not replaced: ", 0), 0u)
        << error.GetString();
    EXPECT_EQ(ReadFile(m_right + "/a.txt"), "old\n");
}

TEST_F(CMainFrameCompareTest, ACopyFailingOnTheWayLeavesTargetAndBackupAsTheyWere)
{
    // Before, the target was deleted first and a failed copy lost it.
    std::string big(300 * 1024, 'x');
    ASSERT_TRUE(WriteFile(m_left + "/a.txt", big));
    ASSERT_TRUE(WriteFile(m_right + "/a.txt", "target\n"));
    // The fault is armed only after both files are written. The old target has 7 bytes and the new
    // text 307200, so a partly written target could not be taken for the old one.
    g_failingTarget = m_right + "/a.txt";
    AUtilSetFileFaultForTest(FailCopy);
    CString error;
    EXPECT_FALSE(m_pMain->SyncFiles((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str(), error));
    const std::string text = error.GetString();
    EXPECT_NE(text.find(m_right + "/a.txt was not replaced: "), std::string::npos) << text;
    EXPECT_NE(text.find("Cannot copy"), std::string::npos) << text;
    EXPECT_EQ(ReadFile(m_right + "/a.txt"), "target\n");
    // The backup is made before the failing copy and stays behind with the old text; together with
    // a.txt it makes up the whole folder listing.
    EXPECT_EQ(ReadFile(m_right + "/a.txt.bak"), "target\n");
    EXPECT_EQ(Entries(m_right), (std::vector<std::string>{"a.txt", "a.txt.bak"})) << "no half copy stays";

    // The same call without the fault succeeds, which shows that the fault alone stopped it and
    // that an existing a.txt.bak is no obstacle.
    AUtilSetFileFaultForTest(nullptr);
    EXPECT_TRUE(m_pMain->SyncFiles((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str(), error));
    EXPECT_EQ(ReadFile(m_right + "/a.txt"), big);
}

// Follows one user from the command to the deletion, each step building on the state the last one
// left. The folder window stays open behind the compare window, so a save there can be checked in
// the folder's row.
TEST_F(CMainFrameCompareTest, TheCommandComparesFoldersOpensAPairAndSavingMarksItsRowIdentical)
{
    Both("a.txt", "one\ntwo\n", "one\nTWO\n");
    Both("b.txt", "same\n", "same\n");
    Both("c.txt", "same\n", "same\n");
    int shown = 0;
    AnswerOpenDialog(m_left + "/", m_right, &shown);
    // SendMessage returns only when dialog and comparison are done, so the results can be read on
    // the next line.
    m_pMain->SendMessage(WM_COMMAND, 8864, 0);
    EXPECT_EQ(shown, 1);
    CDirView* pView = FolderView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(m_pMain->MDIGetActive(), pView->GetParentFrame());
    EXPECT_EQ(pView->GetListCtrl().GetItemCount(), 3);
    EXPECT_EQ(CounterPane(), "s:2 bs:0 d:1 bd:0 lf:0 ld:0 rf:0 rd:0 e:0");
    EXPECT_EQ(pView->GetContext()->leftRoot, m_left.c_str()) << "the trailing separator is tidied away";

    // A double click on the different pair opens it in the compare window.
    const int nRow = RowOf("a.txt");
    SelectRow(nRow);
    CRect rc;
    pView->GetListCtrl().GetItemRect(nRow, &rc, LVIR_BOUNDS);
    // Clicks 20 pixels in from the row's left edge and at half its height, so the point lies
    // inside the row whatever the height of the font.
    ASSERT_TRUE(AfxTestMouse(pView, WM_LBUTTONDBLCLK, rc.left + 20, rc.CenterPoint().y));
    ASSERT_NE(MergeDoc(), nullptr);
    EXPECT_EQ(MergeDoc()->leftPath, (m_left + "/a.txt").c_str());
    EXPECT_EQ(m_pMain->MDIGetActive(), MergeFrame());

    // Copy Right and Save: the folder row becomes "Identical".
    CMergeEditView* pLeft = MergeFrame()->GetMergePane(0);
    pLeft->SetCursorPos(CPoint(0, 0));
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kNextDiff, 0);
    // Copy Right acts on the selected difference. From the top of the text Next Difference must
    // reach number 0, the only one, where "two" stands against "TWO".
    ASSERT_EQ(MergeDoc()->GetSelectedDiff(), 0);
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kCopyRight, 0);
    pLeft->SendMessage(WM_COMMAND, CMergeDoc::kSaveCommand, 0);
    EXPECT_EQ(ReadFile(m_right + "/a.txt"), "one\ntwo\n");
    EXPECT_EQ(std::string(pView->GetListCtrl().GetItemText(nRow, CDirView::kColumnResult).GetString()),
              "Identical");

    // A confirmed Delete both removes an identical pair's row.
    AfxClearMessageBoxRecords();
    // Looked up by name again rather than counted. The default answer confirms the question, and
    // of three rows two remain.
    SelectRow(RowOf("b.txt"));
    pView->SendMessage(WM_COMMAND, CDirView::kDeleteBoth, 0);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Are you sure you want to delete 1 of 1 selected item(s) ?"}));
    EXPECT_EQ(RowOf("b.txt"), -1);
    EXPECT_EQ(pView->GetListCtrl().GetItemCount(), 2);
}

TEST_F(CMainFrameCompareTest, TheCommandWithTwoFilesOpensTheCompareWindowAtOnce)
{
    Both("x.sql", "select 1\n", "select 2\n");
    AnswerOpenDialog(m_left + "/x.sql", m_right + "/x.sql");
    m_pMain->SendMessage(WM_COMMAND, 8864, 0);
    ASSERT_NE(MergeDoc(), nullptr);
    EXPECT_EQ(FolderCompareState().m_pFolderDoc, nullptr) << "no folder window for two files";
    EXPECT_EQ(MergeDoc()->diffCount, 1);
    EXPECT_EQ(PaneTitle(1), "x.sql");
    // SetUp deleted the section, so the entry can only come from the dialog confirmed in this
    // test.
    EXPECT_EQ(m_app.GetProfileString("Files\\Left", "Item_0"), (m_left + "/x.sql").c_str());

    // The command again with a changed side: it asks once, Cancel ends it before the dialog.
    MergeDoc()->rightBuffer.SetModified(TRUE);
    int shown = 0;
    // Replaces the first hook by one that counts. The count stays 0 through the cancelled command
    // and reaches 1 with the next, so the same variable serves both checks.
    AnswerOpenDialog(m_left + "/x.sql", m_right + "/x.sql", &shown);
    m_answers = {IDCANCEL};
    AfxClearMessageBoxRecords();
    m_pMain->SendMessage(WM_COMMAND, 8864, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Save changes to " + m_right + "/x.sql?"}));
    // No: the dialog follows and the pair opens again without a second question.
    m_answers = {IDNO};
    AfxClearMessageBoxRecords();
    m_pMain->SendMessage(WM_COMMAND, 8864, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Boxes().size(), 1u);
    // The pair was read from disk again, so the flag set by hand above is gone.
    EXPECT_FALSE(MergeDoc()->rightBuffer.IsModified());
}
