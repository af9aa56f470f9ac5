// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the transfer manager's queue with real transfer threads against the run's loopback
// FTP server: the limit of simultaneous transfers (each finish starts the next, the timer starts
// nothing more), no limit, the hold flag, a failed download that comes back as the last "Failed"
// row and waits until Resubmit starts it above the limit, a running transfer cancelled in its
// retry wait that does not come back, Cancel on a "Queued" row, the row texts, a status text for
// a row that went, the row menu only with a selection, and the keys.
#include "Ftp/CTransferManagerDlg.h"

#include "Ftp/CDownloadThread.h"
#include "TransferThreadTestSupport.h"

#include "ui/CWinApp.h"
#include "ui/MenuTestHooks.h"
#include "ui/WinAccel.h"

#include <cstring>
#include <filesystem>

using tarvik::test::ReadFile;

namespace
{
using Strings = std::vector<std::string>;

// Runs the manager without a main frame, with the server, host name and local folder taken from
// the base class. Tests fill the queue through Download, drive it with Timer or
// StartQueuedTransfers, and wait with PumpUntil while the transfer threads report back.
class CTransferManagerQueueTest : public TransferThreadTest
{
protected:
    void SetUp() override
    {
        TransferThreadTest::SetUp();
        // A failed ASSERT in the base class leaves only that function. Without this check a
        // manager would be created on a half-made setup; with it the pointer stays null, which
        // TearDown allows for.
        if (HasFatalFailure())
            return;
        m_pManager = new CTransferManagerDlg(nullptr);
        ASSERT_TRUE(m_pManager->Create(FALSE));
        m_pManager->SetTimeout(30);
    }
    void TearDown() override
    {
        // The window takes the object with it; the destructor ends every thread left.
        if (m_pManager)
            m_pManager->DestroyWindow();
        // Comes last, so that the transfer threads have ended before the base class clears up.
        TransferThreadTest::TearDown();
    }

    // Port 0 stands for the test server's own port; a test that wants a refused connection passes
    // a closed one. bFailed puts the row into the list as "Failed" from the start instead of
    // "Queued".
    void Download(const char* remoteName, const std::string& localPath, int nPort = 0, int nRetries = 1,
                  int nRetryDelay = 1, BOOL bFailed = FALSE, const char* folder = "/")
    {
        m_pManager->QueueDownload(m_host, "tarvik", "tarvik", remoteName, localPath.c_str(), folder, 0,
                                  FTP_TRANSFER_TYPE_BINARY, nRetries, nRetryDelay, nPort ? nPort : m_nPort,
                                  TRUE, bFailed);
    }
    CListCtrl& List() { return m_pManager->GetList(); }
    Strings Column(int nColumn)
    {
        Strings texts;
        for (int i = 0; i < List().GetItemCount(); ++i)
            texts.push_back(List().GetItemText(i, nColumn).str());
        return texts;
    }
    // Adds the row to the selection and leaves others selected. A test that wants a single row has
    // to deselect the earlier one itself.
    void Select(int nRow) { List().SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED); }
    // Runs events until the condition holds; the highest running count seen meanwhile.
    bool PumpUntil(const std::function<bool()>& done)
    {
        return AfxPumpTestEventsUntil(
                   [&]
                   {
                       // The condition is evaluated again and again while events run, so the count
                       // is sampled here to catch the highest value. It is never reset, so it
                       // covers a test's earlier waits too.
                       m_nMostRunning = std::max(m_nMostRunning, m_pManager->GetRunning());
                       return done();
                   },
                   300 * 1000) != FALSE;
    }
    // Sends the queue's tick directly, so a test decides when it happens and need not wait for the
    // real timer.
    void Timer() { m_pManager->SendMessage(WM_TIMER, CTransferManagerDlg::kTimerQueue, 0); }

    CTransferManagerDlg* m_pManager = nullptr;
    int m_nMostRunning = 0;
};
} // namespace

