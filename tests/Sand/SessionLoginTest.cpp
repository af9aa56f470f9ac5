// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of login and logout against the simulated server: the configuration, the scrambled
// password, the older servers' sequence, the pictures of SSA servers, and the settings block.
#include "SandApiFixture.h"

#include "Sand/NucPicture.h"
#include "Sand/SessionLogin.h"
#include "Sand/SessionTable.h"

#include <atomic>
#include <thread>
#include <vector>

namespace
{
class SessionLoginTest : public SandApiFixture
{
};

int Word(const std::string& bytes, size_t at)
{
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}
} // namespace

TEST_F(SessionLoginTest, LogsInWithTheConnectionSectionAndFillsTheDescriptionBack)
{
    server.setLogin({"secret", "TEST"});
    NETINFO n = netinfo("secret");
    ASSERT_EQ(login(&n), 0) << context.szError;
    EXPECT_STREQ(context.szState, "00000");
    EXPECT_EQ(context.nAutocommit, 2);
    EXPECT_STREQ(n.szConnection, "TEST");
    EXPECT_STREQ(n.szHost, "127.0.0.1");
    EXPECT_EQ(n.Port, server.port());
    EXPECT_EQ(n.ServerVersion[0], 4);
    EXPECT_STREQ(n.szServer, "Nucleus");
    const std::vector<char> zeros(sizeof n.szPassword, 0);
    EXPECT_EQ(std::memcmp(n.szPassword, zeros.data(), zeros.size()), 0) << "the password comes back cleared";
    const SimRequest loginRequest = server.requests().at(0);
    EXPECT_EQ(loginRequest.command, NUCLEUS_API_LOGIN);
    EXPECT_EQ(loginRequest.strings[0], "db");
    EXPECT_EQ(loginRequest.strings[1], "me");
    EXPECT_NE(loginRequest.strings[2].find(":"), std::string::npos);
    EXPECT_EQ(loginRequest.data2.find("secret"), std::string::npos) << "the password travels scrambled";
    EXPECT_EQ(sand::SessionCount(), 1);
}

TEST_F(SessionLoginTest, PasswordBlockHoldsThePasswordAZeroAndTheIndexes)
{
    server.setLogin({"abc", "TEST"});
    NETINFO n = netinfo("abc");
    ASSERT_EQ(login(&n), 0) << context.szError;
    const std::string block = server.requests().at(0).passwordBlock;
    ASSERT_EQ(block.size(), 128u);
    EXPECT_EQ(block.substr(0, 4), std::string("abc\0", 4));
    for (size_t i = 4; i < 128; ++i)
        ASSERT_EQ(static_cast<uint8_t>(block[i]), i) << "byte " << i;
}

TEST_F(SessionLoginTest, WrongPasswordIsRefusedAndLeavesNoSession)
{
    server.setLogin({"right", "TEST"});
    NETINFO n = netinfo("wrong");
    EXPECT_EQ(login(&n), -10103);
    EXPECT_STREQ(context.szError, "Server refused connection - verify user name and password");
    EXPECT_EQ(sand::SessionCount(), 0);
    EXPECT_EQ(n.szConnection[0], 0) << "a failed login clears the description";
}

