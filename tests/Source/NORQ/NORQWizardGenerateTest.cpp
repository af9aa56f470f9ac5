// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the gateway code generator on the stand-ins (SQL Server source, Oracle target): the
// statement order (target-schema lookups, drops, type, collection type, specification, body,
// view), the progress, the refusals before anything runs (1193 with its list, 1194 also with
// Overwrite, names that are no Oracle identifiers, a source that is no query, no connection), the
// question 1195 answered No sending nothing, a failing CREATE's box with the server's text, and
// the source SELECT described once per generation.
#include "NORQWizardTest.h"

#include "Windows/AStatusBar.h"
#include "CTarvikApp.h"

#include <algorithm>

namespace
{
bool StartsWith(const std::string& text, const char* pszPrefix)
{
    // Searching backwards from position 0 can match only at index 0, so the rest of a long
    // statement is not scanned. An empty prefix matches every text.
    return text.rfind(pszPrefix, 0) == 0;
}
} // namespace

TEST_F(NORQWizardTest, OverwriteLooksUpTheTargetSchemaThenDropsThenCreatesInOrder)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    AddObject("SCOTT", "NT_ORDERS", "TYPE");
    AddObject("SCOTT", "TYPE_ORDERS", "TYPE");
    // Only the body is listed for this name, yet the statement expected below is DROP PACKAGE, not
    // DROP PACKAGE BODY.
    AddObject("SCOTT", "NORQ_ORDERS", "PACKAGE BODY");
    AddObject("SCOTT", "VW_ORDERS", "VIEW");
    AddObject("APP", "VW_ORDERS", "TABLE"); // another schema's object stays untouched
    NORQMSSQLWizard generator;
    Fill(generator, pRoot, "1");
    // Connecting may have left statements and boxes in the records; they are cleared so that the
    // indexes below count from the generator's first statement.
    oci.ClearRecord();
    standIn.ClearRecord();
    boxes.clear();
    EXPECT_EQ(generator.Generate(), 1) << FirstBox();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    const std::string lookup =
        "SELECT owner,        object_name,        object_type FROM   sys.all_objects WHERE  "
        "object_name = '";
    const std::vector<std::string> statements = OracleTexts();
    // Drops run from the dependent to what it depends on: the collection type NT_ORDERS goes
    // before its element type TYPE_ORDERS. The creates run the other way round, as a table type
    // needs its element type to exist.
    const std::vector<std::string> expected = {
        lookup + "NT_ORDERS' AND    owner = 'SCOTT'",
        lookup + "TYPE_ORDERS' AND    owner = 'SCOTT'",
        lookup + "NORQ_ORDERS' AND    owner = 'SCOTT'",
        lookup + "VW_ORDERS' AND    owner = 'SCOTT'",
        "DROP TYPE SCOTT.NT_ORDERS",
        "DROP TYPE SCOTT.TYPE_ORDERS",
        "DROP PACKAGE SCOTT.NORQ_ORDERS",
        "DROP VIEW SCOTT.VW_ORDERS",
        "CREATE OR REPLACE TYPE SCOTT.TYPE_ORDERS AS OBJECT (\n     name VARCHAR2(20),\n     price NUMBER,\n "
        "    "
        "created DATE,\n     code VARCHAR2(8))",
        "CREATE OR REPLACE TYPE SCOTT.NT_ORDERS AS TABLE OF SCOTT.TYPE_ORDERS",
    };
    // Ten statements are compared in full and three more by their beginning or text, 13 in all.
    // The size is asserted first because the lines below index up to 12.
    ASSERT_EQ(statements.size(), expected.size() + 3);
    EXPECT_EQ(std::vector<std::string>(statements.begin(), statements.begin() + 10), expected);
    EXPECT_TRUE(StartsWith(statements[10], "CREATE OR REPLACE PACKAGE SCOTT.NORQ_ORDERS IS \n"))
        << statements[10];
    EXPECT_TRUE(StartsWith(statements[11], "CREATE OR REPLACE PACKAGE BODY SCOTT.NORQ_ORDERS IS \n"));
    // "created" is the third column of the row type, hence the 3. Its value is fetched as text and
    // converted with an explicit format, so the session's date format plays no part.
    EXPECT_NE(statements[11].find("      dCreated := TO_DATE(NORQ.getvarCursorMSSQL(cuMSSQL, 3), 'YYYY-MM-DD "
                                  "HH24:MI:SS');\n"),
              std::string::npos);
    EXPECT_EQ(statements[12],
              "CREATE OR REPLACE VIEW SCOTT.VW_ORDERS(NAME,\nPRICE,\nCREATED,\nCODE)\nAS\nSELECT\n"
              "\"NAME\",\n\"PRICE\",\n\"CREATED\",\n\"CODE\"\nFROM TABLE(CAST(SCOTT.NORQ_ORDERS."
              "SelectData() AS NT_ORDERS)) p1");
    // The source SELECT ran once, and the progress went up to 4 and ended.
    const std::vector<CString> sent = standIn.Calls("dbcmd");
    // The count compares whole call texts, so a second run of the same SELECT, for instance once
    // for the type and again for the package, would give 2.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), CString("dbcmd SELECT * FROM dbo.orders")), 1);
    AStatusBar* pStatus = m_pApp->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    // The position can still be read after the progress has ended. It is 4 for five CREATE
    // statements because the package specification and body share one step.
    EXPECT_FALSE(pStatus->IsProgressActive());
    EXPECT_EQ(pStatus->GetProgressPos(), 4);
}

