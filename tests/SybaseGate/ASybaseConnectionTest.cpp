// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ASybaseConnection: loading DB-Library, the login it sends, refused logins and unknown
// servers, the process-wide error state its handlers keep, clone, setDb and the transaction calls.
#include "ASybaseTestFixture.h"

#include <algorithm>
#include <future>
#include <thread>

namespace
{
// Text of the box shown when the library's functions cannot be found. A file that does not load
// has no functions either, so this box also follows the "Could not load library" box.
const char kWrongLibrary[] =
    "Could not load function in library.\nPerhaps this is the wrong DLL for Sybase access.";
} // namespace

// The constructor loads the library and shows its own boxes, so they are compared before connect
// is called. connect and disconnect must then both return 1, the same answer they give for any
// call that does nothing.
TEST_F(ASybaseTest, ALibraryThatCannotServeShowsItsBoxesAndNeverConnects)
{
    struct Case
    {
        const char* id;
        const char* path;
        std::vector<CString> boxes;
    };
    // The cases stop at different points. The missing file fails to load, which gives two boxes.
    // libc.so.6 does load but has none of the needed functions, so only the second box comes.
    // Without a path the name after the line break is empty.
    const Case cases[] = {
        {"missing file",
         "/nonexistent/libsybdb.so.5",
         {"Could not load library\n/nonexistent/libsybdb.so.5", kWrongLibrary}},
        {"not DB-Library", "libc.so.6", {kWrongLibrary}},
        {"no path", nullptr, {"Could not load library\n", kWrongLibrary}},
    };
    for (const Case& c : cases)
    {
        // Each case compares the complete list of boxes, so those of the case before must go
        // first.
        services.Clear();
        CString path(c.path);
        // The last case hands over a null pointer, which is not the same input as a pointer to an
        // empty string.
        ASybaseConnection connection(c.path ? &path : nullptr);
        EXPECT_EQ(Boxes(), c.boxes) << c.id;
        for (const auto& message : services.Messages())
            EXPECT_EQ(message.title, "TarvikSQL Error") << c.id;
        EXPECT_FALSE(connection.AreEntryPointsResolved()) << c.id;
        CString user("sa"), password, server("SYB1"), port;
        EXPECT_EQ(connection.connect(&user, &password, &server, &port), 1) << c.id;
        EXPECT_EQ(connection.disconnect(), 1) << c.id;
    }
    EXPECT_TRUE(standIn.Record().empty());
}

// These numbers are read on a connection that never logged in, so they must not depend on a
// session. The expected values are literals: a renumbering in the class fails here.
TEST_F(ASybaseTest, CarriesTheSybaseKindNumbers)
{
    CString path = DbLibStandInLink::LibraryPath();
    ASybaseConnection connection(&path);
    EXPECT_EQ(connection.GetKind(), 9);
    EXPECT_EQ(*connection.GetEngineName(), "SYBASE");
    EXPECT_EQ(connection.GetRootKind(), 1400);
    EXPECT_EQ(connection.GetSyntaxType(), 33);
    EXPECT_EQ(connection.GetIconId(), 5443);
    EXPECT_EQ(connection.GetImageIndex(), 272);
    EXPECT_EQ(*connection.GetLibraryPath(), path);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ASybaseTest, ConnectSendsUserPasswordAndServerAndOpensOnce)
{
    Script("login sa secret\n");
    CString path = DbLibStandInLink::LibraryPath();
    ASybaseConnection connection(&path);
    EXPECT_EQ(connection.disconnect(), 1); // never connected
    CString user("sa"), password("secret"), server("SYB1"), port("5000");
    ASSERT_EQ(connection.connect(&user, &password, &server, &port), 0);
    // The whole list is compared, so the order counts: the handlers are installed before the login
    // is built, and an error during dbopen can therefore reach them. The user goes in as item 2,
    // the password as item 3 and the server as item 1. The port appears in no call; the connection
    // only keeps it. The disconnect above left no entry.
    EXPECT_EQ(standIn.Record(), (std::vector<CString>{"dbinit", "dberrhandle", "dbmsghandle", "dblogin",
                                                      "dbsetlname 2 sa", "dbsetlname 3 secret",
                                                      "dbsetlname 1 SYB1", "dbopen SYB1", "dbloginfree"}));
    EXPECT_EQ(*connection.GetUser(), "sa");
    EXPECT_EQ(*connection.GetPassword(), "secret");
    EXPECT_EQ(*connection.GetServer(), "SYB1");
    EXPECT_EQ(*connection.GetPort(), "5000");
    EXPECT_EQ(*connection.GetUserText(), "sa");
    EXPECT_EQ(*connection.GetServerText(), "SYB1");
    EXPECT_NE(connection.GetProcess(), nullptr);

    standIn.ClearRecord();
    // A second connect on an open connection is refused before any library call, so the open
    // process is neither replaced nor lost.
    EXPECT_EQ(connection.connect(&user, &password, &server, &port), 1); // already connected
    EXPECT_TRUE(standIn.Record().empty());
    EXPECT_EQ(connection.disconnect(), 0);
    EXPECT_EQ(connection.disconnect(), 1);
    // Two disconnects give one dbclose. There is no dbexit yet, because the connection object is
    // still alive.
    EXPECT_EQ(standIn.Record(), std::vector<CString>{"dbclose"});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ASybaseTest, DestroyingAConnectedConnectionClosesItsProcess)
{
    // The expected list starts with dbclose, so Connected() has to hand over its connection with
    // the record already cleared. dbexit follows because no other connection is using the library.
    Connected().reset();
    EXPECT_EQ(standIn.Record(), (std::vector<CString>{"dbclose", "dbexit"}));
}

