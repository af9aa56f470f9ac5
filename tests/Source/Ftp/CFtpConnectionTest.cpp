// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the FTP client against the run's loopback FTP servers. Against both the kit's own
// server and vsftpd (one table): folder and file commands with their refusals, reading and writing
// in binary and ASCII type, passive and active mode. Against vsftpd: its LIST format with a link,
// a name with blanks and UTF-8 letters, an empty and a sparse 3 GiB file read in part, and its
// refusal of a login other than anonymous. Against the own server, for what vsftpd does not do:
// logins with a password and anonymously, a refused login, a closed port, a silent server, MLSD
// and both LIST formats as faked listings, TLS with a trusted and an untrusted certificate, a
// dropped data connection, a server that stops mid-transfer, the status callback, and Cancel
// during a slow read and during a connect.
#include "Ftp/CFtpConnection.h"
#include "Ftp/CFtpFileFind.h"
#include "Ftp/CInternetException.h"
#include "Ftp/CInternetFile.h"
#include "Ftp/CInternetSession.h"

#include "TestServerEnv.h"
#include "core/TestHooks.h"
#include "core/WinError.h"
#include "core/WinTime.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using tarvik::test::ReadFile;

namespace
{
// The code of the exception that the call throws; 0 when it throws none.
template <class Call> DWORD ThrownCode(Call call)
{
    try
    {
        call();
    }
    catch (CInternetException* e)
    {
        const DWORD code = e->m_dwError;
        e->Delete();
        return code;
    }
    return 0;
}

std::string LastResponse()
{
    DWORD code = 0;
    char buffer[1024];
    DWORD length = sizeof buffer;
    if (!InternetGetLastResponseInfo(&code, buffer, &length))
        return std::string();
    return buffer;
}

std::string ReadAll(CFtpConnection& connection, const char* name, DWORD type)
{
    std::unique_ptr<CInternetFile> file(connection.OpenFile(name, GENERIC_READ, type));
    std::string data;
    char buffer[1000];
    while (UINT n = file->Read(buffer, sizeof buffer))
        data.append(buffer, n);
    file->Close();
    return data;
}

void WriteAll(CFtpConnection& connection, const char* name, const std::string& data, DWORD type)
{
    std::unique_ptr<CInternetFile> file(connection.OpenFile(name, GENERIC_WRITE, type));
    for (size_t at = 0; at < data.size(); at += 700)
        file->Write(data.data() + at, UINT(std::min<size_t>(700, data.size() - at)));
    file->Close();
}

// Name -> (size, folder) of every entry that FindFile finds.
std::map<std::string, std::pair<ULONGLONG, bool>> List(CFtpConnection& connection, LPCTSTR pattern = nullptr)
{
    std::map<std::string, std::pair<ULONGLONG, bool>> entries;
    CFtpFileFind find(&connection);
    BOOL more = find.FindFile(pattern);
    while (more)
    {
        more = find.FindNextFile();
        entries[find.GetFileName().GetString()] = {find.GetLength(), find.IsDirectory() != FALSE};
    }
    return entries;
}

// A name for this test case's own folder (the servers are shared by the run's tests).
std::string OwnFolder()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->name()) + "-" + std::to_string(getpid());
    std::replace(name.begin(), name.end(), '/', '-'); // a row of a table of servers
    return name;
}

// A connection of the session; fails the test when the login fails.
std::unique_ptr<CFtpConnection> Login(CInternetSession& session, const CString& host, INTERNET_PORT port,
                                      const char* user, const char* password, BOOL bPassive = TRUE)
{
    try
    {
        return std::unique_ptr<CFtpConnection>(
            session.GetFtpConnection(host, user, password, port, bPassive));
    }
    catch (CInternetException* e)
    {
        ADD_FAILURE() << "login of " << (user ? user : "anonymous") << " failed with " << e->m_dwError;
        e->Delete();
        return nullptr;
    }
}

class CFtpConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_env.IsValid()) << m_env.Error();
        m_host = m_env.Get("TARVIK_FTP_HOST").c_str();
        m_nPort = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_FTP_PORT")));
        m_home = m_env.Get("TARVIK_FTP_HOME");
    }

    std::unique_ptr<CFtpConnection> Connect(const char* user, const char* password, BOOL bPassive = TRUE)
    {
        return Login(m_session, m_host, m_nPort, user, password, bPassive);
    }

    tarvik::test::TestServerEnv m_env{"ftp"};
    CInternetSession m_session{"TarvikSQL test"};
    CString m_host;
    INTERNET_PORT m_nPort = 0;
    std::string m_home;
};

// A loopback port that nothing listens on: bound once by the system's choice, then closed.
INTERNET_PORT ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return INTERNET_PORT(ntohs(address.sin_port));
}
} // namespace

TEST_F(CFtpConnectionTest, LogsInWithAPasswordAndAnonymously)
{
    std::unique_ptr<CFtpConnection> connection = Connect("tarvik", "tarvik");
    ASSERT_TRUE(connection);
    CString current;
    ASSERT_TRUE(connection->GetCurrentDirectory(current));
    EXPECT_EQ(current, "/");
    const auto entries = List(*connection);
    ASSERT_TRUE(entries.count("readme.txt"));
    EXPECT_EQ(entries.at("readme.txt"), std::make_pair(ULONGLONG(28), false));
    ASSERT_TRUE(entries.count("docs"));
    EXPECT_TRUE(entries.at("docs").second);
    EXPECT_EQ(entries.count("."), 0u);

    std::unique_ptr<CFtpConnection> anonymous = Connect(nullptr, "ann@example.org");
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(ReadAll(*anonymous, "pub/hello.txt", FTP_TRANSFER_TYPE_BINARY), "hello anonymous\n");
    // The anonymous root is read-only.
    EXPECT_FALSE(anonymous->CreateDirectory("new"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INTERNET_EXTENDED_ERROR));
    EXPECT_EQ(LastResponse().substr(0, 3), "550");
}

TEST_F(CFtpConnectionTest, RefusedLoginClosedPortAndSilentServerHaveTheirCodes)
{
    const DWORD refused =
        ThrownCode([&] { delete m_session.GetFtpConnection(m_host, "refused", "refused", m_nPort, TRUE); });
    EXPECT_EQ(refused, DWORD(ERROR_INTERNET_INCORRECT_PASSWORD));
    EXPECT_EQ(LastResponse(), "530 Login refused for this test account.\r\n");
    EXPECT_EQ(CInternetException::MessageFor(refused), "The login was refused by the server");

    EXPECT_EQ(ThrownCode(
                  [&] { delete m_session.GetFtpConnection(m_host, "tarvik", "tarvik", ClosedPort(), TRUE); }),
              DWORD(ERROR_INTERNET_CANNOT_CONNECT));

    // A server that accepts and never answers: the session's time-out ends the call.
    m_session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, 1500);
    m_session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, 1500);
    const INTERNET_PORT silent = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_FTP_SILENT_PORT")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(
        ThrownCode([&] { delete m_session.GetFtpConnection(m_host, "tarvik", "tarvik", silent, TRUE); }),
        DWORD(ERROR_INTERNET_TIMEOUT));
    // Far below the default of 30 seconds: the time-out given applied.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // 0 keeps the default instead of no time-out at all.
    m_session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, 0);
    DWORD value = 0;
    ASSERT_TRUE(m_session.QueryOption(INTERNET_OPTION_CONNECT_TIMEOUT, value));
    EXPECT_EQ(value, CInternetSession::kDefaultTimeoutMs);
}

