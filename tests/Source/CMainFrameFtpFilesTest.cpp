// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's FTP file operations against the run's loopback FTP server: a nested
// folder download mapped below the chosen folder, the replace questions, a hostile listing and
// refused row names, uploads of chosen files, folders deleted depth first and a failing delete,
// New Folder with Esc, new folders and renames that succeed and fail, the properties page, the
// transfer manager's reports of finished uploads, and the commands' enable rules.
#include "Source/MainFrameFtpTestSupport.h"

#include "Ftp/CConfirmFileReplaceDlg.h"
#include "Ftp/CConfirmFolderReplaceDlg.h"
#include "Ftp/CGeneralPage.h"
#include "Ftp/CTransferManagerDlg.h"
#include "Registry/APreferenceStore.h"
#include "Source/Merge/ProbeCmdUI.h"

#include "support/TestSupport.h"
#include "ui/CEdit.h"
#include "ui/CPropertySheet.h"
#include "ui/CommDlg.h"
#include "ui/CommonDialogTestHooks.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{
// Reads the file in binary mode, so the bytes are compared unchanged. A file that cannot be opened
// gives an empty string, which no caller here expects, so a missing file fails the comparison.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and folder below the folder, relative to it.
std::set<std::string> TreeOf(const std::string& folder)
{
    std::set<std::string> paths;
    // Folders get a closing "/", so an empty folder shows up and cannot be mistaken for a file of
    // the same name. The iterator throws if the folder itself does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        paths.insert(std::filesystem::relative(entry.path(), folder).string() +
                     (entry.is_directory() ? "/" : ""));
    return paths;
}

// The fixture connects the main frame's FTP window to the test server, selects rows by name and
// sends the frame's commands. What a command did is then checked in several places: the server's
// folder on disk, the local folder, the rows and tree items, the trace and the recorded boxes.
// Downloads and uploads only queue rows in the transfer manager, so tests call WaitForTransfers
// before they look at files.
class CMainFrameFtpFilesTest : public CMainFrameFtpTest
{
protected:
    void SetUp() override
    {
        CMainFrameFtpTest::SetUp();
        // Installed after the base set-up, so this hook is the one in force during the test.
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR title, UINT type)
            {
                m_boxes.emplace_back(text ? text : "");
                m_titles.emplace_back(title ? title : "");
                // The low four bits hold the button set. Yes/No questions get the answer the test
                // has chosen, other boxes get OK.
                return (type & 0xF) == MB_YESNO ? m_nYesNo : IDOK;
            });
    }

    // A folder of this test on the server, the FTP window connected to it, downloads going to
    // a local folder of this test.
    void ConnectTo(const std::string& remote)
    {
        // Each call makes a fresh folder and keeps it in m_local, against which the tests compare
        // targets.
        m_local = tarvik::test::MakeTempFolder("local");
        SaveSite("site", remote.c_str(), 1, m_local);
        ASSERT_TRUE(m_pFrame->ConnectFtp("site", nullptr, nullptr));
    }
    void ConnectAs(const char* pszUser, const std::string& local)
    {
        CConnectDlg sites;
        CFtpSite site;
        // The account name serves as site name, login and password at once, so an account of the
        // server such as "evil" or "unixlist" needs just one argument.
        site.m_strName = pszUser;
        site.m_strAddress = "127.0.0.1";
        site.m_strLogin = pszUser;
        site.m_strPassword = pszUser;
        site.m_nPort = m_nPort;
        site.m_nRetries = 1;
        site.m_bUsePASVMode = TRUE;
        site.m_strLocalPath = local.c_str();
        sites.AddSite(site);
        // The site must be stored before ConnectFtp, which is given no more than its name.
        ASSERT_TRUE(sites.SerializeSites(TRUE));
        ASSERT_TRUE(m_pFrame->ConnectFtp(pszUser, nullptr, nullptr));
    }
    // Selects exactly the rows of these names.
    void SelectOnly(const std::vector<std::string>& names)
    {
        CListCtrl& list = m_pList->GetListCtrl();
        // Goes over all rows and sets or clears each, so no earlier selection survives. An empty
        // list of names clears the selection, and a name without a row is passed over silently.
        for (int i = 0; i < list.GetItemCount(); ++i)
        {
            const std::string name = m_pList->GetItem(i)->m_strName.GetString();
            const bool bWanted = std::find(names.begin(), names.end(), name) != names.end();
            list.SetItemState(i, bWanted ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
    }
    // The handler, including questions it asks through the hooks, is finished when this returns;
    // queued transfers are not.
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }
    CTransferManagerDlg* Manager() { return m_pFrame->GetTransferManager(); }
    // The manager's rows as "from -> to".
    std::vector<std::string> Queue()
    {
        std::vector<std::string> rows;
        CListCtrl& list = Manager()->GetList();
        // Reads the rows still in the list; a finished transfer has left it.
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(std::string(list.GetItemText(i, CTransferManagerDlg::kColFrom)) + " -> " +
                           std::string(list.GetItemText(i, CTransferManagerDlg::kColTo)));
        return rows;
    }
    bool WaitForTransfers()
    {
        // Finished transfers leave the list while events are pumped, so a plain sleep would not
        // do. An empty list returns at once, and after two minutes the result is false.
        return AfxPumpTestEventsUntil([this] { return Manager()->GetList().GetItemCount() == 0; },
                                      120 * 1000) != FALSE;
    }
    size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        // The search goes on one character after each hit, so overlapping matches count too.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    // The child of the tree's selected item with that text; null when none.
    HTREEITEM FindTreeChild(const char* pszText)
    {
        AFTPTreeCtrl* pTree = Tree();
        // Looks at direct children only, so the result depends on the folder shown still being the
        // selected tree item.
        for (HTREEITEM hChild = pTree->GetChildItem(pTree->GetSelectedItem()); hChild;
             hChild = pTree->GetNextSiblingItem(hChild))
            if (pTree->GetItemText(hChild) == pszText)
                return hChild;
        return nullptr;
    }
    // Null when no label is being edited.
    CEdit* LabelEditor() { return m_pList->GetListCtrl().GetEditControl(); }
    void EndLabelEdit(const char* pszText, const char* pszKey)
    {
        CEdit* pEdit = LabelEditor();
        ASSERT_NE(pEdit, nullptr);
        // A null text leaves what the editor already holds. "Return" then accepts the label and
        // "Escape" drops it.
        if (pszText)
            pEdit->SetWindowText(pszText);
        ASSERT_TRUE(AfxTestKeyPress(pEdit, pszKey));
    }

    std::string m_local;
    // Filled together with m_boxes, but some tests clear m_boxes alone. After that the indexes no
    // longer match, and the tests look at the last title instead.
    std::vector<std::string> m_titles;
    // Set to IDNO before a command to refuse its question.
    int m_nYesNo = IDYES;
};
} // namespace

