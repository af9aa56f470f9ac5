// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the statement texts of the Oracle sequence, synonym, database link, library and
// directory forms, built without a window on an Oracle connection: the examples byte for byte in
// the one-line and the formatted layout, names through the identifier rule, values with
// apostrophes as literals, the link's masked and quoted passwords and its checks in order.
#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkSql.h"
#include "Dialogs/OracleDialogs/AOracleDirectorySql.h"
#include "Dialogs/OracleDialogs/AOracleLibrarySql.h"
#include "Dialogs/OracleDialogs/AOracleSequenceSql.h"
#include "Dialogs/OracleDialogs/AOracleSynonymSql.h"
#include "OracleFormTest.h"

namespace
{
// The builders put this separator between clauses, so one builder gives both the statement to run
// and the text to show. With kFormatted each clause starts on a new line behind two tabs.
const CString kOneLine = " ";
const CString kFormatted = "\r\n\t\t";

// Adds nothing of its own; it gives these tests the base fixture's pConnection, which the builders
// take for writing names.
class AOracleFormStatementsTest : public OracleFormTest
{
};
} // namespace

TEST_F(AOracleFormStatementsTest, QuoteLiteralDoublesEveryApostropheAndNothingElse)
{
    // Backslashes pass through unchanged, since only the apostrophe is special in an Oracle
    // literal.
    EXPECT_EQ(AOracleUtil::QuoteLiteral("C:\\libs\\my.dll"), "C:\\libs\\my.dll");
    // Three apostrophes go in and six come out. The result has no enclosing quotes; those belong
    // to the statement around it.
    EXPECT_EQ(AOracleUtil::QuoteLiteral("it's 'x'"), "it''s ''x''");
    EXPECT_EQ(AOracleUtil::QuoteLiteral(""), "");
}

TEST_F(AOracleFormStatementsTest, SequenceCreateAndAlterTexts)
{
    // The limits and the flags are left at their defaults, and each of them then appears in its
    // negative form, from NOMAXVALUE to NOORDER.
    AOracleSequenceSql::Values values;
    values.schema = "APP";
    values.name = "S1";
    values.increment = "1";
    values.startWith = "1";
    // The separator also follows the last clause, which explains the blank at the end here and the
    // line break with two tabs at the end of the formatted text.
    EXPECT_EQ(
        AOracleSequenceSql::BuildCreateSQL(pConnection, values, kOneLine),
        "CREATE SEQUENCE APP.S1 INCREMENT BY 1 START WITH 1 NOMAXVALUE NOMINVALUE NOCYCLE NOCACHE NOORDER ");
    EXPECT_EQ(
        AOracleSequenceSql::BuildCreateSQL(pConnection, values, kFormatted),
        "CREATE SEQUENCE APP.S1\r\n\t\tINCREMENT BY 1\r\n\t\tSTART WITH 1\r\n\t\tNOMAXVALUE\r\n\t\tNOMINVALUE"
        "\r\n\t\tNOCYCLE\r\n\t\tNOCACHE\r\n\t\tNOORDER\r\n\t\t");

    struct Case
    {
        const char* id;
        const char *minimum, *maximum;
        const char* expected;
    };
    // The loaded limits are 1 and 100, and a limit is written only where it differs from them. So
    // 5 and 50 give MAXVALUE 50 MINVALUE 5, an emptied field gives NOMAXVALUE or NOMINVALUE, and
    // equal values give nothing. START WITH stays out although startWith is still set, because
    // Oracle's plain ALTER does not take it.
    const Case cases[] = {
        {"unchanged limits", "1", "100", "ALTER SEQUENCE APP.S1 INCREMENT BY 1 CYCLE CACHE 20 ORDER "},
        {"maximum cleared", "1", "", "ALTER SEQUENCE APP.S1 INCREMENT BY 1 NOMAXVALUE CYCLE CACHE 20 ORDER "},
        {"both changed", "5", "50",
         "ALTER SEQUENCE APP.S1 INCREMENT BY 1 MAXVALUE 50 MINVALUE 5 CYCLE CACHE 20 ORDER "},
        {"minimum cleared", "", "100",
         "ALTER SEQUENCE APP.S1 INCREMENT BY 1 NOMINVALUE CYCLE CACHE 20 ORDER "},
    };
    values.cycle = values.order = values.cache = TRUE;
    values.cacheSize = "20";
    for (const Case& c : cases)
    {
        values.minimum = c.minimum;
        values.maximum = c.maximum;
        EXPECT_EQ(AOracleSequenceSql::BuildAlterSQL(pConnection, values, "1", "100", kOneLine), c.expected)
            << c.id;
    }
    // A blank inside a name and a leading underscore both break the plain identifier rule, so both
    // names must come out in double quotes.
    values.schema = "MY APP";
    values.name = "_S";
    // Exactly 30 characters: 16 up to the blank after SEQUENCE, 8 for the quoted schema, the dot,
    // 4 for the quoted name and one blank. The clauses behind it would differ from the first
    // check, as the flags are now set.
    EXPECT_EQ(AOracleSequenceSql::BuildCreateSQL(pConnection, values, kOneLine).Left(30),
              "CREATE SEQUENCE \"MY APP\".\"_S\" ");
}

