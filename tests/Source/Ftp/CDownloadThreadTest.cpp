// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the download thread against the run's loopback FTP server, driven as the transfer
// manager drives it: the status posts, the finish message, the result text and the bytes of a
// download; a remote name with a folder part; a local folder made without a connection; retries
// on a closed port and a retry count of 0; cancels before the start, during the copy and during
// the retry wait; a server that sends in small writes, one that drops the data connection, a
// short file, a vsftpd killed mid-transfer and one frozen before the transfer; the percentages;
// and a transfer without its progress window.
#include "Ftp/CDownloadThread.h"

#include "Ftp/CInternetException.h"
#include "TransferThreadTestSupport.h"

#include "ServerSessionProcesses.h"
#include "core/KernelObjects.h"
#include "ui/CResourceManager.h"

#include <fcntl.h>
#include <signal.h>

using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

namespace
{
using CDownloadThreadTest = TransferThreadTest;
using Strings = std::vector<std::string>;
} // namespace

TEST_F(CDownloadThreadTest, DownloadsAFileOverAnExistingOneAndReportsEachStep)
{
    AProgressRecord progress;
    const std::string target = m_local + "/readme.txt";
    ASSERT_TRUE(WriteFile(target, "the old copy, longer than the new one\n"));
    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_strRemoteName = "readme.txt";
    pThread->m_strRemoteFolder = "/";
    pThread->m_strLocalPath = target.c_str();
    ASSERT_TRUE(Run(pThread));

    EXPECT_EQ(m_notify.Statuses(), (Strings{"Initializing", "Connecting", "Downloading", "Finished"}));
    const auto finishes = m_notify.Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].message, UINT(1083));
    EXPECT_EQ(finishes[0].wParam, reinterpret_cast<WPARAM>(pThread));
    EXPECT_EQ(finishes[0].lParam, 0);
    EXPECT_FALSE(pThread->m_bError);
    EXPECT_EQ(pThread->GetStatusText(), "\"readme.txt\" successfully downloaded.");
    EXPECT_EQ(ReadFile(target), "Hello from the test server.\n");
    EXPECT_EQ(Names(m_local), Strings{"readme.txt"}) << "the temporary file is gone";
    // Queued without a size: the server's SIZE answer gives the percentage.
    EXPECT_EQ(pThread->m_dwFileSize, 28u);
    EXPECT_TRUE(progress.HasLine("1: Connecting to 127.0.0.1 (Attempt 1 of 1)"));
    EXPECT_TRUE(progress.HasLine("1: readme.txt (28 of 28  bytes transferred)"));
    EXPECT_TRUE(progress.HasLine("2: to: " + target));
    EXPECT_TRUE(progress.HasLine("1: Closing connection to 127.0.0.1"));
    ASSERT_FALSE(progress.Positions().empty());
    EXPECT_EQ(progress.Positions().back(), 100);
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, RemoteNameWithAFolderPartIsFetchedFromThatFolder)
{
    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_strRemoteName = "docs/guide.txt";
    pThread->m_strRemoteFolder = "/";
    pThread->m_strLocalPath = (m_local + "/guide.txt").c_str();
    ASSERT_TRUE(Run(pThread));
    EXPECT_EQ(pThread->GetStatusText(), "\"guide.txt\" successfully downloaded.");
    EXPECT_EQ(pThread->m_strRemoteName, "guide.txt");
    EXPECT_EQ(pThread->m_strRemoteFolder, "/docs/");
    EXPECT_EQ(ReadFile(m_local + "/guide.txt"), "guide\n");
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, LocalPathEndingInASlashMakesItsFoldersWithoutAConnection)
{
    const std::string folder = m_local + "/site/img/small/";
    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_nPort = ClosedPort(); // a connection would fail
    pThread->m_strLocalPath = folder.c_str();
    ASSERT_TRUE(Run(pThread));
    EXPECT_EQ(m_notify.Statuses(), Strings{"Initializing"});
    EXPECT_FALSE(pThread->m_bError);
    EXPECT_EQ(pThread->GetStatusText(), CString("\"" + folder + "\" folder successfully created."));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, DownloadIntoAMissingFolderMakesIt)
{
    // A folder's files may start before the entry that makes the folder.
    const std::string target = m_local + "/new/deeper/guide.txt";
    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_strRemoteName = "guide.txt";
    pThread->m_strRemoteFolder = "/docs";
    pThread->m_strLocalPath = target.c_str();
    ASSERT_TRUE(Run(pThread));
    EXPECT_EQ(pThread->GetStatusText(), "\"guide.txt\" successfully downloaded.");
    EXPECT_EQ(ReadFile(target), "guide\n");
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, ClosedPortIsTriedAsOftenAsAskedWithTheRetryLines)
{
    struct Case
    {
        int nRetries;
        int nAttempts;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 1}})
    {
        SCOPED_TRACE(c.nRetries);
        m_notify.posts.clear();
        AProgressRecord progress;
        CDownloadThread* pThread = Make<CDownloadThread>();
        ASSERT_TRUE(pThread);
        pThread->m_nPort = ClosedPort();
        pThread->m_nRetries = c.nRetries;
        pThread->m_nRetryDelay = 1;
        pThread->m_strRemoteName = "readme.txt";
        pThread->m_strLocalPath = (m_local + "/readme.txt").c_str();
        ASSERT_TRUE(Run(pThread));

        Strings statuses{"Initializing", "Connecting"};
        for (int i = 1; i < c.nAttempts; ++i)
            statuses.push_back("Retrying");
        EXPECT_EQ(m_notify.Statuses(), statuses);
        Strings lines{"2: "}; // the second line starts empty
        for (int i = 1; i <= c.nAttempts; ++i)
        {
            const std::string of =
                " (Attempt " + std::to_string(i) + " of " + std::to_string(c.nAttempts) + ")";
            lines.push_back("1: Connecting to 127.0.0.1" + of);
            if (i < c.nAttempts)
            {
                lines.push_back("1: Failed to connect to 127.0.0.1" + of);
                lines.push_back("2: Retrying after 1 seconds...");
                lines.push_back("2: ");
            }
        }
        EXPECT_EQ(progress.Lines(), lines);
        EXPECT_TRUE(pThread->m_bError);
        EXPECT_EQ(pThread->GetStatusText(), CInternetException::MessageFor(ERROR_INTERNET_CANNOT_CONNECT));
        EXPECT_EQ(m_notify.Finishes().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(m_local + "/readme.txt"));
        pThread->KillThread();
    }
}

