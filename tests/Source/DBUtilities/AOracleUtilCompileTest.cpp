// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleUtil's compiling and altering against the stand-in OCI, in the started program
// with its output bar: the statement of each kind with and without the debug word, names quoted
// where Oracle needs it, start and success messages, a kind outside the table sending nothing,
// compile-error lines with their details in sequence order, a failed statement, unused columns,
// a trigger's status and validity.
#include "AOracle/ATreeOracleTrigger.h"
#include "OracleConnectedTest.h"
#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "Kernel/AOracleConnection.h"

#include <memory>
#include <string>

namespace
{
// The fixture shows the output bar and empties both its text and the statement record, so a test
// sees only its own effects. A compile call picks the ALTER statement by the kind number, sends
// it, then reads SYS.ALL_ERRORS and writes either the error lines or a success message to the bar.
// The tests plant the error rows beforehand and check the statements sent, the bar's text, the
// return value and the valid flag of the tree node passed in.
class AOracleUtilCompileTest : public OracleConnectedTest
{
protected:
    AOracleUtilCompileTest() : OracleConnectedTest("") {}

    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        Main()->ShowOutputBar(TRUE);
        Main()->GetOutputBar()->GetOutputPane().SetWindowText("");
        standIn.ClearRecord();
    }
    std::string Output() { return std::string(Main()->GetOutputBar()->GetMessageText()); }
    // Keeps just the ALTER statements: a compile also sends its query for the errors, which would
    // upset the exact comparisons.
    std::vector<std::string> Alters()
    {
        std::vector<std::string> result;
        for (const CString& statement : standIn.Statements())
            if (statement.Left(5) == "ALTER")
                result.emplace_back(statement.GetString());
        return result;
    }
};
} // namespace

TEST_F(AOracleUtilCompileTest, EachKindCompilesWithItsStatementAndMessagesWithAndWithoutDebug)
{
    // The debug word fills a gap in the statement. Without it the gap stays, hence the two blanks
    // in "COMPILE  BODY" and the trailing blank after a bare COMPILE. A view has no debug form, so
    // both of its texts are the same.
    const struct
    {
        int nKind;
        const char* plain;
        const char* debug;
        const char* start;
    } cases[] = {
        {118, "ALTER PROCEDURE SCOTT.P COMPILE ", "ALTER PROCEDURE SCOTT.P COMPILE DEBUG",
         "Compile procedure"},
        {105, "ALTER FUNCTION SCOTT.P COMPILE ", "ALTER FUNCTION SCOTT.P COMPILE DEBUG", "Compile function"},
        {114, "ALTER PACKAGE SCOTT.P COMPILE  SPECIFICATION",
         "ALTER PACKAGE SCOTT.P COMPILE DEBUG SPECIFICATION", "Compile package specification"},
        {115, "ALTER PACKAGE SCOTT.P COMPILE  BODY", "ALTER PACKAGE SCOTT.P COMPILE DEBUG BODY",
         "Compile package body"},
        {132, "ALTER TYPE SCOTT.P COMPILE  SPECIFICATION", "ALTER TYPE SCOTT.P COMPILE DEBUG SPECIFICATION",
         "Compile type"},
        {166, "ALTER TYPE SCOTT.P COMPILE  BODY", "ALTER TYPE SCOTT.P COMPILE DEBUG BODY",
         "Compile type body"},
        {130, "ALTER TRIGGER SCOTT.P COMPILE ", "ALTER TRIGGER SCOTT.P COMPILE DEBUG", "Compile trigger"},
        {135, "ALTER VIEW SCOTT.P COMPILE", "ALTER VIEW SCOTT.P COMPILE", "Compile view"},
    };
    for (const auto& c : cases)
    {
        for (BOOL bDebug : {FALSE, TRUE})
        {
            // CompileObject takes no debug argument; it follows this setting of the main window.
            Main()->SetCompileDebug(bDebug);
            // The record and the pane are emptied in each round, or the statements and messages of
            // earlier rounds would be found again.
            standIn.ClearRecord();
            Main()->GetOutputBar()->GetOutputPane().SetWindowText("");
            EXPECT_TRUE(util.CompileObject(connection.get(), "SCOTT", "P", c.nKind)) << c.nKind;
            EXPECT_EQ(Alters(), std::vector<std::string>{bDebug ? c.debug : c.plain}) << c.nKind;
            const std::string output = Output();
            EXPECT_NE(output.find(std::string(c.start) + " SCOTT.P ..."), std::string::npos) << output;
            const bool bDebugMessage = bDebug && c.nKind != 135;
            EXPECT_NE(output.find(bDebugMessage
                                      ? "Object SCOTT.P has been successfully compiled. Debug infos "
                                        "has been prepared."
                                      : "Object SCOTT.P has been successfully compiled."),
                      std::string::npos)
                << output;
            // The plain message is also the beginning of the debug message, so the search above
            // would accept either when the plain one is expected. This check tells them apart.
            EXPECT_EQ(output.find("Debug infos") != std::string::npos, bDebugMessage) << c.nKind;
        }
    }
}

