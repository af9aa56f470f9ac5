// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleConnection against the stand-in OCI library: loading, logon modes and
// outcomes, the session-user check, disconnect, DBMS_OUTPUT, PLSQL_DEBUG, the debug session,
// commit, clone and the busy refusal.
#include "AOracleTestFixture.h"

#include "Connection/AConnectionServices.h"

#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"
#include "ui/XMessageBox.h"
#include "ui/XMessageBoxTestHooks.h"

#include <cstdlib>

namespace
{
class AOracleConnectionTest : public AOracleTest
{
protected:
    void SetUp() override
    {
        AOracleTest::SetUp();
        // A hint no case looks at is closed, never left waiting for a user.
        AfxSetModalLoopHook([](CWnd* pDialog) { pDialog->SendMessage(WM_COMMAND, IDOK, 0); });
    }

    // The hooks are set through free functions, so they would stay installed for the next test.
    // RecordHints leaves one that refers to a local vector of the test body, and that vector is
    // already gone here, so the hook has to be removed before anything can open another dialog.
    void TearDown() override
    {
        AfxSetXMessageBoxHook({});
        AfxSetModalLoopHook({});
        AfxClearXMessageBoxRecords();
        AOracleTest::TearDown();
    }

    // The session-user hint is the information dialog: its texts are recorded and it is closed.
    static void RecordHints(std::vector<CString>& texts)
    {
        // This replaces the hook from SetUp, so it has to press OK itself or the dialog would stay
        // open. The vector is captured by reference and must outlive each connect that may show
        // the hint.
        AfxSetModalLoopHook(
            [&texts](CWnd* pDialog)
            {
                CString text;
                // The text is read before IDOK is sent, while the dialog still has its controls.
                pDialog->GetDlgItemText(kHintText, text);
                texts.push_back(text);
                pDialog->SendMessage(WM_COMMAND, IDOK, 0);
            });
    }

    static constexpr int kHintText = 1513;
};

// Second of the two boxes when the file cannot be loaded, and the single box when it loads but
// lacks the OCI functions.
const char kWrongLibrary[] =
    "Could not load function in library.\nPerhaps this is the wrong DLL for ORACLE access.";
} // namespace

TEST_F(AOracleConnectionTest, MissingLibraryShowsThePathThenTheWrongLibraryMessageAndConnectCallsNothing)
{
    CString path("/nonexistent/oracle/libclntsh.so");
    // The constructor does the loading and reports its failure in boxes, not by an exception; the
    // object stays usable enough to answer connect with 1.
    AOracleConnection connection(1, &path);
    const std::vector<CString> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Could not load library\n/nonexistent/oracle/libclntsh.so");
    EXPECT_EQ(boxes[1], kWrongLibrary);
    EXPECT_EQ(services.Messages()[1].title, "TarvikSQL Error");
    EXPECT_FALSE(connection.IsLibraryLoaded());

    CString user("scott"), password("tiger"), server;
    EXPECT_EQ(connection.connect(&user, &password, &server, nullptr), 1);
    EXPECT_FALSE(connection.isConnected());
    // An empty record shows that connect gave up before its first client call, which would go
    // through unresolved function pointers.
    EXPECT_TRUE(standIn.Record().empty());
}

TEST_F(AOracleConnectionTest, LibraryWithoutTheEntryPointsShowsOnlyTheWrongLibraryMessage)
{
    CString path("libsqlite3.so.0"); // a library that loads but is no OCI client
    AOracleConnection connection(1, &path);
    ASSERT_EQ(Boxes(), std::vector<CString>{kWrongLibrary});
    // Loading and resolving are two separate states: this file opens, so the first is true, yet
    // connect still has to refuse with 1 because the second is false.
    EXPECT_TRUE(connection.IsLibraryLoaded());
    EXPECT_FALSE(connection.AreEntryPointsResolved());
    CString user("scott"), password("tiger"), server;
    EXPECT_EQ(connection.connect(&user, &password, &server, nullptr), 1);
}

