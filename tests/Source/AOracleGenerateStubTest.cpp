// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the test-block generator against the stand-in OCI's sys.all_arguments: the blocks of a
// procedure with two NUMBER arguments and of a function with and without the owner's prefix byte
// for byte; DATE, VARCHAR2 and BOOLEAN arguments with and without typed values (quotes doubled);
// the output, COMMIT, ROLLBACK and exception endings; a short value list and a type outside the
// table; a package's function and procedure; a unit the catalogue does not list; and the block
// opened in a new Oracle editor that does not run it.
#include "AOracle/OracleStoredCodeTest.h"

#include "Frames/AChildFrm.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "AOracle/AOracleGenerateStub.h"
#include "SqlEditor/CSampleDoc.h"
#include "ResultView/CMyGridView.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Kernel/AOracleConnection.h"

namespace
{
using Stub = AOracleGenerateStub;

class AOracleGenerateStubTest : public OracleStoredCodeTest
{
protected:
    // An argument row: owner, object, package (null for none), name (null for a return value),
    // position, type and direction.
    void Argument(const char* pszOwner, const char* pszObject, const char* pszPackage, const char* pszName,
                  int nPosition, const char* pszType, const char* pszDirection)
    {
        // A null pointer becomes the bare word NULL, other text is put in quotes: P_ID gives
        // 'P_ID'. Quotes inside the text are not doubled, so the names passed here must not
        // contain one.
        auto literal = [](const char* psz) { return psz ? "'" + CString(psz) + "'" : CString("NULL"); };
        CString position;
        position.Format("%d", nPosition);
        // The position is written to the sequence column as well, so both give the same order.
        Sql("INSERT INTO sys.all_arguments(owner, object_name, package_name, argument_name, position, "
            "sequence, "
            "data_type, in_out) VALUES (" +
            literal(pszOwner) + ", " + literal(pszObject) + ", " + literal(pszPackage) + ", " +
            literal(pszName) + ", " + position + ", " + position + ", " + literal(pszType) + ", " +
            literal(pszDirection) + ")");
    }
    // The block for the unit, with the values and the parameters page's three flags.
    std::string Block(const char* pszOwner, const char* pszName, int nKind, std::vector<CString> typed,
                      int nOut = 0, int nCommit = 0, int nRollback = 0, const char* pszMember = nullptr)
    {
        // The pages are created without a parent and serve only as holders of the values that the
        // generator reads.
        AOracleProcWizard1 parameters(nullptr);
        parameters.m_nOutToOutput = nOut;
        parameters.m_nCommit = nCommit;
        parameters.m_nRollback = nRollback;
        AOracleProcWizard3 values(nullptr);
        for (const CString& value : typed)
            values.GetValues()->Add(value);
        AOracleProcWizard4 entryPoint(nullptr);
        if (pszMember)
        {
            *entryPoint.GetEntryPoint() = pszMember;
            // The member's name is handed over twice, in the entry point page and as the
            // application's save answer. The package test checks that the save answer is empty
            // afterwards.
            m_pApp->SetSaveAnswer(pszMember);
        }
        // Init takes the addresses of these strings, so they are named variables that live until
        // Generate has finished.
        const CString owner = pszOwner, name = pszName;
        Stub stub;
        // The last argument is FALSE here and the block is read from GetResult; the editor test
        // passes TRUE to have it opened in a window.
        stub.Init(pRoot->GetConnection(), &owner, &name, nKind, &parameters, &values,
                  pszMember ? &entryPoint : nullptr, FALSE);
        if (pszMember)
            stub.SetPackageMember(TRUE);
        // An EXPECT and not an ASSERT, since the method returns a value and a fatal check is only
        // allowed in a void function.
        EXPECT_TRUE(stub.Generate());
        return stub.GetResult().GetString();
    }
    AOracleConnection* Oracle() { return dynamic_cast<AOracleConnection*>(pRoot->GetConnection()); }
};
} // namespace

