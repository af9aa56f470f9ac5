// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the upload thread against the run's loopback FTP server, driven as the transfer
// manager drives it: the status posts, the finish message with its success flag, the result text
// and the bytes of an upload; a remote folder made level by level and an upload into a folder
// that does not exist yet (on both of the kit's servers); a server that stops answering on the
// way to the folder; a missing local file; and a cancel before the start.
#include "Ftp/CUploadThread.h"

#include "Ftp/CInternetException.h"

#include "TransferThreadTestSupport.h"

#include "core/KernelObjects.h"

using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

namespace
{
using CUploadThreadTest = TransferThreadTest;
using Strings = std::vector<std::string>;

std::string Pattern(size_t nSize)
{
    std::string data(nSize, '\0');
    for (size_t i = 0; i < nSize; ++i)
        data[i] = char((i * 31 + i / 4096) % 253);
    return data;
}
} // namespace

TEST_F(CUploadThreadTest, UploadsAFileAndReportsEachStep)
{
    AProgressRecord progress;
    const std::string own = OwnName();
    std::filesystem::create_directory(m_home + "/" + own);
    const std::string data = Pattern(3 * 4096 + 123);
    const std::string source = m_local + "/up.bin";
    ASSERT_TRUE(WriteFile(source, data));
    CUploadThread* pThread = Make<CUploadThread>();
    ASSERT_TRUE(pThread);
    pThread->m_strLocalPath = source.c_str();
    pThread->m_strRemoteName = "up.bin";
    pThread->m_strRemoteFolder = ("/" + own + "/").c_str();
    ASSERT_TRUE(Run(pThread));

    EXPECT_EQ(m_notify.Statuses(), (Strings{"Initializing", "Connecting", "Uploading", "Finished"}));
    const auto finishes = m_notify.Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].message, UINT(1085));
    EXPECT_EQ(finishes[0].wParam, reinterpret_cast<WPARAM>(pThread));
    EXPECT_EQ(finishes[0].lParam, 1);
    EXPECT_FALSE(pThread->m_bError);
    EXPECT_EQ(pThread->GetStatusText(), "\"up.bin\" successfully uploaded.");
    EXPECT_EQ(pThread->m_dwFileSize, data.size());
    EXPECT_EQ(ReadFile(m_home + "/" + own + "/up.bin"), data);
    const std::string last = "1: " + source + " (12411 of 12411  bytes transferred)";
    EXPECT_TRUE(progress.HasLine(last));
    EXPECT_TRUE(progress.HasLine("2: to: up.bin"));
    EXPECT_EQ(progress.Positions().back(), 100);
    pThread->KillThread();
}

TEST_F(CUploadThreadTest, RemoteFoldersAreMadeLevelByLevel)
{
    const std::string own = OwnName();
    struct Case
    {
        const char* id;
        const char* remoteName;
        const char* localPath; // below the local folder; empty: a folder
    } cases[] = {
        {"a folder to make", "made/deeper/", ""},
        {"a file into folders not made yet", "later/img/b.gif", "b.gif"},
    };
    for (const KitServer& server : KitServers())
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(server.name) + ": " + c.id);
            m_notify.posts.clear();
            const std::string source = m_local + "/" + c.localPath;
            if (*c.localPath)
                ASSERT_TRUE(WriteFile(source, "GIF89a"));
            CUploadThread* pThread = Make<CUploadThread>(server.user);
            ASSERT_TRUE(pThread);
            pThread->m_nPort = server.port;
            pThread->m_strLocalPath = source.c_str();
            pThread->m_strRemoteName = c.remoteName;
            pThread->m_strRemoteFolder = (server.writable + own + "//").c_str(); // not there yet either
            ASSERT_TRUE(Run(pThread));
            EXPECT_FALSE(pThread->m_bError) << pThread->GetStatusText().str();
            EXPECT_EQ(pThread->GetStatusText(),
                      CString("\"" + std::string(c.remoteName) + "\" successfully uploaded."));
            ASSERT_EQ(m_notify.Finishes().size(), 1u);
            EXPECT_EQ(m_notify.Finishes()[0].lParam, 1);
            if (*c.localPath)
            {
                EXPECT_EQ(ReadFile(server.writableRoot + own + "/later/img/b.gif"), "GIF89a");
                EXPECT_EQ(pThread->m_strRemoteFolder, CString(server.writable + own + "/later/img"));
            }
            else
            {
                EXPECT_TRUE(std::filesystem::is_directory(server.writableRoot + own + "/made/deeper"));
                EXPECT_EQ(pThread->m_dwFileSize, CUploadThread::kFolderCreated);
                EXPECT_EQ(pThread->m_strRemoteFolder, CString(server.writable + own + "/made/deeper"));
                EXPECT_EQ(m_notify.Statuses(), (Strings{"Initializing", "Connecting", "Finished"}));
            }
            pThread->KillThread();
        }
}

TEST_F(CUploadThreadTest, FrozenServerEndsTheFolderStepsAtTheFirstTimeOut)
{
    // Each step towards a folder (change, make, change again, one level after the other) waited
    // for a server that had stopped answering, on a new connection each time.
    const std::string data = "never sent";
    ASSERT_TRUE(WriteFile(m_local + "/up.txt", data));
    const std::string log = m_env.Get("TARVIK_FTP_MUTE_LOG");
    const size_t before = ReadFile(log).size();
    CUploadThread* pThread = Make<CUploadThread>("mute");
    ASSERT_TRUE(pThread);
    pThread->m_dwTimeout = 2000;
    pThread->m_strLocalPath = (m_local + "/up.txt").c_str();
    pThread->m_strRemoteName = "up.txt";
    pThread->m_strRemoteFolder = ("/" + OwnName() + "/deeper").c_str();
    ASSERT_TRUE(Run(pThread));
    EXPECT_TRUE(pThread->m_bError);
    EXPECT_EQ(pThread->GetStatusText(), CInternetException::MessageFor(ERROR_INTERNET_TIMEOUT));
    // The one command the frozen server was asked.
    const std::string asked = ReadFile(log).substr(before);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), '\n'), 1) << asked;
    pThread->KillThread();
}

TEST_F(CUploadThreadTest, MissingLocalFileAndCancelBeforeTheStartFail)
{
    struct Case
    {
        const char* id;
        bool bCancel;
        const char* expected;
        BOOL bError;
    } cases[] = {
        {"missing file", false, "Unable to open file ", TRUE},
        {"cancelled", true, "\"gone.txt\" upload cancelled.", FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_notify.posts.clear();
        CUploadThread* pThread = Make<CUploadThread>();
        ASSERT_TRUE(pThread);
        pThread->m_strLocalPath = (m_local + "/gone.txt").c_str();
        pThread->m_strRemoteName = "gone.txt";
        pThread->m_strRemoteFolder = "/";
        if (c.bCancel)
            ::SetEvent(pThread->m_hEventKill);
        ASSERT_TRUE(Run(pThread));
        ASSERT_EQ(m_notify.Finishes().size(), 1u);
        EXPECT_EQ(m_notify.Finishes()[0].lParam, 0);
        EXPECT_EQ(pThread->m_bError, c.bError);
        EXPECT_EQ(pThread->GetStatusText().Left(int(strlen(c.expected))), c.expected);
        pThread->KillThread();
    }
    EXPECT_FALSE(std::filesystem::exists(m_home + "/gone.txt"));
}