TEST_F(AOracleConnectionTest, DefaultLibraryLiesBelowOracleHomeWhenItIsSet)
{
    const char* old = std::getenv("ORACLE_HOME");
    // The value is copied at once because the pointer from getenv may become invalid with the
    // setenv and unsetenv calls below.
    const CString saved = old ? old : "";
    unsetenv("ORACLE_HOME");
    // Without the variable a bare file name is returned, which leaves the search to the system's
    // loader.
    EXPECT_EQ(AOracleConnection::DefaultLibraryPath(), "libclntsh.so");
    setenv("ORACLE_HOME", "/opt/oracle/client", 1);
    EXPECT_EQ(AOracleConnection::DefaultLibraryPath(), "/opt/oracle/client/lib/libclntsh.so");
    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are EXPECT and not ASSERT, so a failing one still gets here.
    if (old)
        setenv("ORACLE_HOME", saved, 1);
    else
        unsetenv("ORACLE_HOME");
}

TEST_F(AOracleConnectionTest, LoadedConnectionCarriesTheKindsValues)
{
    auto connection = Loaded();
    EXPECT_EQ(connection->GetKind(), DBKIND_ORACLE);
    EXPECT_EQ(*connection->GetEngineName(), "Oracle");
    EXPECT_EQ(connection->GetRootKind(), 120);
    EXPECT_EQ(connection->GetSyntaxType(), 2);
    EXPECT_EQ(connection->GetIconId(), 872);
    EXPECT_EQ(connection->GetImageIndex(), 23);
    EXPECT_EQ(*connection->GetLibraryPath(), OciStandInLink::LibraryPath());
    EXPECT_EQ(connection->GetDataTypes()->GetSize(), 11);
    // Index 10 is the last of the 11 entries counted above, so a type added or removed shows up in
    // one of the two checks.
    EXPECT_EQ(connection->GetDataTypes()->GetAt(10), "VARCHAR2");
}

TEST_F(AOracleConnectionTest, BreakFromAnotherThreadUsesAThreadedEnvironmentAndTheHandleMadeAtConnect)
{
    // The break used to allocate and free an error handle on a non-threaded environment from the
    // stopping thread while the run's thread was inside the client.
    auto connection = Loaded();
    CString login("scott"), password("tiger"), server;
    ASSERT_EQ(connection->connect(&login, &password, &server, nullptr), 0);
    const std::vector<CString> initialized = standIn.Calls("OCIInitialize");
    ASSERT_FALSE(initialized.empty());
    // Mode 1 is OCI_THREADED. It must be given when the environment is initialised, since one
    // thread calls OCIBreak while another is still inside a client call.
    for (const CString& call : initialized)
        EXPECT_EQ(call, "OCIInitialize mode=1") << "threaded";

    standIn.ClearRecord();
    EXPECT_TRUE(connection->BreakRunningStatement());
    connection->ResetAfterBreak();
    // The record was emptied just before, so the exact match also proves that breaking allocates
    // and frees no handle on the stopping thread.
    EXPECT_EQ(standIn.Record(), (std::vector<CString>{"OCIBreak", "OCIReset"}));

    standIn.ClearRecord();
    EXPECT_EQ(connection->disconnect(), 0);
    // Handle type 2 is the OCI error handle. Two are freed because the break has one of its own,
    // made at connect; sharing the session's would let both threads write to the same handle.
    EXPECT_EQ(standIn.Calls("OCIHandleFree 2").size(), 2u) << "the session's and the break's";
    EXPECT_FALSE(connection->BreakRunningStatement()) << "no handle left to break with";
    EXPECT_TRUE(standIn.Calls("OCIBreak").empty());
}