TEST_F(AOracleGenerateStubTest, TheBlocksOfAProcedureAndOfAFunctionComeOutByteForByte)
{
    // Inserted last first: the position orders them.
    Argument("SALES", "ADJUST_PRICE", nullptr, "P_PCT", 2, "NUMBER", "IN");
    Argument("SALES", "ADJUST_PRICE", nullptr, "P_ID", 1, "NUMBER", "IN");
    // Values belong to arguments by position, not by order of insertion. The empty first value
    // leaves p_id at the NUMBER default 0, and "10" goes to p_pct.
    EXPECT_EQ(Block("SALES", "ADJUST_PRICE", Stub::kProcedure, {"", "10"}),
              "DECLARE\n"
              "   p_id NUMBER;\n"
              "   p_pct NUMBER;\n"
              "BEGIN\n"
              "   /* initialize variables */\n"
              "   p_id := 0;\n"
              "   p_pct := 10;\n"
              "\n"
              "   /* now call the stored procedure */\n"
              "   sales.adjust_price(p_id, p_pct);\n"
              "\n"
              "END;\n");

    // A return value is a row without a name at position 0; the block declares it as retValue.
    Argument("APP", "F_NOW", nullptr, nullptr, 0, "VARCHAR2", "OUT");
    // The connection's own schema is kept and put back once both blocks are made.
    const CString schema = Oracle()->GetSchema();
    // The owner APP is lower-cased before it is compared with the current schema. "app" therefore
    // matches and the call is plain f_now, while "APP" below differs and the call becomes
    // app.f_now.
    Oracle()->SetSchema("app");
    const std::string own = Block("APP", "F_NOW", Stub::kFunction, {}, 1);
    Oracle()->SetSchema("APP");
    const std::string other = Block("APP", "F_NOW", Stub::kFunction, {}, 1);
    Oracle()->SetSchema(schema);
    EXPECT_EQ(own, "DECLARE\n"
                   "   retValue VARCHAR2(2000);\n"
                   "BEGIN\n"
                   "\n"
                   "   /* now call the stored function */\n"
                   "   retValue := f_now;\n"
                   "\n"
                   "   /* output the result */\n"
                   "   dbms_output.put_line('retValue: ' || SUBSTR(retValue, 1, 255));\n"
                   "\n"
                   "EXCEPTION\n"
                   "   WHEN OTHERS THEN\n"
                   "      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);\n"
                   "END;\n");
    // The line breaks on both sides are part of the search, so the whole line has to match and not
    // just the call within it.
    EXPECT_NE(other.find("\n   retValue := app.f_now;\n"), std::string::npos)
        << "the current schema compared exactly with the lower-cased owner\n"
        << other;
}

