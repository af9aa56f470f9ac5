// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND connections end to end through the Sand library against the simulated
// Nucleus server: the kinds' numbers, the connection name with and without a port, the login's
// error box, disconnect (nothing sent unconnected; COMMIT then LOGOUT), clone of an Archiver
// connection, an empty database, and Commit and Rollback reporting a failure.
#include "ASandTestFixture.h"

#include "Kernel/AArchiverConnection.h"

#include "Sand/QueryValues.h"

namespace
{
class AAnalyticConnectionTest : public ASandTestFixture
{
};
} // namespace

TEST_F(AAnalyticConnectionTest, KindsCarryTheirEngineNamesAndNumbers)
{
    AAnalyticConnection analytic;
    AArchiverConnection archiver;
    struct Case
    {
        AConnection* pConnection;
        int nKind;
        const char* pszEngine;
        int nRoot, nSyntax, nIcon, nImage;
    };
    const Case cases[] = {{&analytic, 9, "Sand Analytic Server", 1000, 29, 5365, 226},
                          {&archiver, 10, "Sand Searchable Archiv", 1100, 30, 5384, 229}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pConnection->GetKind(), c.nKind);
        EXPECT_EQ(*c.pConnection->GetEngineName(), c.pszEngine);
        EXPECT_EQ(c.pConnection->GetRootKind(), c.nRoot) << c.nKind;
        EXPECT_EQ(c.pConnection->GetSyntaxType(), c.nSyntax) << c.nKind;
        EXPECT_EQ(c.pConnection->GetIconId(), c.nIcon) << c.nKind;
        EXPECT_EQ(c.pConnection->GetImageIndex(), c.nImage) << c.nKind;
        EXPECT_TRUE(c.pConnection->IsLibraryLoaded());
        EXPECT_EQ(c.pConnection->PrepareDynamicFunctions(nullptr), 1);
        EXPECT_EQ(c.pConnection->CheckBusy(), 0);
    }
    EXPECT_EQ(analytic.GetDataTypes()->GetSize(), 11);
    EXPECT_EQ(analytic.GetDataTypes()->GetAt(3), "DOUBLE PRECISION");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AAnalyticConnectionTest, ConnectionNameCarriesTheTrimmedPort)
{
    // Only the section that the connection name names leads to the server.
    struct Case
    {
        const char* pszPort;
        const char* pszSection;
    };
    const Case cases[] = {{" 2000 ", "SIM:2000"}, {"2000", "SIM:2000"}, {"", "SIM"}, {"   ", "SIM"}};
    for (const Case& c : cases)
    {
        sim.WriteIni({c.pszSection});
        AAnalyticConnection good;
        CString user("me"), password("pw"), database("db"), name("sim"), port(c.pszPort);
        EXPECT_EQ(good.connect(&user, &password, &database, &name, &port), 0) << "'" << c.pszPort << "'";
        EXPECT_TRUE(good.isConnected());
        EXPECT_EQ(good.GetPort(), c.pszPort);
        sim.WriteIni({std::string(c.pszSection) == "SIM" ? "SIM:2000" : "SIM"});
        AAnalyticConnection bad;
        EXPECT_EQ(bad.connect(&user, &password, &database, &name, &port), 1) << "'" << c.pszPort << "'";
        EXPECT_FALSE(bad.isConnected());
    }
    // Each refused login showed its box; the server saw only the four good ones.
    EXPECT_EQ(Boxes().size(), 4u);
    int nLogins = 0;
    for (int nCommand : sim.Commands())
        nLogins += nCommand == NUCLEUS_API_LOGIN;
    EXPECT_EQ(nLogins, 4);
}