TEST_F(ASybaseTest, LoginRecordIsFreedOnceTheServerHasAnswered)
{
    // Symptom: every connect left its login record, with user and password, in memory.
    Script("server SYB1\nlogin sa secret\n");
    // The three ways a dbopen can end: a session, a refused password, and a server the script does
    // not list. The login record has to be freed after each of them.
    struct Case
    {
        const char* id;
        const char* password;
        const char* server;
        int result;
    } cases[] = {{"accepted", "secret", "SYB1", 0},
                 {"refused", "guess", "SYB1", 1},
                 {"no server", "secret", "SYB9", 1}};
    for (const Case& c : cases)
    {
        CString path = DbLibStandInLink::LibraryPath();
        ASybaseConnection connection(&path);
        // Drops what the previous round's connection recorded when it was destroyed, such as the
        // dbclose after the accepted login.
        standIn.ClearRecord();
        CString user("sa"), password(c.password), server(c.server), port;
        EXPECT_EQ(connection.connect(&user, &password, &server, &port), c.result) << c.id;
        const std::vector<CString> record = standIn.Record();
        const auto opened = std::find(record.begin(), record.end(), CString("dbopen ") + c.server);
        // This check and the next keep opened[1] inside the vector: were dbopen missing or the
        // last call, reading the entry after it would run past the end.
        ASSERT_NE(opened, record.end()) << c.id;
        ASSERT_NE(opened + 1, record.end()) << c.id;
        EXPECT_EQ(opened[1], "dbloginfree") << c.id;
        // Exactly one call: none would leave the password in memory, and two would free the same
        // record twice.
        EXPECT_EQ(standIn.Calls("dbloginfree").size(), 1u) << c.id;
    }
}

TEST_F(ASybaseTest, TheLastConnectionToGoEndsDbLibrary)
{
    // Symptom: DB-Library was never ended (dbexit), so what dbinit set up outlived every connection.
    Script("login sa secret\n");
    // Both connections log in, so the library has two users and may end only when the second is
    // destroyed.
    auto first = Connected();
    auto second = Connected();
    {
        // Never connected, so never a user of the library: it ends nothing.
        CString path = DbLibStandInLink::LibraryPath();
        ASybaseConnection idle(&path);
    }
    first.reset();
    // One dbclose and nothing else: neither the idle connection's end nor that of the first one
    // called dbexit while the second was in use.
    EXPECT_EQ(standIn.Record(), std::vector<CString>{"dbclose"});
    // Disconnected but alive: still a user.
    EXPECT_EQ(second->disconnect(), 0);
    EXPECT_TRUE(standIn.Calls("dbexit").empty());
    second.reset();
    // The second connection was already disconnected, so it is its destruction that ends the
    // library.
    EXPECT_EQ(standIn.Calls("dbexit").size(), 1u);
}

