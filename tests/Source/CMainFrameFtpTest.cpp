// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's FTP session with the FTP window open, against the run's loopback FTP
// server: a saved site named in other letter case, a direct host with the preference values, no
// attempts, attempts with the retry countdown and its Cancel, an initial folder walked level by
// level, a refused folder, Cancel during a long listing, Disconnect, names that would leave their
// folder, dropped folders queued in order, quick connect and the view's end.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarFTP.h"
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpWandererChildFrame.h"
#include "Ftp/CGoToFolderDlg.h"
#include "Ftp/CHistoryCombo.h"
#include "Ftp/CRetryDlg.h"
#include "Ftp/CTransferManagerDlg.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameFtpTestSupport.h"

#include "TestServerEnv.h"
#include "support/TestSupport.h"
#include "ui/CDocument.h"
#include "ui/CListCtrl.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A loopback port nothing listens on: one the system gave a listener that is closed again.
int ClosedLoopbackPort()
{
    // The socket is never put into the listening state; binding is enough to have the system pick
    // a port, and closing it leaves a number on which a connect is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-filling leaves sin_port at 0, which asks bind for any free port. The number picked is
    // known only after getsockname has written it back into this same struct.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the buffer's size and overwrites it with the size used, so it must
    // be set before the call.
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port sits in the struct in network byte order, while a site's m_nPort takes the plain
    // number.
    return ntohs(address.sin_port);
}
} // namespace