// The mode text is compared with its case: "SYSDBA" begins the session with mode 2 and "SYSOPER"
// with mode 4, while "sysdba" or "SysOper" gives an ordinary logon with mode 0. The text is stored
// as it was given in either case, so GetConnectMode alone does not prove a privileged session; a
// null mode is stored as "Normal".
TEST_F(AOracleConnectionTest, OnlyTheExactModeTextsSelectAPrivilegedLogon)
{
    const struct
    {
        const char* mode; // null: none given
        const char* sessionBegin;
        const char* storedMode;
    } cases[] = {
        {"SYSDBA", "OCISessionBegin scott cred=1 mode=2", "SYSDBA"},
        {"sysdba", "OCISessionBegin scott cred=1 mode=0", "sysdba"},
        {"SYSOPER", "OCISessionBegin scott cred=1 mode=4", "SYSOPER"},
        {"SysOper", "OCISessionBegin scott cred=1 mode=0", "SysOper"},
        {"Normal", "OCISessionBegin scott cred=1 mode=0", "Normal"},
        {nullptr, "OCISessionBegin scott cred=1 mode=0", "Normal"},
    };
    // Message boxes raised through XMessageBox are answered with OK so that no logon in the loop
    // waits; TearDown takes the hook away.
    AfxSetXMessageBoxHook([](const XMESSAGEBOX_RECORD&) { return IDOK; });
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode ? c.mode : "(null)");
        // A new object for each case keeps the mode stored by the previous one out of the
        // comparison.
        auto connection = Loaded();
        standIn.ClearRecord();
        CString user("scott"), password("tiger"), server, mode(c.mode ? c.mode : "");
        ASSERT_EQ(connection->connect(&user, &password, &server, c.mode ? &mode : nullptr), 0);
        EXPECT_EQ(standIn.Calls("OCISessionBegin"), std::vector<CString>{c.sessionBegin});
        EXPECT_EQ(*connection->GetConnectMode(), c.storedMode);
    }
}

TEST_F(AOracleConnectionTest, EmptyConnectStringAttachesTheDefaultDatabaseAndIsStoredAsEightBlanks)
{
    auto connection = Loaded();
    CString user("scott"), password("tiger"), server;
    ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0);
    // The recorded line ends in a blank because the connect string follows it and is empty.
    EXPECT_EQ(standIn.Calls("OCIServerAttach"), std::vector<CString>{"OCIServerAttach "});
    // The two getters differ on purpose of this check: GetConnectString gives eight blanks for the
    // default database and GetServerText gives the empty text. Code that connects again must not
    // pass the blanks on as a name.
    EXPECT_EQ(connection->GetConnectString(), "        ");
    EXPECT_EQ(*connection->GetServerText(), "");
    EXPECT_EQ(*connection->GetUserText(), "scott");

    // A clone of it attaches the default database too, not a name of eight blanks.
    standIn.ClearRecord();
    // clone hands over a new object, which the unique_ptr takes, and logs it on with the source's
    // data before returning.
    std::unique_ptr<AConnection> clone(connection->clone(connection.get()));
    EXPECT_EQ(standIn.Calls("OCIServerAttach"), std::vector<CString>{"OCIServerAttach "});
    EXPECT_TRUE(static_cast<AOracleConnection*>(clone.get())->isConnected());
}

TEST_F(AOracleConnectionTest, NamedConnectStringIsAttachedAsGiven)
{
    Script("server ORCL");
    auto connection = Loaded();
    CString user("scott"), password("tiger"), server("ORCL");
    ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0);
    EXPECT_EQ(standIn.Calls("OCIServerAttach"), std::vector<CString>{"OCIServerAttach ORCL"});
    EXPECT_EQ(connection->GetConnectString(), "ORCL");
    EXPECT_EQ(*connection->GetServerText(), "ORCL");
}