TEST_F(NORQWizardTest, AnotherOperationsProgressIsLeftAlone)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    AStatusBar* pStatus = m_pApp->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    // The range and position differ from what the generator would set itself, so both a moved
    // position and an ended progress would show.
    pStatus->BeginProgress(0, 10);
    pStatus->SetProgressPos(7);
    NORQMSSQLWizard generator;
    Fill(generator, pRoot);
    EXPECT_EQ(generator.Generate(), 1) << FirstBox();
    EXPECT_TRUE(pStatus->IsProgressActive());
    EXPECT_EQ(pStatus->GetProgressPos(), 7);
    // The test began this progress, so it also ends it.
    pStatus->EndProgress();
}

TEST_F(NORQWizardTest, ExistingObjectsOfTheTargetSchemaAreListedAndNothingElseRuns)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    AddObject("SCOTT", "VW_ORDERS", "VIEW");
    AddObject("SCOTT", "NORQ_ORDERS", "PACKAGE");
    // The name is one the generator wants, but the owner is APP, so it must not appear in the
    // list.
    AddObject("APP", "TYPE_ORDERS", "TYPE");
    NORQMSSQLWizard generator;
    Fill(generator, pRoot);
    oci.ClearRecord();
    boxes.clear();
    EXPECT_EQ(generator.CheckExistingObjects(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    // The rows come as the server gives them; both of the target schema, the other owner's not.
    EXPECT_TRUE(boxes[0] == "The following objects could not be generated cause the object name already "
                            "exists:\n\nSCOTT.VW_ORDERS - VIEW\nSCOTT.NORQ_ORDERS - PACKAGE\n" ||
                boxes[0] == "The following objects could not be generated cause the object name already "
                            "exists:\n\nSCOTT.NORQ_ORDERS - PACKAGE\nSCOTT.VW_ORDERS - VIEW\n")
        << boxes[0];
    // One statement asks for all names together, unlike Generate, which sends one lookup for each
    // name.
    ASSERT_EQ(oci.Statements().size(), 1u);
    EXPECT_EQ(oci.Statements()[0], generator.ExistingObjectsStatement());
    // Free names pass.
    generator.SetViewName("VW_OTHER");
    generator.SetPackageName("NORQ_OTHER");
    // APP still owns a TYPE_ORDERS and the type's name was not changed, so passing here also shows
    // that the owner counts and not the name alone.
    EXPECT_EQ(generator.CheckExistingObjects(), 1);
}

TEST_F(NORQWizardTest, RefusalsBeforeAnythingRuns)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    struct Case
    {
        const char* pszId;
        // Applied after Fill, so each case spoils one setting of an otherwise complete generator.
        std::function<void(NORQWizard&)> change;
        const char* pszBox;
    };
    // The first case gives the view the name that the object type already has. In the schema case
    // the text is "a.b (ORCL)" but the box names "a.b", so the connection part in brackets is cut
    // off before the name is checked.
    const Case cases[] = {
        {"equal names with Overwrite", [](NORQWizard& g) { g.SetViewName("TYPE_ORDERS"); },
         "Every object must have a unique name."},
        {"a name that is no identifier", [](NORQWizard& g) { g.SetViewName("V; DROP USER X"); },
         "\"V; DROP USER X\" is not a valid Oracle name: it must begin with a letter, hold only letters, "
         "digits, _, "
         "$ and #, and have at most 30 characters."},
        {"a schema that is no identifier", [](NORQWizard& g) { g.SetSchema("a.b (ORCL)"); },
         "\"a.b\" is not a valid Oracle name: it must begin with a letter, hold only letters, digits, _, $ "
         "and #, and "
         "have at most 30 characters."},
        {"a source that is no query", [](NORQWizard& g) { g.SetSelect("DELETE FROM dbo.orders"); },
         "The source statement must be a query beginning with SELECT or WITH."},
        {"no Oracle connection", [](NORQWizard& g) { g.SetOracleConnection(nullptr); },
         "No Oracle connection belongs to the chosen schema. Connect to Oracle and choose a schema of that "
         "connection."},
    };
    for (const Case& c : cases)
    {
        // A new generator for each case keeps one case's change out of the next.
        NORQMSSQLWizard generator;
        Fill(generator, pRoot, "1");
        c.change(generator);
        oci.ClearRecord();
        standIn.ClearRecord();
        boxes.clear();
        EXPECT_EQ(generator.Generate(), 0) << c.pszId;
        EXPECT_EQ(boxes, std::vector<std::string>{c.pszBox}) << c.pszId;
        // Both servers' records must be empty: the refusal comes before the Oracle lookups and
        // also before the source SELECT is sent.
        EXPECT_TRUE(oci.Statements().empty()) << c.pszId;
        EXPECT_TRUE(standIn.Calls("dbcmd").empty()) << c.pszId;
    }
}