TEST_F(SessionLoginTest, ConfigurationAndDescriptionErrorsHaveTheirTexts)
{
    struct Case
    {
        const char* id;
        const char* connection;
        const char* catalog;
        int port;
        const char* ini;
        const char* text;
    };
    const Case cases[] = {
        {"no section", "prod", "db", 0, "",
         "Unable to establish connection - could not find section [CONNECTION PROD] in configuration file"},
        {"no port key", "bare", "db", 0, "[CONNECTION BARE]\nHOST = 127.0.0.1\n",
         "Unable to establish connection - could not find keyword 'PORT' in configuration settings"},
        {"no catalog", "test", "", 5000, "",
         "Unable to establish connection - invalid connection information: database name missing"},
        {"no connection, no host", "", "db", 5000, "",
         "Unable to establish connection - invalid connection information: connection name missing"},
    };
    for (const Case& c : cases)
    {
        writeIni(c.ini);
        NETINFO n = netinfo();
        std::snprintf(n.szConnection, sizeof n.szConnection, "%s", c.connection);
        std::snprintf(n.szCatalog, sizeof n.szCatalog, "%s", c.catalog);
        n.Port = c.port;
        EXPECT_EQ(login(&n), -10101) << c.id;
        EXPECT_STREQ(context.szError, c.text) << c.id;
        EXPECT_STREQ(context.szState, "08001") << c.id;
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(SessionLoginTest, OlderServerGetsTheFallbackSequenceAndLogsOutWithCloseAndReceiptRelease)
{
    SimHello hello;
    hello.major = 3;
    hello.minor = 5;
    server.setHello(hello);
    server.setLogin({"pw", "TEST"});
    loginOk();
    ASSERT_EQ(commands(), (std::vector<int>{NUCLEUS_API_GETRCPT, NUCLEUS_API_OPEN, NUCLEUS_API_STATUS}));
    const std::vector<SimRequest> requests = server.requests();
    EXPECT_EQ(requests[0].strings[0], sand::kFallbackClientName);
    EXPECT_EQ(requests[0].passwordBlock.substr(0, 3), std::string("pw\0", 3));
    EXPECT_EQ(requests[1].strings[0], "db");
    const std::string& settings = requests[2].data1;
    ASSERT_EQ(settings.size(), 720u);
    EXPECT_EQ(Word(settings, 286), 720);
    EXPECT_EQ(Word(settings, 294), 2) << "no date picture text in use";
    EXPECT_EQ(Word(settings, 296), 4);
    EXPECT_EQ(Word(settings, 556), 4) << "date descriptor";
    EXPECT_EQ(Word(settings, 572), 7) << "time descriptor";

    EXPECT_EQ(DLL_EngApiLogout(&context), 0);
    const std::vector<int> all = commands();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[3], NUCLEUS_API_CLOSE);
    EXPECT_EQ(all[4], NUCLEUS_API_QUTRCPT);
    EXPECT_EQ(server.requests()[4].integer, 77) << "the receipt GETRCPT gave";
    context.Receipt = 0;
}

TEST_F(SessionLoginTest, FailingOpenOfTheFallbackReleasesTheReceipt)
{
    SimHello hello;
    hello.major = 3;
    hello.minor = 5;
    server.setHello(hello);
    SimResponse receipt;
    receipt.integer1 = 12;
    server.push(receipt);
    SimResponse open;
    open.retcode = -55;
    open.errorText = "no such database";
    server.push(open);
    server.push(SimResponse{});
    NETINFO n = netinfo();
    EXPECT_EQ(login(&n), -55);
    EXPECT_STREQ(context.szError, "no such database");
    EXPECT_EQ(commands(), (std::vector<int>{NUCLEUS_API_GETRCPT, NUCLEUS_API_OPEN, NUCLEUS_API_QUTRCPT}));
    EXPECT_EQ(server.requests().at(2).integer, 12);
    EXPECT_EQ(sand::SessionCount(), 0);
}

TEST_F(SessionLoginTest, SsaServerGetsDefaultPictureTextsAndAnAddressKey)
{
    SimHello hello;
    hello.kind = 4;
    server.setHello(hello);
    server.setLogin({"pw", "127.000.000.001"});
    loginOk();
    EXPECT_EQ(server.requests().at(0).data1, std::string("yyyy-mm-dd\nhh:mm:ss\0", 20));
}

TEST_F(SessionLoginTest, AlterDivisionIsSentOnlyWhenSetToOne)
{
    for (const char* value : {"1", "2"})
    {
        writeIni(std::string("ALTERDIVISION = ") + value + "\n");
        const size_t before = server.requests().size();
        loginOk();
        const std::vector<SimRequest> requests = server.requests();
        const size_t sent = requests.size() - before;
        if (value[0] == '1')
        {
            ASSERT_EQ(sent, 2u);
            EXPECT_EQ(requests.back().command, NUCLEUS_API_COMMAND);
            EXPECT_EQ(requests.back().strings[0], "ALTER SESSION ALTER DIVISION");
        }
        else
            EXPECT_EQ(sent, 1u);
        EXPECT_EQ(DLL_EngApiLogout(&context), 0);
        context.Receipt = 0;
    }
}

TEST(SessionLoginPictureTest, DescriptorsCountItemsAndSeparators)
{
    NUC_DATE_PICTURE date{};
    sand::ParseDatePicture(&date, "dd.mm.yyyy");
    unsigned char out[16];
    sand::encodeDatePicture(out, &date);
    auto w = [&](int i) { return out[2 * i] | out[2 * i + 1] << 8; };
    EXPECT_EQ(w(0), 4);
    EXPECT_EQ(w(1), (1 << 4 | 2) | '.' << 8);
    EXPECT_EQ(w(2), (3 << 4 | 2) | 2 << 8);
    EXPECT_EQ(w(3), (5 << 4 | 4) | '.' << 8);
    EXPECT_EQ(w(4), 4 << 8);

    NUC_TIME_PICTURE time{};
    sand::ParseTimePicture(&time, "hh:mm AM");
    sand::encodeTimePicture(out, &time);
    EXPECT_EQ(w(0), 7);
    EXPECT_EQ(w(3) & 4, 4) << "twelve-hour clock";
    EXPECT_EQ(w(2) & 0xF, 1) << "hour first";
    sand::encodeTimePicture(out, nullptr);
    EXPECT_EQ(w(0), 0);
}

TEST_F(SessionLoginTest, UnansweredHelloOrLoginEndsAtTheTimeOutOrTheCancelFlag)
{
    // A server that never answered the hello or the LOGIN froze the login (and the workbench).
    struct Case
    {
        const char* id;
        bool silentHello;
        bool cancelled;
        const char* text;
    };
    const Case cases[] = {
        {"hello, time-out", true, false, "Unable to establish connection - connection timed out"},
        {"hello, cancel", true, true, "Unable to establish connection - operation was cancelled"},
        {"login, time-out", false, false, "Unable to establish connection - connection timed out"},
        {"login, cancel", false, true, "Unable to establish connection - operation was cancelled"},
    };
    for (const Case& c : cases)
    {
        NucleusSimServer silent;
        ASSERT_TRUE(silent.start());
        SimHello hello;
        hello.silent = c.silentHello;
        silent.setHello(hello);
        SimResponse never;
        never.command = NUCLEUS_API_LOGIN;
        never.silent = true;
        silent.push(never);
        writeIni("", "[CONNECTION QUIET]\nHOST = 127.0.0.1\nPORT = " + std::to_string(silent.port()) + "\n");
        NETINFO n = netinfo();
        std::snprintf(n.szConnection, sizeof n.szConnection, "quiet");
        int cancel = 0;
        std::thread canceller;
        if (c.cancelled)
            canceller = std::thread(
                [&]
                {
                    // The client waits once the server has what it does not answer.
                    if (c.silentHello)
                        silent.waitHellos(1, 60000);
                    else
                        silent.waitRequests(1, 60000);
                    std::atomic_ref<int>(cancel).store(1);
                });
        context = {};
        EXPECT_EQ(DLL_EngApiLogin(&context, &n, c.cancelled ? 120 : 1, &cancel), -10101) << c.id;
        if (canceller.joinable())
            canceller.join();
        EXPECT_STREQ(context.szError, c.text) << c.id;
        EXPECT_STREQ(context.szState, "08001") << c.id;
        EXPECT_EQ(context.Receipt, 0) << c.id;
        EXPECT_EQ(sand::SessionCount(), 0) << c.id;
        EXPECT_TRUE(silent.waitClientClosed(60000)) << c.id << ": the link is closed";
    }
}