TEST_F(AOracleConnectionTest, RefusedLogonsShowTheAccountAndPasswordTextsOrTheServerText)
{
    // Once accounts are listed, a logon has to match one of them, which is why "nobody" is refused
    // too. The last word of a line sets the account's state.
    Script("server ORCL\n"
           "account locky tiger locked\n"
           "account old tiger expired\n"
           "account scott tiger\n");
    // Result -1 stands for a refused account or password and comes with a text of the program's
    // own, the same one for a locked and an expired account. Result 1 stands for another client
    // error, here an unknown server, and keeps the server's text with its line end.
    const struct
    {
        const char* user;
        const char* password;
        const char* server;
        int result;
        const char* box;
    } cases[] = {
        {"locky", "tiger", "ORCL", -1,
         "Your account has been locked. Please contact your database systemadminstrator."},
        {"old", "tiger", "ORCL", -1,
         "Your account has been locked. Please contact your database systemadminstrator."},
        {"scott", "lion", "ORCL", -1,
         "Your password is not correct or has been expired. Please contact your database "
         "systemadminstrator."},
        {"nobody", "tiger", "ORCL", -1,
         "Your password is not correct or has been expired. Please contact your database "
         "systemadminstrator."},
        {"scott", "tiger", "NOWHERE", 1,
         "Error - ORA-12154: TNS:could not resolve the connect identifier specified\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.user);
        services.Clear();
        auto connection = Loaded();
        CString user(c.user), password(c.password), server(c.server);
        EXPECT_EQ(connection->connect(&user, &password, &server, nullptr), c.result);
        EXPECT_FALSE(connection->isConnected());
        EXPECT_EQ(connection->GetError(), c.box);
        connection->display_error();
        // Exactly one box after both calls shows that connect itself only stores the text and
        // leaves showing it to display_error.
        ASSERT_EQ(Boxes(), std::vector<CString>{c.box});
        EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
    }
}

TEST_F(AOracleConnectionTest, DisplayErrorWithoutAnErrorOnlyTraces)
{
    auto connection = Connected();
    // Tracing starts after the logon, so the exact comparison below sees the lines of
    // display_error alone.
    services.SetTraceActive(true);
    EXPECT_EQ(connection->GetError(), "");
    connection->display_error();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(services.TraceLines(),
              std::vector<CString>{"AOracleConnection::display_error OCI8 -> BUT NO ERROR DETECTED"});
}

TEST_F(AOracleConnectionTest, DisconnectWhenNotConnectedReturnsMinusTwoAndCallsNothing)
{
    auto connection = Loaded();
    standIn.ClearRecord();
    // The value -2 means there was no session to end, and it is distinct from the 0 of a real
    // logoff; calling disconnect twice is therefore harmless.
    EXPECT_EQ(connection->disconnect(), -2);
    EXPECT_TRUE(standIn.Record().empty());

    auto connected = Connected();
    EXPECT_EQ(connected->disconnect(), 0);
    EXPECT_FALSE(connected->isConnected());
    EXPECT_EQ(standIn.Calls("OCILogoff").size(), 1u);
    standIn.ClearRecord();
    EXPECT_EQ(connected->disconnect(), -2);
    EXPECT_TRUE(standIn.Record().empty());
}

TEST_F(AOracleConnectionTest, ConnectOnAConnectedObjectEndsTheOldSessionFirst)
{
    // A second connect used to initialise over the open session, which stayed on the server.
    auto connection = Connected();
    CString user("scott"), password("tiger"), server;
    ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0);
    const std::vector<CString> record = standIn.Record();
    // The first logoff and the last session begin are kept. A missing logoff stays at -1 and stops
    // the test at the ASSERT; a missing begin stays at -1 too, and then no logoff index can be
    // below it.
    int logoff = -1, begin = -1;
    for (int i = 0; i < static_cast<int>(record.size()); ++i)
    {
        if (record[static_cast<size_t>(i)] == "OCILogoff" && logoff < 0)
            logoff = i;
        // The recorded call goes on with user, credentials and mode, so only the 15 characters of
        // its name are compared.
        if (record[static_cast<size_t>(i)].Left(15) == "OCISessionBegin")
            begin = i;
    }
    ASSERT_GE(logoff, 0);
    EXPECT_LT(logoff, begin);
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(AOracleConnectionTest, SessionUserInCapitalsIsTakenWithoutAHint)
{
    // Every login in lower case used to show hint 1422, though only the spelling differed.
    std::vector<CString> hints;
    RecordHints(hints);
    auto connection = Loaded();
    CString user("app"), password("secret"), server;
    ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0);
    EXPECT_TRUE(hints.empty());
    // "app" and "APP" differ in case only, so no hint appears, but the schema takes the server's
    // spelling and not the typed one.
    EXPECT_EQ(connection->GetSchema(), "APP");
    // The session-user query is the sole statement a plain connect sends.
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{"SELECT user FROM dual"});
}

