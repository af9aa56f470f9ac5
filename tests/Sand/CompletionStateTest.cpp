// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the completion state: texts and SQLSTATEs from codes, server texts with their
// prefixes, the server's diagnostics (through the simulated server), statement kinds and the
// reset of the transaction state.
#include "SimSession.h"

#include "Sand/CompletionState.h"
#include "Sand/QueryValues.h"

#include <cstring>
#include <string>

using namespace sand;

using CompletionStateTest = SimSession;

namespace
{
ENGAPICA Completed(NucleusSession* session, int code, const std::string& text, const char* state = "")
{
    ENGAPICA ca{};
    std::snprintf(ca.szError, sizeof ca.szError, "%s", text.c_str());
    std::snprintf(ca.szState, sizeof ca.szState, "%s", state);
    EXPECT_EQ(SetCompletionState(&ca, session, code), 0);
    return ca;
}
} // namespace

TEST_F(CompletionStateTest, CodesAndTextsGiveTheFinalTextAndState)
{
    struct Case
    {
        const char* id;
        int code;
        const char* text;
        const char* state;
        const char* expectedText;
        const char* expectedState;
    };
    const Case cases[] = {
        {"success", 0, "", "", "Completion succesful", "00000"},
        {"no more rows", 100, "", "", "Completion succesful", "00000"},
        {"success with a text", 5, "Rows were cut.", "", "Rows were cut.", "00001"},
        {"informational prefix", -42, "ERROR 3210:  Only a note", "", "Only a note", "00001"},
        {"informational prefix in lower case", 0, "error 3210:note", "", "note", "00001"},
        {"error state prefix", -204, "Error state 42S02 - Table not found", "", "Table not found", "42S02"},
        {"error state prefix ending early", -204, "Error state 42S02 -", "", "", "42S02"},
        {"connect detail", -10101, "Connect: Refused", "",
         "Unable to establish connection - connect: refused", "08001"},
        {"refused detail", -10103, "Verify user name and password", "",
         "Server refused connection - verify user name and password", "08004"},
        {"link severed", -10106, "", "", "Communication media error. Link severed", "08S01"},
        {"state of the reply wins", -10106, "", "S1T00", "Communication media error. Link severed", "S1T00"},
        {"library check text stays", -10000, "Invalid type conversion (column 2)", "",
         "Invalid type conversion (column 2)", "HY000"},
        {"trailing period dropped", -10000, "Something failed..", "", "Something failed", "HY000"},
        {"periods kept with a line feed", -10000, "First.\nSecond.", "", "First.\nSecond.", "HY000"},
        {"server code with text", -77, "Table T: Not there.", "", "Table T: not there", "HY000"},
        {"exclusive mode", -10104, "", "", "Connection terminated: database in exclusive mode", "08007"},
    };
    for (const Case& c : cases)
    {
        const ENGAPICA ca = Completed(&session, c.code, c.text, c.state);
        EXPECT_STREQ(ca.szError, c.expectedText) << c.id;
        EXPECT_STREQ(ca.szState, c.expectedState) << c.id;
    }
}

TEST_F(CompletionStateTest, LongTextsStayWithinTheirField)
{
    const ENGAPICA ca = Completed(&session, -10101, std::string(600, 'x'));
    EXPECT_EQ(std::strlen(ca.szError), 512u);
    EXPECT_EQ(std::string(ca.szError).rfind("Unable to establish connection - x", 0), 0u);
}

TEST_F(CompletionStateTest, FailureWithoutTextAsksTheServer)
{
    connect();
    // SQLSTATES answers 100: no diagnostics.
    ENGAPICA ca = Completed(&session, -77, "");
    EXPECT_STREQ(ca.szError, "General error (100)");
    EXPECT_STREQ(ca.szState, "HY000");
    EXPECT_EQ(server.requests().back().command, NUCLEUS_API_SQLSTATES);

    SimResponse answer;
    SimDiagnostic d;
    d.texts[0] = "42000";
    d.texts[14] = "Syntax\r\n\terror.";
    d.texts[8] = "S1";
    d.texts[9] = "T1";
    d.texts[10] = "C1";
    d.texts[1] = "CS";
    d.texts[2] = "PK";
    d.texts[12] = "RS";
    d.texts[13] = "PROC";
    d.database = "DB";
    answer.diagnostics = {d};
    server.push(answer);
    ca = Completed(&session, -77, "");
    EXPECT_STREQ(ca.szError, "Syntax error.\n  Constraint: CS.PK\n  Routine: RS.PROC\n  Table: S1.T1\n"
                             "  Column: C1\n  Database: DB");
    EXPECT_STREQ(ca.szState, "42000");
}

