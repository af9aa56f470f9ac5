// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AIngresConnection against the stand-in OpenAPI library: the connect's calls and its
// refusals (with and without their error record shown), a second connect, the library path, a
// failing wait, commit and rollback, disconnect, the busy message, clone, and the release of the
// client environment.
#include "AIngresTestFixture.h"

#include "Registry/ARegistry.h"

#include "core/WinStyles.h"

#include <cstdio>
#include <cstdlib>

namespace
{
class AIngresConnectionTest : public AIngresTest
{
};

// The stand-in whose record a process ending in a test writes to its error output.
IiapiStandInLink* g_pRecordAtExit = nullptr;

void WriteRecordAtExit()
{
    for (const CString& line : g_pRecordAtExit->Record())
        std::fprintf(stderr, "%s\n", line.GetString());
}

// A connection on the stand-in, connected and never closed or freed.
void ConnectAndLeaveOpen()
{
    CString target("DEMODB"), user("ANN"), password("pw");
    // A raw pointer on purpose: a smart pointer would run the destructor on return, and the
    // connection would no longer be open at exit.
    auto* pLeftOpen = new AIngresConnection(IiapiStandInLink::LibraryPath());
    // _Exit skips the exit handlers, and code 2 fails the ExitedWithCode(0) check, so a failed
    // connect can't pass for a release.
    if (pLeftOpen->connect(&target, &user, &password) != 0)
        std::_Exit(2);
}

const char kBusy[] =
    "The Ingres connection is busy. Please stop the running process or open a new connection.";
} // namespace

TEST_F(AIngresConnectionTest, ConnectCallsTheClientOnceAndASecondConnectCallsNothing)
{
    auto connection = Loaded();
    EXPECT_EQ(connection->GetKind(), DBKIND_INGRES);
    EXPECT_EQ(*connection->GetEngineName(), "INGRES");
    EXPECT_EQ(connection->GetRootKind(), 900);
    EXPECT_EQ(connection->GetSyntaxType(), 28);
    CString target("DEMODB"), user("ANN"), password("secret-pw");
    ASSERT_EQ(connection->connect(&target, &user, &password), 0);
    EXPECT_TRUE(connection->isConnected());
    EXPECT_NE(connection->GetConnectionHandle(), nullptr);
    // Connecting begins no transaction; the handle stays null until a first statement runs.
    EXPECT_EQ(connection->GetTransactionHandle(), nullptr);
    // The whole record is compared, so an extra call would fail the test as well as a missing one.
    EXPECT_EQ(standIn.Record(),
              (std::vector<CString>{"IIapi_initialize version=2 timeout=-1",
                                    "IIapi_connect target=DEMODB user=ANN timeout=-1 type=1"}));
    EXPECT_EQ(*connection->GetUserText(), "ANN");
    EXPECT_EQ(*connection->GetServerText(), "DEMODB");
    EXPECT_EQ(*connection->GetPassword(), "secret-pw");

    standIn.ClearRecord();
    // 1 is the refusal here, although the first connection stays usable; the caller gets no box to
    // explain it.
    EXPECT_EQ(connection->connect(&target, &user, &password), 1);
    EXPECT_TRUE(standIn.Record().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AIngresConnectionTest, RefusedConnectsKeepTheirErrorForTheCallerAndShowNothing)
{
    struct Case
    {
        // The part after the bar is the error record, a number and then its text. "fail
        // initialize" carries none, so display_error falls back to its fixed text.
        const char* script;
        const char* box; // what display_error shows afterwards
        // False only where initialize fails: connect then gives up before it reaches
        // IIapi_connect.
        bool connectCalled;
    } cases[] = {
        {"fail initialize", "No error but error routine called", false},
        {"fail connect-at-once | 13172737 No such database", "Ingres error 13172737 - No such database",
         true},
        {"fail connect | 786443 Login failure", "Ingres error 786443 - Login failure", true},
        {"login DEMODB BOB other", "Ingres error 786443 - Login failure: invalid username/password.", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        Script(c.script);
        // Without this the calls would add up over the cases, and the third would count two
        // connects instead of one.
        standIn.ClearRecord();
        services.Clear();
        auto connection = Loaded();
        CString target("DEMODB"), user("ANN"), password("pw");
        EXPECT_EQ(connection->connect(&target, &user, &password), 1);
        EXPECT_FALSE(connection->isConnected());
        // connect itself stays silent; the box comes only from the display_error call below.
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(standIn.Calls("IIapi_connect").size(), c.connectCalled ? 1u : 0u);
        connection->display_error();
        ASSERT_EQ(services.Messages().size(), 1u);
        EXPECT_EQ(services.Messages()[0].text, c.box);
        // The first letter tells the two titles apart: "Ingres error ..." starts with I, the
        // fallback text with N.
        EXPECT_EQ(services.Messages()[0].title, CString(c.box[0] == 'I' ? "TarvikSQL Error" : "Error"));
    }
    // One record is shown per call: the second call finds none left.
    Script("fail connect | 5 once");
    auto connection = Loaded();
    CString target("DEMODB"), user("ANN"), password("pw");
    connection->connect(&target, &user, &password);
    services.Clear();
    connection->display_error();
    connection->display_error();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"Ingres error 5 - once", "No error but error routine called"}));
}