TEST_F(CMainFrameFtpFilesTest, ANestedFolderIsQueuedBelowTheChosenFolderAndArrives)
{
    const std::string remote = MakeRemoteFolder("nested");
    // Made directly on the server's disk before connecting, so the first listing already shows the
    // folder.
    std::filesystem::create_directories(Local(remote) + "/data/sub/deeper");
    std::ofstream(Local(remote) + "/data/top.txt") << "top";
    std::ofstream(Local(remote) + "/data/sub/f.txt") << "eff";
    std::ofstream(Local(remote) + "/data/sub/deeper/g.txt") << "gee";
    ConnectTo(remote);
    SelectOnly({"data"});
    Command(1869);
    // Each entry's local path below the chosen folder; the folder's own rows end in "/".
    const std::string to = m_local + "/data";
    // The queue is read before events are pumped, while the rows are still there. A set is used,
    // so the order of queueing does not matter here.
    std::set<std::string> targets;
    for (int i = 0; i < Manager()->GetList().GetItemCount(); ++i)
        targets.insert(Manager()->GetList().GetItemText(i, CTransferManagerDlg::kColTo).GetString());
    EXPECT_EQ(targets, (std::set<std::string>{to + "/", to + "/top.txt", to + "/sub/", to + "/sub/f.txt",
                                              to + "/sub/deeper/", to + "/sub/deeper/g.txt"}));
    ASSERT_TRUE(WaitForTransfers());
    EXPECT_EQ(ReadText(to + "/top.txt"), "top");
    EXPECT_EQ(ReadText(to + "/sub/f.txt"), "eff");
    EXPECT_EQ(ReadText(to + "/sub/deeper/g.txt"), "gee");
    // Compares the whole local tree, so a stray file or a folder at the wrong level is noticed as
    // well.
    EXPECT_EQ(TreeOf(m_local), (std::set<std::string>{"data/", "data/top.txt", "data/sub/", "data/sub/f.txt",
                                                      "data/sub/deeper/", "data/sub/deeper/g.txt"}));
    const std::string trace = Trace();
    EXPECT_NE(trace.find("] Downloading Folder: \"" + remote + "/data\""), std::string::npos) << trace;
    // The received-listing line names the folder without its leading slash, hence substr(1).
    EXPECT_NE(trace.find("] Listing of \"" + remote.substr(1) + "/data\" successfully received."),
              std::string::npos)
        << trace;
    EXPECT_EQ(trace.find("tarvik@"), std::string::npos);
    // Collecting changed folders on the connection; it is back in the folder shown.
    Command(1868);
    // Lists the folder again through the connection. Were it still in data/sub/deeper, g.txt would
    // appear instead of data.
    EXPECT_EQ(Names(), std::vector<std::string>{"data"});
}

