// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the transfer thread tests: a window that takes the threads' posts as the
// transfer manager does (status texts freed, finish messages recorded), the lines and positions
// the threads give their progress windows, and a fixture that makes, fills and runs a thread
// against the run's loopback FTP servers (the kit's own, and vsftpd for the tests that run
// against both), in folders of its own.
#pragma once

#include "Source/ProgramResourcesTest.h"

#include "Ftp/AFtpTransferThread.h"
#include "Ftp/CProgressDlgTestHooks.h"

#include "TestServerEnv.h"
#include "support/TestSupport.h"
#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

// Receives 1083, 1084 and 1085 as the transfer manager does.
class ATransferNotifyWnd : public CWnd
{
public:
    struct Post
    {
        UINT message;
        WPARAM wParam;
        std::string text; // 1084
        LPARAM lParam;    // 1083, 1085
    };
    std::vector<Post> posts;

    BOOL Make()
    {
        return CreateEx(0, AfxRegisterWndClass(0), "Transfer notify", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr);
    }
    std::vector<std::string> Statuses() const
    {
        std::vector<std::string> texts;
        for (const Post& p : posts)
            if (p.message == AFtpTransferThread::WM_TRANSFER_STATUS)
                texts.push_back(p.text);
        return texts;
    }
    // The finish messages (1083 and 1085), in order.
    std::vector<Post> Finishes() const
    {
        std::vector<Post> result;
        for (const Post& p : posts)
            if (p.message != AFtpTransferThread::WM_TRANSFER_STATUS)
                result.push_back(p);
        return result;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == AFtpTransferThread::WM_TRANSFER_STATUS)
        {
            char* pszText = reinterpret_cast<char*>(lParam);
            posts.push_back({message, wParam, pszText ? pszText : "", 0});
            delete[] pszText;
            return 0;
        }
        if (message == AFtpTransferThread::WM_DOWNLOAD_ENDED ||
            message == AFtpTransferThread::WM_UPLOAD_ENDED)
        {
            posts.push_back({message, wParam, std::string(), lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// What the threads gave their progress windows (any thread).
class AProgressRecord
{
public:
    AProgressRecord()
    {
        AfxSetProgressDlgHook(
            [this](const CProgressDlg*, AFX_PROGRESS_PART part, const CString& text, int nPos)
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (part == AFX_PROGRESS_POS)
                    m_positions.push_back(nPos);
                else
                    m_lines.push_back((part == AFX_PROGRESS_STATUS ? "1: " : "2: ") + text.str());
            });
    }
    ~AProgressRecord() { AfxSetProgressDlgHook(AFX_PROGRESS_HOOK()); }
    AProgressRecord(const AProgressRecord&) = delete;
    AProgressRecord& operator=(const AProgressRecord&) = delete;
    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }
    std::vector<int> Positions() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_positions;
    }
    bool HasLine(const std::string& line) const
    {
        const std::vector<std::string> lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool HasLineStartingWith(const std::string& start) const
    {
        for (const std::string& line : Lines())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
    std::vector<int> m_positions;
};

class TransferThreadTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(m_env.IsValid()) << m_env.Error();
        ASSERT_TRUE(m_vsftpd.IsValid()) << m_vsftpd.Error();
        m_host = m_env.Get("TARVIK_FTP_HOST").c_str();
        m_nPort = std::stoi(m_env.Get("TARVIK_FTP_PORT"));
        m_home = m_env.Get("TARVIK_FTP_HOME");
        m_faults = m_env.Get("TARVIK_FTP_FAULTS_ROOT");
        m_local = tarvik::test::MakeTempFolder("local");
        ASSERT_TRUE(m_notify.Make());
    }

    // A server of the kit where a session may write: the remote folder and its folder on disk.
    struct KitServer
    {
        const char* name;
        int port;
        const char* user; // user = password
        std::string writable;
        std::string writableRoot;
    };
    std::vector<KitServer> KitServers() const
    {
        return {{"ftp", m_nPort, "tarvik", "/", m_home + "/"},
                {"vsftpd", std::stoi(m_vsftpd.Get("TARVIK_VSFTPD_PORT")), "anonymous",
                 m_vsftpd.Get("TARVIK_VSFTPD_WRITABLE") + "/",
                 m_vsftpd.Get("TARVIK_VSFTPD_WRITABLE_ROOT") + "/"}};
    }

    // A name of this test case for its own remote folder (the server is shared by the run).
    static std::string OwnName()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->name()) + "-" + std::to_string(getpid());
    }

    // A thread made as the transfer manager makes it: created suspended, filled in for the
    // account (user = password), not resumed.
    template <class T> T* Make(const char* user = "tarvik")
    {
        T* pThread = new T;
        if (!pThread->CreateThread(CREATE_SUSPENDED))
        {
            delete pThread;
            ADD_FAILURE() << "the thread could not be made";
            return nullptr;
        }
        pThread->SetThreadPriority(THREAD_PRIORITY_NORMAL);
        pThread->m_strHost = m_host;
        pThread->m_strUser = user;
        pThread->m_strPassword = user;
        pThread->m_nPort = m_nPort;
        pThread->m_bPassive = TRUE;
        pThread->m_nRetries = 1;
        pThread->m_nRetryDelay = 1;
        pThread->m_dwTimeout = 30 * 1000;
        pThread->m_pNotifyWnd = &m_notify;
        return pThread;
    }

    // Runs the events of the user-interface thread until the thread's finish message came.
    bool WaitForFinish()
    {
        return AfxPumpTestEventsUntil([&] { return !m_notify.Finishes().empty(); }, 300 * 1000) != FALSE;
    }
    bool Run(AFtpTransferThread* pThread)
    {
        pThread->ResumeThread();
        return WaitForFinish();
    }

    // The names in a local folder.
    static std::vector<std::string> Names(const std::string& folder);

    // A loopback port that nothing listens on: bound once by the system's choice, then closed.
    static int ClosedPort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    tarvik::test::TestServerEnv m_env{"ftp"};
    tarvik::test::TestServerEnv m_vsftpd{"vsftpd"};
    CString m_host;
    int m_nPort = 0;
    std::string m_home;
    std::string m_faults;
    std::string m_local;
    ATransferNotifyWnd m_notify;
};

inline std::vector<std::string> TransferThreadTest::Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
