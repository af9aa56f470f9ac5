// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the statement texts of the Oracle primary key, unique key, foreign key and check
// constraint forms, built without a window on an Oracle connection: the examples byte for byte in
// the one-line and the formatted layout, the index storage clause with its units written K and M,
// names through the identifier rule, and the exception table taken only as [schema.]name.
#include "DBUtilities/AOracleStorageData.h"
#include "Dialogs/OracleDialogs/AOracleCheckKeySql.h"
#include "Dialogs/OracleDialogs/AOracleForeignKeySql.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"
#include "OracleFormTest.h"

namespace
{
// The separators of the two layouts: a builder puts the same pieces together and differs just in
// what it sets between them.
const CString kOneLine = " ";
const CString kFormatted = "\r\n\t\t";

class AOracleConstraintStatementsTest : public OracleFormTest
{
protected:
    // Builds a key on APP.T1 with all switches off and no exception table; tests then set the
    // field they are about. The column list is taken by value and moved in.
    static AOraclePrimaryKeySql::Values Key(const char* pszName, std::vector<CString> columns)
    {
        AOraclePrimaryKeySql::Values values;
        values.schema = "APP";
        values.table = "T1";
        values.constraint = pszName;
        values.columns = std::move(columns);
        return values;
    }
    CString KeyText(const AOraclePrimaryKeySql::Values& values, const char* pszKeyword,
                    const AOracleStorageData* pStorage = nullptr, BOOL bFormatted = FALSE)
    {
        // The last two arguments work together in the column list: a column is preceded by the
        // separator and then the indent. Formatted, that is a line end with two tabs and two more;
        // on one line, two blanks, as in "(ID,  NAME)".
        return AOraclePrimaryKeySql::BuildAddSQL(pConnection, values, pszKeyword, pStorage, bFormatted,
                                                 bFormatted ? kFormatted : kOneLine,
                                                 bFormatted ? CString("\t\t") : kOneLine);
    }
};
} // namespace

TEST_F(AOracleConstraintStatementsTest, PrimaryAndUniqueKeyTexts)
{
    const auto pk = Key("PK_T1", {"ID", "NAME"});
    EXPECT_EQ(KeyText(pk, "PRIMARY KEY"),
              "ALTER TABLE APP.T1 ADD CONSTRAINT PK_T1 PRIMARY KEY  (ID,  NAME) ");
    EXPECT_EQ(
        KeyText(pk, "PRIMARY KEY", nullptr, TRUE),
        "ALTER TABLE APP.T1\r\n\t\tADD CONSTRAINT PK_T1 PRIMARY KEY\r\n\t\t\t\t(ID,\r\n\t\t\t\tNAME)\r\n\t\t")
        << "each column on its own line after a line end and four tabs";

    auto uk = Key("UK_T1", {"CODE"});
    uk.exceptionTable = "EXC";
    // The keyword is written as passed, so the blank at the end of "UNIQUE " makes three blanks
    // before the list where PRIMARY KEY has two.
    EXPECT_EQ(KeyText(uk, "UNIQUE "),
              "ALTER TABLE APP.T1 ADD CONSTRAINT UK_T1 UNIQUE   (CODE) EXCEPTIONS INTO EXC ");

    // Only INITIAL changed: the clause writes the unit as the server takes it.
    AOracleStorageData storage;
    // The changed flags, not the values, decide what is written. The record also holds defaults
    // such as pctFree 10, but with their flags off they stay out. The unit is KB by default, so 64
    // becomes 64K.
    storage.initial = "64";
    storage.bInitialChanged = TRUE;
    storage.bInUse = TRUE;
    EXPECT_EQ(
        KeyText(Key("PK_T1", {"ID"}), "PRIMARY KEY", &storage),
        "ALTER TABLE APP.T1 ADD CONSTRAINT PK_T1 PRIMARY KEY  (ID) USING INDEX  STORAGE (  INITIAL 64K ) ");
    // The flag for INITIAL is still set from above, so the same clause appears again with the
    // other unit.
    storage.initialUnit = "MB";
    storage.bInitialUnitChanged = TRUE;
    EXPECT_NE(KeyText(Key("PK_T1", {"ID"}), "PRIMARY KEY", &storage).Find("INITIAL 64M )"), -1);

    // Disabled: neither the index clause nor the exception table, whatever they hold.
    auto disabled = Key("PK_T1", {"ID"});
    disabled.disable = TRUE;
    disabled.exceptionTable = "EXC";
    // The storage record is still marked as in use and holds a changed INITIAL, so the missing
    // USING INDEX comes from the disable switch alone.
    EXPECT_EQ(KeyText(disabled, "PRIMARY KEY", &storage),
              "ALTER TABLE APP.T1 ADD CONSTRAINT PK_T1 PRIMARY KEY  (ID) DISABLE ");

    // Table and schema through the identifier rule, constraint and column names as they stand.
    auto quoted = Key("pk_t1", {"id"});
    quoted.schema = "my app";
    quoted.table = "t1";
    EXPECT_EQ(KeyText(quoted, "PRIMARY KEY"),
              "ALTER TABLE \"my app\".\"t1\" ADD CONSTRAINT pk_t1 PRIMARY KEY  (id) ");
    // The drop statement needs names only, and unlike the add statements it has no blank at its
    // end.
    EXPECT_EQ(AOraclePrimaryKeySql::BuildDropSQL(pConnection, "APP", "T1", "PK_T1", kOneLine),
              "ALTER TABLE APP.T1 DROP CONSTRAINT PK_T1");
}