TEST_F(CFtpConnectionTest, ListingsAreReadFromMlsdAndBothListFormats)
{
    for (const char* user : {"unixlist", "doslist"})
    {
        std::unique_ptr<CFtpConnection> connection = Connect(user, user);
        ASSERT_TRUE(connection);
        const auto entries = List(*connection);
        ASSERT_TRUE(entries.count("huge image.iso")) << user;
        EXPECT_EQ(entries.at("huge image.iso").first, 5368709120ull) << user;
        EXPECT_TRUE(entries.at("archive").second) << user;
        EXPECT_EQ(entries.at("notes.txt"), std::make_pair(ULONGLONG(12), false)) << user;
        // A pattern: the matching entries only.
        const auto texts = List(*connection, "*.TXT");
        EXPECT_EQ(texts.size(), 1u) << user;
        EXPECT_TRUE(texts.count("notes.txt")) << user;
    }
    // Names are handed on as the server listed them; the windows decide what to show.
    std::unique_ptr<CFtpConnection> evil = Connect("evil", "evil");
    ASSERT_TRUE(evil);
    const auto names = List(*evil);
    EXPECT_TRUE(names.count("../evil"));
    EXPECT_TRUE(names.count("a/b"));
    EXPECT_TRUE(names.count("bad\x01name"));
    EXPECT_TRUE(names.count("fine.txt"));

    std::unique_ptr<CFtpConnection> connection = Connect("tarvik", "tarvik");
    ASSERT_TRUE(connection);
    CFtpFileFind find(connection.get());
    ASSERT_TRUE(find.FindFile("/docs/guide.txt"));
    find.FindNextFile();
    EXPECT_EQ(find.GetFilePath(), "/docs/guide.txt");
    EXPECT_EQ(find.GetLength(), 6u);
    CTime written;
    ASSERT_TRUE(find.GetLastWriteTime(written));
    EXPECT_GT(written.GetYear(), 2000);
    EXPECT_FALSE(find.FindFile("/docs/none*.txt"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(CFtpConnectionTest, TlsNeedsATrustedCertificate)
{
    const INTERNET_PORT tls = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_FTP_TLS_PORT")));
    const CString address = "ftps://" + m_host;
    // The system's trust store alone does not know the test authority.
    EXPECT_EQ(ThrownCode([&] { delete m_session.GetFtpConnection(address, "tarvik", "tarvik", tls, TRUE); }),
              DWORD(ERROR_INTERNET_INVALID_CA));
    m_session.SetTrustedAuthorities(m_env.Get("TARVIK_FTP_CA_FILE").c_str());
    std::unique_ptr<CFtpConnection> connection(
        m_session.GetFtpConnection(address, "tarvik", "tarvik", tls, TRUE));
    EXPECT_TRUE(connection->IsSecure());
    EXPECT_EQ(ReadAll(*connection, "readme.txt", FTP_TRANSFER_TYPE_BINARY), "Hello from the test server.\n");
    const std::string folder = OwnFolder();
    ASSERT_TRUE(connection->CreateDirectory(folder.c_str()));
    WriteAll(*connection, (folder + "/secret.txt").c_str(), "over TLS", FTP_TRANSFER_TYPE_BINARY);
    EXPECT_EQ(ReadFile(m_home + "/" + folder + "/secret.txt"), "over TLS");
    // The instance refuses a login without TLS.
    EXPECT_NE(ThrownCode([&] { delete m_session.GetFtpConnection(m_host, "tarvik", "tarvik", tls, TRUE); }),
              0u);
}

TEST_F(CFtpConnectionTest, SlowAndBrokenTransfers)
{
    // Small writes with pauses arrive whole.
    std::unique_ptr<CFtpConnection> trickle = Connect("trickle", "trickle");
    ASSERT_TRUE(trickle);
    const std::string faults = m_env.Get("TARVIK_FTP_FAULTS_ROOT");
    EXPECT_EQ(ReadAll(*trickle, "small.bin", FTP_TRANSFER_TYPE_BINARY), ReadFile(faults + "/small.bin"));
    // A data connection dropped half-way fails the read.
    std::unique_ptr<CFtpConnection> drop = Connect("drop", "drop");
    ASSERT_TRUE(drop);
    const DWORD code = ThrownCode([&] { ReadAll(*drop, "small.bin", FTP_TRANSFER_TYPE_BINARY); });
    EXPECT_TRUE(code == ERROR_INTERNET_CONNECTION_RESET || code == ERROR_INTERNET_EXTENDED_ERROR) << code;
}

TEST_F(CFtpConnectionTest, ServerStoppedMidTransferEndsTheReadAtOneTimeOut)
{
    // A server that stopped sending mid-transfer held the read five seconds beyond its time-out.
    m_session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, 30 * 1000);
    std::unique_ptr<CFtpConnection> stall = Connect("stall", "stall");
    ASSERT_TRUE(stall);
    std::unique_ptr<CInternetFile> file(stall->OpenFile("large.bin"));
    std::vector<char> buffer(64 * 1024);
    ASSERT_EQ(file->Read(buffer.data(), UINT(buffer.size())), buffer.size()); // all that comes
    // From here the time-out passes on the test clock only: each time the reader waits, the
    // clock moves on by the whole time-out.
    AfxSetTestClock(AfxGetWallClockMs(), 1000 * 1000);
    const int reader = tarvik::test::CurrentThreadId();
    std::atomic<bool> ended{false};
    std::thread clock(
        [&]
        {
            for (;;)
            {
                tarvik::test::WaitUntilThreadBlocks(reader);
                if (ended)
                    return;
                AfxAdvanceTestClock(30 * 1000);
                std::this_thread::yield();
            }
        });
    const auto start = std::chrono::steady_clock::now();
    const DWORD code = ThrownCode([&] { file->Read(buffer.data(), 1); });
    const auto spent = std::chrono::steady_clock::now() - start;
    ended = true;
    clock.join();
    AfxResetTestClock();
    EXPECT_EQ(code, DWORD(ERROR_INTERNET_TIMEOUT));
    // Ended by the time-out on the test clock, not by a later wait on the real one.
    EXPECT_LT(spent, std::chrono::seconds(30));
}

TEST_F(CFtpConnectionTest, CancelEndsASlowReadAndAConnect)
{
    std::unique_ptr<CFtpConnection> trickle = Connect("trickle", "trickle");
    ASSERT_TRUE(trickle);
    std::unique_ptr<CInternetFile> file(trickle->OpenFile("large.bin"));
    char buffer[4096];
    ASSERT_EQ(file->Read(buffer, sizeof buffer), sizeof buffer);
    const int reader = tarvik::test::CurrentThreadId();
    std::chrono::steady_clock::time_point cancelled;
    std::thread canceller(
        [&]
        {
            tarvik::test::WaitUntilThreadBlocks(reader);
            cancelled = std::chrono::steady_clock::now();
            m_session.Cancel();
        });
    DWORD code = 0;
    try
    {
        for (;;)
            if (file->Read(buffer, sizeof buffer) == 0)
                break;
    }
    catch (CInternetException* e)
    {
        code = e->m_dwError;
        e->Delete();
    }
    const auto ended = std::chrono::steady_clock::now();
    canceller.join();
    EXPECT_EQ(code, DWORD(ERROR_INTERNET_OPERATION_CANCELLED));
    EXPECT_LT(ended - cancelled, std::chrono::seconds(5)); // the 4 MiB would take over a minute
    file.reset();

    // A connect to a silent server with the default time-out of 30 seconds.
    m_session.ResetCancel();
    const INTERNET_PORT silent = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_FTP_SILENT_PORT")));
    const int connector = tarvik::test::CurrentThreadId();
    std::thread second(
        [&]
        {
            tarvik::test::WaitUntilThreadBlocks(connector);
            cancelled = std::chrono::steady_clock::now();
            m_session.Cancel();
        });
    code = ThrownCode([&] { delete m_session.GetFtpConnection(m_host, "tarvik", "tarvik", silent, TRUE); });
    const auto connectEnded = std::chrono::steady_clock::now();
    second.join();
    EXPECT_EQ(code, DWORD(ERROR_INTERNET_OPERATION_CANCELLED));
    EXPECT_LT(connectEnded - cancelled, std::chrono::seconds(5));
    // Every later call is cancelled as well, until the flag is reset.
    EXPECT_EQ(
        ThrownCode([&] { delete m_session.GetFtpConnection(m_host, "tarvik", "tarvik", m_nPort, TRUE); }),
        DWORD(ERROR_INTERNET_OPERATION_CANCELLED));
    m_session.ResetCancel();
    EXPECT_TRUE(Connect("tarvik", "tarvik"));
}

namespace
{
class RecordingSession : public CInternetSession
{
public:
    void OnStatusCallback(DWORD_PTR, DWORD dwStatus, LPVOID pInfo, DWORD dwLength) override
    {
        m_statuses.push_back(dwStatus);
        if (pInfo &&
            (dwStatus == INTERNET_STATUS_CONNECTING_TO_SERVER || dwStatus == INTERNET_STATUS_RESOLVING_NAME))
            m_texts.push_back(std::string(static_cast<const char*>(pInfo), dwLength ? dwLength - 1 : 0));
    }
    std::vector<DWORD> m_statuses;
    std::vector<std::string> m_texts;
};
} // namespace

TEST_F(CFtpConnectionTest, StatusCallbackReportsTheStepsWithoutThePassword)
{
    RecordingSession session;
    session.EnableStatusCallback(TRUE);
    {
        std::unique_ptr<CFtpConnection> connection(
            session.GetFtpConnection(m_host, "tarvik", "tarvik", m_nPort, TRUE));
        EXPECT_TRUE(connection->SetCurrentDirectory("docs"));
    }
    auto seen = [&](DWORD status)
    {
        return std::find(session.m_statuses.begin(), session.m_statuses.end(), status) !=
               session.m_statuses.end();
    };
    for (DWORD status : {INTERNET_STATUS_RESOLVING_NAME, INTERNET_STATUS_CONNECTING_TO_SERVER,
                         INTERNET_STATUS_CONNECTED_TO_SERVER, INTERNET_STATUS_REQUEST_SENT,
                         INTERNET_STATUS_RESPONSE_RECEIVED, INTERNET_STATUS_CONNECTION_CLOSED})
        EXPECT_TRUE(seen(status)) << status;
    for (const std::string& text : session.m_texts)
        EXPECT_EQ(text, m_host.GetString());
}

// ---- Both servers ----------------------------------------------------------------------------
namespace
{
// One server of the kit as the table's tests use it.
struct KitServer
{
    CString host;
    INTERNET_PORT port = 0;
    const char* user = nullptr; // null: anonymous
    const char* password = nullptr;
    std::string root;         // the local folder that the session sees as "/"
    std::string writable;     // a remote folder where the session may write ("/" or "/w")
    std::string writableRoot; // its local folder
};

class CFtpServersTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_env.IsValid()) << m_env.Error();
        if (std::string(GetParam()) == "ftp")
        {
            m_server.host = m_env.Get("TARVIK_FTP_HOST").c_str();
            m_server.port = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_FTP_PORT")));
            m_server.user = "tarvik";
            m_server.password = "tarvik";
            m_server.root = m_server.writableRoot = m_env.Get("TARVIK_FTP_HOME");
            m_server.writable = "/";
        }
        else
        {
            m_server.host = m_env.Get("TARVIK_VSFTPD_HOST").c_str();
            m_server.port = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_VSFTPD_PORT")));
            m_server.password = "tarvik@example.org";
            m_server.root = m_env.Get("TARVIK_VSFTPD_ROOT");
            m_server.writable = m_env.Get("TARVIK_VSFTPD_WRITABLE");
            m_server.writableRoot = m_env.Get("TARVIK_VSFTPD_WRITABLE_ROOT");
        }
    }

    std::unique_ptr<CFtpConnection> Connect(BOOL bPassive = TRUE)
    {
        return Login(m_session, m_server.host, m_server.port, m_server.user, m_server.password, bPassive);
    }

    // The remote path of a name in the writable folder.
    std::string Writable(const std::string& name) const
    {
        return (m_server.writable == "/" ? std::string() : m_server.writable) + "/" + name;
    }

    tarvik::test::TestServerEnv m_env{GetParam()};
    CInternetSession m_session{"TarvikSQL test"};
    KitServer m_server;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Kit, CFtpServersTest, ::testing::Values("ftp", "vsftpd"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });

TEST_P(CFtpServersTest, FoldersAndFilesAreChangedCreatedRenamedAndRemoved)
{
    std::unique_ptr<CFtpConnection> connection = Connect();
    ASSERT_TRUE(connection);
    const std::string folder = Writable(OwnFolder());
    const std::string local = m_server.writableRoot + "/" + OwnFolder();
    ASSERT_TRUE(connection->CreateDirectory(folder.c_str()));
    ASSERT_TRUE(connection->SetCurrentDirectory(folder.c_str()));
    CString current;
    connection->GetCurrentDirectory(current);
    EXPECT_EQ(current, CString(folder.c_str()));

    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += char(i * 31 % 256);
    WriteAll(*connection, "a b.bin", bytes, FTP_TRANSFER_TYPE_BINARY);
    EXPECT_EQ(ReadFile(local + "/a b.bin"), bytes);
    // A name with blanks and letters outside ASCII goes as its UTF-8 bytes.
    ASSERT_TRUE(connection->Rename("a b.bin", "Grüße c.bin"));
    EXPECT_EQ(ReadFile(local + "/Grüße c.bin"), bytes);
    EXPECT_EQ(ReadAll(*connection, "Grüße c.bin", FTP_TRANSFER_TYPE_BINARY), bytes);
    ASSERT_TRUE(connection->CreateDirectory("sub"));
    EXPECT_TRUE(List(*connection).at("sub").second);
    ASSERT_TRUE(connection->RemoveDirectory("sub"));
    ASSERT_TRUE(connection->Remove("Grüße c.bin"));
    EXPECT_TRUE(List(*connection).empty());

    // Refusals keep the server's reply.
    EXPECT_FALSE(connection->Remove("missing.txt"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INTERNET_EXTENDED_ERROR));
    EXPECT_EQ(LastResponse().substr(0, 4), "550 ");
    EXPECT_FALSE(connection->SetCurrentDirectory("missing"));
    EXPECT_EQ(LastResponse().substr(0, 4), "550 ");
    connection->GetCurrentDirectory(current);
    EXPECT_EQ(current, CString(folder.c_str()));
    EXPECT_EQ(ThrownCode([&] { delete connection->OpenFile("missing.txt"); }),
              DWORD(ERROR_INTERNET_EXTENDED_ERROR));
    EXPECT_FALSE(connection->RemoveDirectory("missing"));
    EXPECT_FALSE(connection->Rename("missing.txt", "other.txt"));
    // A name with a line break would send a second command: refused before anything is sent.
    EXPECT_FALSE(connection->CreateDirectory("x\r\nDELE /readme.txt"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));

    ASSERT_TRUE(connection->SetCurrentDirectory(".."));
    connection->GetCurrentDirectory(current);
    EXPECT_EQ(current, CString(m_server.writable.c_str()));
    ASSERT_TRUE(connection->RemoveDirectory(folder.c_str()));
    EXPECT_FALSE(std::filesystem::exists(local));
    ASSERT_TRUE(connection->SetCurrentDirectory("/docs/sub"));
    EXPECT_EQ(ReadAll(*connection, "deep.txt", FTP_TRANSFER_TYPE_BINARY), "deep\n");
    EXPECT_EQ(ReadAll(*connection, "/readme.txt", FTP_TRANSFER_TYPE_BINARY), "Hello from the test server.\n");
}