TEST_F(AOracleGenerateStubTest, TypesValuesAndEndingsFollowTheParametersPage)
{
    // Two DATE arguments cover both cases: the empty value gives SYSDATE, the typed one is wrapped
    // in TO_DATE with a fixed format.
    Argument("APP", "P_ALL", nullptr, "P_DAY", 1, "DATE", "IN");
    Argument("APP", "P_ALL", nullptr, "P_WHEN", 2, "DATE", "IN");
    // An IN/OUT argument appears in both places, set before the call and printed after it.
    Argument("APP", "P_ALL", nullptr, "P_NAME", 3, "VARCHAR2", "IN/OUT");
    Argument("APP", "P_ALL", nullptr, "P_CODE", 4, "CHAR", "IN");
    // The catalogue's name for the type is not valid in a declaration; the block has to say
    // BOOLEAN.
    Argument("APP", "P_ALL", nullptr, "P_FLAG", 5, "PL/SQL BOOLEAN", "IN/OUT");
    // An OUT argument is declared, passed and printed but not initialised, and it takes no typed
    // value. That is why five values are enough for these six arguments.
    Argument("APP", "P_ALL", nullptr, "P_OK", 6, "PL/SQL BOOLEAN", "OUT");
    const std::string block =
        Block("APP", "P_ALL", Stub::kProcedure, {"", "JAN-02-2024 10:00:00", "O'Brien", "", "FALSE"}, 1, 1);
    // BOOLEAN values are printed through an IF because put_line does not accept them. The COMMIT
    // stands before the exception section, so it is reached only when the call and the output have
    // succeeded.
    EXPECT_EQ(block, "DECLARE\n"
                     "   p_day DATE;\n"
                     "   p_when DATE;\n"
                     "   p_name VARCHAR2(2000);\n"
                     "   p_code CHAR;\n"
                     "   p_flag BOOLEAN;\n"
                     "   p_ok BOOLEAN;\n"
                     "BEGIN\n"
                     "   /* initialize variables */\n"
                     "   p_day := SYSDATE;\n"
                     "   p_when := TO_DATE('JAN-02-2024 10:00:00', 'MON-DD-YYYY HH24:MI:SS');\n"
                     "   p_name := 'O''Brien';\n"
                     "   p_code := '';\n"
                     "   p_flag := FALSE;\n"
                     "\n"
                     "   /* now call the stored procedure */\n"
                     "   app.p_all(p_day, p_when, p_name, p_code, p_flag, p_ok);\n"
                     "\n"
                     "   /* output the results */\n"
                     "   dbms_output.put_line('p_name: ' || SUBSTR(p_name, 1, 255));\n"
                     "   IF(p_flag) THEN\n"
                     "      dbms_output.put_line('p_flag: TRUE');\n"
                     "   ELSE\n"
                     "      dbms_output.put_line('p_flag: FALSE');\n"
                     "   END IF;\n"
                     "   IF(p_ok) THEN\n"
                     "      dbms_output.put_line('p_ok: TRUE');\n"
                     "   ELSE\n"
                     "      dbms_output.put_line('p_ok: FALSE');\n"
                     "   END IF;\n"
                     "\n"
                     "   COMMIT;\n"
                     "EXCEPTION\n"
                     "   WHEN OTHERS THEN\n"
                     "      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);\n"
                     "END;\n");
    // OUT values ignored: neither the output nor the exception section, also with a COMMIT; a
    // ROLLBACK instead.
    const std::string ignored = Block("APP", "P_ALL", Stub::kProcedure, {}, 0, 1);
    // The word occurs both in the comment above the output lines and in each dbms_output call, so
    // this one search rules out both.
    EXPECT_EQ(ignored.find("output"), std::string::npos) << ignored;
    EXPECT_EQ(ignored.find("EXCEPTION"), std::string::npos);
    // COMMIT followed directly by END also shows that no exception section stands between them.
    EXPECT_NE(ignored.find("\n   COMMIT;\nEND;\n"), std::string::npos) << ignored;
    // With an empty value list each argument that needs a value takes the default of its type; for
    // BOOLEAN that is TRUE.
    EXPECT_NE(ignored.find("   p_flag := TRUE;\n"), std::string::npos) << "the BOOLEAN default";
    // The last three numbers are output, COMMIT and ROLLBACK, so this block asks for a ROLLBACK
    // alone.
    const std::string rolledBack = Block("APP", "P_ALL", Stub::kProcedure, {}, 0, 0, 1);
    EXPECT_NE(rolledBack.find("\n   ROLLBACK;\nEND;\n"), std::string::npos) << rolledBack;
    EXPECT_EQ(rolledBack.find("COMMIT"), std::string::npos);
}

