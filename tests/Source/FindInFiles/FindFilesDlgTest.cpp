// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Find in Files dialog in the started program, driven through its modal loop: the
// command that opens it, the control rules, the rows with their sizes and times, the header, hits
// and summary in the find pane, replacing, extending and thinning the list, adding to a project
// folder, an invalid pattern, and a run cancelled with the search button.
#include "FindInFilesTestSupport.h"

#include "Tree/AWorkTree.h"
#include "Tree/ATreeElement.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "FindInFiles/FindFilesDlg.h"

#include "ui/CHeaderCtrl.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellBrowse.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <functional>

namespace
{
// Every dialog test works from inside DoModal: Run installs a hook, the hook hands the live dialog
// to the test's lambda, and the lambda presses buttons and reads controls. The dialog lives on
// Run's stack, so it can be examined only within that lambda; pane lines and the work tree can
// still be read afterwards.
class FindFilesDlgTest : public FindInFilesTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the records are emptied, because the tests compare
        // exact numbers of message boxes and shell requests.
        FindInFilesTest::SetUp();
        AfxClearMessageBoxRecords();
        AfxClearShellRequests();
    }
    void TearDown() override
    {
        // The hooks capture locals of the test by reference, so none may outlive it.
        // MainFrameCommandOpensTheDialog leaves its hook installed and relies on this line.
        AfxSetModalLoopHook({});
        FindInFilesTest::TearDown();
    }
    // Runs the dialog modally; act drives it, then Escape closes it.
    void Run(const std::function<void(FindFilesDlg&)>& act)
    {
        // Guards against an empty pass: if the hook never met the dialog, act would not run and
        // none of its checks could fail.
        bool bShown = false;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                // The hook receives a plain CWnd; a modal window of another type is left alone and
                // does not count as shown.
                auto* pDialog = dynamic_cast<FindFilesDlg*>(pWnd);
                if (pDialog == nullptr)
                    return;
                bShown = true;
                // A failed ASSERT inside act returns from act only, so the closing command below
                // is still sent and DoModal can end. The test's lines after Run are executed too.
                act(*pDialog);
                pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                EXPECT_FALSE(pDialog->ContinueModal()) << "Escape closes the idle dialog";
            });
        FindFilesDlg dialog;
        dialog.DoModal();
        AfxSetModalLoopHook({});
        EXPECT_TRUE(bShown);
    }
    // SendMessage calls the dialog's handler directly and returns when it is done, so its effects
    // can be checked on the next line.
    static void Press(FindFilesDlg& dialog, UINT nId)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
    }
    static void Check(FindFilesDlg& dialog, UINT nId, BOOL bCheck)
    {
        // CheckDlgButton changes the mark without notifying the dialog. The click sent afterwards
        // makes the dialog apply its rules to the state already set.
        dialog.CheckDlgButton(static_cast<int>(nId), bCheck ? BST_CHECKED : BST_UNCHECKED);
        Press(dialog, nId);
    }
    static void ChooseMode(FindFilesDlg& dialog, UINT nId)
    {
        // CheckDlgButton touches a single button and does not clear its group, so all four modes
        // are written here and exactly one ends up checked.
        for (UINT n : {FindFilesDlg::kReplaceListId, FindFilesDlg::kAddToListId,
                       FindFilesDlg::kRemoveFromListId, FindFilesDlg::kAddToProjectId})
            dialog.CheckDlgButton(static_cast<int>(n), n == nId ? BST_CHECKED : BST_UNCHECKED);
        Press(dialog, nId);
    }
    // Fills folder, pattern and text and presses Search.
    void Search(FindFilesDlg& dialog, const char* pszPattern, const char* pszText = "")
    {
        // The other options and the list mode stay as the previous steps left them, so consecutive
        // searches in one test build on each other. The folder is written anew each time. With the
        // default empty text, files are chosen without looking for hits.
        dialog.SetDlgItemText(FindFilesDlg::kFolderId, m_root.c_str());
        dialog.SetDlgItemText(FindFilesDlg::kFileMaskId, pszPattern);
        dialog.SetDlgItemText(FindFilesDlg::kTextId, pszText);
        Press(dialog, FindFilesDlg::kSearchId);
    }
    // The rows as "name|folder|size|modified", the folder of the test shown as "~/".
    std::vector<std::string> Rows(FindFilesDlg& dialog)
    {
        std::vector<std::string> rows;
        CListCtrl& list = dialog.GetResultList();
        for (int i = 0; i < list.GetItemCount(); ++i)
        {
            // Column 1 holds the full folder. The temporary root differs between runs, so it is
            // cut off: m_root + "sub/" becomes "~/sub/", and m_root itself becomes "~/".
            std::string folder = list.GetItemText(i, 1).str();
            if (folder.compare(0, m_root.size(), m_root) == 0)
                folder = "~/" + folder.substr(m_root.size());
            rows.push_back(list.GetItemText(i, 0).str() + "|" + folder + "|" + list.GetItemText(i, 2).str() +
                           "|" + list.GetItemText(i, 3).str());
        }
        return rows;
    }
    static std::string Text(CWnd& dialog, UINT nId)
    {
        CString text;
        dialog.GetDlgItemText(static_cast<int>(nId), text);
        return text.str();
    }
    static bool Enabled(CWnd& dialog, UINT nId)
    {
        return dialog.GetDlgItem(static_cast<int>(nId))->IsWindowEnabled();
    }
    static bool Visible(CWnd& dialog, UINT nId)
    {
        // IsWindowVisible also requires visible parents, so the answer means something only while
        // the dialog itself is on screen.
        return dialog.GetDlgItem(static_cast<int>(nId))->IsWindowVisible();
    }
};