TEST_F(CMainFrameFtpFilesTest, ReplaceQuestionsYesToAllNoAndCancel)
{
    const std::string remote = MakeRemoteFolder("replace");
    std::filesystem::create_directories(Local(remote) + "/d");
    // A file inside d shows whether the folder as a whole was fetched.
    std::ofstream(Local(remote) + "/d/x.txt") << "x";
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        std::ofstream(Local(remote) + "/" + name) << "new " << name;
    ConnectTo(remote);
    // The rows come in the order d, a.txt, b.txt, c.txt. In the second case the first two answers
    // refuse d and a.txt, which leaves b.txt and c.txt. In the third, d is accepted and the
    // question for a.txt is cancelled: b.txt and c.txt are not asked about, but d stays queued.
    struct Case
    {
        const char* id;
        std::vector<int> answers;            // in the order the questions come
        std::vector<std::string> asked;      // the rows asked about
        std::vector<std::string> downloaded; // the rows queued
    } cases[] = {
        {"Yes to All asks once", {AReplaceQuestionDlg::kIdYesToAll}, {"d"}, {"d", "a.txt", "b.txt", "c.txt"}},
        {"No skips one row",
         {IDNO, IDNO, IDYES, IDYES},
         {"d", "a.txt", "b.txt", "c.txt"},
         {"b.txt", "c.txt"}},
        {"Cancel ends the command", {IDYES, IDCANCEL}, {"d", "a.txt"}, {"d"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Each case starts again from old local copies, as the case before may have replaced them.
        // The folder d exists too, so it also raises a question.
        std::filesystem::remove_all(m_local);
        std::filesystem::create_directories(m_local + "/d");
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            std::ofstream(m_local + "/" + name) << "old";
        // A copy, because the hook takes the answers off the front one by one.
        std::deque<int> answers(c.answers.begin(), c.answers.end());
        std::vector<std::string> asked;
        std::string newText;
        std::string oldText;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pQuestion = dynamic_cast<AReplaceQuestionDlg*>(pWnd);
                if (pQuestion == nullptr)
                    return;
                // The question is told how many rows the command covers, here the four selected
                // ones, whichever row it is about.
                EXPECT_EQ(pQuestion->m_nItems, 4);
                if (auto* pFile = dynamic_cast<CConfirmFileReplaceDlg*>(pWnd))
                {
                    // Later file questions overwrite both descriptions, so the checks below see
                    // those of the last file asked about.
                    asked.emplace_back(pFile->m_strFileName.GetString());
                    newText = pFile->m_strNewFile.GetString();
                    oldText = pFile->m_strExistingFile.GetString();
                }
                else if (auto* pFolder = dynamic_cast<CConfirmFolderReplaceDlg*>(pWnd))
                    asked.emplace_back(pFolder->m_strFolderName.GetString());
                // A question beyond the listed answers is cancelled, so the command ends and the
                // comparison of asked rows reports it.
                const int nAnswer = answers.empty() ? IDCANCEL : answers.front();
                if (!answers.empty())
                    answers.pop_front();
                pWnd->EndModalLoop(nAnswer);
            });
        // The trace is searched for lines that must be missing, so lines of the previous case have
        // to go first.
        m_pFrame->GetOutputBar()->ClearFTPMessages();
        SelectOnly({"d", "a.txt", "b.txt", "c.txt"});
        Command(1869);
        // The hook refers to variables of this loop pass and must be gone before they are.
        AfxSetModalLoopHook({});
        EXPECT_EQ(asked, c.asked);
        // The first case asks about the folder alone, so there is no file description to check.
        if (!oldText.empty())
        {
            // The contents are 9 and 3 bytes long and both show as 1 KB, so sizes below a kilobyte
            // are not shown as 0. The date that follows depends on the run, so only its minimum
            // length is checked.
            EXPECT_EQ(newText.rfind("1 KB\r\nmodified: ", 0), 0u) << newText;
            EXPECT_EQ(oldText.rfind("1 KB\r\nmodified: ", 0), 0u) << oldText;
            EXPECT_GT(newText.size(), std::string("1 KB\r\nmodified: ").size() + 10)
                << "the long date and time";
        }
        const std::string trace = Trace();
        for (const char* name : {"d", "a.txt", "b.txt", "c.txt"})
        {
            const bool bWanted =
                std::find(c.downloaded.begin(), c.downloaded.end(), name) != c.downloaded.end();
            // Folders and files have different trace lines; d is the only folder among the rows.
            const std::string line = std::string(name) == "d"
                                         ? "] Downloading Folder: \"" + remote + "/d\""
                                         : "] Downloading File: \"" + remote + "/" + name + "\"";
            EXPECT_EQ(trace.find(line) != std::string::npos, bWanted) << name << trace;
        }
        ASSERT_TRUE(WaitForTransfers());
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
        {
            const bool bWanted =
                std::find(c.downloaded.begin(), c.downloaded.end(), name) != c.downloaded.end();
            // A refused row must keep its old local content; it is neither emptied nor removed.
            EXPECT_EQ(ReadText(m_local + "/" + name), bWanted ? "new " + std::string(name) : "old") << name;
        }
        // The folder d exists locally in every case, so the file inside it is what shows a
        // download.
        EXPECT_EQ(std::filesystem::exists(m_local + "/d/x.txt"),
                  std::find(c.downloaded.begin(), c.downloaded.end(), "d") != c.downloaded.end());
    }
}