TEST_P(CFtpServersTest, FilesMoveInBinaryAndAsciiType)
{
    std::unique_ptr<CFtpConnection> connection = Connect();
    ASSERT_TRUE(connection);
    // Binary keeps the bytes; ASCII gives text in the local form (line feeds) whatever the
    // server keeps.
    EXPECT_EQ(ReadAll(*connection, "lines.txt", FTP_TRANSFER_TYPE_BINARY), "first\r\nsecond\r\nthird\r\n");
    EXPECT_EQ(ReadAll(*connection, "lines.txt", FTP_TRANSFER_TYPE_ASCII), "first\nsecond\nthird\n");
    const std::string binary = ReadAll(*connection, "binary.bin", FTP_TRANSFER_TYPE_BINARY);
    EXPECT_EQ(binary, ReadFile(m_server.root + "/binary.bin"));

    const std::string folder = Writable(OwnFolder());
    const std::string local = m_server.writableRoot + "/" + OwnFolder();
    ASSERT_TRUE(connection->CreateDirectory(folder.c_str()));
    WriteAll(*connection, (folder + "/ascii.txt").c_str(), "a\nb\n", FTP_TRANSFER_TYPE_ASCII);
    WriteAll(*connection, (folder + "/binary.txt").c_str(), "a\r\nb\r\n", FTP_TRANSFER_TYPE_BINARY);
    WriteAll(*connection, (folder + "/empty.txt").c_str(), "", FTP_TRANSFER_TYPE_BINARY);
    EXPECT_EQ(ReadFile(local + "/ascii.txt"), "a\nb\n"); // the server's own line ends
    EXPECT_EQ(ReadFile(local + "/binary.txt"), "a\r\nb\r\n");
    EXPECT_TRUE(std::filesystem::exists(local + "/empty.txt"));
    EXPECT_EQ(ReadAll(*connection, (folder + "/empty.txt").c_str(), FTP_TRANSFER_TYPE_BINARY), "");
    // One call at a time: while a file is open the connection refuses other calls.
    std::unique_ptr<CInternetFile> open(connection->OpenFile("binary.bin"));
    EXPECT_FALSE(connection->CreateDirectory("busy"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FTP_TRANSFER_IN_PROGRESS));
    open->Close(); // before its end: broken off, and the connection works on
    EXPECT_EQ(ReadAll(*connection, "lines.txt", FTP_TRANSFER_TYPE_ASCII), "first\nsecond\nthird\n");
}