// A callback around the dialog's own: it presses the search button (now "Cancel") by a queued
// click once the first file was found, and notes what it saw during the search.
struct CancellingCallback
{
    // Filled in by the test once the dialog exists and before the search starts, since Call
    // dereferences it.
    FindFilesDlg* pDialog = nullptr;
    // Limits the probing and the cancelling click to the first found file.
    bool bPosted = false;
    std::string buttonText;
    // This flag and the next start with the values the test rejects, so a callback that never ran
    // cannot pass.
    bool bOtherWindowEnabled = true;
    bool bEscapeIgnored = false;
    std::string status; // after the first found file
    HWND hOther = nullptr;

    // The finder takes a plain function, so the state arrives through pUserData. The dialog's own
    // callback expects the dialog there instead, which is why the forwarding call below passes
    // pDialog.
    static void Call(FileFinder* pFinder, int nCode, void* pUserData)
    {
        auto* pSelf = static_cast<CancellingCallback*>(pUserData);
        if (nCode == FileFinder::kFileFound && !pSelf->bPosted)
        {
            pSelf->bPosted = true;
            CString text;
            pSelf->pDialog->GetDlgItemText(FindFilesDlg::kSearchId, text);
            pSelf->buttonText = text.str();
            pSelf->bOtherWindowEnabled = ::IsWindowEnabled(pSelf->hOther) != FALSE;
            // Sent, not posted, so the dialog has already dealt with Escape when ContinueModal is
            // asked on the next line.
            pSelf->pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            pSelf->bEscapeIgnored = pSelf->pDialog->ContinueModal() != FALSE;
            // Posted, so that the click waits in the queue until the running search handles
            // messages. The first file is therefore still passed to the dialog below, and the list
            // ends with one row instead of none.
            pSelf->pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(FindFilesDlg::kSearchId, BN_CLICKED), 0);
        }
        const bool bFirst = nCode == FileFinder::kFileFound && pSelf->status.empty();
        // Every code is forwarded, not just found files, because this callback stands in the place
        // of the dialog's own. The status text can be read only after this call has updated it.
        FindFilesDlg::FinderCallback(pFinder, nCode, pSelf->pDialog);
        if (bFirst)
        {
            CString text;
            pSelf->pDialog->GetDlgItemText(FindFilesDlg::kStatusId, text);
            pSelf->status = text.str();
        }
    }
};
} // namespace

// Run is not used here because it constructs the dialog itself; this test must show that the main
// frame does so on its command and on its key.
TEST_F(FindFilesDlgTest, MainFrameCommandOpensTheDialog)
{
    bool bShown = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pDialog = dynamic_cast<FindFilesDlg*>(pWnd);
            if (pDialog == nullptr)
                return;
            bShown = true;
            CString caption;
            pDialog->GetWindowText(caption);
            EXPECT_STREQ(caption, "Find in files");
            pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    // The command returns only after the modal loop has ended, so the flag can be checked at once.
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(CMainFrame::kIdFindInFiles, 0), 0);
    EXPECT_TRUE(bShown);
    // Without this reset the wait for the accelerator would succeed immediately on the first
    // opening.
    bShown = false;
    ASSERT_TRUE(AfxTestKeyPress(Frame(), "Ctrl+Alt+F"));
    // The key press takes effect through the message queue, so events are pumped until the dialog
    // appears, for at most 5000 ms.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return bShown; }, 5000)) << "the accelerator";
}

