// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase connection against an embedded Firebird database: loading the client,
// attaching, errors, the shared transaction with commit and rollback, clone and the busy state.
#include "AInterbaseTestFixture.h"

#include "core/WinStyles.h"

#include <dlfcn.h>
#include <ibase.h>

#include <algorithm>
#include <string>
#include <vector>

using AInterbaseConnectionTest = AInterbaseTest;

namespace
{
// Writes each finished shutdown of the client with its reason.
int WriteShutdown(const int reason, const int mask, void*)
{
    if (mask == fb_shut_finish)
        std::fprintf(stderr, "client shut down, reason %d\n", reason);
    return 0;
}

// The client's own end at exit shuts it down once more, bounded to ten seconds; a loaded machine
// can take longer, and the engine's threads then ran on while the process was taken down (the leak
// checker's stop of all threads at exit now and then crashed on them).
class AInterbaseExitTest : public AInterbaseTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(CreateDatabase()); }
};
} // namespace

TEST_F(AInterbaseExitTest, TheProgramShutsTheEmbeddedEngineDownBeforeTheClientsOwnEnd)
{
    // A process of its own for each case: a client that was shut down serves no attachment after.
    for (const bool bClose : {false, true})
    {
        EXPECT_EXIT(
            {
                // Registered first, so it runs last: the end of the process without the leak
                // check (the connection left open is never freed).
                std::atexit([] { std::_Exit(0); });
                auto* pConnection = new AInterbaseConnection();
                void* hClient = dlopen("libfbclient.so.2", RTLD_NOW | RTLD_NOLOAD);
                const auto watch = hClient ? reinterpret_cast<decltype(&::fb_shutdown_callback)>(
                                                 dlsym(hClient, "fb_shutdown_callback"))
                                           : nullptr;
                ISC_STATUS status[ISC_STATUS_LENGTH] = {};
                if (!watch || watch(status, WriteShutdown, fb_shut_finish, nullptr) != 0 ||
                    Connect(*pConnection) != 1)
                    std::_Exit(2);
                if (bClose)
                    delete pConnection;
                std::exit(0);
            },
            testing::ExitedWithCode(0),
            "client shut down, reason " + std::to_string(fb_shutrsn_app_stopped) + "\n")
            << (bClose ? "closed" : "left open");
    }
}

TEST(AInterbaseConnectionLibraryTest, MissingClientIsReportedAndConnectFails)
{
    AConnectionServicesRecorder services;
    AInterbaseConnection connection("/nonexistent/libfbclient.so.2");
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "Could not load library\n/nonexistent/libfbclient.so.2");
    CString user("SYSDBA"), password, database("/tmp/none.fdb");
    EXPECT_EQ(connection.connect(&user, &password, &database, 1), 0);
    EXPECT_EQ(connection.GetKind(), DBKIND_INTERBASE);
    EXPECT_EQ(*connection.GetEngineName(), "Interbase");
    EXPECT_EQ(connection.GetRootKind(), 500);
    EXPECT_EQ(connection.GetSyntaxType(), 5);
    EXPECT_EQ(connection.GetIconId(), 874);
    EXPECT_EQ(connection.GetImageIndex(), 91);
}

TEST_F(AInterbaseConnectionTest, ConnectAttachesRecordsTheTextsAndRefusesASecondConnect)
{
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(connection->HasTransaction(), 1);
    EXPECT_EQ(*connection->GetUserText(), "SYSDBA");
    EXPECT_EQ(*connection->GetServerText(), path.c_str());
    EXPECT_EQ(*connection->GetDatabase(), path.c_str());
    EXPECT_EQ(Connect(*connection), 0);
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(connection->disconnect(), 0);
}