TEST_F(ASybaseTest, EachThreadKeepsTheErrorItsOwnCallsCaused)
{
    // Symptom: an error in one thread overwrote the text another thread was about to read.
    Script("login sa secret\n"
           "batch select broken\n"
           "message 207 16 Invalid column name 'broken'.\n"
           "fail\n"
           "batch select missing\n"
           "message 208 16 Invalid object name 'missing'.\n"
           "fail\n");
    auto mine = Connected();
    auto theirs = Connected();
    // The promises fix the order: the worker fails with 207, the main thread then fails with 208,
    // and only after that does the worker read its error. With one state shared by both threads it
    // would read 208.
    std::promise<void> failed, otherFailed;
    // The worker only copies its texts here. They are compared after join, when no other thread
    // writes them.
    std::string workerText, workerCode;
    std::thread worker(
        [&]
        {
            CString sql("select broken");
            // Each thread works on its own connection, so only the error state could mix the two.
            ASybaseCursor cursor(theirs.get(), &sql, 0);
            cursor.execute(0);
            failed.set_value();
            otherFailed.get_future().wait(); // the main thread's error happens now
            workerText = cursor.GetErrorText()->GetString();
            workerCode = cursor.GetErrorCode()->GetString();
        });
    failed.get_future().wait();
    CString sql("select missing");
    ASybaseCursor cursor(mine.get(), &sql, 0);
    // This must not become an ASSERT: returning here would destroy the worker while it is still
    // joinable, which ends the whole test program.
    EXPECT_EQ(cursor.execute(0), 1);
    otherFailed.set_value();
    worker.join();
    EXPECT_EQ(workerText, "207 - Invalid column name 'broken'.");
    EXPECT_EQ(workerCode, "207");
    EXPECT_EQ(*cursor.GetErrorText(), "208 - Invalid object name 'missing'.");
    EXPECT_EQ(ASybaseConnection::LastErrorCode(), 208);
}

TEST_F(ASybaseTest, RefusedLoginsAndUnknownServersShowTheRecordedError)
{
    // The server line makes SYB1 the only known server, so SYB2 fails on its name even with the
    // right password.
    Script("server SYB1\nlogin sa secret\n");
    CString path = DbLibStandInLink::LibraryPath();
    ASybaseConnection connection(&path);
    CString user("sa"), wrong("guess"), server("SYB1"), other("SYB2"), port;
    // A refused login leaves no process behind, so the same object can try again below.
    EXPECT_EQ(connection.connect(&user, &wrong, &server, &port), 1);
    EXPECT_EQ(connection.GetProcess(), nullptr);
    // The unknown server's second error (20009, cannot connect) is not one that is recorded.
    CString password("secret");
    EXPECT_EQ(connection.connect(&user, &password, &other, &port), 1);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"Sybase error - 4002 - Login failed.",
                                             "Sybase error - 20012 - Server name not found in configuration "
                                             "files"}));
    // The error state outlives the failed connects. It holds the latest recorded error, so 20012
    // has replaced 4002.
    EXPECT_EQ(ASybaseConnection::CheckError(), 1);
    EXPECT_EQ(ASybaseConnection::LastErrorCode(), 20012);
}