// The name differs from the saved one only in letter case, and a login and password are passed as
// well. The saved site has to win over both arguments, so the session's login is "tarvik" and not
// "nobody".
TEST_F(CMainFrameFtpTest, ASavedSiteInOtherCaseConnectsWithItsOwnLogin)
{
    SaveSite("Loopback Site");
    ASSERT_TRUE(m_pFrame->ConnectFtp("LOOPBACK site", "nobody", "secret-given"));
    EXPECT_TRUE(m_pFrame->IsFtpConnected());
    EXPECT_EQ(std::string(m_pFrame->GetFtpSite().m_strLogin), "tarvik");
    EXPECT_EQ(m_pFrame->GetFtpSite().m_nPort, m_nPort);
    const std::string trace = Trace();
    EXPECT_NE(trace.find("] Opening Internet Session..."), std::string::npos) << trace;
    EXPECT_NE(trace.find("] Successfully connected to: 127.0.0.1."), std::string::npos) << trace;
    // Neither the password argument nor a login written in front of an "@" may reach the trace,
    // which the user can read.
    EXPECT_EQ(trace.find("secret-given"), std::string::npos);
    EXPECT_EQ(trace.find("tarvik@"), std::string::npos);
    // The root is listed: the home's small tree shows, folders first.
    const std::vector<std::string> names = Names();
    // One known name is looked for instead of comparing the whole list, so further entries in the
    // server's home do not matter.
    EXPECT_NE(std::find(names.begin(), names.end(), "readme.txt"), names.end());
    // SelectedPath gives "/" for the root but just the last name for deeper folders ("Data" in the
    // walk test), whereas GetFtpFolder gives the full path. That is why both are checked.
    EXPECT_EQ(SelectedPath(), "/");
    EXPECT_EQ(std::string(m_pFrame->GetFtpFolder()), "/");
    EXPECT_NE(trace.find("] Listing of \"/\" succesfully received."), std::string::npos) << trace;
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(CMainFrameFtpTest, TheSessionsStatusLinesAreInTheFtpTraceAmongThePanesOwn)
{
    // The session's status lines had no window to go to and were never shown.
    SaveSite("site");
    ASSERT_TRUE(m_pFrame->ConnectFtp("site", nullptr, nullptr));
    // Command 1864 disconnects, which puts the closing lines at the end of the trace before it is
    // read.
    m_pFrame->SendMessage(WM_COMMAND, 1864);
    const std::string trace = Trace();
    size_t nAt = 0;
    for (const char* line :
         {"] Opening Internet Session...", "] resolving name for 127.0.0.1", "] resolved name for 127.0.0.1!",
          "] Connecting to server...", "] Connected to server!", "] Receiving response...",
          "] Response received!", "] Sending request...", "] Request sent",
          "] Successfully connected to:", "] Closing FTP session...", "] Closing connection...",
          "] Connection close!", "] FTP session closed."})
    {
        // Each search starts where the previous line was found, so the lines must come in this
        // order; other lines may stand between them. The start is not moved past the hit, which
        // works because no text is listed twice.
        const size_t nFound = trace.find(line, nAt);
        // A miss must end the test here: npos taken over as the next start would make every later
        // search fail too and hide the first missing line.
        ASSERT_NE(nFound, std::string::npos) << line << " after " << nAt << "\n" << trace;
        nAt = nFound;
    }
}

TEST_F(CMainFrameFtpTest, AnUnknownNameIsAHostOnPort21WithThePreferenceValues)
{
    WritePreferences({{"FTP_Retries", "1"}, {"FTP_RetryDelay", "7"}, {"FTP_UsePASV", "1"}});
    // The running frame's store has to be told to read the preferences again, or the connect would
    // work with the values from before the write.
    m_pFrame->GetPreferenceStore()->Reload();
    // No saved site has this name, so it is used as the host itself. The test relies on port 21 of
    // the loopback not accepting ann's login.
    EXPECT_FALSE(m_pFrame->ConnectFtp("127.0.0.1", "ann", "pw"));
    const CFtpSite& site = m_pFrame->GetFtpSite();
    EXPECT_EQ(site.m_nPort, 21);
    EXPECT_EQ(std::string(site.m_strLogin), "ann");
    EXPECT_EQ(site.m_nRetries, 1);
    EXPECT_EQ(site.m_nRetryDelay, 7);
    EXPECT_TRUE(site.m_bUsePASVMode);
    const std::string trace = Trace();
    EXPECT_NE(trace.find("] Connecting to: 127.0.0.1 (Attempt 1 of 1)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("] FTP connection could not be made."), std::string::npos) << trace;
    // With one attempt allowed, the first failure is also the last, so it brings the box and no
    // countdown.
    EXPECT_EQ(m_boxes.size(), 1u) << "the last attempt's box";
}

TEST_F(CMainFrameFtpTest, NoAttemptsMakeNoConnection)
{
    // A zero and a text that is no number must both come out as no attempts, rather than as a
    // default count.
    for (const char* retries : {"0", "x"})
    {
        SCOPED_TRACE(retries);
        WritePreferences({{"FTP_Retries", retries}});
        m_pFrame->GetPreferenceStore()->Reload();
        // Without this, the second pass would still find the first pass's failure line and succeed
        // on it.
        m_pFrame->GetOutputBar()->ClearFTPMessages();
        EXPECT_FALSE(m_pFrame->ConnectFtp("127.0.0.1", "ann", "pw"));
        const std::string trace = Trace();
        EXPECT_EQ(trace.find("Connecting to:"), std::string::npos) << trace;
        EXPECT_NE(trace.find("] FTP connection could not be made."), std::string::npos) << trace;
    }
}

TEST_F(CMainFrameFtpTest, ThreeAttemptsShowTheCountdownTwiceAndABoxAtTheThird)
{
    // A closed port: a listener made and closed again.
    CConnectDlg sites;
    CFtpSite site;
    site.m_strName = "closed";
    site.m_strAddress = "127.0.0.1";
    site.m_nPort = ClosedLoopbackPort();
    site.m_nRetries = 3;
    site.m_nRetryDelay = 0;
    sites.AddSite(site);
    // The frame is never handed this dialog object. It finds "closed" by name in what is stored
    // here, so the write must succeed before ConnectFtp is called.
    ASSERT_TRUE(sites.SerializeSites(TRUE));
    int nCountdowns = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            // The hook is called for any window that runs a modal loop, so the cast picks out the
            // countdown and leaves others alone.
            if (dynamic_cast<CRetryDlg*>(pWnd))
            {
                ++nCountdowns;
                pWnd->EndModalLoop(IDOK);
            }
        });
    EXPECT_FALSE(m_pFrame->ConnectFtp("closed", nullptr, nullptr));
    // The countdown runs between attempts: after the first and after the second. The third failure
    // has no successor, so it shows the box instead, giving two countdowns and one box.
    EXPECT_EQ(nCountdowns, 2);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(Trace().find("(Attempt 3 of 3)"), std::string::npos);

    // Cancel in the countdown ends at once.
    nCountdowns = 0;
    // Boxes and trace are emptied along with the counter, because the checks below are about
    // absence: no box and no second attempt, which the first run would already have left behind.
    m_boxes.clear();
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (dynamic_cast<CRetryDlg*>(pWnd))
            {
                ++nCountdowns;
                pWnd->EndModalLoop(IDCANCEL);
            }
        });
    EXPECT_FALSE(m_pFrame->ConnectFtp("closed", nullptr, nullptr));
    EXPECT_EQ(nCountdowns, 1);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(Trace().find("(Attempt 2 of 3)"), std::string::npos);
}