TEST_F(CTransferManagerQueueTest, LimitOfTwoRunsTwoAndEachFinishStartsTheNext)
{
    m_pManager->SetTransferMax(2);
    // Held while the rows are added, so that all five are waiting before the first thread starts
    // and the counts below do not depend on timing.
    m_pManager->SetHold(TRUE);
    for (int i = 0; i < 5; ++i)
        Download("readme.txt", m_local + "/copy" + std::to_string(i) + ".txt");
    EXPECT_EQ(m_pManager->GetRunning(), 0);
    EXPECT_EQ(Column(CTransferManagerDlg::kColStatus), Strings(5, "Queued"));

    m_pManager->SetHold(FALSE);
    m_pManager->StartQueuedTransfers();
    EXPECT_EQ(m_pManager->GetRunning(), 2);
    // The tick and the direct call are two ways to start transfers. Both have to find the two
    // places taken.
    Timer();
    m_pManager->StartQueuedTransfers();
    EXPECT_EQ(m_pManager->GetRunning(), 2) << "a running thread is not counted again";
    const Strings statuses = Column(CTransferManagerDlg::kColStatus);
    // The first two rows show whatever their threads have reached by now, so only the three
    // waiting rows can be compared.
    EXPECT_EQ(Strings(statuses.begin() + 2, statuses.end()), Strings(3, "Queued"));

    // A row goes when its transfer has succeeded, so an empty list means that all five are
    // through. Nothing calls the queue from here on: the finishes alone have to start the
    // remaining three.
    ASSERT_TRUE(PumpUntil([&] { return List().GetItemCount() == 0; }));
    EXPECT_EQ(m_nMostRunning, 2);
    EXPECT_EQ(m_pManager->GetRunning(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ReadFile(m_local + "/copy" + std::to_string(i) + ".txt"), "Hello from the test server.\n");
}

TEST_F(CTransferManagerQueueTest, NoLimitStartsEveryQueuedTransfer)
{
    // Zero switches the limit off; it does not mean that no transfer may run.
    m_pManager->SetTransferMax(0);
    m_pManager->SetHold(TRUE);
    for (int i = 0; i < 4; ++i)
        Download("readme.txt", m_local + "/all" + std::to_string(i) + ".txt");
    m_pManager->SetHold(FALSE);
    m_pManager->StartQueuedTransfers();
    EXPECT_EQ(m_pManager->GetRunning(), 4);
    ASSERT_TRUE(PumpUntil([&] { return List().GetItemCount() == 0; }));
    EXPECT_EQ(m_pManager->GetRunning(), 0);
}

TEST_F(CTransferManagerQueueTest, HoldStartsNothingUntilItIsCleared)
{
    m_pManager->SetTransferMax(3);
    m_pManager->SetHold(TRUE);
    Download("readme.txt", m_local + "/a.txt");
    Download("readme.txt", m_local + "/b.txt");
    // The hold has to stop the tick as well, although the limit of three leaves room for both
    // rows.
    Timer();
    EXPECT_EQ(m_pManager->GetRunning(), 0);
    EXPECT_EQ(Column(CTransferManagerDlg::kColStatus), Strings(2, "Queued"));
    m_pManager->SetHold(FALSE);
    Timer();
    EXPECT_EQ(m_pManager->GetRunning(), 2);
    ASSERT_TRUE(PumpUntil([&] { return List().GetItemCount() == 0; }));
}

TEST_F(CTransferManagerQueueTest, FailedDownloadReturnsLastAndWaitsUntilResubmitStartsItAboveTheLimit)
{
    m_pManager->SetTransferMax(1);
    m_pManager->SetHold(TRUE);
    Download("missing.txt", m_local + "/missing.txt");
    // Stays in its retry wait on a closed port and so holds the one place.
    Download("stuck.txt", m_local + "/stuck.txt", ClosedPort(), 2, 600);
    m_pManager->SetHold(FALSE);
    m_pManager->StartQueuedTransfers();
    // Only the first row, the missing file, gets the single place; the other waits behind it.
    EXPECT_EQ(m_pManager->GetRunning(), 1);

    // Reading the last entry is possible because the second row stays in the list throughout, so
    // the column is not empty while the failed row is away.
    ASSERT_TRUE(PumpUntil([&] { return Column(CTransferManagerDlg::kColStatus).back() == "Failed"; }));
    EXPECT_EQ(Column(CTransferManagerDlg::kColFilename), (Strings{"stuck.txt", "missing.txt"}));
    // The failed transfer gave up its place, and the waiting row took it without a tick from the
    // test.
    ASSERT_TRUE(PumpUntil([&] { return Column(CTransferManagerDlg::kColStatus).front() != "Queued"; }));
    EXPECT_EQ(m_pManager->GetRunning(), 1) << "the finish started the next one";
    Timer();
    EXPECT_EQ(List().GetItemText(1, CTransferManagerDlg::kColStatus), "Failed")
        << "a failed row never starts by itself";
    EXPECT_EQ(m_pManager->GetRunning(), 1);

    Select(1);
    // The limit is 1 and the place is taken, yet an explicit Resubmit starts the row at once, so
    // the count goes to 2.
    m_pManager->SendMessage(WM_COMMAND, CTransferManagerDlg::kIdResubmit);
    EXPECT_EQ(m_pManager->GetRunning(), 2) << "Resubmit is above the limit";
    // It fails again and comes back as a new failed row.
    ASSERT_TRUE(PumpUntil([&] { return m_pManager->GetRunning() == 1; }));
    // The running count and the returning row are waited for separately, so the test does not rely
    // on which of them changes first.
    ASSERT_TRUE(PumpUntil([&] { return List().GetItemCount() == 2; }));
    EXPECT_EQ(List().GetItemText(1, CTransferManagerDlg::kColStatus), "Failed");
    // Two failed attempts have left no empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(m_local + "/missing.txt"));

    // Cancelled in its retry wait, the stuck one goes and does not come back as failed.
    const UINT nStuck = UINT(List().GetItemData(0));
    // The failed row is still selected from the Resubmit step. Without this, Cancel would apply to
    // both rows.
    List().SetItemState(1, 0, LVIS_SELECTED);
    Select(0);
    m_pManager->SendMessage(WM_COMMAND, CTransferManagerDlg::kIdCancel);
    // Waits by the id read before the cancel, since row numbers shift when a row goes. A null
    // result means that the manager has let go of the thread.
    ASSERT_TRUE(PumpUntil([&] { return m_pManager->FindThread(nStuck) == nullptr; }));
    EXPECT_EQ(Column(CTransferManagerDlg::kColFilename), Strings{"missing.txt"});
    EXPECT_EQ(m_pManager->GetRunning(), 0);
}

TEST_F(CTransferManagerQueueTest, DroppedFailuresDoNotReturn)
{
    // The same missing file came back as a "Failed" row in the test above; with this setting its
    // row has to go for good. The tick afterwards shows that nothing is put back later.
    m_pManager->SetRemoveFailed(TRUE);
    Download("missing.txt", m_local + "/missing.txt");
    ASSERT_TRUE(PumpUntil([&] { return List().GetItemCount() == 0; }));
    Timer();
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(m_pManager->GetRunning(), 0);
}

TEST_F(CTransferManagerQueueTest, CancelOnAQueuedRowEndsItWithoutALogin)
{
    m_pManager->SetHold(TRUE);
    Download("readme.txt", m_local + "/never.txt");
    Download("readme.txt", m_local + "/kept.txt");
    const UINT nId = UINT(List().GetItemData(0));
    // The id was noted first, because the row and its item data go with the cancel.
    Select(0);
    m_pManager->SendMessage(WM_COMMAND, CTransferManagerDlg::kIdCancel);
    ASSERT_TRUE(PumpUntil([&] { return m_pManager->FindThread(nId) == nullptr; }));
    EXPECT_EQ(m_pManager->GetRunning(), 0);
    // One row is left, the one that was not selected. The cancelled transfer is not added again as
    // "Failed", and no local file was created for it.
    EXPECT_EQ(List().GetItemCount(), 1) << "a cancel is no failure";
    EXPECT_EQ(List().GetItemText(0, CTransferManagerDlg::kColStatus), "Queued");
    EXPECT_FALSE(std::filesystem::exists(m_local + "/never.txt"));
}

TEST_F(CTransferManagerQueueTest, RowTexts)
{
    // The hold keeps the threads from starting, so the texts stay as they were when queued.
    m_pManager->SetHold(TRUE);
    Download("readme.txt", m_local + "/r.txt", 0, 1, 1, FALSE, "/pub//");
    Download("readme.txt", m_local + "/s.txt", 0, 1, 1, TRUE, "/");
    Download("", m_local + "/tree/", 0, 1, 1, FALSE, "/pub/tree");
    m_pManager->QueueUpload(m_host, "tarvik", "tarvik", "/tmp/up.txt", "up.txt", "/in/",
                            FTP_TRANSFER_TYPE_BINARY, 1, 1, m_nPort, TRUE, FALSE);
    // A file of the FTP window comes with its whole path: it is fetched from there, not from
    // the folder with the path appended.
    Download("/pub/data/f.txt", m_local + "/f.txt", 0, 1, 1, FALSE, "/pub/data");
    // An empty remote name stands for a whole folder and shows as "<Folder>". An upload shows its
    // full local path here.
    EXPECT_EQ(Column(CTransferManagerDlg::kColFilename),
              (Strings{"readme.txt", "readme.txt", "<Folder>", "/tmp/up.txt", "/pub/data/f.txt"}));
    EXPECT_EQ(Column(CTransferManagerDlg::kColHost), Strings(5, m_host.str()));
    // Folder and name are joined with a single slash: "/pub//" and "readme.txt" give
    // "/pub/readme.txt". A folder transfer ends in a slash even when it was queued without one.
    EXPECT_EQ(Column(CTransferManagerDlg::kColFrom),
              (Strings{"/pub/readme.txt", "/readme.txt", "/pub/tree/", "/tmp/up.txt", "/pub/data/f.txt"}));
    // For an upload the two sides change places: the remote folder "/in/" and the name make up the
    // target.
    EXPECT_EQ(Column(CTransferManagerDlg::kColTo),
              (Strings{m_local + "/r.txt", m_local + "/s.txt", m_local + "/tree/", "/in/up.txt",
                       m_local + "/f.txt"}));
    EXPECT_EQ(Column(CTransferManagerDlg::kColStatus),
              (Strings{"Queued", "Failed", "Queued", "Queued", "Queued"}));
    EXPECT_EQ(Column(CTransferManagerDlg::kColProgress), Strings(5, ""));
    // The item data of a row is the id of its thread object. Rows that have not started, and the
    // failed one, have such an object too.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(m_pManager->FindThread(UINT(List().GetItemData(i))), nullptr) << i;
}

TEST_F(CTransferManagerQueueTest, StatusTextForARowThatWentIsFreed)
{
    m_pManager->SetHold(TRUE);
    Download("readme.txt", m_local + "/gone.txt");
    AFtpTransferThread* pThread = m_pManager->FindThread(UINT(List().GetItemData(0)));
    ASSERT_NE(pThread, nullptr);
    // The receiver of a status message takes over the text and frees it, so each message needs its
    // own copy from new[]. A literal or a shared buffer must not be sent.
    auto text = [](const char* psz)
    {
        char* pszCopy = new char[std::strlen(psz) + 1];
        std::strcpy(pszCopy, psz);
        return reinterpret_cast<LPARAM>(pszCopy);
    };
    m_pManager->SendMessage(AFtpTransferThread::WM_TRANSFER_STATUS, reinterpret_cast<WPARAM>(pThread),
                            text("Initializing"));
    // SendMessage returns after the message has been handled, so the row can be checked at once.
    EXPECT_EQ(List().GetItemText(0, CTransferManagerDlg::kColStatus), "Initializing");
    // Removes only the row. The manager still knows the thread, which is the state the next
    // message is meant for.
    List().DeleteItem(0);
    // No row, and a poster the manager does not own: both texts are freed (the sanitizer run).
    m_pManager->SendMessage(AFtpTransferThread::WM_TRANSFER_STATUS, reinterpret_cast<WPARAM>(pThread),
                            text("Connecting"));
    // Lives on the stack and was never queued. The manager has to recognise that it does not own
    // this pointer and may not delete it.
    CDownloadThread stranger;
    m_pManager->SendMessage(AFtpTransferThread::WM_TRANSFER_STATUS, reinterpret_cast<WPARAM>(&stranger),
                            text("Connecting"));
    // An end message from a thread that is not its own may not lower the running count, which has
    // to stay at 0.
    m_pManager->SendMessage(AFtpTransferThread::WM_DOWNLOAD_ENDED, reinterpret_cast<WPARAM>(&stranger), 0);
    EXPECT_EQ(m_pManager->GetRunning(), 0);
}

TEST_F(CTransferManagerQueueTest, RowMenuOnlyWithASelection)
{
    std::vector<Strings> menus;
    // The hook takes the place of the real popup, which would wait for a user. It notes the ids of
    // the items and returns 0, as if the menu had been closed without a choice.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            Strings items;
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                items.push_back(std::to_string(::GetMenuItemID(hMenu, i)));
            menus.push_back(items);
            return UINT(0);
        });
    m_pManager->SetHold(TRUE);
    Download("readme.txt", m_local + "/m.txt");
    // Built by hand as the list control would send it for a right click. The same notification is
    // used twice, so the selection is the only difference between no menu and one menu.
    NMHDR header = {};
    header.hwndFrom = List().GetSafeHwnd();
    header.idFrom = CTransferManagerDlg::kIdList;
    header.code = NM_RCLICK;
    m_pManager->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    EXPECT_TRUE(menus.empty());
    Select(0);
    m_pManager->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    // Taken out before the test ends, because the hook writes to the local menus.
    AfxSetTrackPopupMenuHook(AFX_TRACKPOPUPMENU_HOOK());
    ASSERT_EQ(menus.size(), 1u);
    // The "0" is the separator, for which GetMenuItemID returns 0.
    EXPECT_EQ(menus[0], (Strings{"1857", "1858", "0", "1877"}));
}