TEST(FindFilesDlgRowsTest, SizesAndTimesReadAsTheListShowsThem)
{
    struct Case
    {
        // The unit changes at 10240 bytes: 10239 is still written in bytes, 10240 / 1024 gives 10
        // KB. There is no larger unit, so 1048576 reads as 1024 KB.
        ULONGLONG size;
        const char* pszText;
    } sizes[] = {{0, "0 B"}, {10239, "10239 B"}, {10240, "10 KB"}, {1048576, "1024 KB"}};
    for (const Case& c : sizes)
        EXPECT_STREQ(FindFilesDlg::FormatSize(c.size), c.pszText) << c.size;
    // The day comes before the month. 1046822400 is midnight UTC; 43200 seconds later is noon and
    // 51300 seconds later is 14:15. Midnight and noon both read 12:00 and differ only in AM and
    // PM.
    EXPECT_STREQ(FindFilesDlg::FormatTime(1046873700), "05-03-2003 02:15 PM");
    EXPECT_STREQ(FindFilesDlg::FormatTime(1046822400), "05-03-2003 12:00 AM");
    EXPECT_STREQ(FindFilesDlg::FormatTime(1046865600), "05-03-2003 12:00 PM");
    EXPECT_STREQ(FindFilesDlg::FormatTime(0), "") << "no time: an empty column";
}

TEST_F(FindFilesDlgTest, ControlRulesEnableAndUncheckTheDependentControls)
{
    Run(
        [&](FindFilesDlg& d)
        {
            // These are the defaults of a freshly opened dialog, so they must be read before the
            // first click.
            EXPECT_EQ(d.IsDlgButtonChecked(FindFilesDlg::kSubfoldersId), BST_CHECKED);
            EXPECT_EQ(d.IsDlgButtonChecked(FindFilesDlg::kReplaceListId), BST_CHECKED);
            EXPECT_EQ(Text(d, FindFilesDlg::kStatusId), "0 items found");
            EXPECT_FALSE(Enabled(d, FindFilesDlg::kSizeFromId));
            EXPECT_FALSE(Enabled(d, FindFilesDlg::kScriptPathId));
            EXPECT_TRUE(Visible(d, FindFilesDlg::kResultListId));
            EXPECT_FALSE(Visible(d, FindFilesDlg::kProjectTreeId));
            EXPECT_EQ(d.GetResultList().GetHeaderCtrl()->GetItemCount(), 4);

            Check(d, FindFilesDlg::kSizeId, TRUE);
            EXPECT_TRUE(Enabled(d, FindFilesDlg::kSizeFromId));
            EXPECT_TRUE(Enabled(d, FindFilesDlg::kSizeToId));

            // Both boxes are marked without a click, so that the click on the regular expression
            // box alone has to clear and disable them.
            d.CheckDlgButton(FindFilesDlg::kWholeWordId, BST_CHECKED);
            d.CheckDlgButton(FindFilesDlg::kMatchCaseId, BST_CHECKED);
            Check(d, FindFilesDlg::kRegularExpressionId, TRUE);
            EXPECT_EQ(d.IsDlgButtonChecked(FindFilesDlg::kWholeWordId), BST_UNCHECKED);
            EXPECT_EQ(d.IsDlgButtonChecked(FindFilesDlg::kMatchCaseId), BST_UNCHECKED);
            EXPECT_FALSE(Enabled(d, FindFilesDlg::kWholeWordId));
            Check(d, FindFilesDlg::kRegularExpressionId, FALSE);
            EXPECT_TRUE(Enabled(d, FindFilesDlg::kMatchCaseId));

            Check(d, FindFilesDlg::kProjectFilesId, TRUE);
            for (UINT nId : {FindFilesDlg::kFolderId, FindFilesDlg::kFolderBrowseId,
                             FindFilesDlg::kSubfoldersId, FindFilesDlg::kFileMaskId})
                EXPECT_FALSE(Enabled(d, nId)) << nId;
            Check(d, FindFilesDlg::kProjectFilesId, FALSE);
            EXPECT_TRUE(Enabled(d, FindFilesDlg::kFolderId));

            ChooseMode(d, FindFilesDlg::kAddToProjectId);
            EXPECT_FALSE(Visible(d, FindFilesDlg::kResultListId));
            EXPECT_TRUE(Visible(d, FindFilesDlg::kProjectTreeId));
            ChooseMode(d, FindFilesDlg::kRemoveFromListId);
            EXPECT_TRUE(Visible(d, FindFilesDlg::kResultListId));

            // The list follows the dialog's size with equal margins; the first size is the
            // smallest the dialog can be dragged to.
            CRect rcWindow;
            d.GetWindowRect(&rcWindow);
            MINMAXINFO mmi{};
            d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
            EXPECT_EQ(mmi.ptMinTrackSize.x, rcWindow.Width());
            EXPECT_EQ(mmi.ptMinTrackSize.y, rcWindow.Height());
            // Growing the window by 100 by 80 shows that the list stretches, as the margins
            // checked below stay at 5 on the right and bottom.
            d.SetWindowPos(nullptr, 0, 0, rcWindow.Width() + 100, rcWindow.Height() + 80,
                           SWP_NOMOVE | SWP_NOZORDER);
            CRect rcClient;
            d.GetClientRect(&rcClient);
            CRect rcList;
            d.GetResultList().GetWindowRect(&rcList);
            // GetWindowRect answers in screen coordinates, while the margins are measured within
            // the client area.
            d.ScreenToClient(&rcList);
            EXPECT_EQ(rcList.left, 5);
            EXPECT_EQ(rcList.top, 388);
            EXPECT_EQ(rcClient.right - rcList.right, 5);
            EXPECT_EQ(rcClient.bottom - rcList.bottom, 5);

            // The folder chooser: its choice goes into "Look in", a cancelled one empties it.
            AfxClearCommonDialogRecords();
            // The answer has to be queued before the button is pressed, because the press opens
            // the chooser and returns with it already answered.
            AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {CString(m_root.c_str())});
            Press(d, FindFilesDlg::kFolderBrowseId);
            // The field shows the folder without its closing slash, whereas m_root ends with one.
            EXPECT_EQ(Text(d, FindFilesDlg::kFolderId) + "/", m_root);
            AfxQueueCommonDialogCancel(AFX_DLG_FOLDER);
            Press(d, FindFilesDlg::kFolderBrowseId);
            EXPECT_EQ(Text(d, FindFilesDlg::kFolderId), "");
            const std::vector<AFX_COMMONDIALOG_RECORD> asked = AfxGetCommonDialogRecords();
            ASSERT_EQ(asked.size(), 2u);
            EXPECT_STREQ(asked[0].request.strTitle, "Select a directory...");
            EXPECT_EQ(asked[0].request.dwFlags & BIF_RETURNONLYFSDIRS,
                      static_cast<DWORD>(BIF_RETURNONLYFSDIRS));
        });
}