TEST_F(CMainFrameFtpFilesTest, AHostileListingAndRowNamesNeverWriteOutsideTheFolder)
{
    // The download goes to a folder inside this one. A name that climbed one level up would land
    // in outer, where the final comparison finds it.
    const std::string outer = tarvik::test::MakeTempFolder("outer");
    const std::string local = outer + "/inner";
    std::filesystem::create_directories(local);
    ConnectAs("evil", local);
    // The listing left out every name but fine.txt; rows made otherwise are checked again.
    ASSERT_GE(m_pList->AddFolderItem(0, "nest"), 0);
    ASSERT_GE(m_pList->AddFileItem(0, "a/b", 3), 0);
    ASSERT_GE(m_pList->AddFolderItem(0, ".."), 0);
    SelectOnly({"nest", "a/b", ".."});
    m_boxes.clear();
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    Command(1869);
    // Refused rows get a box each. Refused entries inside nest's listing are reported in the trace
    // and show no box.
    ASSERT_EQ(m_boxes.size(), 2u) << ::testing::PrintToString(m_boxes);
    EXPECT_NE(m_boxes[0].find("\"..\" is no valid file name"), std::string::npos) << m_boxes[0];
    EXPECT_NE(m_boxes[1].find("\"a/b\" is no valid file name"), std::string::npos) << m_boxes[1];
    const std::string trace = Trace();
    // Two rules appear in these lines: a path that would leave the target folder is refused as
    // such, while a separator or a character like "?" makes the name itself invalid.
    EXPECT_NE(trace.find("] The entry \"/nest/../evil\" is left out: it would be written outside \"" + local +
                         "/nest\"."),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("] The entry \"/nest/a/b\" is left out: its name is no valid file name."),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("] The entry \"/nest/bad?name\" is left out: its name is no valid file name."),
              std::string::npos)
        << trace;
    // The folder nest and its fine.txt; the refused names never reach the queue.
    EXPECT_EQ(Queue().size(), 2u) << ::testing::PrintToString(Queue());
    ASSERT_TRUE(WaitForTransfers());
    // Besides the two folders, fine.txt is the one thing written.
    EXPECT_EQ(TreeOf(outer), (std::set<std::string>{"inner/", "inner/nest/", "inner/nest/fine.txt"}));
    EXPECT_EQ(ReadText(local + "/nest/fine.txt"), "fine");
}

TEST_F(CMainFrameFtpFilesTest, UploadQueuesEveryChosenFileAndTheirRowsAppear)
{
    const std::string remote = MakeRemoteFolder("upload");
    ConnectTo(remote);
    const std::string folder = tarvik::test::MakeTempFolder("up");
    std::ofstream(folder + "/one.txt") << "one";
    std::ofstream(folder + "/two.bin") << "second";
    // Earlier dialogs are dropped from the record, so the count below is that of this command.
    AfxClearCommonDialogRecords();
    // The answer has to be waiting before the command opens the dialog.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE,
                           {CString((folder + "/one.txt").c_str()), CString((folder + "/two.bin").c_str())});
    Command(1870);
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::string(records[0].request.strTitle), "Upload");
    // Without this flag the user could pick just one file.
    EXPECT_NE(records[0].request.dwFlags & OFN_ALLOWMULTISELECT, 0u);
    for (const char* name : {"/one.txt", "/two.bin"})
        EXPECT_NE(Trace().find("] Uploading: \"" + folder + name + "\""), std::string::npos) << Trace();
    // The files on the server are complete only after the queue is empty.
    ASSERT_TRUE(WaitForTransfers());
    EXPECT_EQ(ReadText(Local(remote) + "/one.txt"), "one");
    EXPECT_EQ(ReadText(Local(remote) + "/two.bin"), "second");
    // Lets events that are still pending run, so the rows for the uploaded files are in the list
    // before it is read.
    AfxPumpTestEvents(0);
    const std::vector<std::string> names = Names();
    // Looks each name up, so the order of the two rows is left open.
    EXPECT_NE(std::find(names.begin(), names.end(), "one.txt"), names.end())
        << ::testing::PrintToString(names);
    EXPECT_NE(std::find(names.begin(), names.end(), "two.bin"), names.end())
        << ::testing::PrintToString(names);
}