TEST_F(AOracleFormStatementsTest, SynonymTexts)
{
    AOracleSynonymSql::Values values;
    values.schema = "APP";
    values.name = "EMPS";
    values.objectSchema = "HR";
    values.object = "EMPLOYEES";
    values.dbLink = "<none>";
    EXPECT_EQ(AOracleSynonymSql::BuildCreateSQL(pConnection, values, kOneLine),
              "CREATE SYNONYM APP.EMPS FOR HR.EMPLOYEES");
    EXPECT_EQ(AOracleSynonymSql::BuildCreateSQL(pConnection, values, kFormatted),
              "CREATE SYNONYM APP.EMPS\r\n\t\tFOR HR.EMPLOYEES");
    // A public synonym has no owner, so APP disappears from the name although schema is still set;
    // the object keeps its HR prefix.
    values.isPublic = TRUE;
    values.dbLink = "REMOTE.WORLD";
    EXPECT_EQ(AOracleSynonymSql::BuildCreateSQL(pConnection, values, kOneLine),
              "CREATE PUBLIC SYNONYM EMPS FOR HR.EMPLOYEES@REMOTE.WORLD");
    values.dbLink.Empty();
    values.object = "<none>";
    EXPECT_EQ(AOracleSynonymSql::BuildCreateSQL(pConnection, values, kOneLine),
              "CREATE PUBLIC SYNONYM EMPS FOR HR.\"<none>\"")
        << "an object left on <none> is written as that text; the server refuses it";
}