TEST_F(AInterbaseConnectionTest, RoleFormTracesEachStepOfTheConnect)
{
    services.SetTraceActive(true);
    AInterbaseConnection other;
    ASSERT_EQ(Connect(other), 1);
    const std::vector<CString> expected = {
        "Enter conection routine",   "Parameter copied", "Now connect to database", "OK !",
        "Start transaction manager", "TM started",       "End of routine"};
    ASSERT_EQ(services.TraceLines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(services.TraceLines()[i], "AInterbaseConnection::connect -> " + expected[i]);
}

TEST_F(AInterbaseConnectionTest, RefusedAttachIsShownOrOnlyStored)
{
    for (int show : {1, 0})
    {
        services.Clear();
        AInterbaseConnection other;
        other.SetShowErrors(show);
        CString user("SYSDBA"), password, database((path + ".missing").c_str());
        EXPECT_EQ(other.connect(&user, &password, &database, show), 0);
        EXPECT_FALSE(other.isConnected());
        EXPECT_EQ(services.Messages().size(), show ? 1u : 0u);
        EXPECT_NE(other.GetErrorText().Find("I/O error"), -1) << other.GetErrorText().GetString();
    }
}

TEST_F(AInterbaseConnectionTest, CommitAndRollbackActOnTheConnectionsTransaction)
{
    AInterbaseConnection plain; // the three-text form keeps changes in the transaction
    ASSERT_EQ(Connect(plain, false), 1);
    Exec(plain, "CREATE TABLE t (v integer)");
    Exec(plain, "INSERT INTO t VALUES (1)");
    EXPECT_EQ(plain.Rollback(), 1);
    EXPECT_EQ(plain.HasTransaction(), 0);
    EXPECT_EQ(Query(plain, "SELECT COUNT(*) FROM t"), "0");
    Exec(plain, "INSERT INTO t VALUES (2)");
    EXPECT_EQ(Query(*connection, "SELECT COUNT(*) FROM t"), "0"); // not committed yet
    EXPECT_EQ(plain.Commit(), 1);
    EXPECT_EQ(plain.Commit(), 1); // nothing open: nothing to do
    connection->Commit();         // a fresh snapshot for the reader
    EXPECT_EQ(Query(*connection, "SELECT COUNT(*) FROM t"), "1");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AInterbaseConnectionTest, DisconnectCommitsOpenWork)
{
    {
        AInterbaseConnection plain;
        ASSERT_EQ(Connect(plain, false), 1);
        Exec(plain, "CREATE TABLE t (v integer)");
        Exec(plain, "INSERT INTO t VALUES (7)");
        EXPECT_EQ(plain.disconnect(), 1);
    }
    connection->Commit();
    EXPECT_EQ(Query(*connection, "SELECT v FROM t"), "7");
}

TEST_F(AInterbaseConnectionTest, CloneAttachesWithTheSameLoginAndKeepsLocalFlagAndServer)
{
    connection->SetLocal(1);
    connection->SetServerName("db-host");
    std::unique_ptr<AConnection> clone(connection->clone(connection.get()));
    auto* other = static_cast<AInterbaseConnection*>(clone.get());
    EXPECT_TRUE(other->isConnected());
    EXPECT_EQ(*other->GetDatabase(), path.c_str());
    EXPECT_EQ(other->IsLocal(), 1);
    EXPECT_EQ(*other->GetServerName(), "db-host");
}

TEST_F(AInterbaseConnectionTest, BusyConnectionRefusesWithTheInterbaseMessage)
{
    EXPECT_EQ(connection->CheckBusy(), 0);
    CString statement("SELECT 1 FROM RDB$DATABASE");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    connection->SetBusy(BUSY_HELD);
    EXPECT_EQ(connection->CheckBusy(), 1);
    CString value(' ', 10);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(connection->GetBusy(), BUSY_EXECUTING);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 1);
    ASSERT_EQ(services.Messages().size(), 3u);
    EXPECT_EQ(services.Messages()[2].text,
              "The Interbase connection is busy. Please stop the running process or open a new connection.");
    EXPECT_EQ(services.Messages()[2].title, "TarvikSQL Information");
    connection->SetBusy(BUSY_FREE);
}

TEST_F(AInterbaseExitTest, TheClientsShutdownForASignalLeavesTheSessionsToTheProgram)
{
    // On SIGTERM the client's own handler shut every attachment down while the program still
    // ended its sessions: each commit and detach met a connection already gone, each with a box.
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(0); });
            AConnectionServicesRecorder services;
            auto* pConnection = new AInterbaseConnection();
            void* hClient = dlopen("libfbclient.so.2", RTLD_NOW | RTLD_NOLOAD);
            const auto shutdown =
                hClient ? reinterpret_cast<decltype(&::fb_shutdown)>(dlsym(hClient, "fb_shutdown")) : nullptr;
            if (!shutdown || Connect(*pConnection) != 1)
                std::_Exit(2);
            // What the client's handler of the signal does, from this thread.
            std::fprintf(stderr, "shutdown %s\n", shutdown(0, fb_shutrsn_signal) == 0 ? "done" : "refused");
            Exec(*pConnection, "CREATE TABLE t (v integer)");
            const int nDisconnected = pConnection->disconnect();
            delete pConnection;
            std::fprintf(stderr, "disconnected %d, %d boxes\n", nDisconnected,
                         int(services.Messages().size()));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "shutdown refused\ndisconnected 1, 0 boxes\n");
}

TEST_F(AInterbaseExitTest, AConnectionWhoseAttachmentHasGoneShowsEachFailureOnce)
{
    // A connection whose attachment had gone tried the detach again when it was deleted, and showed
    // the same error once more; deleted without a disconnect, it showed the detach's error twice.
    for (const bool bDisconnect : {true, false})
    {
        EXPECT_EXIT(
            {
                std::atexit([] { std::_Exit(0); });
                AConnectionServicesRecorder services;
                auto* pConnection = new AInterbaseConnection();
                void* hClient = dlopen("libfbclient.so.2", RTLD_NOW | RTLD_NOLOAD);
                const auto shutdown =
                    hClient ? reinterpret_cast<decltype(&::fb_shutdown)>(dlsym(hClient, "fb_shutdown"))
                            : nullptr;
                if (!shutdown || Connect(*pConnection) != 1 || shutdown(0, fb_shutrsn_app_stopped) != 0)
                    std::_Exit(2);
                if (bDisconnect && pConnection->disconnect() != 0)
                    std::_Exit(3);
                delete pConnection;
                std::vector<CString> texts;
                for (const auto& message : services.Messages())
                    texts.push_back(message.text);
                int nRepeated = 0;
                for (const CString& text : texts)
                    nRepeated += std::count(texts.begin(), texts.end(), text) > 1 ? 1 : 0;
                std::fprintf(stderr, "%d boxes, %d repeated\n", int(texts.size()), nRepeated);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "[12] boxes, 0 repeated\n")
            << (bDisconnect ? "disconnected, then deleted" : "deleted");
    }
}