TEST_F(AOracleUtilCompileTest, NamesAreQuotedWhereOracleNeedsItAndOtherKindsSendNothing)
{
    // Mixed case, blanks and quotes all call for quoting, and a quote inside the name is doubled:
    // my "proc" is sent as "my ""proc""".
    EXPECT_TRUE(util.CompileObject(connection.get(), "Scott", "my \"proc\"", 118));
    EXPECT_EQ(Alters(), std::vector<std::string>{"ALTER PROCEDURE \"Scott\".\"my \"\"proc\"\"\" COMPILE "});
    standIn.ClearRecord();
    EXPECT_FALSE(util.CompileObject(connection.get(), "SCOTT", "T", 128));
    EXPECT_FALSE(util.RecompileWithDebug(connection.get(), nullptr, "SCOTT", "P", 118));
    // With debug on and a node given, the two refusals that follow come from the kind: 128 is not
    // in the table and a view has no debug form. Kind 118 with the same node goes through.
    Main()->SetCompileDebug(TRUE);
    ATreeOracleTrigger element;
    EXPECT_FALSE(util.RecompileWithDebug(connection.get(), &element, "SCOTT", "T", 128));
    EXPECT_FALSE(util.RecompileWithDebug(connection.get(), &element, "SCOTT", "V", 135));
    // Covers all four refused calls since the record was last cleared.
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_TRUE(util.RecompileWithDebug(connection.get(), &element, "SCOTT", "P", 118));
    EXPECT_EQ(Alters(), std::vector<std::string>{"ALTER PROCEDURE SCOTT.P COMPILE DEBUG"});
}

TEST_F(AOracleUtilCompileTest, CompileErrorsAreListedInSequenceOrderWithTheirDetails)
{
    // Inserted out of order: the stand-in hands rows without ORDER BY back in reverse.
    Sql("INSERT INTO sys.all_errors VALUES('SCOTT','P','PROCEDURE',2,9,3,'third')");
    Sql("INSERT INTO sys.all_errors VALUES('SCOTT','P','PROCEDURE',1,4,7,'first' || char(10) || 'second' || "
        "char(10))");
    // Same name under another owner; it must be kept out by the owner condition.
    Sql("INSERT INTO sys.all_errors VALUES('OTHER','P','PROCEDURE',1,1,1,'not ours')");
    ATreeOracleTrigger node;
    // Set to valid first, so that the cleared flag below shows the compile has written it.
    node.SetValidImage(TRUE);
    EXPECT_FALSE(util.CompileProcedure(connection.get(), &node, "SCOTT", "P", TRUE));
    EXPECT_FALSE(node.IsValidFlag());
    const std::string output = Output();
    const size_t first = output.find("SCOTT.P - Line 4 Pos 7 : first\n");
    const size_t second = output.find("SCOTT.P - Line 4 Pos 7 : second\n");
    const size_t third = output.find("SCOTT.P - Line 9 Pos 3 : third\n");
    ASSERT_NE(first, std::string::npos) << output;
    ASSERT_NE(second, std::string::npos) << output;
    ASSERT_NE(third, std::string::npos) << output;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(output.find("not ours"), std::string::npos);
    EXPECT_EQ(output.find("successfully"), std::string::npos);
    // Each error line carries its details for the jump to the position.
    AOutputBar* pBar = Main()->GetOutputBar();
    bool bFound = false;
    for (int nSlot = 0; nSlot < 200; ++nSlot)
    {
        const AOutputBar::OutputDetails details = pBar->GetOutputDetails(nSlot);
        if (details.strLine != "9")
            continue;
        bFound = true;
        EXPECT_EQ(details.strColumn, "3");
        EXPECT_EQ(details.strOwner, "SCOTT");
        EXPECT_EQ(details.strObjectName, "P");
        // The kind number is kept as text.
        EXPECT_EQ(details.strObjectKind, "118");
        EXPECT_EQ(details.pObject, connection.get());
    }
    EXPECT_TRUE(bFound);
}