TEST_F(CMainFrameFtpFilesTest, AFolderIsDeletedDepthFirstAfterTheQuestion)
{
    const std::string remote = MakeRemoteFolder("delete");
    std::filesystem::create_directories(Local(remote) + "/tree/sub1/deep");
    std::filesystem::create_directories(Local(remote) + "/tree/sub2");
    std::ofstream(Local(remote) + "/tree/a.txt") << "a";
    std::ofstream(Local(remote) + "/tree/sub1/b.txt") << "b";
    std::ofstream(Local(remote) + "/tree/sub1/deep/c.txt") << "c";
    std::ofstream(Local(remote) + "/tree/sub2/d.txt") << "d";
    std::ofstream(Local(remote) + "/kept.txt") << "k";
    ConnectTo(remote);
    // The tree item must exist at the start, or its absence after the delete would prove nothing.
    ASSERT_NE(FindTreeChild("tree"), nullptr);
    SelectOnly({"tree"});
    // No: nothing goes.
    m_nYesNo = IDNO;
    Command(1871);
    ASSERT_EQ(m_titles.size(), 1u);
    EXPECT_EQ(m_titles[0], "Confirm Folder Delete");
    EXPECT_EQ(m_boxes[0], "Are you sure you want to remove the folder 'tree' and all its contents?");
    // The file is looked up on the server's disk, so a refused question that deleted anyway would
    // show.
    EXPECT_TRUE(std::filesystem::exists(Local(remote) + "/tree/a.txt"));

    m_nYesNo = IDYES;
    // The order checks below need the trace of the second command alone.
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    Command(1871);
    EXPECT_FALSE(std::filesystem::exists(Local(remote) + "/tree"));
    EXPECT_TRUE(std::filesystem::exists(Local(remote) + "/kept.txt"));
    // The list loses the row without being refreshed by a command, and the file beside it stays.
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(FindTreeChild("tree"), nullptr);
    const std::string trace = Trace();
    // Gives the position of a trace line and fails the test if the line is missing. The
    // comparisons can then express order as smaller positions.
    auto at = [&](const std::string& line)
    {
        const size_t n = trace.find("] " + line);
        EXPECT_NE(n, std::string::npos) << line << trace;
        return n;
    };
    // Each folder's files before its sub-folders, each folder after its contents.
    EXPECT_LT(at("Deleting file \"a.txt\""), at("Deleting file \"b.txt\""));
    EXPECT_LT(at("Deleting file \"b.txt\""), at("Deleting file \"c.txt\""));
    EXPECT_LT(at("Deleting file \"c.txt\""), at("Deleting Folder \"deep\""));
    EXPECT_LT(at("Deleting Folder \"deep\""), at("Deleting Folder \"sub1\""));
    EXPECT_LT(at("Deleting file \"d.txt\""), at("Deleting Folder \"sub2\""));
    EXPECT_LT(at("Deleting Folder \"sub1\""), at("Deleting Folder \"tree\""));
    EXPECT_LT(at("Deleting Folder \"sub2\""), at("Deleting Folder \"tree\""));
    EXPECT_NE(trace.find("] \"tree\" successfully deleted"), std::string::npos);
    EXPECT_EQ(m_boxes.size(), 2u) << "only the two questions";

    // Several rows: one question for all.
    std::ofstream(Local(remote) + "/x.txt") << "x";
    // x.txt was written behind the window's back, so the list is refreshed before its row can be
    // selected.
    Command(1868);
    SelectOnly({"kept.txt", "x.txt"});
    Command(1871);
    // With more than one row the text gives the number and no names.
    EXPECT_EQ(m_boxes.back(), "Are you sure you want to delete these 2 items?");
    EXPECT_EQ(m_titles.back(), "Confirm Multiple File Delete");
    EXPECT_TRUE(Names().empty()) << ::testing::PrintToString(Names());
    EXPECT_TRUE(std::filesystem::is_empty(Local(remote)));
}

