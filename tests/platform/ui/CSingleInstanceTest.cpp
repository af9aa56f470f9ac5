// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the single-instance channel: words and working folder reach the listener as sent, a
// socket file left behind is replaced, sending fails without a listener or beyond the limits, and
// malformed or unfinished messages are dropped while listening goes on; the channel loads no
// network library (a start of the program would carry it and its Kerberos and proxy libraries).
#include "ui/CSingleInstance.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <link.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{
// Runs both ends of the single-instance channel in one process over a Unix domain socket. The
// sender is either the channel's own Send or raw bytes written to the same path, and the listener
// hands each accepted message to a callback that fills a Delivery. A message is a 4-byte length,
// then the sender's folder and the words, each closed by a zero byte. Tests send, pump events
// until the count is reached, then check the contents; folder and words hold the latest delivery,
// while count adds up.
struct Delivery
{
    int count = 0;
    CString folder;
    std::vector<CString> words;
};

class CSingleInstanceTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The process id keeps test programs that run side by side off each other's socket.
        name = "CSingleInstanceTest-" + std::to_string(getpid());
    }
    // The callback holds a pointer to the fixture, so the channel must go first; the tests keep it
    // in a local variable, which ends before the fixture.
    CSingleInstance::RECEIVER recorder()
    {
        return [this](const CString& folder, const std::vector<CString>& words)
        {
            ++received.count;
            received.folder = folder;
            received.words = words;
        };
    }
    // Returns once at least count deliveries have come since the last reset of received. There is
    // no time limit, so wait only for messages that are sure to arrive.
    bool waitForCount(int count)
    {
        return AfxPumpTestEventsUntil([&] { return received.count >= count; }, INFINITE);
    }
    // A connection made without the channel, for bytes the channel itself never sends.
    int rawConnect()
    {
        const CString path = CSingleInstance::GetSocketPath(name.c_str());
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            close(fd);
            return -1;
        }
        return fd;
    }
    // Returns void because ASSERT_EQ requires it. A failed write marks the test as failed but
    // leaves only this function; the caller runs on.
    static void rawSend(int fd, const std::string& bytes)
    {
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Lowest byte first on any machine: 258 gives 02 01 00 00. The explicit size of 4 keeps the
    // zero bytes in the string.
    static std::string length(uint32_t n)
    {
        const char b[4] = {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                           static_cast<char>(n >> 24)};
        return std::string(b, 4);
    }

    std::string name;
    Delivery received;
};

// Empty when getcwd fails. Sender and test share a process, so a delivery must carry this same
// folder.
CString currentFolder()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? CString(buffer) : CString();
}
} // namespace

TEST_F(CSingleInstanceTest, WordsReachTheListenerAsSent)
{
    CSingleInstance channel;
    ASSERT_TRUE(channel.Listen(name.c_str(), recorder()));
    EXPECT_TRUE(channel.IsListening());
    const CString path = CSingleInstance::GetSocketPath(name.c_str());
    EXPECT_NE(path.Find(std::to_string(getuid()).c_str()), -1) << path;
    struct stat info;
    ASSERT_EQ(stat(path, &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));

    const std::vector<CString> words = {"OPEN", "", "a b\tc", "Grüße", std::string(5000, 'x').c_str()};
    ASSERT_TRUE(CSingleInstance::Send(name.c_str(), words, 2000));
    ASSERT_TRUE(CSingleInstance::Send(name.c_str(), {}, 2000));
    ASSERT_TRUE(waitForCount(2));
    EXPECT_EQ(received.count, 2);
    EXPECT_TRUE(received.words.empty());
    EXPECT_EQ(received.folder, currentFolder());

    // Without this reset the count would still be 2, the next wait would end at once and the old,
    // empty word list would be compared.
    received = Delivery();
    ASSERT_TRUE(CSingleInstance::Send(name.c_str(), words, 2000));
    ASSERT_TRUE(waitForCount(1));
    EXPECT_EQ(received.words, words);

    channel.Close();
    EXPECT_FALSE(channel.IsListening());
    EXPECT_NE(stat(path, &info), 0) << "the socket file goes with the listener";
}