TEST_F(CMainFrameFtpTest, AnInitialFolderWithBackslashesIsWalkedLevelByLevel)
{
    const std::string remote = MakeRemoteFolder("walk");
    std::filesystem::create_directories(Local(remote) + "/Pub/Data");
    std::ofstream(Local(remote) + "/Pub/Data/x.txt") << "x";
    // The leading slash is dropped and a backslash put in its place. A remote folder "/walk" would
    // give "\walk\pub\data", so separators as well as the case of "Pub" and "Data" differ from
    // what the server holds.
    std::string initial = remote.substr(1) + "\\pub\\data";
    initial = "\\" + initial;
    SaveSite("walker", initial.c_str());
    ASSERT_TRUE(m_pFrame->ConnectFtp("walker", nullptr, nullptr));
    const std::string trace = Trace();
    // The expected lines carry the names as the server lists them, not as the site spells them.
    // Each level must have been listed on the way, since a folder's real spelling comes from its
    // parent's listing.
    for (const std::string& folder : {std::string("/"), remote, remote + "/Pub", remote + "/Pub/Data"})
        EXPECT_NE(trace.find("] Receiving listing of \"" + folder + "\"..."), std::string::npos)
            << folder << trace;
    EXPECT_EQ(SelectedPath(), "Data");
    EXPECT_EQ(Names(), std::vector<std::string>{"x.txt"});
}

TEST_F(CMainFrameFtpTest, ARefusedFolderSelectsThePreviousOneAgain)
{
    const std::string remote = MakeRemoteFolder("refused");
    std::filesystem::create_directories(Local(remote) + "/gone");
    std::ofstream(Local(remote) + "/kept.txt") << "k";
    SaveSite("refusing", remote.c_str());
    ASSERT_TRUE(m_pFrame->ConnectFtp("refusing", nullptr, nullptr));
    AFTPTreeCtrl* pTree = Tree();
    const HTREEITEM hFolder = pTree->GetSelectedItem();
    // "gone" is the one subfolder, so the first child is it; kept.txt shows in the list.
    const HTREEITEM hGone = pTree->GetChildItem(hFolder);
    ASSERT_NE(hGone, nullptr);
    // The folder goes from the disk only after the tree has shown it, so the tree still offers an
    // item that the server must refuse.
    std::filesystem::remove(Local(remote) + "/gone");
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    // Selecting the item starts the change of folder. When that fails, the selection has to return
    // to hFolder and its rows must be read again.
    pTree->SelectItem(hGone);
    EXPECT_EQ(pTree->GetSelectedItem(), hFolder);
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"}) << "listed anew";
    const std::string trace = Trace();
    EXPECT_NE(trace.find("] An error occurred opening the folder: \"" + remote + "/gone\"."),
              std::string::npos)
        << trace;
    // The trace was cleared just before the selection, so this line can only come from the second
    // listing, not from the connect.
    EXPECT_NE(trace.rfind("] Receiving listing of \"" + remote + "\"..."), std::string::npos) << trace;
}

TEST_F(CMainFrameFtpTest, CancelDuringALongListingKeepsTheRowsRead)
{
    const std::string remote = MakeRemoteFolder("long");
    for (int i = 0; i < 700; ++i)
        std::ofstream(Local(remote) + "/f" + std::to_string(i) + ".dat") << i;
    SaveSite("long", remote.c_str());
    m_pFrame->m_fnFtpBatchShown = [this](int nRows)
    {
        // Waiting for a batch with rows ensures that something is there to keep, and the busy
        // check limits the cancel to a listing still under way.
        if (nRows > 0 && m_pFrame->IsFtpBusy())
            m_pFrame->SendMessage(WM_COMMAND, 1865);
    };
    // A cancelled listing does not undo the connection, so the connect still reports success.
    ASSERT_TRUE(m_pFrame->ConnectFtp("long", nullptr, nullptr));
    // The root listing was cancelled after its first batch too; the last folder's rows stay.
    const int nRows = m_pList->GetListCtrl().GetItemCount();
    // The batch size is not assumed here: some of the 700 rows, but not all, is what a cancel in
    // the middle must leave.
    EXPECT_GT(nRows, 0);
    EXPECT_LT(nRows, 700);
    EXPECT_NE(Trace().find("] Listing of \"" + remote + "\" is incomplete."), std::string::npos) << Trace();
    EXPECT_FALSE(m_pFrame->IsFtpBusy());
}