TEST_F(CMainFrameFtpFilesTest, TheFirstFailingDeleteStopsWithTheBoxAndTwoTraces)
{
    // The confirmation is switched off, so the first box to appear is the error.
    WritePreferences({{"FTP_Retries", "1"},
                      {"FTP_UsePASV", "1"},
                      {"FTP_OnlyTrace", "1"},
                      {"FTP_DeleteConfirmation", "0"}});
    // The frame reads the preferences from the store, which has to take in the values just
    // written.
    m_pFrame->GetPreferenceStore()->Reload();
    // The evil account may not delete: its folder nest lists fine.txt beside names that are
    // never deleted.
    ConnectAs("evil", tarvik::test::MakeTempFolder("unused"));
    // The row is added by hand, and the command then reads the folder's listing from the server.
    ASSERT_GE(m_pList->AddFolderItem(0, "nest"), 0);
    SelectOnly({"nest"});
    m_boxes.clear();
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    Command(1871);
    ASSERT_EQ(m_boxes.size(), 1u) << "no question, one error box";
    // The titles were not cleared with the boxes, so the last one is the one that belongs to this
    // error.
    EXPECT_EQ(m_titles.back(), "FTP Delete Error");
    // Only the beginning is compared, since the details after it come from the server.
    EXPECT_EQ(
        m_boxes[0].rfind("An error occurred deleting the file or folder: fine.txt\r\n\r\nDetails:\r\n", 0),
        0u)
        << m_boxes[0];
    const std::string trace = Trace();
    const size_t nError = trace.find("] An error occurred deleting the file or folder: \"fine.txt\"");
    ASSERT_NE(nError, std::string::npos) << trace;
    // The server's own refusal is traced as a separate line, with its reply code.
    EXPECT_NE(trace.find("] 550 "), std::string::npos) << "the server's reply" << trace;
    // A folder delete after a failed file could not succeed, and the run must not go on to try it.
    EXPECT_EQ(trace.find("Deleting Folder"), std::string::npos) << "nothing more after the failure" << trace;
    // The listing's other entries are left out by the name check, so fine.txt is the only file
    // tried.
    EXPECT_EQ(Count(trace, "Deleting file"), 1u) << trace;
    EXPECT_NE(trace.find("] The entry \"../evil\" is left out"), std::string::npos) << trace;
    EXPECT_GE(m_pList->FindItemByName("nest"), 0) << "the row stays";
    // The connection is back in the folder shown: fine.txt is listed there again.
    Command(1868);
    EXPECT_EQ(Names(), std::vector<std::string>{"fine.txt"});
}

TEST_F(CMainFrameFtpFilesTest, NewFolderThenEscapeCreatesNothing)
{
    const std::string remote = MakeRemoteFolder("esc");
    ConnectTo(remote);
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    Command(1876);
    // While this is set, the row exists in the list alone; the server has not been asked for
    // anything.
    EXPECT_TRUE(m_pFrame->IsFtpNewFolderPending());
    // The command opens the label editor by itself, so the user can type the name at once.
    ASSERT_NE(LabelEditor(), nullptr);
    CString text;
    LabelEditor()->GetWindowText(text);
    EXPECT_EQ(std::string(text), "New Folder");
    EXPECT_EQ(std::string(m_pList->GetItem(0)->m_strName), "redloF weN");
    // Passing no text leaves the proposed name in place, so Escape must discard the folder even
    // with a valid name in the editor.
    EndLabelEdit(nullptr, "Escape");
    EXPECT_FALSE(m_pFrame->IsFtpNewFolderPending());
    // The provisional row is taken out again.
    EXPECT_TRUE(Names().empty()) << ::testing::PrintToString(Names());
    EXPECT_TRUE(std::filesystem::is_empty(Local(remote)));
    EXPECT_EQ(Trace().find("Creating New Folder"), std::string::npos);
}