TEST_F(AIngresConnectionTest, LibraryComesFromTheArgumentTheSettingOrTheDefaultName)
{
    {
        // The inner block ends the registry object's life before the connection below looks the
        // setting up.
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("IngresLibraryPath", IiapiStandInLink::LibraryPath());
    }
    AIngresConnection fromSetting;
    EXPECT_EQ(*fromSetting.GetLibraryPath(), IiapiStandInLink::LibraryPath());
    EXPECT_TRUE(fromSetting.AreEntryPointsResolved());
    EXPECT_TRUE(Boxes().empty());

    // The constructor already reports the missing library, with one box; the object remains usable
    // enough for connect to return 1.
    AIngresConnection missing("/nonexistent/libiiapi.so");
    EXPECT_FALSE(missing.IsLibraryLoaded());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].Find("/nonexistent/libiiapi.so"), -1) << Boxes()[0];
    CString target, user, password;
    EXPECT_EQ(missing.connect(&target, &user, &password), 1);
}

TEST_F(AIngresConnectionTest, AFailingWaitEndsTheConnectInsteadOfWaitingForever)
{
    // Deferred completion: the calls finish in IIapi_wait.
    Script("pending");
    auto connection = Loaded();
    CString target("DEMODB"), user("ANN"), password("pw");
    ASSERT_EQ(connection->connect(&target, &user, &password), 0);
    EXPECT_EQ(standIn.Calls("IIapi_wait").size(), 1u);
    ASSERT_EQ(connection->disconnect(), 0);

    // The first connection is closed before this script takes effect, so the failing wait meets
    // only the second one.
    Script("pending\nfail wait");
    standIn.ClearRecord();
    auto failing = Loaded();
    EXPECT_EQ(failing->connect(&target, &user, &password), 1);
    EXPECT_FALSE(failing->isConnected());
    // Exactly one wait: a loop that ignored the failure and kept polling for completion would
    // never return.
    EXPECT_EQ(standIn.Calls("IIapi_wait").size(), 1u);
}

TEST_F(AIngresConnectionTest, CommitAndRollbackEndTheTransactionAndDisconnectRollsBack)
{
    Sql("CREATE TABLE t(a INTEGER)");
    auto connection = Connected();
    EXPECT_EQ(connection->Commit(), 0) << "no transaction";
    EXPECT_EQ(connection->Rollback(), 0);
    // With no transaction open, neither method calls the client at all.
    EXPECT_TRUE(standIn.Record().empty());

    ASSERT_EQ(Run(connection.get(), "INSERT INTO t VALUES(1)"), 0);
    ASSERT_NE(connection->GetTransactionHandle(), nullptr);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(connection->GetTransactionHandle(), nullptr);
    EXPECT_EQ(standIn.Query("SELECT a FROM t"), std::vector<CString>{"1"});

    ASSERT_EQ(Run(connection.get(), "INSERT INTO t VALUES(2)"), 0);
    standIn.ClearRecord();
    EXPECT_EQ(connection->disconnect(), 0);
    // The order matters: the open transaction is rolled back first, then the connection ends, and
    // the environment goes last.
    EXPECT_EQ(CallNames(),
              (std::vector<CString>{"IIapi_rollback", "IIapi_abort", "IIapi_releaseEnv", "IIapi_terminate"}));
    EXPECT_FALSE(connection->isConnected());
    // Row 2 went with the rollback; only the committed row 1 is left.
    EXPECT_EQ(standIn.Query("SELECT a FROM t"), std::vector<CString>{"1"});
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AIngresConnectionTest, BusyStatesOneAndTwoShowTheBusyMessage)
{
    auto connection = Connected();
    for (int nState : {BUSY_FREE, BUSY_HELD, BUSY_EXECUTING})
    {
        services.Clear();
        // The state is set by hand, so no statement has to be running for the check to refuse.
        connection->SetBusy(nState);
        EXPECT_EQ(connection->CheckBusy(), nState == BUSY_FREE ? 0 : 1) << nState;
        if (nState == BUSY_FREE)
            EXPECT_TRUE(services.Messages().empty());
        else
        {
            ASSERT_EQ(services.Messages().size(), 1u);
            EXPECT_EQ(services.Messages()[0].text, kBusy);
            EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Information");
            EXPECT_EQ(services.Messages()[0].type, UINT(MB_ICONINFORMATION));
        }
    }
}