TEST_F(CDownloadThreadTest, CancelBeforeTheStartEndsWithoutALogin)
{
    // A listener of this test stands in for the server: nothing may knock on it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_nPort = ntohs(address.sin_port);
    pThread->m_strRemoteName = "readme.txt";
    pThread->m_strLocalPath = (m_local + "/readme.txt").c_str();
    ::SetEvent(pThread->m_hEventKill); // the manager's Cancel on a queued row
    ASSERT_TRUE(Run(pThread));
    EXPECT_TRUE(m_notify.Statuses().empty());
    ASSERT_EQ(m_notify.Finishes().size(), 1u);
    EXPECT_FALSE(pThread->m_bError);
    EXPECT_EQ(pThread->GetStatusText(), "\"readme.txt\" download cancelled.");
    pThread->KillThread();

    fcntl(listener, F_SETFL, O_NONBLOCK);
    EXPECT_LT(accept(listener, nullptr, nullptr), 0) << "a connection reached the server";
    close(listener);
}

TEST_F(CDownloadThreadTest, CancelDuringTheCopyKeepsTheExistingTarget)
{
    AProgressRecord progress;
    const std::string target = m_local + "/large.bin";
    ASSERT_TRUE(WriteFile(target, "the copy from before\n"));
    CDownloadThread* pThread = Make<CDownloadThread>("trickle"); // 512 bytes at a time, slowly
    ASSERT_TRUE(pThread);
    pThread->m_strRemoteName = "large.bin";
    pThread->m_strLocalPath = target.c_str();
    pThread->ResumeThread();
    ASSERT_TRUE(
        AfxPumpTestEventsUntil([&] { return progress.HasLineStartingWith("1: large.bin ("); }, 300 * 1000));
    ::SetEvent(pThread->m_hEventKill); // what Cancel in the progress window does
    ASSERT_TRUE(WaitForFinish());
    EXPECT_FALSE(pThread->m_bError) << pThread->GetStatusText().str();
    EXPECT_EQ(pThread->GetStatusText(), "\"large.bin\" download cancelled.");
    EXPECT_EQ(ReadFile(target), "the copy from before\n");
    EXPECT_EQ(Names(m_local), Strings{"large.bin"}) << "the temporary file is gone";
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, CancelDuringTheRetryWaitFailsWithTheRetryLine)
{
    AProgressRecord progress;
    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_nPort = ClosedPort();
    pThread->m_nRetries = 3;
    pThread->m_nRetryDelay = 600;
    pThread->m_strRemoteName = "readme.txt";
    pThread->m_strLocalPath = (m_local + "/readme.txt").c_str();
    pThread->ResumeThread();
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return progress.HasLine("2: Retrying after 600 seconds..."); },
                                       300 * 1000));
    ::SetEvent(pThread->m_hEventKill);
    ASSERT_TRUE(WaitForFinish());
    EXPECT_TRUE(pThread->m_bError);
    EXPECT_EQ(pThread->GetStatusText(), "Retrying after 600 seconds...");
    EXPECT_EQ(m_notify.Statuses(), (Strings{"Initializing", "Connecting"}));
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, SmallWritesOfTheServerArriveWhole)
{
    // The copy went on only while a read filled the whole block: the file was cut short.
    CDownloadThread* pThread = Make<CDownloadThread>("trickle");
    ASSERT_TRUE(pThread);
    pThread->m_strRemoteName = "small.bin";
    pThread->m_strLocalPath = (m_local + "/small.bin").c_str();
    pThread->m_dwFileSize = 64 * 1024;
    ASSERT_TRUE(Run(pThread));
    EXPECT_FALSE(pThread->m_bError) << pThread->GetStatusText().str();
    EXPECT_EQ(ReadFile(m_local + "/small.bin"), ReadFile(m_faults + "/small.bin"));
    pThread->KillThread();
}