TEST_P(CFtpServersTest, PassiveAndActiveModesBothTransfer)
{
    for (BOOL passive : {TRUE, FALSE})
    {
        std::unique_ptr<CFtpConnection> connection = Connect(passive);
        ASSERT_TRUE(connection);
        EXPECT_TRUE(List(*connection, "/docs/*").count("guide.txt")) << passive;
        EXPECT_EQ(ReadAll(*connection, "readme.txt", FTP_TRANSFER_TYPE_BINARY),
                  "Hello from the test server.\n")
            << passive;
        const std::string name = Writable(OwnFolder() + (passive ? "-passive.txt" : "-active.txt"));
        WriteAll(*connection, name.c_str(), "both ways", FTP_TRANSFER_TYPE_BINARY);
        EXPECT_EQ(ReadAll(*connection, name.c_str(), FTP_TRANSFER_TYPE_BINARY), "both ways") << passive;
        EXPECT_TRUE(connection->Remove(name.c_str())) << passive;
    }
}

// ---- vsftpd ----------------------------------------------------------------------------------
namespace
{
class CFtpVsftpdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_env.IsValid()) << m_env.Error();
        m_host = m_env.Get("TARVIK_VSFTPD_HOST").c_str();
        m_nPort = INTERNET_PORT(std::stoi(m_env.Get("TARVIK_VSFTPD_PORT")));
    }

    tarvik::test::TestServerEnv m_env{"vsftpd"};
    CInternetSession m_session{"TarvikSQL test"};
    CString m_host;
    INTERNET_PORT m_nPort = 0;
};
} // namespace