TEST_F(ASybaseTest, CloneConnectsANewConnectionWithTheSourceTexts)
{
    Script("login sa secret\n");
    auto source = Connected();
    // clone has two overloads, chosen by the static type of the argument. This one takes an
    // ASybaseConnection and returns null when the copy cannot connect; the one for AConnection,
    // reached by the casts below, returns the copy even then.
    std::unique_ptr<ASybaseConnection> copy(source->clone(source.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetProcess(), source->GetProcess());
    EXPECT_EQ(*copy->GetPort(), "5000");
    std::unique_ptr<AConnection> viaBase(source->clone(static_cast<AConnection*>(source.get())));
    ASSERT_NE(viaBase, nullptr);
    EXPECT_EQ(*viaBase->GetServerText(), "SYB1");
    // One dbopen for each copy. The source's own is not counted, as Connected() cleared the record
    // after it.
    EXPECT_EQ(standIn.Calls("dbopen").size(), 2u);

    // The server now refuses the source's password.
    Script("login sa changed\n");
    services.Clear();
    const CString refused("Sybase error - 4002 - Login failed.");
    EXPECT_EQ(source->clone(source.get()), nullptr);
    EXPECT_EQ(Boxes(), std::vector<CString>{refused}); // connect's own box
    services.Clear();
    // The virtual clone returns the unconnected copy and shows the error once more itself.
    std::unique_ptr<AConnection> unconnected(source->clone(static_cast<AConnection*>(source.get())));
    ASSERT_NE(unconnected, nullptr);
    EXPECT_EQ(static_cast<ASybaseConnection*>(unconnected.get())->GetProcess(), nullptr);
    EXPECT_EQ(Boxes(), (std::vector<CString>{refused, refused}));
    EXPECT_EQ(source->clone(static_cast<AConnection*>(nullptr)), nullptr);
}

// The 1 is a fixed answer and does not mean that a transaction ended: no library call is made,
// even on an open connection.
TEST_F(ASybaseTest, CommitAndRollbackReturnOneAndSendNothing)
{
    auto connection = Connected();
    AConnection& base = *connection;
    EXPECT_EQ(base.Commit(), 1);
    EXPECT_EQ(base.Rollback(), 1);
    EXPECT_TRUE(standIn.Record().empty());
}

TEST_F(ASybaseTest, SetDbSendsTheTrimmedNameQuotedAndIgnoresTheContextMessage)
{
    // A closing bracket inside the name is doubled, so the name cannot end early. "  pubs]; drop
    // table t --  " is trimmed and sent as USE [pubs]]; drop table t --], which is one name and no
    // second statement.
    Script("batch USE [pubs]]; drop table t --]\n"
           "message 5701 10 Changed database context to 'pubs'.\n"
           "batch USE [%s%n]\n");
    auto connection = Connected();
    connection->setDb(CString("  pubs]; drop table t --  "));
    // The percent signs must arrive unchanged, which fails if the name is ever used as a format
    // string.
    connection->setDb("%s%n");
    // A blank name is empty once trimmed and sends nothing, so three calls give two batches.
    connection->setDb("   ");
    const auto batches = standIn.Calls("dbsqlexec");
    EXPECT_EQ(batches,
              (std::vector<CString>{"dbsqlexec USE [pubs]]; drop table t --]", "dbsqlexec USE [%s%n]"}));
    // Message 5701 arrived with the first batch, yet no error is recorded.
    EXPECT_EQ(ASybaseConnection::CheckError(), 0);
    EXPECT_EQ(ASybaseConnection::LastErrorText(), "");
    EXPECT_TRUE(Boxes().empty());
}

// Every call returns the same array and empties it first, so "leftover" is gone after the second
// call. A caller that still needs the entries must copy them before anyone calls again.
TEST_F(ASybaseTest, GetDataTypesIsOneArrayKeptEmpty)
{
    auto connection = Connected();
    CStringArray& first = connection->GetDataTypes();
    first.Add("leftover");
    CStringArray& second = connection->GetDataTypes();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.GetSize(), 0);
}

// FreeTDS itself: every entry point is there, and a server it cannot find fails the connect with
// DB-Library's own message.
TEST_F(ASybaseTest, FreeTdsLoadsAndReportsAnUnknownServer)
{
    CString path(TARVIK_FREETDS_SYBDB);
    ASybaseConnection connection(&path);
    // Loading and resolving are separate answers: a library can load and still lack the functions,
    // as libc.so.6 does above.
    EXPECT_TRUE(connection.IsLibraryLoaded());
    EXPECT_TRUE(connection.AreEntryPointsResolved());
    EXPECT_TRUE(Boxes().empty());
    CString user("sa"), password("secret"), server("tarvik_no_such_server"), port("5000");
    EXPECT_EQ(connection.connect(&user, &password, &server, &port), 1);
    EXPECT_EQ(connection.GetProcess(), nullptr);
    EXPECT_EQ(Boxes(),
              std::vector<CString>{"Sybase error - 20012 - Server name not found in configuration files"});
    EXPECT_EQ(connection.disconnect(), 1);
    EXPECT_TRUE(standIn.Record().empty()); // the stand-in was not called
}