TEST_F(AOracleFormStatementsTest, DatabaseLinkTextsMaskEveryPasswordWhenFormatted)
{
    struct Case
    {
        const char* id;
        AOracleDatabaseLinkSql::Values values;
        const char* oneLine;
        const char* formatted;
    };
    // User and password are filled in to show that CURRENT_USER wins over both.
    AOracleDatabaseLinkSql::Values current;
    current.name = "REMOTE.WORLD";
    current.currentUser = TRUE;
    current.user = "IGNORED";
    current.password = "ignored";
    current.connectString = "ORCL2";
    // The lower-case user is quoted to keep its case, while the password tiger counts as a plain
    // word and stays bare. The apostrophes inside the connect string are doubled.
    AOracleDatabaseLinkSql::Values shared;
    shared.name = "L1";
    shared.shared = TRUE;
    shared.isPublic = TRUE;
    shared.user = "scott";
    shared.password = "tiger";
    shared.authUser = "AUTH";
    shared.authPassword = "Secret1";
    shared.connectString = "(DESCRIPTION=(HOST='x'))";
    // Without a connect string the USING clause is left out. The name is quoted with its case
    // kept, and the password needs quotes for its blank and its @.
    AOracleDatabaseLinkSql::Values odd;
    odd.name = "my link";
    odd.user = "SCOTT";
    odd.password = "p w@1";
    const Case cases[] = {
        {"current user", current, "CREATE DATABASE LINK REMOTE.WORLD CONNECT TO CURRENT_USER USING 'ORCL2' ",
         "CREATE DATABASE LINK REMOTE.WORLD\r\n\t\tCONNECT TO CURRENT_USER\r\n\t\tUSING 'ORCL2'\r\n\t\t"},
        {"shared, public, authenticated", shared,
         "CREATE SHARED PUBLIC DATABASE LINK L1 CONNECT TO \"scott\" IDENTIFIED BY tiger AUTHENTICATED BY "
         "AUTH "
         "IDENTIFIED BY Secret1 USING '(DESCRIPTION=(HOST=''x''))' ",
         "CREATE SHARED PUBLIC DATABASE LINK L1\r\n\t\tCONNECT TO \"scott\"\r\n\t\tIDENTIFIED BY "
         "<EnterPassword>\r\n\t\tAUTHENTICATED BY AUTH IDENTIFIED BY <EnterPassword>\r\n\t\tUSING "
         "'(DESCRIPTION=(HOST=''x''))'\r\n\t\t"},
        {"odd name and password", odd,
         "CREATE DATABASE LINK \"my link\" CONNECT TO SCOTT IDENTIFIED BY \"p w@1\" ",
         "CREATE DATABASE LINK \"my link\"\r\n\t\tCONNECT TO SCOTT\r\n\t\tIDENTIFIED BY "
         "<EnterPassword>\r\n\t\t"},
    };
    for (const Case& c : cases)
    {
        // Masking and layout are separate arguments. FALSE keeps the real passwords, as a
        // statement to be run needs them; TRUE puts <EnterPassword> in place of each, and also
        // drops the quotes that "p w@1" would need.
        EXPECT_EQ(AOracleDatabaseLinkSql::BuildCreateSQL(pConnection, c.values, FALSE, kOneLine), c.oneLine)
            << c.id;
        EXPECT_EQ(AOracleDatabaseLinkSql::BuildCreateSQL(pConnection, c.values, TRUE, kFormatted),
                  c.formatted)
            << c.id;
    }
    // Digits, underscore, $ and # may follow the first letter without forcing quotes.
    EXPECT_EQ(AOracleUtil::PasswordText("tiger_1$#"), "tiger_1$#");
    EXPECT_EQ(AOracleUtil::PasswordText("1tiger"), "\"1tiger\"") << "a plain word starts with a letter";
}

TEST_F(AOracleFormStatementsTest, DatabaseLinkChecksComeInTheirOrder)
{
    struct Case
    {
        const char* id;
        BOOL shared;
        const char *authUser, *authPassword, *password;
        UINT message;
        int focus;
    };
    // The first row breaks two rules at once and must report the user (864), not the password
    // (865), which fixes the order. A double quote is refused because it would end the quoted
    // password in the statement.
    const Case cases[] = {
        {"shared without user and password", TRUE, "", "", "", 864, 1201},
        {"shared without password", TRUE, "AUTH", "", "", 865, 1202},
        {"authentication user without shared", FALSE, "AUTH", "", "", 896, 1203},
        {"authentication password without shared", FALSE, "", "pw", "", 896, 1203},
        {"remote password with a double quote", FALSE, "", "", "a\"b", 1919, 1199},
        {"authentication password with a double quote", TRUE, "AUTH", "a\"b", "", 1919, 1202},
        {"nothing wrong", TRUE, "AUTH", "pw", "tiger", 0, 0},
    };
    for (const Case& c : cases)
    {
        AOracleDatabaseLinkSql::Values values;
        values.shared = c.shared;
        values.authUser = c.authUser;
        values.authPassword = c.authPassword;
        values.password = c.password;
        // Preset to -1 so that the 0 expected in the last row proves that CheckValues writes the
        // focus even when it finds nothing wrong.
        int nFocus = -1;
        EXPECT_EQ(AOracleDatabaseLinkDlg::CheckValues(values, &nFocus), c.message) << c.id;
        EXPECT_EQ(nFocus, c.focus) << c.id;
    }
}