TEST_F(AOracleUtilCompileTest, APackageOrTypeHalfListsOnlyItsOwnErrors)
{
    // The halves share owner and name; only the body's rows are errors of the body.
    Sql("INSERT INTO sys.all_errors VALUES('SCOTT','P','PACKAGE BODY',1,3,5,'body error')");
    Sql("INSERT INTO sys.all_errors VALUES('SCOTT','T','TYPE',1,2,4,'type error')");
    // The same name is compiled as header and as body with a single row planted for the body, so
    // 114 must succeed where 115 fails. Q has no rows at all and its kind binds no type.
    const struct
    {
        int nKind;
        const char* pszName;
        const char* pszType; // the TYPE bound, empty for none (the name alone picks the rows)
        bool bValid;
    } cases[] = {
        {114, "P", "PACKAGE", true}, {115, "P", "PACKAGE BODY", false},
        {132, "T", "TYPE", false},   {166, "T", "TYPE BODY", true},
        {118, "Q", "", true},
    };
    for (const auto& c : cases)
    {
        Main()->GetOutputBar()->GetOutputPane().SetWindowText("");
        standIn.ClearRecord();
        EXPECT_EQ(util.CompileObject(connection.get(), "SCOTT", c.pszName, c.nKind) != 0, c.bValid)
            << c.nKind;
        const std::string output = Output();
        // The word "error" occurs only in the planted texts, so finding it means that a row was
        // listed.
        EXPECT_EQ(output.find("error") != std::string::npos, !c.bValid) << c.nKind << output;
        std::string listed;
        for (const CString& statement : standIn.Statements())
            if (statement.Find("SYS.ALL_ERRORS") >= 0)
                listed = statement.GetString();
        // The third condition is there only for kinds with a type text. Without it the header of P
        // would pick up the body's row and be reported as failed.
        EXPECT_EQ(listed,
                  std::string("SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
                              "WHERE OWNER = :1 AND NAME = :2") +
                      (*c.pszType ? " AND TYPE = :3" : "") + " ORDER BY TYPE, SEQUENCE")
            << c.nKind;
        EXPECT_EQ(AOracleUtil::CompileErrorType(c.nKind), c.pszType);
    }
    // The node compiled takes its own half's state: the package header stays valid.
    ATreeOracleTrigger node;
    EXPECT_TRUE(util.CompilePackage(connection.get(), &node, "SCOTT", "P", FALSE));
    EXPECT_TRUE(node.IsValidFlag());
    // The same node is passed again, so its flag has to go from valid back to invalid.
    EXPECT_FALSE(util.CompilePackageBody(connection.get(), &node, "SCOTT", "P", FALSE));
    EXPECT_FALSE(node.IsValidFlag());
}

TEST_F(AOracleUtilCompileTest, FailedStatementReportsTheServersTextAndLeavesTheNode)
{
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nstatement ALTER PROCEDURE SCOTT.GONE*\nerror 4043 "
                                   "ORA-04043: object GONE does not exist\n"));
    ATreeOracleTrigger node;
    // A statement that failed says nothing about the object's state, so the flag must still be set
    // after the call.
    node.SetValidImage(TRUE);
    EXPECT_FALSE(util.CompileProcedure(connection.get(), &node, "SCOTT", "GONE", TRUE));
    EXPECT_TRUE(node.IsValidFlag());
    EXPECT_NE(Output().find("ORA-04043"), std::string::npos) << Output();
    Main()->GetOutputBar()->GetOutputPane().SetWindowText("");
    // Called with no node and FALSE as the last argument, the failure is told by the return value
    // alone and the server's text stays out of the bar.
    EXPECT_FALSE(util.CompileProcedure(connection.get(), nullptr, "SCOTT", "GONE", FALSE));
    EXPECT_EQ(Output().find("ORA-04043"), std::string::npos) << Output();
}