TEST_F(FindFilesDlgTest, ListsFoundFilesAndFramesTheHitsInTheFindPane)
{
    const time_t when = 1046873700; // 2003-03-05 14:15 UTC
    // "select 1\n" has 9 characters, so the padding brings this file to exactly 10240 bytes, and
    // the next one to 10239: one on each side of the change from B to KB.
    SetTime(Write("big.sql", "select 1\n" + std::string(10240 - 9, '-')), when);
    SetTime(Write("small.sql", "x\n" + std::string(10239 - 2, '-')), when);
    Write("sub/deep.sql", "select 2 select\n");
    // Contains the searched word but not the name pattern, so it must stay out of every result.
    Write("other.txt", "select\n");
    Run(
        [&](FindFilesDlg& d)
        {
            // Without a text all three .sql files are listed, the subfolder's before the root's,
            // and the pane gets only its header and a summary of zero matches.
            Search(d, ".sql");
            EXPECT_EQ(Rows(d), (std::vector<std::string>{
                                   "deep.sql|~/sub/|16 B|" +
                                       FindFilesDlg::FormatTime(
                                           Path((m_root + "sub/deep.sql").c_str()).GetTime(Path::kLastWrite))
                                           .str(),
                                   "big.sql|~/|10 KB|05-03-2003 02:15 PM",
                                   "small.sql|~/|10239 B|05-03-2003 02:15 PM"}));
            EXPECT_EQ(Text(d, FindFilesDlg::kStatusId), "3 items found");
            EXPECT_EQ(PaneLines(),
                      (std::vector<std::string>{"Search in files for ", "Find 0 match(es) in 0 file(s)"}));

            // Match case is off, so SELECT finds the lower-case word. small.sql lacks it and drops
            // out; deep.sql has it twice in its line but gives one hit.
            Search(d, ".sql", "SELECT");
            EXPECT_EQ(Rows(d).size(), 2u);
            const std::string deep = m_root + "sub/deep.sql";
            const std::string big = m_root + "big.sql";
            EXPECT_EQ(PaneLines(), (std::vector<std::string>{
                                       "Search in files for SELECT", deep + " (Pos 1, 1) :select 2 select ",
                                       big + " (Pos 1, 1) :select 1 ", "Find 2 match(es) in 2 file(s)"}));
            // Hit lines carry line, column and path as details; header and summary carry empty
            // ones.
            EXPECT_EQ(Details(0), ",,");
            EXPECT_EQ(Details(1), "1,1," + deep);
            EXPECT_EQ(Details(2), "1,1," + big);
            EXPECT_EQ(Details(3), ",,");

            Check(d, FindFilesDlg::kRegularExpressionId, TRUE);
            Check(d, FindFilesDlg::kSubfoldersId, FALSE);
            // In "select 1" the digit is the eighth character, hence position 1, 8. deep.sql also
            // has a digit but lies in a subfolder, which is now switched off.
            Search(d, ".sql", "[0-9]");
            EXPECT_EQ(PaneLines(), (std::vector<std::string>{"Search in files for regular expression [0-9]",
                                                             big + " (Pos 1, 8) :select 1 ",
                                                             "Find 1 match(es) in 1 file(s)"}));

            // Size between 10 and 10 KB: 10240 bytes only; the bounds read their leading digits.
            Check(d, FindFilesDlg::kRegularExpressionId, FALSE);
            Check(d, FindFilesDlg::kSizeId, TRUE);
            d.SetDlgItemText(FindFilesDlg::kSizeFromId, "10");
            d.SetDlgItemText(FindFilesDlg::kSizeToId, "10 KB");
            Search(d, ".sql");
            EXPECT_EQ(Rows(d), std::vector<std::string>{"big.sql|~/|10 KB|05-03-2003 02:15 PM"});

            // A double click opens the row at the selection mark with the desktop's handler.
            d.GetResultList().SetSelectionMark(0);
            // The notification is built by hand, so no mouse position is involved. Row 0 is
            // big.sql, the only row left by the size search.
            NMHDR nmhdr{d.GetResultList().GetSafeHwnd(), FindFilesDlg::kResultListId, NM_DBLCLK};
            d.SendMessage(WM_NOTIFY, FindFilesDlg::kResultListId, reinterpret_cast<LPARAM>(&nmhdr));
            const std::vector<AFX_SHELL_REQUEST> requests = AfxGetShellRequests();
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].strFile.str(), big);
        });
}