TEST_F(AOracleGenerateStubTest, AShortValueListLeavesDefaultsAndATypeOutsideTheTableTakesItsEntry)
{
    // RAW has no initialisation but still uses up its place in the value list. Of {"ff", "5"} the
    // first goes to p_raw and is not written, the second gives p_n := 5. The list then ends, so
    // p_s and p_m get their defaults '' and 0.
    Argument("APP", "P_MIX", nullptr, "P_RAW", 1, "RAW", "IN");
    Argument("APP", "P_MIX", nullptr, "P_N", 2, "NUMBER", "IN");
    Argument("APP", "P_MIX", nullptr, "P_S", 3, "VARCHAR2", "IN");
    Argument("APP", "P_MIX", nullptr, "P_M", 4, "NUMBER", "IN");
    // The RAW argument's entry "ff" is its own: no initialisation, the next entry is p_n's.
    EXPECT_EQ(Block("APP", "P_MIX", Stub::kProcedure, {"ff", "5"}), "DECLARE\n"
                                                                    "   p_raw RAW;\n"
                                                                    "   p_n NUMBER;\n"
                                                                    "   p_s VARCHAR2(2000);\n"
                                                                    "   p_m NUMBER;\n"
                                                                    "BEGIN\n"
                                                                    "   /* initialize variables */\n"
                                                                    "   p_n := 5;\n"
                                                                    "   p_s := '';\n"
                                                                    "   p_m := 0;\n"
                                                                    "\n"
                                                                    "   /* now call the stored procedure */\n"
                                                                    "   app.p_mix(p_raw, p_n, p_s, p_m);\n"
                                                                    "\n"
                                                                    "END;\n");
    // One initialisation: the singular comment.
    Argument("APP", "P_ONE", nullptr, "P_X", 1, "INTEGER", "IN");
    // The typed 7 comes out without quotes, so INTEGER is treated as a number like NUMBER.
    EXPECT_NE(
        Block("APP", "P_ONE", Stub::kProcedure, {"7"}).find("   /* initialize variable */\n   p_x := 7;\n"),
        std::string::npos);
    // A unit the catalogue does not list: no declarations, the plain call.
    EXPECT_EQ(Block("APP", "GONE", Stub::kProcedure, {}),
              "BEGIN\n\n   /* now call the stored procedure */\n   app.gone;\n\nEND;\n");
    // Without catalogue rows the form of the call follows from the kind passed in: kFunction
    // assigns to retValue, kProcedure above does not.
    EXPECT_EQ(Block("APP", "GONE_F", Stub::kFunction, {}),
              "BEGIN\n\n   /* now call the stored function */\n   retValue := app.gone_f;\n\nEND;\n");
}

TEST_F(AOracleGenerateStubTest, PackageMembersAreCalledThroughTheirPackage)
{
    // For a package member the object column holds the member and the package column the package.
    // GET_RATE has the nameless row at position 0 and is called as a function; SET_RATE has none
    // and is called as a procedure.
    Argument("APP", "GET_RATE", "PKG", nullptr, 0, "NUMBER", "OUT");
    Argument("APP", "GET_RATE", "PKG", "P_CODE", 1, "VARCHAR2", "IN");
    Argument("APP", "SET_RATE", "PKG", "P_RATE", 1, "NUMBER", "IN");
    // A member of the same name in another package stays out.
    Argument("APP", "SET_RATE", "OTHER", "P_X", 1, "NUMBER", "IN");
    // The return value takes no entry from the value list, so "EUR" belongs to p_code. A NUMBER
    // result is printed through TO_CHAR, where a VARCHAR2 one is cut to 255 characters with
    // SUBSTR.
    EXPECT_EQ(Block("APP", "PKG", Stub::kPackage, {"EUR"}, 1, 0, 0, "GET_RATE"),
              "DECLARE\n"
              "   retValue NUMBER;\n"
              "   p_code VARCHAR2(2000);\n"
              "BEGIN\n"
              "   /* initialize variable */\n"
              "   p_code := 'EUR';\n"
              "\n"
              "   /* now call the stored function in the package */\n"
              "   retValue := app.pkg.get_rate(p_code);\n"
              "\n"
              "   /* output the result */\n"
              "   dbms_output.put_line('retValue: ' || TO_CHAR(retValue));\n"
              "\n"
              "EXCEPTION\n"
              "   WHEN OTHERS THEN\n"
              "      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);\n"
              "END;\n");
    // The package body kind gives the same form of call as the package kind. Had the row of the
    // other package been read too, p_x would stand beside p_rate in the declaration and the call.
    EXPECT_EQ(Block("APP", "PKG", Stub::kPackageBody, {"1.5"}, 0, 0, 0, "SET_RATE"),
              "DECLARE\n"
              "   p_rate NUMBER;\n"
              "BEGIN\n"
              "   /* initialize variable */\n"
              "   p_rate := 1.5;\n"
              "\n"
              "   /* now call the stored procedure in the package */\n"
              "   app.pkg.set_rate(p_rate);\n"
              "\n"
              "END;\n");
    // An answer left behind could be picked up by whatever reads it next.
    EXPECT_EQ(m_pApp->GetSaveAnswer(), "") << "the hand-over text is taken";
    // The statement is compared as exact text, runs of blanks included. The quote in the owner is
    // doubled, the overload number adds its own condition, and ORDER BY position is what puts
    // arguments in calling order whatever the order of the rows.
    EXPECT_EQ(
        Stub::MemberDeclarationStatement("A'B", "PKG", "M", "2"),
        "SELECT argument_name,        DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', data_type),        "
        "in_out FROM   sys.all_arguments WHERE  owner        = 'A''B' AND    package_name = 'PKG' AND    "
        "object_name  = 'M' AND    DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', data_type) IS NOT NULL "
        "AND    overload     = '2' ORDER BY position");
}