TEST_F(CFtpVsftpdTest, ListingInItsLsFormatHasLinksUtf8NamesEmptyAndHugeFiles)
{
    std::unique_ptr<CFtpConnection> connection =
        Login(m_session, m_host, m_nPort, nullptr, "tarvik@example.org");
    ASSERT_TRUE(connection);
    // vsftpd knows no MLSD: the listing is its "ls -l" form.
    const auto entries = List(*connection);
    using Entry = std::pair<ULONGLONG, bool>;
    EXPECT_EQ(entries.at("readme.txt"), Entry(28, false));
    EXPECT_TRUE(entries.at("docs").second);
    EXPECT_EQ(entries.at("w").second, true);
    EXPECT_EQ(entries.at("Grüße aus Köln.txt"), Entry(19, false));
    EXPECT_EQ(entries.at("empty.bin"), Entry(0, false));
    EXPECT_EQ(entries.at("sparse.bin"), Entry(3ull << 30, false));
    // A link is listed under its own name ("latest -> readme.txt") and reads as its target.
    ASSERT_TRUE(entries.count("latest"));
    EXPECT_FALSE(entries.at("latest").second);
    EXPECT_EQ(ReadAll(*connection, "latest", FTP_TRANSFER_TYPE_BINARY), "Hello from the test server.\n");
    EXPECT_EQ(ReadAll(*connection, "Grüße aus Köln.txt", FTP_TRANSFER_TYPE_BINARY), "blanks and letters\n");
    EXPECT_EQ(ReadAll(*connection, "empty.bin", FTP_TRANSFER_TYPE_BINARY), "");
    EXPECT_EQ(List(*connection, "*.bin").size(), 3u); // binary, empty, sparse

    // An entry older than half a year is listed with its year ("Mar 14  2021").
    CFtpFileFind find(connection.get());
    ASSERT_TRUE(find.FindFile("/docs/guide.txt"));
    find.FindNextFile();
    FILETIME written = {};
    ASSERT_TRUE(find.GetLastWriteTime(&written));
    EXPECT_EQ(AfxFileTimeToUnixMs(written), 1615680000000LL); // 2021-03-14 00:00 UTC
    find.Close();

    // The 3 GiB: its size from SIZE, and its first block read without moving the rest.
    ULONGLONG size = 0;
    ASSERT_TRUE(connection->GetFileSize("sparse.bin", size));
    EXPECT_EQ(size, 3ull << 30);
    std::unique_ptr<CInternetFile> file(connection->OpenFile("sparse.bin"));
    std::vector<char> block(64 * 1024, 'x');
    ASSERT_EQ(file->Read(block.data(), UINT(block.size())), block.size());
    EXPECT_EQ(std::count(block.begin(), block.end(), '\0'), std::ptrdiff_t(block.size()));
    file->Close(); // broken off
    EXPECT_EQ(ReadAll(*connection, "readme.txt", FTP_TRANSFER_TYPE_BINARY), "Hello from the test server.\n");
}

TEST_F(CFtpVsftpdTest, LoginOtherThanAnonymousIsRefused)
{
    EXPECT_EQ(
        ThrownCode([&] { delete m_session.GetFtpConnection(m_host, "tarvik", "tarvik", m_nPort, TRUE); }),
        DWORD(ERROR_INTERNET_INCORRECT_PASSWORD));
    EXPECT_EQ(LastResponse(), "530 This FTP server is anonymous only.\r\n");
}