TEST_F(CMainFrameFtpTest, NamesThatWouldLeaveTheirFolderAreLeftOut)
{
    CConnectDlg sites;
    CFtpSite site;
    site.m_strName = "evil";
    site.m_strAddress = "127.0.0.1";
    // The test server's account of this name offers the odd file names, and its password is the
    // same text as its login.
    site.m_strLogin = m_env.Get("TARVIK_FTP_EVIL_USER").c_str();
    site.m_strPassword = site.m_strLogin;
    site.m_nPort = m_nPort;
    site.m_bUsePASVMode = TRUE;
    sites.AddSite(site);
    ASSERT_TRUE(sites.SerializeSites(TRUE));
    ASSERT_TRUE(m_pFrame->ConnectFtp("evil", nullptr, nullptr));
    // The whole list is compared, so any further name that got through would fail the test. The
    // trace must also name what was dropped, so that nothing disappears silently.
    EXPECT_EQ(Names(), std::vector<std::string>{"fine.txt"});
    const std::string trace = Trace();
    EXPECT_NE(trace.find("\"a/b\" is left out"), std::string::npos) << trace;
    EXPECT_NE(trace.find("\"bad?name\" is left out"), std::string::npos) << trace;
}

TEST_F(CMainFrameFtpTest, DisconnectTracesFourLinesAndEmptiesTreeAndList)
{
    SaveSite("site");
    ASSERT_TRUE(m_pFrame->ConnectFtp("site", nullptr, nullptr));
    // The connect's lines are removed so that the four lines looked for must come from the
    // disconnect. Their order is not checked here.
    m_pFrame->GetOutputBar()->ClearFTPMessages();
    m_pFrame->SendMessage(WM_COMMAND, 1864);
    const std::string trace = Trace();
    for (const char* line : {"] Closing FTP session...", "] FTP session closed.",
                             "] Closing Internet Session...", "] Internet session closed."})
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    EXPECT_FALSE(m_pFrame->IsFtpConnected());
    EXPECT_FALSE(m_pFrame->IsFtpSessionOpen());
    EXPECT_EQ(Tree()->GetCount(), 0u);
    EXPECT_EQ(m_pList->GetListCtrl().GetItemCount(), 0);
    EXPECT_EQ(std::string(m_pFrame->GetActiveDocument()->GetTitle()), "Not Connected");
}