TEST_F(CMainFrameFtpFilesTest, NewFoldersAndRenamesSucceedAndFailWithTheirTexts)
{
    WritePreferences({{"FTP_Retries", "1"}, {"FTP_UsePASV", "1"}, {"FTP_OnlyTrace", "1"}});
    // Makes the preferences just written take effect before the window connects.
    m_pFrame->GetPreferenceStore()->Reload();
    const std::string remote = MakeRemoteFolder("names");
    ConnectTo(remote);
    AFTPTreeCtrl* pTree = Tree();
    // Kept so the new tree item's parent can be compared with the folder shown now.
    const HTREEITEM hShown = pTree->GetSelectedItem();

    Command(1876);
    // Accepting the label is what sends the request to the server.
    EndLabelEdit("made", "Return");
    EXPECT_TRUE(std::filesystem::is_directory(Local(remote) + "/made"));
    EXPECT_EQ(Names(), std::vector<std::string>{"made"});
    EXPECT_TRUE(m_pList->IsFolderItem(0));
    EXPECT_NE(FindTreeChild("made"), nullptr);
    // The new folder hangs below the folder shown, and the selection has not moved to it.
    EXPECT_EQ(pTree->GetParentItem(FindTreeChild("made")), hShown);
    EXPECT_NE(Trace().find("] Creating New Folder \"made\""), std::string::npos);
    EXPECT_NE(Trace().find("] \"made\" folder successfully created"), std::string::npos);
    EXPECT_TRUE(m_boxes.empty());

    // The same name again: the server refuses, the provisional row goes.
    Command(1876);
    EndLabelEdit("made", "Return");
    // One row, not two: the failed attempt's row is gone and the folder made first is untouched.
    EXPECT_EQ(Names(), std::vector<std::string>{"made"});
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_titles.back(), "FTP Folder Error");
    // The fixed part of the text is compared up to the details, which hold the server's reply.
    EXPECT_EQ(m_boxes.back().rfind("An error occurred creating a new folder: made\r\n\r\nDetails:\r\n", 0),
              0u)
        << m_boxes.back();
    EXPECT_NE(Trace().find("] An error occurred creating a new folder:: \"made\""), std::string::npos)
        << Trace();

    // A rename of the row: server, row and tree item.
    ASSERT_NE(m_pList->GetListCtrl().EditLabel(0), nullptr);
    // This is an ordinary rename, with no new folder pending, although it ends through the same
    // label editor.
    EndLabelEdit("renamed", "Return");
    EXPECT_TRUE(std::filesystem::is_directory(Local(remote) + "/renamed"));
    EXPECT_FALSE(std::filesystem::exists(Local(remote) + "/made"));
    EXPECT_EQ(Names(), std::vector<std::string>{"renamed"});
    // The tree item is renamed together with the row; a left-over "made" would point to a folder
    // that no longer exists.
    EXPECT_EQ(FindTreeChild("made"), nullptr);
    EXPECT_NE(FindTreeChild("renamed"), nullptr);
    EXPECT_NE(Trace().find("] \"made\" successfully renamed"), std::string::npos);

    // Into a folder that does not exist: refused, the row keeps its name.
    ASSERT_NE(m_pList->GetListCtrl().EditLabel(0), nullptr);
    // The text goes to the server as typed, slashes included, and the missing target folder makes
    // it refuse.
    EndLabelEdit("no/such/place", "Return");
    // The label returns to the old name, so the list keeps matching the server.
    EXPECT_EQ(Names(), std::vector<std::string>{"renamed"});
    EXPECT_TRUE(std::filesystem::is_directory(Local(remote) + "/renamed"));
    EXPECT_EQ(m_titles.back(), "FTP Rename Error");
    EXPECT_EQ(m_boxes.back().rfind("An error occurred renaming the file or folder: renamed\r\n", 0), 0u)
        << m_boxes.back();
    EXPECT_NE(Trace().find("] An error occurred renaming the file or folder: \"renamed\""),
              std::string::npos);

    // A cancelled rename changes nothing.
    const size_t nBoxes = m_boxes.size();
    ASSERT_NE(m_pList->GetListCtrl().EditLabel(0), nullptr);
    // Text is typed before Escape, so this shows that a changed label is discarded too.
    EndLabelEdit("other", "Escape");
    EXPECT_EQ(Names(), std::vector<std::string>{"renamed"});
    // No new box: a cancelled edit is not an error.
    EXPECT_EQ(m_boxes.size(), nBoxes);
}