TEST_F(AOracleFormStatementsTest, LibraryAndDirectoryTexts)
{
    AOracleLibrarySql::Values library{"APP", "MYLIB", "C:\\libs\\my.dll"};
    EXPECT_EQ(AOracleLibrarySql::BuildSQL(pConnection, library, FALSE, kOneLine),
              "CREATE LIBRARY APP.MYLIB AS 'C:\\libs\\my.dll'");
    EXPECT_EQ(AOracleLibrarySql::BuildSQL(pConnection, library, TRUE, kFormatted),
              "CREATE OR REPLACE LIBRARY APP.MYLIB\r\n\t\tAS 'C:\\libs\\my.dll'");
    // Only the schema and the file are changed. One is a name and gets double quotes, the other is
    // a literal and gets its apostrophe doubled.
    library.schema = "MY APP";
    library.fileSpec = "/lib/o'brien.so";
    EXPECT_EQ(AOracleLibrarySql::BuildSQL(pConnection, library, FALSE, kOneLine),
              "CREATE LIBRARY \"MY APP\".MYLIB AS '/lib/o''brien.so'");

    // The plain create ends in a blank and the OR REPLACE form does not; both are compared
    // exactly.
    EXPECT_EQ(AOracleDirectorySql::BuildSaveSQL(pConnection, "dumps", "/var/dumps", FALSE),
              "CREATE DIRECTORY DUMPS AS '/var/dumps' ")
        << "a name typed in lower case is created in capitals";
    EXPECT_EQ(AOracleDirectorySql::BuildSaveSQL(pConnection, "DUMPS", "/var/o'dumps", TRUE),
              "CREATE OR REPLACE DIRECTORY DUMPS AS '/var/o''dumps'");
    // The name is put in capitals before it is quoted, so "my dir" becomes "MY DIR" and not "my
    // dir".
    EXPECT_EQ(AOracleDirectorySql::BuildSaveSQL(pConnection, "my dir", "/x", FALSE),
              "CREATE DIRECTORY \"MY DIR\" AS '/x' ");
}

TEST_F(AOracleFormStatementsTest, FormSelectsTakeNamesAsLiterals)
{
    // Owner and name are put in capitals and then escaped: app becomes 'APP' and s'1 becomes
    // 'S''1'. The runs of blanks are part of the builder's text and count in the comparison.
    EXPECT_EQ(AOracleSequenceSql::BuildSelectSQL("app", "s'1"),
              "SELECT sequence_owner,        sequence_name,        min_value,        max_value,        "
              "increment_by, "
              "       cycle_flag,        order_flag,        cache_size,        last_number FROM   "
              "sys.all_sequences "
              "WHERE  sequence_owner = 'APP' AND    sequence_name = 'S''1'");
    EXPECT_EQ(AOracleLibrarySql::BuildSelectSQL("APP", "L'X"),
              "SELECT owner,        library_name,        file_spec FROM   sys.all_libraries WHERE  owner = "
              "'APP' AND "
              "   library_name = 'L''X'");
    EXPECT_EQ(AOracleDirectorySql::BuildListSQL("O'S"),
              "SELECT directory_name FROM   sys.all_directories WHERE  owner = 'O''S'");
    // Here too both names go in capitals into the literals, which must equal the stored names
    // character by character.
    EXPECT_EQ(
        AOracleDatabaseLinkSql::BuildSelectSQL("scott", "l1"),
        "SELECT u.name,        l.name,        DECODE(u.name, 'PUBLIC', 'Y', 'N'),        l.userid,        "
        "l.host,        DECODE(BITAND(l.flag, 1), 0, '0', '1'),        l.authusr FROM   sys.link$ l, "
        "sys.user$ u "
        "WHERE  l.owner# = u.user# AND    u.name = 'SCOTT' AND    l.name = 'L1' ORDER BY l.ctime");
}