TEST(AOracleUtilSplitTest, ErrorTextsSplitAtLineFeeds)
{
    // Every piece gets the full position prefix. An empty text still gives one line, a single
    // closing line feed gives no extra one, and an empty line in the middle is kept: "a\n\nb"
    // makes three.
    const struct
    {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one", {"O.N - Line 1 Pos 2 : one"}},
        {"", {"O.N - Line 1 Pos 2 : "}},
        {"a\n", {"O.N - Line 1 Pos 2 : a"}},
        {"a\n\nb", {"O.N - Line 1 Pos 2 : a", "O.N - Line 1 Pos 2 : ", "O.N - Line 1 Pos 2 : b"}},
    };
    for (const auto& c : cases)
    {
        CStringArray out;
        AOracleUtil::SplitErrorText(c.text, "O", "N", "1", "2", out);
        std::vector<std::string> lines;
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            lines.emplace_back(out[i].GetString());
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(AOracleUtilCompileTest, UnusedColumnsTriggerStatusAndValidity)
{
    // This row serves both the node's flag after EnableTrigger and the IsObjectValid calls at the
    // end.
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) "
        "VALUES('SCOTT','TRG','TRIGGER','VALID')");
    // The statement quotes the mixed-case column, while the message names it without quotes.
    EXPECT_TRUE(util.SetUnusedColumn(connection.get(), "SCOTT", "EMP", "Sal", TRUE));
    EXPECT_TRUE(util.DropUnusedColumns(connection.get(), "SCOTT", "EMP", TRUE));
    ATreeOracleTrigger node;
    // Starts as invalid, so the flag can be set below only if EnableTrigger refreshes it along
    // with the status.
    node.SetValidImage(FALSE);
    EXPECT_TRUE(util.EnableTrigger(connection.get(), &node, "SCOTT", "TRG", FALSE, TRUE));
    EXPECT_EQ(node.GetStatus(), "DISABLED");
    EXPECT_TRUE(node.IsValidFlag());
    // The last argument decides whether a message is written. It is FALSE here, so the trigger is
    // enabled but the bar must not say so.
    EXPECT_TRUE(util.EnableTrigger(connection.get(), &node, "SCOTT", "TRG", TRUE, FALSE));
    EXPECT_EQ(node.GetStatus(), "ENABLED");
    EXPECT_EQ(Alters(), (std::vector<std::string>{
                            "ALTER TABLE SCOTT.EMP SET UNUSED COLUMN \"Sal\" INVALIDATE",
                            "ALTER TABLE SCOTT.EMP DROP UNUSED COLUMNS", "ALTER TRIGGER SCOTT.TRG DISABLE",
                            "ALTER TRIGGER SCOTT.TRG ENABLE"}));
    const std::string output = Output();
    EXPECT_NE(output.find("Column Sal in table SCOTT.EMP has been marked as unused."), std::string::npos)
        << output;
    EXPECT_NE(output.find("Unused columns in table SCOTT.EMP has been dropped ..."), std::string::npos);
    EXPECT_NE(output.find("Trigger SCOTT.TRG has been disabled."), std::string::npos);
    EXPECT_EQ(output.find("has been enabled"), std::string::npos);
    const CString type("TRIGGER"), view("VIEW");
    EXPECT_TRUE(util.IsObjectValid(connection.get(), "SCOTT", "TRG", &type));
    // A type given must match as well: TRG exists and is valid, but not as a view. A name that is
    // not found counts as not valid.
    EXPECT_FALSE(util.IsObjectValid(connection.get(), "SCOTT", "TRG", &view));
    EXPECT_FALSE(util.IsObjectValid(connection.get(), "SCOTT", "NONE", nullptr));
}