TEST_F(AOracleConstraintStatementsTest, ForeignKeyTexts)
{
    AOracleForeignKeySql::Values values;
    values.schema = values.refSchema = "APP";
    values.table = "EMP";
    values.refTable = "DEPT";
    values.constraint = "FK_EMP_DEPT";
    values.columns = values.refColumns = {"DEPTNO"};
    values.cascade = TRUE;
    EXPECT_EQ(AOracleForeignKeySql::BuildAddSQL(pConnection, values, kOneLine, kOneLine),
              "ALTER TABLE APP.EMP ADD CONSTRAINT FK_EMP_DEPT FOREIGN KEY   (DEPTNO) REFERENCES APP.DEPT  "
              "(DEPTNO) ON "
              "DELETE CASCADE ");
    values.disable = TRUE;
    values.exceptionTable = "EXC";
    // Right(26) cuts off exactly the expected ending, trailing blank included. An EXCEPTIONS
    // clause before or between these words would shift the text and fail the check.
    EXPECT_EQ(AOracleForeignKeySql::BuildAddSQL(pConnection, values, kOneLine, kOneLine).Right(26),
              "DISABLE ON DELETE CASCADE ")
        << "DISABLE, then ON DELETE CASCADE, no exception table";
    // The exception table set above is still in the record, so it reappears as soon as disable is
    // off.
    values.disable = values.cascade = FALSE;
    values.refColumns.clear();
    EXPECT_EQ(AOracleForeignKeySql::BuildAddSQL(pConnection, values, kOneLine, kOneLine),
              "ALTER TABLE APP.EMP ADD CONSTRAINT FK_EMP_DEPT FOREIGN KEY   (DEPTNO) REFERENCES APP.DEPT "
              "EXCEPTIONS "
              "INTO EXC ")
        << "no referenced columns: no list";
    // The names are compared with dictionary values here, so they become string literals: app
    // stays in lower case without identifier quotes, and the quote inside F'K is doubled.
    EXPECT_NE(AOracleForeignKeySql::BuildReferencedColumnsSQL("app", "F'K")
                  .Find("ac.owner = 'app' and    "
                        "ac.constraint_name = 'F''K'"),
              -1)
        << "the names as passed in, as literals";
}