TEST_F(CompletionStateTest, DiagnosticsComposeMessageAndDetails)
{
    connect();
    struct Case
    {
        const char* id;
        SimDiagnostic record;
        const char* text;
        const char* state;
    };
    SimDiagnostic lines;
    lines.texts[0] = "23000";
    lines.texts[14] = "Violation..\r\nsecond line.";
    lines.texts[8] = "ONLY_SCHEMA";
    lines.texts[3] = "";
    lines.texts[4] = "DOM";
    lines.texts[7] = "OWNER";
    lines.parameter = "P1";
    SimDiagnostic field;
    field.texts[0] = "22014";
    // 32 characters of message, then the column name from the 43rd character on.
    field.texts[14] = "Value too long for the field of. in columnNAME_OF_COL";
    SimDiagnostic empty;
    const Case cases[] = {
        {"line feed and details", lines,
         "Violation\nsecond line.\n  Domain: DOM\n  Authorization: OWNER\n  Schema: ONLY_SCHEMA\n  "
         "Parameter: P1",
         "23000"},
        {"22014 takes the field from the message", field,
         "Value too long for the field of.\n  Field: NAME_OF_COL", "22014"},
        {"empty record", empty, "General error", "HY000"},
    };
    for (const Case& c : cases)
    {
        SimResponse answer;
        answer.diagnostics = {c.record};
        server.push(answer);
        char state[6] = {};
        char text[513] = {};
        ENGAPICA ca{};
        EXPECT_EQ(ReadServerDiagnostics(&ca, &session, state, text), 0) << c.id;
        EXPECT_STREQ(text, c.text) << c.id;
        EXPECT_STREQ(state, c.state) << c.id;
    }
}

TEST_F(CompletionStateTest, FailedDiagnosticsReportTheirOwnFailure)
{
    // No connection: the diagnostics request answers -10102, which is then completed itself.
    const ENGAPICA ca = Completed(&session, -77, "");
    EXPECT_STREQ(ca.szError, "Connection is closed");
    EXPECT_STREQ(ca.szState, "08003");
    // A call that found no session is completed the same way.
    const ENGAPICA none = Completed(nullptr, -77, "");
    EXPECT_STREQ(none.szError, "Connection is closed");
}

TEST_F(CompletionStateTest, StatementKindsFollowTheCommandResult)
{
    struct Case
    {
        int request, result, columns, kind;
        bool resets;
    };
    const Case cases[] = {
        {NUCLEUS_API_COMMAND, 10001, 0, 4, false},  {NUCLEUS_API_COMMAND, 10007, 0, 2, false},
        {NUCLEUS_API_COMMAND, 10020, 0, 20, true},  {NUCLEUS_API_COMMAND, 10021, 0, 21, true},
        {NUCLEUS_API_COMMAND, 10040, 0, 22, false}, {NUCLEUS_API_COMMAND, 10072, 0, 10, false},
        {NUCLEUS_API_COMMAND, 7, 5, 1, false},      {NUCLEUS_API_COMMAND, 7, 0, 0, false},
        {NUCLEUS_API_COMMAND, -5, 5, 0, false},     {NUCLEUS_API_LOGOUT, 10020, 5, 0, false},
    };
    for (const Case& c : cases)
    {
        NucleusSession s{};
        s.pendingCommit = 1;
        s.protocolVersion = 2;
        s.stateA = 3;
        ENGAPICA ca{};
        ca.nStatementKind = 99;
        ca.nColumns = c.columns;
        EXPECT_EQ(SetStatementKind(&ca, &s, c.request, c.result, 0), 0);
        EXPECT_EQ(ca.nStatementKind, c.kind) << c.request << " " << c.result;
        EXPECT_EQ(s.pendingCommit, c.resets ? 0 : 1) << c.result;
        EXPECT_EQ(s.stateA, c.resets ? 0 : 3) << c.result;
    }
    NucleusSession s{};
    s.pendingCommit = 1;
    ENGAPICA ca{};
    SetStatementKind(&ca, &s, NUCLEUS_API_COMMAND, 10020, 1);
    EXPECT_EQ(s.pendingCommit, 1); // the executor had already ended the transaction
}

TEST_F(CompletionStateTest, TransactionResetKeepsProtocolThreeStateWords)
{
    NucleusSession s{};
    s.protocolVersion = 3;
    s.pendingCommit = 1;
    s.stateA = 2;
    s.stateB = 5;
    s.stateC = 9;
    ResetTransactionState(nullptr, &s);
    EXPECT_EQ(s.pendingCommit, 0);
    EXPECT_EQ(s.stateA, 2);
    EXPECT_EQ(s.stateB, 5);
    EXPECT_EQ(s.stateC, 9);
}