TEST_F(AIngresConnectionTest, CloneConnectsWithTheSourcesLoginAndReportsItsFailure)
{
    auto connection = Connected();
    EXPECT_EQ(connection->clone(nullptr), nullptr);
    // The caller owns the clone and must free it, also when its connect failed.
    std::unique_ptr<AConnection> clone(connection->clone(connection.get()));
    auto* pClone = dynamic_cast<AIngresConnection*>(clone.get());
    ASSERT_NE(pClone, nullptr);
    EXPECT_TRUE(pClone->isConnected());
    // Connected() cleared the source's own connect from the record, so the one line here is the
    // clone's.
    EXPECT_EQ(standIn.Calls("IIapi_connect"),
              std::vector<CString>{"IIapi_connect target=DEMODB user=ANN timeout=-1 type=1"});

    Script("fail connect | 42 server gone");
    std::unique_ptr<AConnection> failed(connection->clone(connection.get()));
    // A failed clone is an unconnected object, not null, so callers must test isConnected. Unlike
    // connect, clone shows the error itself.
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(static_cast<AIngresConnection*>(failed.get())->isConnected());
    EXPECT_EQ(Boxes(), std::vector<CString>{"Ingres error 42 - server gone"});
}

TEST_F(AIngresConnectionTest, TheClientEnvironmentIsReleasedWhenTheLastConnectionCloses)
{
    // The environment that IIapi_initialize gives was never released.
    auto first = Connected();
    auto second = Loaded();
    CString target("DEMODB"), user("ANN"), password("pw");
    ASSERT_EQ(second->connect(&target, &user, &password), 0);
    // The first connect's initialize was cleared by Connected(), so an entry here could only come
    // from the second connection.
    EXPECT_TRUE(standIn.Calls("IIapi_initialize").empty()) << "the connections share one environment";
    EXPECT_EQ(first->disconnect(), 0);
    EXPECT_TRUE(standIn.Calls("IIapi_releaseEnv").empty()) << "still in use";
    standIn.ClearRecord();
    EXPECT_EQ(second->disconnect(), 0);
    // No IIapi_rollback appears, since neither connection ran a statement and no transaction was
    // open.
    EXPECT_EQ(CallNames(), (std::vector<CString>{"IIapi_abort", "IIapi_releaseEnv", "IIapi_terminate"}));

    // A connect the server refuses gives back what it took.
    Script("fail connect | 786443 Login failure");
    standIn.ClearRecord();
    // The closed object can be connected again; as the environment was given back, this connect
    // has to initialize anew.
    EXPECT_EQ(first->connect(&target, &user, &password), 1);
    EXPECT_EQ(CallNames(), (std::vector<CString>{"IIapi_initialize", "IIapi_connect", "IIapi_releaseEnv",
                                                 "IIapi_terminate"}));
    EXPECT_TRUE(Boxes().empty());
}

// The pattern wants the release on the line right after the connect, so an IIapi_abort of the open
// connection in between would fail the test.
TEST_F(AIngresConnectionTest, TheEnvironmentOfAConnectionLeftOpenIsReleasedAtExit)
{
    // A process of its own for the one test (death tests start the program afresh), so that
    // nothing of another test ends with it.
    EXPECT_EXIT(
        {
            g_pRecordAtExit = &standIn;
            std::atexit(WriteRecordAtExit); // runs after the release, which registers later
            ConnectAndLeaveOpen();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "IIapi_connect[^\n]*\nIIapi_releaseEnv\nIIapi_terminate\n");
}