TEST_F(CMainFrameFtpFilesTest, PropertiesShowTheRowWithItsBytesGrouped)
{
    ConnectAs("unixlist", tarvik::test::MakeTempFolder("unused"));
    SelectOnly({"huge image.iso"});
    const int nRow = m_pList->FindItemByName("huge image.iso");
    ASSERT_GE(nRow, 0);
    // The expected date and type are taken from the row itself, so the test does not depend on how
    // they are formatted.
    const std::string date =
        m_pList->GetListCtrl().GetItemText(nRow, CFtpListView::kColumnCreated).GetString();
    const std::string type = m_pList->GetListCtrl().GetItemText(nRow, CFtpListView::kColumnType).GetString();
    std::map<int, std::string> fields;
    CString caption;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            // Other modal windows pass by untouched; only a property sheet is read and closed.
            if (pSheet == nullptr)
                return;
            pSheet->GetWindowText(caption);
            if (auto* pPage = dynamic_cast<CGeneralPage*>(pSheet->GetActivePage()))
                for (int nId : {1006, 1822, 1824, 1825, 1826, 1823})
                {
                    // The fields are copied inside the hook, because the page's controls are at
                    // hand only while the sheet is open.
                    CString text;
                    pPage->GetDlgItemText(nId, text);
                    fields[nId] = text.GetString();
                }
            pSheet->EndModalLoop(IDOK);
        });
    Command(1872);
    AfxSetModalLoopHook({});
    EXPECT_EQ(std::string(caption), "Properties");
    EXPECT_EQ(fields[1006], "huge image.iso");
    // 5,368,709,120 bytes divided by 1024 are 5,242,880 KB. The size is above 4,294,967,295, so a
    // 32-bit value anywhere on the way would show a wrong number.
    EXPECT_EQ(fields[1824], "5,242,880 KB (5,368,709,120 bytes)");
    EXPECT_EQ(fields[1822], type);
    // The row lies in the root folder, so its path is one slash and the name.
    EXPECT_EQ(fields[1825], "/huge image.iso");
    EXPECT_EQ(fields[1826], date);
    EXPECT_EQ(fields[1823], "");
}

TEST_F(CMainFrameFtpFilesTest, FinishedUploadsAddRowsOnlyForTheFolderShown)
{
    const std::string remote = MakeRemoteFolder("reports");
    ConnectTo(remote);
    const HTREEITEM hShown = Tree()->GetSelectedItem();
    // Calls the frame's report methods directly, without a transfer, so the folder of each report
    // can be chosen freely.
    m_pFrame->OnFtpFileUploaded("elsewhere.txt", 5, "/other");
    // The folder is compared as text: the path shown plus a closing slash counts as another
    // folder.
    m_pFrame->OnFtpFileUploaded("slash.txt", 5, (remote + "/").c_str());
    m_pFrame->OnFtpFolderUploaded("elsewhere", "/other");
    EXPECT_TRUE(Names().empty()) << ::testing::PrintToString(Names());
    // The reported folder must not have reached the tree either.
    EXPECT_EQ(Tree()->GetChildItem(hShown), nullptr);

    m_pFrame->OnFtpFileUploaded("big.bin", 5368709120ull, remote.c_str());
    m_pFrame->OnFtpFolderUploaded("made", remote.c_str());
    EXPECT_EQ(Names(), (std::vector<std::string>{"big.bin", "made"}));
    // The size is above the 32-bit range and must arrive in the row undiminished.
    EXPECT_EQ(m_pList->GetItemSize(0), 5368709120ull);
    EXPECT_TRUE(m_pList->IsFolderItem(1));
    const HTREEITEM hMade = FindTreeChild("made");
    ASSERT_NE(hMade, nullptr);
    // A folder report adds two things, a row and a tree item below the folder shown; a file report
    // adds only the row.
    EXPECT_EQ(Tree()->GetParentItem(hMade), hShown);
}

TEST_F(CMainFrameFtpFilesTest, CommandsFollowTheConnectionAndTheSelection)
{
    // New Folder has no update handler: its command handler alone enables it.
    auto enabled = [this](UINT nID)
    {
        ProbeCmdUI probe(nID);
        // The flag is TRUE for New Folder alone. For the other commands it is FALSE, so their
        // state comes from their update handlers.
        probe.DoUpdate(m_pFrame, nID == 1876);
        return probe.m_bEnabled != FALSE;
    };
    const std::string remote = MakeRemoteFolder("rules");
    std::ofstream(Local(remote) + "/a.txt") << "a";
    ConnectTo(remote);
    // Clears the selection, so the next checks see a connected window without a selected row.
    SelectOnly({});
    for (UINT nID : {1869u, 1871u, 1872u})
        EXPECT_FALSE(enabled(nID)) << nID << " without a selected row";
    // Upload and New Folder act on the folder shown and need no row.
    EXPECT_TRUE(enabled(1870));
    EXPECT_TRUE(enabled(1876));
    SelectOnly({"a.txt"});
    for (UINT nID : {1869u, 1870u, 1871u, 1872u, 1876u})
        EXPECT_TRUE(enabled(nID)) << nID;
    Command(1864);
    // With the connection closed, a row is put in by hand and selected. The missing connection is
    // then the one reason left for the commands to be disabled.
    ASSERT_GE(m_pList->AddFileItem(0, "b.txt", 1), 0);
    SelectOnly({"b.txt"});
    for (UINT nID : {1869u, 1870u, 1871u, 1872u})
        EXPECT_FALSE(enabled(nID)) << nID << " when not connected";
    // New Folder stays enabled even here, since no update handler ties it to the connection.
    EXPECT_TRUE(enabled(1876));
}