TEST_F(AAnalyticConnectionTest, RefusedLoginShowsTheLibrarysTextsInOneBox)
{
    sim.server.setLogin({"right", "SIM"});
    AAnalyticConnection connection;
    CString user("me"), password("wrong"), database("db"), name("SIM"), port;
    EXPECT_EQ(connection.connect(&user, &password, &database, &name, &port), 1);
    const auto messages = recorder.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string text = messages[0].text.GetString();
    EXPECT_NE(text.find("\n["), std::string::npos) << text; // "%s\n[%s] %s\n": message, SQLSTATE, text
    EXPECT_NE(text.find("] Server refused connection - verify user name and password\n"), std::string::npos)
        << text;
    EXPECT_EQ(messages[0].title, "TarvikSQL Error");
    // Connected already: 1 and nothing sent.
    password = "right";
    ASSERT_EQ(connection.connect(&user, &password, &database, &name, &port), 0);
    const size_t nSent = sim.server.requests().size();
    EXPECT_EQ(connection.connect(&user, &password, &database, &name, &port), 1);
    EXPECT_EQ(sim.server.requests().size(), nSent);
}

TEST_F(AAnalyticConnectionTest, DisconnectSendsNothingUnconnectedAndCommitThenLogoutConnected)
{
    AAnalyticConnection idle;
    EXPECT_EQ(idle.disconnect(), 1);
    EXPECT_EQ(sim.server.connections(), 0);

    auto pConnection = Login();
    const size_t nBefore = sim.server.requests().size();
    EXPECT_EQ(pConnection->disconnect(), 0);
    EXPECT_FALSE(pConnection->isConnected());
    EXPECT_EQ(sim.Commands(nBefore), (std::vector<int>{NUCLEUS_API_COMMIT, NUCLEUS_API_LOGOUT}));
    EXPECT_EQ(pConnection->disconnect(), 1);
    EXPECT_EQ(sim.server.requests().size(), nBefore + 2);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AAnalyticConnectionTest, DestructorLogsOutAConnectedSession)
{
    Login().reset();
    const std::vector<int> commands = sim.Commands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands.back(), NUCLEUS_API_LOGOUT);
}

TEST_F(AAnalyticConnectionTest, EmptyDatabaseLogsInAsEightBlanksAndCloneOfAnArchiverIsAnalytic)
{
    auto pArchiver = Login<AArchiverConnection>("");
    ASSERT_TRUE(pArchiver->isConnected());
    EXPECT_EQ(pArchiver->GetDatabase(), "        ");
    EXPECT_EQ(*pArchiver->GetServerText(), "        ");
    EXPECT_EQ(*pArchiver->GetUserText(), "me");

    std::unique_ptr<AConnection> pClone(pArchiver->clone(pArchiver.get()));
    auto* pAnalytic = dynamic_cast<AAnalyticConnection*>(pClone.get());
    ASSERT_NE(pAnalytic, nullptr);
    EXPECT_EQ(pClone->GetKind(), 9);
    EXPECT_EQ(*pClone->GetEngineName(), "Sand Analytic Server");
    EXPECT_TRUE(pAnalytic->isConnected());
    EXPECT_EQ(pAnalytic->GetUser(), "me");
    EXPECT_EQ(pAnalytic->GetPassword(), "pw");
    EXPECT_EQ(pAnalytic->GetDatabase(), "        ");
    EXPECT_NE(pAnalytic->GetReceipt(), pArchiver->GetReceipt()); // a session of its own
    EXPECT_EQ(sim.server.connections(), 2);
}

TEST_F(AAnalyticConnectionTest, FailedCommitAndRollbackAreReported)
{
    // The transaction statements used to fail silently with 0.
    auto pConnection = Login();
    EXPECT_EQ(pConnection->Commit(), 1);
    EXPECT_EQ(pConnection->Rollback(), 1);
    EXPECT_TRUE(Boxes().empty());
    for (int nCommand : {NUCLEUS_API_COMMIT, NUCLEUS_API_ROLLBACK})
    {
        recorder.Clear();
        const size_t nBefore = sim.server.requests().size();
        SimResponse refused;
        refused.retcode = -77;
        refused.errorText = "transaction refused";
        sim.server.push(refused);
        const int nResult = nCommand == NUCLEUS_API_COMMIT ? pConnection->Commit() : pConnection->Rollback();
        EXPECT_EQ(nResult, 0) << nCommand;
        ASSERT_EQ(Boxes().size(), 1u) << nCommand;
        EXPECT_EQ(sim.Commands(nBefore).at(0), nCommand);
        EXPECT_NE(Boxes()[0].Find("transaction refused"), -1) << Boxes()[0].GetString();
    }
}