TEST_F(CTransferManagerQueueTest, KeysAndSelectAll)
{
    HACCEL hAccel =
        ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(CTransferManagerDlg::kIdAccelerators));
    ASSERT_NE(hAccel, nullptr);
    ACCEL keys[8] = {};
    const int nKeys = ::CopyAcceleratorTable(hAccel, keys, 8);
    Strings table;
    // Each entry becomes text such as "65+ctrl=57642": key code, Ctrl if required, command. A
    // mismatch can then be read in the test output. The comparison also covers the number and the
    // order of the keys.
    for (int i = 0; i < nKeys; ++i)
        table.push_back(std::to_string(keys[i].key) + ((keys[i].fVirt & FCONTROL) ? "+ctrl" : "") + "=" +
                        std::to_string(keys[i].cmd));
    EXPECT_EQ(table, (Strings{"65+ctrl=57642", "46=1857", "112=57666", "13=1858"}));

    m_pManager->SetHold(TRUE);
    Download("readme.txt", m_local + "/k1.txt");
    Download("readme.txt", m_local + "/k2.txt");
    m_pManager->SendMessage(WM_COMMAND, CTransferManagerDlg::kIdSelectAll);
    EXPECT_EQ(List().GetSelectedCount(), 2u);
    // Enter on the list resubmits the selection, hold or not.
    MSG msg = {};
    // The message is addressed to the list, where the focus would be, and goes to the manager's
    // PreTranslateMessage. TRUE means that it was used up there and is not passed on to the list.
    msg.hwnd = List().GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    EXPECT_TRUE(m_pManager->PreTranslateMessage(&msg));
    // Both rows run although the hold is still set, since it holds back only what the queue would
    // start by itself.
    EXPECT_EQ(m_pManager->GetRunning(), 2);
    ASSERT_TRUE(PumpUntil([&] { return List().GetItemCount() == 0; }));
}