TEST_F(CSingleInstanceTest, SocketFileLeftBehindIsReplaced)
{
    // What an instance that was killed leaves: a socket file nobody listens on.
    const CString path = CSingleInstance::GetSocketPath(name.c_str());
    ASSERT_FALSE(path.IsEmpty());
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor does not remove the file that bind made, so the path exists but a
    // connection to it is refused.
    close(fd);
    EXPECT_FALSE(CSingleInstance::Send(name.c_str(), {"x"}, 100));

    CSingleInstance channel;
    ASSERT_TRUE(channel.Listen(name.c_str(), recorder()));
    ASSERT_TRUE(CSingleInstance::Send(name.c_str(), {"x"}, 2000));
    EXPECT_TRUE(waitForCount(1));
}

TEST_F(CSingleInstanceTest, SendFailsWithoutListenerOrBeyondTheLimits)
{
    SetLastError(0);
    EXPECT_FALSE(CSingleInstance::Send(name.c_str(), {"OPEN"}, 150));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    CSingleInstance channel;
    ASSERT_TRUE(channel.Listen(name.c_str(), recorder()));
    const std::vector<CString> tooMany(CSingleInstance::kMaxWords + 1, CString("w"));
    // This one word uses up the whole limit, so the folder and the closing zeros push the message
    // past it.
    const std::vector<CString> tooLong = {std::string(CSingleInstance::kMaxBytes, 'x').c_str()};
    for (const auto* words : {&tooMany, &tooLong})
    {
        SetLastError(0);
        EXPECT_FALSE(CSingleInstance::Send(name.c_str(), *words, 2000));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    const std::vector<CString> most(CSingleInstance::kMaxWords, CString("w"));
    EXPECT_TRUE(CSingleInstance::Send(name.c_str(), most, 2000));
    ASSERT_TRUE(waitForCount(1));
    EXPECT_EQ(received.words.size(), most.size());
}

TEST_F(CSingleInstanceTest, MalformedMessagesAreDroppedAndListeningGoesOn)
{
    CSingleInstance channel;
    ASSERT_TRUE(channel.Listen(name.c_str(), recorder()));
    // Cut short announces 100 bytes, sends 10 and closes. Too many words has a correct length, 2
    // bytes for the folder "/" and its zero plus 2 for each of kMaxWords + 1 words, so only the
    // number of words is wrong.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"length past the limit", length(CSingleInstance::kMaxBytes + 1) + "x"},
        {"no closing zero", length(3) + "abc"},
        {"empty message", length(0)},
        {"cut short", length(100) + std::string("/tmp\0OPEN\0", 10)},
        {"too many words", length(2 + 2 * (CSingleInstance::kMaxWords + 1)) + std::string("/\0", 2) +
                               []
                               {
                                   std::string s;
                                   for (int i = 0; i <= CSingleInstance::kMaxWords; ++i)
                                       s += std::string("w\0", 2);
                                   return s;
                               }()},
    };
    for (const auto& c : cases)
    {
        const int fd = rawConnect();
        ASSERT_GE(fd, 0) << c.what;
        rawSend(fd, c.bytes);
        close(fd);
    }
    // Sent after all of them: when it arrives, they have been read.
    ASSERT_TRUE(CSingleInstance::Send(name.c_str(), {"last"}, 2000));
    ASSERT_TRUE(waitForCount(1));
    // The wait ended at the first delivery; pumping on gives a second one, wrongly made from a
    // malformed message, time to show in the count.
    AfxPumpTestEvents(50);
    EXPECT_EQ(received.count, 1);
    EXPECT_EQ(received.words, std::vector<CString>{"last"});
}

TEST_F(CSingleInstanceTest, NoNetworkLibraryIsLoaded)
{
    CSingleInstance channel;
    ASSERT_TRUE(channel.Listen(name.c_str(), recorder()));
    std::vector<std::string> loaded;
    // Runs after Listen, so libraries loaded by listening are in the list. The callback is a C
    // function pointer and cannot capture, so the list comes in through data; returning 0 goes on
    // to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data)
        {
            static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &loaded);
    for (const std::string& library : loaded)
        EXPECT_EQ(library.find("libQt6Network"), std::string::npos) << library;
}