TEST_F(AOracleConnectionTest, SysdbaLogonThatBecameSysShowsTheHintAndTakesSysAsSchema)
{
    std::vector<CString> texts;
    RecordHints(texts);
    auto connection = Loaded();
    CString user("scott"), password("tiger"), server, mode("SYSDBA");
    ASSERT_EQ(connection->connect(&user, &password, &server, &mode), 0);
    ASSERT_EQ(texts.size(), 1u);
    // The first 45 characters end exactly with "SYS", so the names are checked and the rest of the
    // hint's wording is left open.
    EXPECT_EQ(texts[0].Left(45), "Oracle has changed the user from scott to SYS");
    EXPECT_EQ(connection->GetSchema(), "SYS");

    // SYSOPER sessions run as PUBLIC: no hint, and the login user stays the schema.
    texts.clear();
    mode = "SYSOPER";
    // Connecting again on the same object also shows that the "SYS" of the session before is not
    // carried over.
    ASSERT_EQ(connection->connect(&user, &password, &server, &mode), 0);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(connection->GetSchema(), "scott");
}

TEST_F(AOracleConnectionTest, DbmsOutputIsEnabledOncePerConnect)
{
    auto connection = Connected();
    connection->EnableDbmsOutput();
    connection->EnableDbmsOutput();
    // The second call sends nothing, because the connection remembers that output is enabled.
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{"BEGIN    sys.dbms_output.enable; END;"});

    CString user("scott"), password("tiger"), server;
    ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0);
    // Drops the calls of the reconnect, its session-user query among them. The new session starts
    // with output disabled, so the enable has to be sent again.
    standIn.ClearRecord();
    connection->EnableDbmsOutput();
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{"BEGIN    sys.dbms_output.enable; END;"});
}

TEST_F(AOracleConnectionTest, FailedEnableIsTriedAgain)
{
    // "once" uses the error up on the first call. Had the connection marked output as enabled
    // before looking at the result, the second call would send nothing and the count would be 1.
    Script("statement BEGIN sys.dbms_output.enable; END;\nonce\nerror 6550 PLS-00201: identifier must be "
           "declared");
    auto connection = Connected();
    connection->EnableDbmsOutput();
    connection->EnableDbmsOutput();
    EXPECT_EQ(standIn.Statements().size(), 2u);
}

TEST_F(AOracleConnectionTest, DbmsOutputLinesGoToTheOutputUntilTheStatusIsNotZero)
{
    // Placeholder 1 receives the line and placeholder 2 the status. Two lines arrive with status
    // 0, then status 1 with a NULL line ends the loop, so three statements give two output lines
    // and the NULL is not shown as an empty one.
    Script("statement DECLARE cVar VARCHAR2(2000)*\nonce\nout 1 first line\nout 2 0\n"
           "statement DECLARE cVar VARCHAR2(2000)*\nonce\nout 1 second line\nout 2 0\n"
           "statement DECLARE cVar VARCHAR2(2000)*\nout 1 \\N\nout 2 1\n");
    auto connection = Connected();
    connection->ShowDbmsOutput();
    EXPECT_EQ(services.OutputLines(), (std::vector<CString>{"first line", "second line"}));
    EXPECT_EQ(standIn.Statements().size(), 3u);
}

TEST_F(AOracleConnectionTest, PlsqlDebugIsSentOnlyWhenItChanges)
{
    auto connection = Connected();
    // A new session counts as switched off, so asking for FALSE sends nothing and returns 0; the
    // change to TRUE returns 1, and asking for it again returns 0.
    EXPECT_EQ(connection->SetPlsqlDebug(FALSE), 0);
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_EQ(connection->SetPlsqlDebug(TRUE), 1);
    EXPECT_EQ(connection->SetPlsqlDebug(TRUE), 0);
    EXPECT_EQ(connection->GetPlsqlDebug(), 1);
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{"ALTER SESSION SET PLSQL_DEBUG = true"});

    // Disconnecting switches it off first.
    standIn.ClearRecord();
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{"ALTER SESSION SET PLSQL_DEBUG = false"});
    EXPECT_EQ(connection->SetPlsqlDebug(TRUE), 1); // not connected
}