TEST_F(FindFilesDlgTest, ReplacesExtendsAndThinsTheList)
{
    Write("a.sql", "");
    Write("b.sql", "");
    Write("c.txt", "");
    Run(
        [&](FindFilesDlg& d)
        {
            const auto names = [&]
            {
                std::vector<std::string> out;
                for (int i = 0; i < d.GetResultList().GetItemCount(); ++i)
                    out.push_back(d.GetResultList().GetItemText(i, 0).str());
                return out;
            };
            Search(d, ".sql");
            EXPECT_EQ(names(), (std::vector<std::string>{"a.sql", "b.sql"}));
            ChooseMode(d, FindFilesDlg::kRemoveFromListId);
            // "A." matches a.sql despite the capital letter, and no other file.
            Search(d, "A.");
            EXPECT_EQ(names(), std::vector<std::string>{"b.sql"}) << "rows of files found again go";
            // Regression: "Add to list" emptied the list as "Replace list" does.
            ChooseMode(d, FindFilesDlg::kAddToListId);
            // An empty pattern finds all three files. b.sql is already listed and must not appear
            // twice; the other two are appended behind it.
            Search(d, "");
            EXPECT_EQ(names(), (std::vector<std::string>{"b.sql", "a.sql", "c.txt"}));
            ChooseMode(d, FindFilesDlg::kReplaceListId);
            Search(d, ".txt");
            EXPECT_EQ(names(), std::vector<std::string>{"c.txt"});
        });
}