TEST_F(CMainFrameFtpTest, ADroppedTreeIsQueuedInOrderWithoutFollowingLinks)
{
    SaveSite("site");
    ASSERT_TRUE(m_pFrame->ConnectFtp("site", nullptr, nullptr));
    const std::string folder = tarvik::test::MakeTempFolder("drop");
    std::filesystem::create_directories(folder + "/Site/img");
    std::filesystem::create_directories(folder + "/Empty");
    std::ofstream(folder + "/Site/a.htm") << "a";
    std::ofstream(folder + "/Site/img/b.gif") << "b";
    // The link points back to its own ancestor, so a walk that followed it would enter Site again
    // and again.
    std::filesystem::create_directory_symlink(folder + "/Site", folder + "/Site/img/loop");
    CTransferManagerDlg* pManager = m_pFrame->GetTransferManager();
    ASSERT_NE(pManager, nullptr);
    // The hold is set before the drop so that the queued rows stay in the list to be read.
    pManager->SetHold(TRUE);
    CStringArray paths;
    paths.Add((folder + "/Site").c_str());
    paths.Add((folder + "/Empty").c_str());
    m_pList->DropPaths(paths);
    CListCtrl& queue = pManager->GetList();
    std::vector<std::string> rows;
    for (int i = 0; i < queue.GetItemCount(); ++i)
        rows.emplace_back(std::string(queue.GetItemText(i, 0)) + " <- " +
                          std::string(queue.GetItemText(i, 2)));
    // Site, a.htm, Site/img, b.gif and Empty make five; the link adds none. Each folder comes
    // before its contents, and an empty one still gets a row. The assertion protects the indexing
    // below.
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(rows);
    EXPECT_NE(rows[0].find(folder + "/Site/"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("a.htm"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(folder + "/Site/img/"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("b.gif"), std::string::npos) << rows[3];
    EXPECT_NE(rows[4].find(folder + "/Empty/"), std::string::npos) << rows[4];
    EXPECT_NE(Trace().find("/Site/img/loop\" to a folder is not uploaded."), std::string::npos);
}

TEST_F(CMainFrameFtpTest, QuickConnectWithBlanksDoesNothingAndShiftClearsTheHistory)
{
    auto* pFrame = dynamic_cast<CFtpWandererChildFrame*>(m_pList->GetParentFrame());
    ASSERT_NE(pFrame, nullptr);
    CQuickConnectBar& bar = pFrame->GetQuickConnectBar();
    EXPECT_FALSE(bar.IsWindowVisible());
    ASSERT_NE(bar.GetHostCombo().GetSafeHwnd(), nullptr);
    // The bar is hidden, yet its controls exist and work. The combo object and the dialog item
    // must be the same window, or the texts set below would go elsewhere.
    ASSERT_EQ(bar.GetDlgItem(CQuickConnectBar::kIdHost)->GetSafeHwnd(), bar.GetHostCombo().GetSafeHwnd());
    bar.GetHostCombo().AddToHistory("old.example.org|ann,pw");
    bar.GetHostCombo().SetWindowText("   ");
    pFrame->QuickConnect(FALSE);
    EXPECT_FALSE(m_pFrame->IsFtpSessionOpen());
    // A host of nothing but blanks neither opens a session nor touches the history, so the one
    // entry added above remains.
    EXPECT_EQ(bar.GetHostCombo().GetCount(), 1);

    bar.GetHostCombo().SetWindowText("127.0.0.1");
    bar.SetDlgItemText(CQuickConnectBar::kIdUser, "ann");
    CString typed;
    // The host is read back to prove that the field is filled; otherwise the next call could pass
    // merely by taking the path for blanks.
    bar.GetHostCombo().GetWindowText(typed);
    EXPECT_EQ(std::string(typed), "127.0.0.1");
    // TRUE stands for Shift held: even with a usable host, it empties the history and the fields
    // and opens no session.
    pFrame->QuickConnect(TRUE);
    EXPECT_FALSE(m_pFrame->IsFtpSessionOpen());
    EXPECT_EQ(bar.GetHostCombo().GetCount(), 0);
    CString user;
    bar.GetDlgItemText(CQuickConnectBar::kIdUser, user);
    EXPECT_TRUE(user.IsEmpty());
}

TEST_F(CMainFrameFtpTest, ClosingTheWindowDisconnects)
{
    SaveSite("site");
    ASSERT_TRUE(m_pFrame->ConnectFtp("site", nullptr, nullptr));
    m_pList->GetParentFrame()->SendMessage(WM_CLOSE);
    // The view is gone after the close, so the remaining checks go through the main frame and no
    // longer touch m_pList.
    EXPECT_EQ(m_pFrame->GetFtpListView(), nullptr);
    EXPECT_FALSE(m_pFrame->IsFtpConnected());
    EXPECT_FALSE(m_pFrame->IsFtpSessionOpen());
    EXPECT_NE(Trace().find("] FTP session closed."), std::string::npos);
}

TEST_F(CMainFrameFtpTest, HeadingClicksSortWithFoldersFirstThenLastAndDuplicatesAreRefused)
{
    EXPECT_EQ(m_pList->AddFileItem(0, "b.txt", 30), 0);
    EXPECT_EQ(m_pList->AddFileItem(1, "a.txt", 2000), 1);
    EXPECT_EQ(m_pList->AddFolderItem(2, "docs"), 2);
    // An added item returns its row, and -1 means refused. "B.TXT" collides with "b.txt" because
    // names are compared without regard to case, and the count stays at three.
    EXPECT_EQ(m_pList->AddFileItem(3, "B.TXT", 1), -1) << "listed in other case";
    EXPECT_EQ(m_pList->GetListCtrl().GetItemCount(), 3);
    // Passing -1 sorts without choosing a new column: the name column stays current and ascending,
    // which is why the next click on it turns the order round.
    m_pList->SortList(-1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"docs", "a.txt", "b.txt"}));
    m_pList->ClickColumn(CFtpListView::kColumnName); // the current column: descending
    EXPECT_EQ(Names(), (std::vector<std::string>{"b.txt", "a.txt", "docs"}));
    m_pList->ClickColumn(CFtpListView::kColumnSize); // another column: ascending
    // By size, b.txt with 30 bytes comes before a.txt with 2000, the reverse of the name order, so
    // a sort still using names would be noticed.
    EXPECT_EQ(Names(), (std::vector<std::string>{"docs", "b.txt", "a.txt"}));
    m_pList->ClickColumn(CFtpListView::kColumnSize);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt", "b.txt", "docs"}));
    m_pList->ClickColumn(CFtpListView::kColumnType);
    // The first click moves to the type column ascending, the second reverses it. Unlike name and
    // size, this column leaves folders on top in both directions.
    m_pList->ClickColumn(CFtpListView::kColumnType); // descending keeps folders first
    EXPECT_EQ(Names().front(), "docs");
    // The texts the list shows.
    const int nDocs = m_pList->FindItemByName("DOCS");
    ASSERT_GE(nDocs, 0);
    EXPECT_TRUE(std::string(m_pList->GetListCtrl().GetItemText(nDocs, CFtpListView::kColumnSize)).empty());
    // 2000 bytes are about 1.95 KB, shown as "2 KB"; the folder's size cell above stays empty.
    EXPECT_EQ(std::string(m_pList->GetListCtrl().GetItemText(m_pList->FindItemByName("a.txt"), 1)), "2 KB");
}

TEST_F(CMainFrameFtpTest, GoToTakesARelativeFolderWithBackslashesAndWalksTheKeptTree)
{
    const std::string remote = MakeRemoteFolder("goto");
    std::filesystem::create_directories(Local(remote) + "/one/two");
    std::ofstream(Local(remote) + "/one/two/end.txt") << "e";
    SaveSite("goto", remote.c_str());
    ASSERT_TRUE(m_pFrame->ConnectFtp("goto", nullptr, nullptr));
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            if (auto* pDialog = dynamic_cast<CGoToFolderDlg*>(pWnd))
            {
                // The site opened in the remote folder, so this relative text must resolve to that
                // folder plus "/one/two", with the backslash turned into a slash.
                pDialog->GetDlgItem(CGoToFolderDlg::kIdFolder)->SetWindowText("one\\two");
                pDialog->Accept(FALSE);
            }
        });
    // SendMessage returns only after the dialog has been accepted by the hook and the change of
    // folder is done, so the results can be checked at once.
    m_pFrame->SendMessage(WM_COMMAND, 1867);
    EXPECT_NE(Trace().find("] Changing folder: \"" + remote + "/one/two\""), std::string::npos) << Trace();
    EXPECT_EQ(SelectedPath(), "two");
    EXPECT_EQ(std::string(m_pFrame->GetFtpFolder()), remote + "/one/two");
    EXPECT_EQ(Names(), std::vector<std::string>{"end.txt"});
}

TEST_F(CMainFrameFtpTest, CancelStopsAConnectThatTheServerNeverAnswers)
{
    CConnectDlg sites;
    CFtpSite site;
    site.m_strName = "silent";
    site.m_strAddress = "127.0.0.1";
    site.m_nPort = std::stoi(m_env.Get("TARVIK_FTP_SILENT_PORT"));
    // A single attempt keeps the retry countdown out of the test, since the hook that would close
    // it is not set here.
    site.m_nRetries = 1;
    sites.AddSite(site);
    ASSERT_TRUE(sites.SerializeSites(TRUE));
    // The FTP window's Cancel button, served while the connect waits on the worker.
    m_pList->GetParentFrame()->PostMessage(WM_COMMAND, 1865);
    EXPECT_FALSE(m_pFrame->ConnectFtp("silent", nullptr, nullptr));
    EXPECT_FALSE(m_pFrame->IsFtpConnected());
    EXPECT_NE(Trace().find("] FTP connection could not be made."), std::string::npos) << Trace();
}