TEST_F(CDownloadThreadTest, BrokenOrShortTransfersFailAndKeepTheOldTarget)
{
    struct Case
    {
        const char* user;
        const char* file;
        ULONGLONG nQueuedSize;
        const char* expected; // the result text's start
    } cases[] = {
        // The data connection breaks after half of the file.
        {"drop", "small.bin", 0, "Internet Exception Error "},
        // The server's file is shorter than the size queued.
        {"tarvik", "readme.txt", 40, "Incomplete download of readme.txt: 28 of 40 bytes received"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.user);
        m_notify.posts.clear();
        const std::string target = m_local + "/" + c.file;
        ASSERT_TRUE(WriteFile(target, "old\n"));
        CDownloadThread* pThread = Make<CDownloadThread>(c.user);
        ASSERT_TRUE(pThread);
        pThread->m_strRemoteName = c.file;
        pThread->m_strLocalPath = target.c_str();
        pThread->m_dwFileSize = c.nQueuedSize;
        ASSERT_TRUE(Run(pThread));
        EXPECT_TRUE(pThread->m_bError);
        EXPECT_EQ(pThread->GetStatusText().Left(int(strlen(c.expected))), c.expected)
            << pThread->GetStatusText().str();
        EXPECT_EQ(pThread->GetStatusText().Find('\n'), -1);
        EXPECT_EQ(ReadFile(target), "old\n");
        EXPECT_EQ(Names(m_local), Strings{c.file});
        std::filesystem::remove(target);
        pThread->KillThread();
    }
}