TEST_F(NORQWizardTest, AnObjectOfAnotherKindIsAskedForAndNoSendsNothing)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    // This object has the expected kind, so no question is asked about it; only the table in the
    // view's place brings up a box.
    AddObject("SCOTT", "TYPE_ORDERS", "TYPE");
    AddObject("SCOTT", "VW_ORDERS", "TABLE");
    NORQMSSQLWizard generator;
    Fill(generator, pRoot, "1");
    oci.ClearRecord();
    boxes.clear();
    nAnswer = IDNO;
    EXPECT_EQ(generator.Generate(), 0);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Object VW_ORDERS is not a view - it is a table.\n Are you sure you "
                                       "want to drop it ?"});
    // Find gives 0 only for a statement that begins with the lookup text. TYPE_ORDERS could be
    // dropped without a question, but it is still there after No, so the asking is finished before
    // the first drop.
    for (const CString& statement : oci.Statements())
        EXPECT_EQ(statement.Find("SELECT owner"), 0) << statement; // the lookups only
    // Yes drops it by its own kind, after every lookup.
    nAnswer = IDYES;
    oci.ClearRecord();
    EXPECT_EQ(generator.Generate(), 1) << FirstBox();
    const std::vector<std::string> sent = OracleStatements(40);
    // Positions 0 to 3 are the four lookups, which the second call makes again, so the drops stand
    // at 4 and 5. The table is dropped with its own kind, not with DROP VIEW.
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 4, sent.begin() + 6),
              (std::vector<std::string>{"DROP TYPE SCOTT.TYPE_ORDERS", "DROP table SCOTT.VW_ORDERS"}));
}