TEST_F(AOracleConstraintStatementsTest, CheckConstraintTexts)
{
    AOracleCheckKeySql::Values values;
    values.schema = "APP";
    values.table = "T1";
    values.constraint = "CK_T1";
    values.condition = "SAL > 0";
    EXPECT_EQ(AOracleCheckKeySql::BuildAddSQL(pConnection, values, kOneLine),
              "ALTER TABLE APP.T1 ADD CONSTRAINT CK_T1 CHECK (  SAL > 0 ) ");
    // With an empty name the word CONSTRAINT goes too, not just the name.
    values.constraint.Empty();
    EXPECT_EQ(AOracleCheckKeySql::BuildAddSQL(pConnection, values, kOneLine),
              "ALTER TABLE APP.T1 ADD CHECK (  SAL > 0 ) ")
        << "no name: the server names it";
    // Line ends inside the condition are reduced to a bare line feed in both layouts, while those
    // the builder adds itself stay as they are in the separator.
    values.condition = "SAL > 0\r\nAND COMM >= 0";
    values.exceptionTable = "EXC";
    EXPECT_EQ(AOracleCheckKeySql::BuildAddSQL(pConnection, values, kFormatted),
              "ALTER TABLE APP.T1\r\n\t\tADD CHECK ( \r\n\t\tSAL > 0\nAND COMM >= "
              "0\r\n\t\t)\r\n\t\tEXCEPTIONS INTO "
              "EXC\r\n\t\t");
    // The exception table is still set, but a disabled check is written without it, as for the
    // keys.
    values.disable = TRUE;
    EXPECT_EQ(AOracleCheckKeySql::BuildAddSQL(pConnection, values, kOneLine),
              "ALTER TABLE APP.T1 ADD CHECK (  SAL > 0\nAND COMM >= 0 ) DISABLE ");
}

TEST_F(AOracleConstraintStatementsTest, ExceptionTableIsTakenOnlyAsSchemaDotName)
{
    // At most one dot is allowed, and the name on either side of it must not be empty. Outer
    // blanks are trimmed, then each part goes through the identifier rule. Text without a dot is
    // one name whatever it holds, so a semicolon ends up inside the quotes, and an inner quote is
    // doubled.
    const struct
    {
        const char* pszTyped;
        BOOL bAccepted;
        const char* pszWritten;
    } cases[] = {
        {"EXC", TRUE, "EXC"},
        {"APP.EXC", TRUE, "APP.EXC"},
        {" app.exc ", TRUE, "\"app\".\"exc\""},
        {"EXC; DROP TABLE T1", TRUE, "\"EXC; DROP TABLE T1\""},
        {"x\"y", TRUE, "\"x\"\"y\""},
        {"A.B.C", FALSE, ""},
        {".EXC", FALSE, ""},
        {"APP.", FALSE, ""},
        {"   ", FALSE, ""},
    };
    for (const auto& c : cases)
    {
        // The start value shows that a refused name empties the output: if the function left it
        // untouched, "?" would remain and the comparison with "" would fail.
        CString written = "?";
        EXPECT_EQ(AOraclePrimaryKeySql::QuoteExceptionTable(pConnection, c.pszTyped, &written), c.bAccepted)
            << c.pszTyped;
        EXPECT_EQ(written, c.pszWritten) << c.pszTyped;
    }
}

TEST_F(AOracleConstraintStatementsTest, StorageRecordDefaultsAndFlags)
{
    AOracleStorageData data;
    EXPECT_EQ(data.pctFree, "10");
    EXPECT_EQ(data.pctIncrease, "50");
    EXPECT_EQ(data.initialUnit, "KB");
    EXPECT_EQ(data.nextUnit, "KB");
    EXPECT_EQ(data.maxExtents, "0");
    data.pctFree = "20";
    // One flag of a value, one of a switch and the in-use mark are set together, as ClearFlags has
    // to reset all three kinds and leave the values alone.
    data.bPctFreeChanged = data.bUnlimitedChanged = data.bInUse = TRUE;
    data.ClearFlags();
    EXPECT_FALSE(data.bPctFreeChanged || data.bUnlimitedChanged || data.bInUse);
    EXPECT_EQ(data.pctFree, "20") << "the values stay";
    // Bringing back the values is a separate step from clearing the flags: pctFree goes from 20
    // back to 10 here.
    data.SetDefaults();
    EXPECT_EQ(data.pctFree, "10");
}