TEST_F(AOracleConnectionTest, RefusedPlsqlDebugIsShown)
{
    Script("statement ALTER SESSION SET PLSQL_DEBUG = true\nerror 1031 insufficient privileges");
    auto connection = Connected();
    // A refusal also returns 0, so the result does not tell it from "no change"; the box is what
    // reports it.
    EXPECT_EQ(connection->SetPlsqlDebug(TRUE), 0);
    EXPECT_EQ(Boxes(), std::vector<CString>{"ORA-01031: insufficient privileges"});
}

TEST_F(AOracleConnectionTest, DebugSessionKeepsTheTrimmedIdUntilItStops)
{
    // The scripted id has blanks on both sides to show the trimming.
    Script("statement BEGIN :1 := DBMS_DEBUG.INITIALIZE(NULL); END;\nout 1  00A1B2 ");
    auto connection = Connected();
    EXPECT_EQ(connection->StartDebugSession(), 1);
    EXPECT_EQ(connection->IsDebugging(), 1);
    EXPECT_EQ(connection->GetDebugSessionId(), "00A1B2");
    EXPECT_EQ(connection->StartDebugSession(), 1); // already debugging: nothing more
    EXPECT_EQ(connection->StopDebugSession(), 1);
    EXPECT_EQ(connection->IsDebugging(), 0);
    EXPECT_EQ(connection->GetDebugSessionId(), "");
    // The order matters: the session is initialised and its id taken before debugging is switched
    // on. The second start added no statement.
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;",
                                                          "BEGIN   DBMS_DEBUG.DEBUG_ON; END;",
                                                          "BEGIN   DBMS_DEBUG.DEBUG_OFF; END;"}));
}

TEST_F(AOracleConnectionTest, CommitAndRollbackReportTheirFailure)
{
    Script("statement rollback\nerror 3113 end-of-file on communication channel");
    auto connection = Connected();
    // Here 1 is success and 0 failure, the reverse of connect and disconnect; a failure shows its
    // own box.
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(connection->Rollback(), 0);
    EXPECT_EQ(Boxes(), std::vector<CString>{"ORA-03113: end-of-file on communication channel"});
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"commit", "rollback"}));
}

TEST_F(AOracleConnectionTest, CloneOfAFailingLoginIsReturnedUnconnected)
{
    auto connection = Connected();
    // Scripted after the first logon, so that session stands, while the clone's login no longer
    // matches an account.
    Script("account someone else");
    std::unique_ptr<AConnection> clone(connection->clone(connection.get()));
    // A failed logon does not make clone return null, so a caller has to ask isConnected before
    // using the result.
    ASSERT_NE(clone, nullptr);
    auto* oracle = dynamic_cast<AOracleConnection*>(clone.get());
    ASSERT_NE(oracle, nullptr);
    EXPECT_FALSE(oracle->isConnected());
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(AOracleConnectionTest, CheckBusyRefusesWhileAWorkerHoldsTheConnection)
{
    auto connection = Connected();
    EXPECT_EQ(connection->CheckBusy(), 0);
    // Both states refuse here, while a cursor's execute goes ahead under BUSY_HELD, since the
    // holding worker has to run its own statement.
    for (int state : {BUSY_HELD, BUSY_EXECUTING})
    {
        services.Clear();
        connection->SetBusy(state);
        EXPECT_EQ(connection->CheckBusy(), 1);
        ASSERT_EQ(services.Messages().size(), 1u);
        EXPECT_EQ(services.Messages()[0].text,
                  "The Oracle connection is busy. Please stop the running process or open a new connection.");
        EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Information");
    }
}