TEST_F(NORQWizardTest, AFailingCreateShowsItsBoxWithTheServersTextAndStops)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    struct Case
    {
        const char* pszPattern;
        const char* pszBox;
        size_t nStatements; // sent to Oracle after the four lookups, the failing one included
        int nProgress;
    };
    // The statement counts rise by one from case to case, but the progress stays at 2 for both
    // package cases, since the step counts only when specification and body are both done.
    // "PACKAGE SCOTT.*" does not match the body's statement, so the two can fail separately.
    const Case cases[] = {
        {"CREATE OR REPLACE TYPE SCOTT.TYPE_ORDERS*",
         "Could not create type SCOTT.TYPE_ORDERS\nORA-00902: bad", 1, 0},
        {"CREATE OR REPLACE TYPE SCOTT.NT_ORDERS*",
         "Could not create collection type SCOTT.NT_ORDERS\nORA-00902: bad", 2, 1},
        {"CREATE OR REPLACE PACKAGE SCOTT.*", "Could not create package SCOTT.NORQ_ORDERS\nORA-00902: bad", 3,
         2},
        {"CREATE OR REPLACE PACKAGE BODY*", "Could not create package SCOTT.NORQ_ORDERS\nORA-00902: bad", 4,
         2},
        {"CREATE OR REPLACE VIEW*", "Could not create view SCOTT.VW_ORDERS\nORA-00902: bad", 5, 3},
    };
    for (const Case& c : cases)
    {
        // Each script makes just one CREATE fail, so the statements before it succeed and the stop
        // can be placed exactly.
        OracleScript(std::string("statement ") + c.pszPattern + "\nerror 902 ORA-00902: bad\n");
        NORQMSSQLWizard generator;
        Fill(generator, pRoot);
        oci.ClearRecord();
        boxes.clear();
        EXPECT_EQ(generator.Generate(), 0) << c.pszPattern;
        EXPECT_EQ(boxes, std::vector<std::string>{c.pszBox}) << c.pszPattern;
        // For the view this is 4 + 5 = 9, with the failing CREATE as the last one. Nothing follows
        // it, so the objects created before the failure are not dropped again.
        EXPECT_EQ(oci.Statements().size(), 4 + c.nStatements) << c.pszPattern;
        EXPECT_EQ(m_pApp->GetStatusBar()->GetProgressPos(), c.nProgress) << c.pszPattern;
        // The progress must be ended on the failing path too, or it would stay on the status bar
        // after the box.
        EXPECT_FALSE(m_pApp->GetStatusBar()->IsProgressActive());
    }
}

TEST_F(NORQWizardTest, ARefusedSourceStatementShowsItsErrorAndSendsNothingToOracle)
{
    ATreeOracleRoot* pRoot = ConnectOracle("scott", "ORCL");
    ASSERT_NE(pRoot, nullptr);
    CString error;
    ASSERT_TRUE(
        standIn.LoadScript("batch SELECT * FROM dbo.gone\nmessage 208 16 Invalid object name 'dbo.gone'.\n"
                           "fail\n",
                           &error))
        << error;
    NORQMSSQLWizard generator;
    Fill(generator, pRoot);
    // Set after Fill, which supplies a SELECT of its own.
    generator.SetSelect("SELECT * FROM dbo.gone");
    oci.ClearRecord();
    boxes.clear();
    EXPECT_EQ(generator.Generate(), 0);
    ASSERT_FALSE(boxes.empty());
    // Only the last box is checked and only its beginning, as the server's own text follows the
    // line break.
    EXPECT_EQ(boxes.back().find("The source statement could not be run:\n"), 0u) << boxes.back();
    // Not even the lookups were sent, so the source is described before Oracle is asked anything.
    EXPECT_TRUE(oci.Statements().empty());
}