TEST_F(AOracleGenerateStubTest, TheBlockOpensInANewOracleEditorThatDoesNotRunIt)
{
    Argument("APP", "RUN_ME", nullptr, "P_ID", 1, "NUMBER", "IN");
    ATreeElement* pUnit = AddNode<ATreeOracleProcedure>("RUN_ME");
    ASSERT_NE(pUnit, nullptr);
    Tree()->SelectItem(pUnit->GetTreeItem());
    AOracleProcWizard1 parameters(nullptr);
    const CString owner = "APP", name = "RUN_ME";
    // Remembered so that a newly opened window can be told from one that was already active.
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    // Clears what setting up has sent, so the search at the end sees only statements sent from
    // here on.
    standIn.ClearRecord();
    Stub stub;
    // No values page is passed, which the generator has to accept, and the final TRUE asks for the
    // editor window.
    stub.Init(pRoot->GetConnection(), &owner, &name, Stub::kProcedure, &parameters, nullptr, nullptr, TRUE);
    ASSERT_TRUE(stub.Generate());
    CMDIChildWnd* pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    ASSERT_NE(pChild, pBefore);
    auto* pFrame = dynamic_cast<AChildFrm*>(pChild);
    // A wrong frame type leaves pEditor null as well, so the check below catches both cases.
    auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
    ASSERT_NE(pEditor, nullptr);
    CCrystalTextBuffer& buffer = pEditor->GetDocument()->m_xTextBuffer;
    std::string text;
    // Each line is copied by its stored length. Line breaks go between the lines and not after the
    // last one, which is why the comparison adds one at the end.
    for (int i = 0; i < buffer.GetLineCount(); ++i)
        text += (i > 0 ? "\n" : "") +
                std::string(buffer.GetLineText(i), static_cast<size_t>(buffer.GetLineLength(i)));
    EXPECT_EQ(text + "\n", stub.GetResult().GetString()) << "the editor holds the block to its last line";
    ASSERT_NE(pEditor->GetResultView(), nullptr);
    EXPECT_EQ(pEditor->GetResultView()->GetServerKind(), 1);
    EXPECT_TRUE(pEditor->GetResultView()->HasNoResultPane());
    // The block calls the unit in lower case. Find is case-sensitive, so a catalogue query that
    // carries the names as passed in, in upper case, does not count as a run.
    for (const CString& statement : standIn.Statements())
        EXPECT_EQ(statement.Find("app.run_me"), -1) << "not run: " << statement;
    EXPECT_TRUE(m_pApp->GetPendingSql(FALSE).IsEmpty()) << "nothing left for a later window";
    EXPECT_TRUE(m_pApp->TakeRunNextResult());
}