TEST_F(CDownloadThreadTest, VsftpdKilledOrFrozenFailsOnceAndKeepsTheOldTarget)
{
    const tarvik::test::TestServerEnv vsftpd("vsftpd");
    ASSERT_TRUE(vsftpd.IsValid()) << vsftpd.Error();
    const int port = std::stoi(vsftpd.Get("TARVIK_VSFTPD_PORT"));
    const pid_t listener = pid_t(std::stol(vsftpd.Get("TARVIK_VSFTPD_PID")));
    struct Case
    {
        const char* id;
        const char* file;
        AFX_PROGRESS_PART part; // the session's processes get the signal at this progress line
        const char* lineStart;
        int signal;
        const char* expected; // the result text's start
    } cases[] = {
        // After the first block of 3 GiB arrived.
        {"killed mid-transfer", "sparse.bin", AFX_PROGRESS_STATUS, "sparse.bin (", SIGKILL,
         "Internet Exception Error 12031"},
        // Once in the file's folder, before its size is asked. The size's time-out was taken for
        // "no size", and the download went on with a second connection and a second wait.
        {"frozen", "readme.txt", AFX_PROGRESS_SUB_STATUS, "to: ", SIGSTOP, "Internet Exception Error 12002"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_notify.posts.clear();
        const std::string target = m_local + "/" + c.file;
        ASSERT_TRUE(WriteFile(target, "old\n"));
        CDownloadThread* pThread = Make<CDownloadThread>("anonymous");
        ASSERT_TRUE(pThread);
        pThread->m_nPort = port;
        pThread->m_dwTimeout = 3000;
        pThread->m_strRemoteName = c.file;
        pThread->m_strLocalPath = target.c_str();
        std::vector<pid_t> session;
        bool signalled = false;
        AfxSetProgressDlgHook(
            [&](const CProgressDlg*, AFX_PROGRESS_PART part, const CString& text, int)
            {
                // On the transfer thread, before its next call to the server. With nothing found
                // to signal the transfer is cancelled instead (not moving the 3 GiB).
                if (part != c.part || text.Left(int(strlen(c.lineStart))) != c.lineStart || signalled)
                    return;
                signalled = true;
                session = tarvik::test::ServerSessionProcesses(port, listener);
                for (pid_t pid : session)
                    kill(pid, c.signal);
                if (session.empty())
                    ::SetEvent(pThread->m_hEventKill);
            });
        const bool finished = Run(pThread);
        AfxSetProgressDlgHook(AFX_PROGRESS_HOOK());
        for (pid_t pid : session)
            kill(pid, SIGKILL); // the frozen ones
        ASSERT_TRUE(finished);
        EXPECT_FALSE(session.empty());
        EXPECT_TRUE(pThread->m_bError);
        EXPECT_EQ(pThread->GetStatusText().Left(int(strlen(c.expected))), c.expected)
            << pThread->GetStatusText().str();
        EXPECT_EQ(ReadFile(target), "old\n");
        EXPECT_EQ(Names(m_local), Strings{c.file}) << "the partial copy is gone";
        std::filesystem::remove(target);
        pThread->KillThread();
    }
}

TEST_F(CDownloadThreadTest, PositionsFollowTheExpectedSize)
{
    struct Case
    {
        const char* id;
        const char* file;
        DWORD dwType;
        ULONGLONG nQueuedSize;
        int nLastPos;
    } cases[] = {
        // Text type asks no size: the bar stays at 0.
        {"unknown size", "lines.txt", FTP_TRANSFER_TYPE_ASCII, 0, 0},
        // 4096 bytes against 2731 expected: 149, which the window shows as 49.
        {"beyond 100", "binary.bin", FTP_TRANSFER_TYPE_BINARY, 2731, 149},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_notify.posts.clear();
        AProgressRecord progress;
        CDownloadThread* pThread = Make<CDownloadThread>();
        ASSERT_TRUE(pThread);
        pThread->m_strRemoteName = c.file;
        pThread->m_strLocalPath = (m_local + "/" + c.file).c_str();
        pThread->m_dwTransferType = c.dwType;
        pThread->m_dwFileSize = c.nQueuedSize;
        ASSERT_TRUE(Run(pThread));
        const std::vector<int> positions = progress.Positions();
        ASSERT_FALSE(positions.empty());
        EXPECT_EQ(positions.back(), c.nLastPos);
        EXPECT_TRUE(std::all_of(positions.begin(), positions.end(),
                                [&](int n) { return n == 0 || n == c.nLastPos; }));
        pThread->KillThread();
    }
    EXPECT_EQ(ReadFile(m_local + "/lines.txt"), "first\nsecond\nthird\n");
}

TEST_F(CDownloadThreadTest, WithoutItsProgressWindowTheTransferStillFinishes)
{
    // Without the dialog template the window cannot be made; the finish message still comes.
    CResourceManager::Instance().RemoveAllFolders();
    CDownloadThread* pThread = Make<CDownloadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_strRemoteName = "readme.txt";
    pThread->m_strLocalPath = (m_local + "/readme.txt").c_str();
    ASSERT_TRUE(Run(pThread));
    EXPECT_EQ(m_notify.Finishes().size(), 1u);
    EXPECT_EQ(pThread->GetStatusText(), "\"readme.txt\" successfully downloaded.");
    pThread->KillThread();
}