TEST_F(FindFilesDlgTest, AddsFoundFilesToTheChosenProjectFolder)
{
    AWorkBarDlg* pWorkBar = m_app->GetWorkBarDlg();
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    pTree->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    CString folderName = "scripts";
    // Created before the dialog opens, so that the dialog's project tree contains it when the test
    // looks for it.
    ATreeElement* pFolder = pWorkBar->InsertNewFolder(&folderName);
    ASSERT_NE(pFolder, nullptr);
    const std::string path = Write("emp.sql", "select\n");
    Write("dept.txt", "");
    Run(
        [&](FindFilesDlg& d)
        {
            ChooseMode(d, FindFilesDlg::kAddToProjectId);
            AProjectTreeCtrl& tree = d.GetProjectTree();
            ASSERT_TRUE(tree.IsFilled());
            // Clears the selection so that the first search must be turned down with a message.
            tree.SelectItem(nullptr);
            Search(d, ".sql");
            const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_STREQ(boxes[0].strText, "Please select a tree element where to insert the export file.");
            EXPECT_TRUE(PaneLines().empty()) << "no search without a chosen folder";

            HTREEITEM hScripts = nullptr;
            // The dialog has a tree control of its own, and item handles belong to one control, so
            // the folder is looked up by its text rather than by pFolder's handle.
            for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h != nullptr;
                 h = tree.GetNextSiblingItem(h))
                if (tree.GetItemText(h) == "scripts")
                    hScripts = h;
            ASSERT_NE(hScripts, nullptr);
            tree.SelectItem(hScripts);
            Search(d, ".sql");
        });
    // The result is checked in the main window's tree after the dialog has closed: the folder
    // holds emp.sql and nothing after it, as dept.txt does not match.
    HTREEITEM hChild = pTree->GetChildItem(pFolder->GetTreeItem());
    ASSERT_NE(hChild, nullptr);
    EXPECT_STREQ(pTree->GetItemText(hChild), "emp.sql");
    EXPECT_EQ(pTree->GetNextSiblingItem(hChild), nullptr);
}

TEST_F(FindFilesDlgTest, AnInvalidPatternIsRefusedBeforeSearching)
{
    // The file contains "a(" literally, so a search that took the broken pattern as plain text
    // would produce a row and be noticed.
    Write("a.sql", "a(b\n");
    Run(
        [&](FindFilesDlg& d)
        {
            Check(d, FindFilesDlg::kRegularExpressionId, TRUE);
            Search(d, "", "a(");
            const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
            ASSERT_EQ(boxes.size(), 1u);
            // The fixed sentence with its line break is 39 characters long; whatever follows is
            // the reason.
            EXPECT_EQ(boxes[0].strText.Left(39), "This regular expressions is not valid.\n");
            EXPECT_GT(boxes[0].strText.GetLength(), 39) << "with the compiler's reason";
            EXPECT_TRUE(PaneLines().empty());
            EXPECT_EQ(d.GetResultList().GetItemCount(), 0);
        });
}

TEST_F(FindFilesDlgTest, TheSearchButtonCancelsARunningSearch)
{
    // Three matching files leave something to cancel after the first has been found.
    Write("a.sql", "select a\n");
    Write("b.sql", "select b\n");
    Write("c.sql", "select c\n");
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    // Declared outside Run because its notes are checked after the dialog is gone.
    CancellingCallback callback;
    callback.hOther = other.GetSafeHwnd();
    Run(
        [&](FindFilesDlg& d)
        {
            callback.pDialog = &d;
            d.GetFinder().SetCallback(&CancellingCallback::Call, &callback);
            Search(d, ".sql", "select");
            EXPECT_FALSE(d.IsSearching());
            EXPECT_EQ(Text(d, FindFilesDlg::kSearchId), "Search");
            EXPECT_EQ(d.GetResultList().GetItemCount(), 1);
        });
    EXPECT_EQ(callback.buttonText, "Cancel");
    EXPECT_EQ(callback.status, "(1) - " + m_root);
    EXPECT_TRUE(callback.bEscapeIgnored) << "Escape does not close the dialog while it searches";
    EXPECT_FALSE(callback.bOtherWindowEnabled) << "only the dialog takes input during a search";
    EXPECT_TRUE(other.IsWindowEnabled());
    // The hit found before the cancellation is kept, and the summary still follows the notice and
    // counts it.
    EXPECT_EQ(PaneLines(),
              (std::vector<std::string>{"Search in files for select", m_root + "a.sql (Pos 1, 1) :select a ",
                                        "Search in files has been canceled by user",
                                        "Find 1 match(es) in 1 file(s)"}));
    other.DestroyWindow();
}
