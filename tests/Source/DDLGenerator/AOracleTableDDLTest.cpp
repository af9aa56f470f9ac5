// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle table generator against the stand-in OCI: golden scripts with every option
// off and on (storage, tablespace, grants, the four constraint kinds enabled and disabled, delete
// rules, comments holding a quote, the layout of joined tab lines and the blank before each
// constraint's line end), NULL storage values, a temporary table, the degree and cache rules,
// the column types (a type of another schema with its owner), the index and trigger generators it
// queues (the key indexes left out with the constraints), an extract run writing the table's
// script and then its index's, and every failure path's partial text and whether its error is
// shown.
#include "DDLGenerator/AOracleTableDDL.h"

#include "OracleDDLTest.h"

#include "ARecordingNode.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleView.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "core/Registry.h"
#include "ui/CButton.h"
#include "ui/UiTestHooks.h"

#include <string>
#include <vector>

namespace
{
// EmpTable seeds one rich table for most tests, and Column, Constraint and KeyColumn write single
// dictionary rows for it. Tests then compare the script text, the generators left in the extract
// list (Queued), the views queried (ViewsRead) and the errors shown (boxes), because a table's
// generator produces both text and further generators.
class AOracleTableDDLTest : public OracleDDLTest
{
protected:
    // APP.EMP with six columns, five constraints and one of no kind written, grants, comments, two
    // indexes (one behind the primary key) and a trigger; the rows go in out of their order.
    void EmpTable()
    {
        // The numbers are text, as the generator receives them, and degree and cache are padded
        // with blanks as the dictionary pads them. max_extents holds the same 2147483645 that the
        // rollback segment tests expect as UNLIMITED.
        Row("all_tables", {{"owner", "APP"},
                           {"table_name", "EMP"},
                           {"tablespace_name", "USERS"},
                           {"pct_free", "10"},
                           {"pct_used", "40"},
                           {"ini_trans", "1"},
                           {"max_trans", "255"},
                           {"initial_extent", "65536"},
                           {"next_extent", "1048576"},
                           {"min_extents", "1"},
                           {"max_extents", "2147483645"},
                           {"pct_increase", "0"},
                           {"freelists", "1"},
                           {"freelist_groups", "1"},
                           {"degree", "         1"},
                           {"cache", "    N"},
                           {"temporary", "N"},
                           {"buffer_pool", "DEFAULT"}});
        // CHAR semantics: 400 bytes but 100 characters, so the column's size has to come from
        // char_length. ENAME below uses "B", where both lengths are 10.
        Column("EMP", "6", "NOTE", "VARCHAR2", "400", nullptr, nullptr, "Y", nullptr, "100", "C");
        Column("EMP", "1", "EMPNO", "NUMBER", "22", "4", "0", "N", nullptr, "0", nullptr);
        // The name needs quotes for its blank and mixed case, and the default ends in a line feed,
        // which must not break the column's line.
        Column("EMP", "3", "Hire Date", "DATE", "7", nullptr, nullptr, "Y", "SYSDATE\n", "0", nullptr);
        Column("EMP", "2", "ENAME", "VARCHAR2", "10", nullptr, nullptr, "Y", nullptr, "10", "B");
        // The default has a trailing blank to be trimmed, and the column is NOT NULL as well, so
        // both parts have to come in the right order.
        Column("EMP", "5", "DEPTNO", "NUMBER", "22", "2", "0", "N", "10 ", "0", nullptr);
        Column("EMP", "4", "SAL", "NUMBER", "22", "7", "2", "Y", nullptr, "0", nullptr);

        // The condition spans two lines, so a line feed inside a check constraint passes through
        // the generator too.
        Constraint("EMP", "CK_SAL", "C", "sal > 0\nAND sal < 100000", nullptr, nullptr, nullptr, nullptr);
        Constraint("EMP", "FK_EMP_DEPT", "R", nullptr, "APP", "PK_DEPT", "CASCADE", nullptr);
        // Type "O" is none of the four kinds the generator writes (P, U, R and C), so this
        // constraint must leave no trace in the script.
        Constraint("EMP", "SYS_C0042", "O", nullptr, nullptr, nullptr, nullptr, nullptr);
        Constraint("EMP", "UK_EMP_NAME", "U", nullptr, nullptr, nullptr, nullptr, "UK_EMP_NAME");
        // A two-column foreign key whose columns are inserted in reverse position order below; "NO
        // ACTION" stands beside CASCADE and SET NULL so that the three delete rules are covered.
        Constraint("EMP", "FK_EMP_BOSS", "R", nullptr, "APP", "PK_BOSS", "NO ACTION", nullptr);
        Constraint("EMP", "PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "PK_EMP");
        // The mixed case and the blank force a quoted constraint name. It refers to the same key
        // as FK_EMP_DEPT, so one referenced key serves two constraints.
        Constraint("EMP", "Fk lower", "R", nullptr, "APP", "PK_DEPT", "SET NULL", nullptr);
        KeyColumn("PK_EMP", "EMPNO", "1");
        // Inserted before position 1 on purpose: the key has to be written as ENAME, "Hire Date",
        // following position and not the order of the rows.
        KeyColumn("UK_EMP_NAME", "Hire Date", "2");
        KeyColumn("UK_EMP_NAME", "ENAME", "1");
        KeyColumn("FK_EMP_DEPT", "DEPTNO", "1");
        KeyColumn("Fk lower", "DEPTNO", "1");
        KeyColumn("FK_EMP_BOSS", "EMPNO", "2");
        KeyColumn("FK_EMP_BOSS", "DEPTNO", "1");
        // The referenced keys: APP.DEPT(deptno) and APP.BOSS(deptno, bossno).
        Constraint("DEPT", "PK_DEPT", "P", nullptr, nullptr, nullptr, nullptr, "PK_DEPT");
        // Owned by another table, so these two keys must be found through the name a foreign key
        // refers to and must not show up as constraints of EMP.
        Constraint("BOSS", "PK_BOSS", "P", nullptr, nullptr, nullptr, nullptr, "PK_BOSS");
        KeyColumn("PK_DEPT", "DEPTNO", "1", "DEPT");
        // BOSSNO is at position 2 and DEPTNO at 1, matching the positions of FK_EMP_BOSS. If
        // either side ignored the position, EMPNO would be paired with the wrong column.
        KeyColumn("PK_BOSS", "BOSSNO", "2", "BOSS");
        KeyColumn("PK_BOSS", "DEPTNO", "1", "BOSS");

        Row("all_tab_privs", {{"grantor", "APP"},
                              {"grantee", "CLERK"},
                              {"table_schema", "APP"},
                              {"table_name", "EMP"},
                              {"privilege", "SELECT"},
                              {"grantable", "YES"}});
        // The quotes in this text and in that of "Hire Date" have to be doubled in the SQL
        // literal.
        Row("all_tab_comments", {{"owner", "APP"},
                                 {"table_name", "EMP"},
                                 {"table_type", "TABLE"},
                                 {"comments", "O'Neil's staff"}});
        Row("all_col_comments",
            {{"owner", "APP"}, {"table_name", "EMP"}, {"column_name", "ENAME"}, {"comments", "The name"}});
        // A column without a comment still has a row in this view, with NULL in it.
        Row("all_col_comments",
            {{"owner", "APP"}, {"table_name", "EMP"}, {"column_name", "SAL"}, {"comments", nullptr}});
        Row("all_col_comments", {{"owner", "APP"},
                                 {"table_name", "EMP"},
                                 {"column_name", "Hire Date"},
                                 {"comments", "Day 'one'"}});

        // This index has the name given as the index of the constraint PK_EMP. That link lets the
        // generator leave it out when it writes the constraint itself.
        Row("all_indexes",
            {{"owner", "APP"}, {"index_name", "PK_EMP"}, {"table_owner", "APP"}, {"table_name", "EMP"}});
        Row("all_indexes",
            {{"owner", "APP"}, {"index_name", "EMP_NAME_IX"}, {"table_owner", "APP"}, {"table_name", "EMP"}});
        Row("all_triggers",
            {{"owner", "APP"}, {"trigger_name", "EMP_BIU"}, {"table_owner", "APP"}, {"table_name", "EMP"}});
        // Starts the record afresh, so ViewsRead and the statement files list what the generator
        // sends and nothing from the setup.
        standIn.ClearRecord();
    }
    // Values go in as the text the dictionary would return, and nullptr is NULL. data_length
    // counts bytes; char_length with char_used "C" gives the size in characters.
    void Column(const char* table, const char* id, const char* name, const char* type, const char* length,
                const char* precision, const char* scale, const char* nullable, const char* dataDefault,
                const char* charLength, const char* charUsed)
    {
        Row("all_tab_columns", {{"owner", "APP"},
                                {"table_name", table},
                                {"column_id", id},
                                {"column_name", name},
                                {"data_type", type},
                                {"data_length", length},
                                {"data_precision", precision},
                                {"data_scale", scale},
                                {"nullable", nullable},
                                {"data_default", dataDefault},
                                {"char_length", charLength},
                                {"char_used", charUsed}});
    }
    // One parameter fills two columns: a given index gets the owner APP, and nullptr leaves both
    // index_owner and index_name NULL, as for foreign keys and checks that have no index.
    void Constraint(const char* table, const char* name, const char* type, const char* condition,
                    const char* rOwner, const char* rName, const char* rule, const char* index)
    {
        Row("all_constraints", {{"owner", "APP"},
                                {"table_name", table},
                                {"constraint_name", name},
                                {"constraint_type", type},
                                {"search_condition", condition},
                                {"r_owner", rOwner},
                                {"r_constraint_name", rName},
                                {"delete_rule", rule},
                                {"index_owner", index ? "APP" : nullptr},
                                {"index_name", index}});
    }
    // position is the column's place in the key, counted from 1. The table must be named for the
    // referenced keys, as the default is EMP.
    void KeyColumn(const char* constraint, const char* column, const char* position,
                   const char* table = "EMP")
    {
        Row("all_cons_columns", {{"owner", "APP"},
                                 {"constraint_name", constraint},
                                 {"table_name", table},
                                 {"column_name", column},
                                 {"position", position}});
    }
    // The rows have to be in place before this call, since the generator reads the dictionary
    // while it builds the script.
    CString Emp(unsigned options) { return Script<AOracleTableDDL>("APP", "EMP", options); }
};
} // namespace

TEST_F(AOracleTableDDLTest, EveryOptionOffGivesTheCreateStatementAndTheCommentsOnly)
{
    EmpTable();
    // ExpectGolden runs the script twice, with LF and with CR LF, which is why the four views
    // below are expected twice in the same order.
    ExpectGolden("table-options-off.sql", [this] { return Emp(kNone); });
    // With kIndexes and kTriggers off the extract list stays empty even though EMP has both.
    EXPECT_EQ(Queued(), std::vector<std::string>{});
    // Nothing asked of grants, constraints, indexes or triggers.
    EXPECT_EQ(ViewsRead(),
              (std::vector<std::string>{"sys.all_tables", "sys.all_tab_columns", "all_tab_comments",
                                        "sys.all_col_comments", "sys.all_tables", "sys.all_tab_columns",
                                        "all_tab_comments", "sys.all_col_comments"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleTableDDLTest, EveryOptionOnWritesDropStorageGrantsConstraintsAndQueuesIndexesThenTriggers)
{
    EmpTable();
    // kDisable is taken out of kAll because it changes how the constraints are written; the
    // disabled form has its own golden file below.
    ExpectGolden("table-options-on.sql", [this] { return Emp(kAll & ~kDisable); });
    // Asked twice (LF and CR LF): the index of the primary key and that of the unique key are
    // made by the constraints, so only the other index is queued, then the trigger.
    EXPECT_EQ(Queued(),
              (std::vector<std::string>{"AOracleIndexDDL APP.EMP_NAME_IX", "AOracleTriggerDDL APP.EMP_BIU",
                                        "AOracleIndexDDL APP.EMP_NAME_IX", "AOracleTriggerDDL APP.EMP_BIU"}));
    // The text alone would not show a changed query, so the statements sent for the same options
    // are compared as well.
    ExpectStatements("table-options-on.statements", [this] { return Emp(kAll & ~kDisable); });
    ExpectGolden("table-constraints-disabled.sql", [this] { return Emp(kConstraints | kDisable); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleTableDDLTest, WithoutConstraintsEveryIndexIsQueuedAndTheOwnConnectionIsUsed)
{
    EmpTable();
    // The text is ignored here; the call matters for what it puts into the extract list.
    Emp(kIndexes | kTriggers);
    // With kConstraints off nothing else would create the primary key's index, so PK_EMP is queued
    // too. It was inserted first but comes second: the indexes are queued by name, and the
    // triggers follow them.
    EXPECT_EQ(Queued(),
              (std::vector<std::string>{"AOracleIndexDDL APP.EMP_NAME_IX", "AOracleIndexDDL APP.PK_EMP",
                                        "AOracleTriggerDDL APP.EMP_BIU"}));
    // Set up by hand instead of through Script because ExtractIndexes is called directly. The
    // options must be applied first, since they decide which indexes are left out.
    AOracleTableDDL generator(connection.get(), "APP", "EMP");
    Apply(generator, kIndexes);
    CString owner("APP"), name("EMP");
    // The returned text is empty because the result is the generators added to the extract list.
    EXPECT_EQ(generator.ExtractIndexes(connection.get(), &owner, &name), "");
    AExtractList* pList = m_pApp->GetExtractList();
    // EMP_NAME_IX and PK_EMP. The count relies on Queued above having emptied the list, as three
    // generators were queued before. It is an ASSERT because the next lines read element 0.
    ASSERT_EQ(pList->GetCount(), 2);
    // The queued generator must work on the very connection passed in, since it runs its own
    // queries later.
    EXPECT_EQ(pList->GetAt(0)->GetConnection(), connection.get());
    EXPECT_EQ(pList->GetAt(0)->GetObjectKind(), 107);
}

TEST_F(AOracleTableDDLTest, NullStorageValuesLeaveOutTheAttributesButNotTheClauses)
{
    // A partitioned or index-organized table: the dictionary gives no storage values.
    Row("all_tables", {{"owner", "APP"},
                       {"table_name", "PART"},
                       {"degree", "DEFAULT"},
                       {"cache", "Y"},
                       {"temporary", "N"}});
    // One column without precision or scale keeps the column list simple, so the golden text is
    // about the clauses after it.
    Row("all_tab_columns", {{"owner", "APP"},
                            {"table_name", "PART"},
                            {"column_id", "1"},
                            {"column_name", "ID"},
                            {"data_type", "NUMBER"},
                            {"data_length", "22"},
                            {"nullable", "Y"}});
    // Both options are on, so the clauses are asked for while their values are NULL. This is the
    // case in which an attribute could end up written without its number.
    ExpectGolden("table-null-storage.sql",
                 [this] { return Script<AOracleTableDDL>("APP", "PART", kStorage | kTablespace); });
}

TEST_F(AOracleTableDDLTest, TemporaryTableIsGlobalTemporaryWithItsDurationAndNoPhysicalClauses)
{
    // The two tables differ in duration alone, so differences in the rows can come from nothing
    // else.
    for (const char* name : {"GTT_SESSION", "GTT_TRANSACTION"})
    {
        // A tablespace, pct_free and an extent are filled in on purpose: without them the absence
        // of the physical clauses would prove nothing. The duration is chosen by comparing with a
        // std::string, which compares the characters; two plain char pointers would compare
        // addresses.
        Row("all_tables",
            {{"owner", "APP"},
             {"table_name", name},
             {"tablespace_name", "TEMP"},
             {"pct_free", "10"},
             {"initial_extent", "65536"},
             {"degree", "1"},
             {"cache", "N"},
             {"temporary", "Y"},
             {"duration", name == std::string("GTT_SESSION") ? "SYS$SESSION" : "SYS$TRANSACTION"}});
        Row("all_tab_columns", {{"owner", "APP"},
                                {"table_name", name},
                                {"column_id", "1"},
                                {"column_name", "ID"},
                                {"data_type", "NUMBER"},
                                {"data_length", "22"},
                                {"nullable", "Y"}});
    }
    ExpectGolden("table-temporary.sql",
                 [this]
                 {
                     // The first table runs with nearly every option and the second with just the
                     // two physical ones, so the clauses are left out because the table is
                     // temporary and not because some other option is off.
                     return Script<AOracleTableDDL>("APP", "GTT_SESSION", kAll & ~kConstraints) +
                            Script<AOracleTableDDL>("APP", "GTT_TRANSACTION", kStorage | kTablespace);
                 });
}

TEST_F(AOracleTableDDLTest, DegreeAndCacheDecideTheLastTwoLines)
{
    // The cases fix two rules. A number above 1 gives PARALLEL with that number, while 1, 0,
    // DEFAULT and an empty value give NOPARALLEL. The cache value counts as off when it is "N"
    // after trimming, so an empty value ends in CACHE.
    const struct
    {
        const char* degree;
        const char* cache;
        const char* end;
    } cases[] = {
        {"4", "Y", "PARALLEL 4\n\tCACHE\n/\n"},
        {"         4", "    Y", "PARALLEL 4\n\tCACHE\n/\n"},
        {"         1", "    N", "NOPARALLEL\n\tNOCACHE\n/\n"}, // the dictionary pads both
        {"DEFAULT", "N", "NOPARALLEL\n\tNOCACHE\n/\n"},
        {"", "", "NOPARALLEL\n\tCACHE\n/\n"},
        {"0", "Y", "NOPARALLEL\n\tCACHE\n/\n"},
    };
    int nCase = 0;
    for (const auto& c : cases)
    {
        CString name;
        name.Format("T%d", ++nCase);
        Row("all_tables", {{"owner", "APP"},
                           {"table_name", name},
                           {"degree", c.degree},
                           {"cache", c.cache},
                           {"temporary", "N"}});
        const std::string script = Script<AOracleTableDDL>("APP", name, kNone).GetString();
        // No column rows are seeded, so the list is just its two parentheses. For the first case
        // the whole text is "CREATE TABLE T1(\n\t)\n\tPARALLEL 4\n\tCACHE\n/\n"; comparing all of
        // it also proves that no storage line slips in.
        EXPECT_EQ(script, "CREATE TABLE " + std::string(name.GetString()) + "(\n\t)\n\t" + c.end)
            << "degree '" << c.degree << "', cache '" << c.cache << "'";
    }
}

TEST_F(AOracleTableDDLTest, ColumnTypesGetTheSizesOracleTakes)
{
    // Each case is one dictionary row in text form, with "" where the dictionary has NULL, and the
    // column line expected from it. The column is always named C.
    struct Case
    {
        const char* type;
        // A length in bytes, used for types such as RAW and VARCHAR2 and ignored for NUMBER, DATE
        // or the LOBs, although the dictionary gives one for them as well.
        const char* length;
        const char* precision;
        // "0" and "" differ: without precision, "0" gives number(*,0) while "" gives a plain
        // number. With precision 10 a scale of 0 is left out, giving number(10).
        const char* scale;
        // When given, it takes the place of the byte length: VARCHAR2 with 400 bytes and 100
        // characters becomes varchar2(100 CHAR). When empty, NCHAR falls back to half the bytes,
        // so 20 gives nchar(10), while NVARCHAR2 keeps its 40.
        const char* charLength;
        const char* charUsed;
        // The owner is left out when it is the table's own schema APP, and for XMLTYPE of SYS.
        // Another one is kept, so LIB gives lib.address_t. Names in plain upper case are written
        // in lower case, mixed case or blanks bring quotes.
        const char* typeOwner;
        const char* nullable;
        // Trimmed before use: "10 \n" gives DEFAULT 10 with nothing after it. It stands before
        // "not null".
        const char* dataDefault;
        const char* expected;
    };
    const Case cases[] = {
        // The rules kept as they were
        {"NUMBER", "22", "10", "2", "", "", "", "Y", "", "C number(10,2)"},
        {"NUMBER", "22", "10", "0", "", "", "", "Y", "", "C number(10)"},
        {"NUMBER", "22", "", "", "", "", "", "Y", "", "C number"},
        {"VARCHAR2", "30", "", "", "", "", "", "Y", "", "C varchar2(30)"},
        {"NCHAR", "20", "", "", "", "", "", "Y", "", "C nchar(10)"},
        {"NVARCHAR2", "40", "", "", "", "", "", "Y", "", "C nvarchar2(40)"},
        {"RAW", "16", "", "", "", "", "", "Y", "", "C raw(16)"},
        {"DATE", "7", "", "", "", "", "", "Y", "", "C date"},
        {"LONG", "0", "", "", "", "", "", "Y", "", "C long"},
        {"ROWID", "10", "", "", "", "", "", "Y", "", "C rowid"},
        {"CLOB", "4000", "", "", "", "", "", "Y", "", "C clob"},
        {"BLOB", "4000", "", "", "", "", "", "Y", "", "C blob"},
        {"FLOAT", "22", "126", "", "", "", "", "Y", "", "C float"},
        {"UNDEFINED", "0", "", "", "", "", "", "Y", "", "C undefined"},
        // Defaults and not null, in that order; no trailing blank
        {"NUMBER", "22", "2", "0", "", "", "", "Y", "10 \n", "C number(2) DEFAULT 10"},
        {"NUMBER", "22", "2", "0", "", "", "", "N", "10", "C number(2) DEFAULT 10 not null"},
        {"NUMBER", "22", "2", "0", "", "", "", "N", "", "C number(2) not null"},
        // Types that carry their own parentheses, as the dictionary spells them
        {"TIMESTAMP(6)", "11", "", "6", "", "", "", "Y", "", "C timestamp(6)"},
        {"TIMESTAMP(3) WITH TIME ZONE", "13", "", "3", "", "", "", "Y", "", "C timestamp(3) with time zone"},
        {"INTERVAL DAY(2) TO SECOND(6)", "11", "2", "6", "", "", "", "Y", "",
         "C interval day(2) to second(6)"},
        {"INTERVAL YEAR(2) TO MONTH", "5", "2", "0", "", "", "", "Y", "", "C interval year(2) to month"},
        // Types without a size
        {"BINARY_FLOAT", "4", "", "", "", "", "", "Y", "", "C binary_float"},
        {"BINARY_DOUBLE", "8", "", "", "", "", "", "Y", "", "C binary_double"},
        {"NCLOB", "4000", "", "", "", "", "", "Y", "", "C nclob"},
        {"BFILE", "530", "", "", "", "", "", "Y", "", "C bfile"},
        {"LONG RAW", "0", "", "", "", "", "", "N", "", "C long raw not null"},
        {"XMLTYPE", "2000", "", "", "", "", "SYS", "Y", "", "C xmltype"},
        {"XMLTYPE", "2000", "", "", "", "", "", "Y", "", "C xmltype"},
        {"ADDRESS_T", "1", "", "", "", "", "APP", "Y", "", "C address_t"},
        {"Point", "1", "", "", "", "", "APP", "Y", "", "C \"Point\""},
        // A type of another schema keeps its owner
        {"ADDRESS_T", "1", "", "", "", "", "LIB", "Y", "", "C lib.address_t"},
        {"Point", "1", "", "", "", "", "Geo Lib", "N", "", "C \"Geo Lib\".\"Point\" not null"},
        // NUMBER without precision but with a scale: INTEGER is number(*,0)
        {"NUMBER", "22", "", "0", "", "", "", "N", "", "C number(*,0) not null"},
        {"NUMBER", "22", "", "2", "", "", "", "Y", "", "C number(*,2)"},
        // Character types by their character length: CHAR semantics kept, national types count
        // characters without the qualifier
        {"VARCHAR2", "400", "", "", "100", "C", "", "Y", "", "C varchar2(100 CHAR)"},
        {"VARCHAR2", "30", "", "", "30", "B", "", "Y", "", "C varchar2(30)"},
        {"CHAR", "12", "", "", "3", "C", "", "Y", "", "C char(3 CHAR)"},
        {"NVARCHAR2", "40", "", "", "20", "C", "", "Y", "", "C nvarchar2(20)"},
        {"NCHAR", "20", "", "", "10", "C", "", "Y", "", "C nchar(10)"},
    };
    // No rows are needed for table T, because FormatColumn gets its values as arguments. The owner
    // APP is what the type owners in the cases are measured against.
    AOracleTableDDL generator(connection.get(), "APP", "T");
    for (const Case& c : cases)
    {
        CString name("C"), nullable(c.nullable), dataDefault(c.dataDefault);
        // Filled by position, so the order here has to follow the order of the members in
        // ColumnType; a swap would still compile, as the values are alike in type.
        const AOracleTableDDL::ColumnType type{c.type,       c.length,   c.precision, c.scale,
                                               c.charLength, c.charUsed, c.typeOwner};
        EXPECT_EQ(generator.FormatColumn(&name, type, &nullable, &dataDefault), c.expected)
            << c.type << " " << c.length << "/" << c.precision << "/" << c.scale << "/" << c.charLength;
    }
}

// ---- The extract run ----

TEST_F(AOracleTableDDLTest, ExtractRunWritesTheTableAndThenTheIndexesItQueued)
{
    // APP.DEPT with one index on its column and one trigger.
    Row("all_tables", {{"owner", "APP"},
                       {"table_name", "DEPT"},
                       {"pct_free", "10"},
                       {"degree", "1"},
                       {"cache", "N"},
                       {"temporary", "N"}});
    // Precision 2, scale 0 and nullable "N" have to arrive in the script as "DEPTNO number(2) not
    // null".
    Row("all_tab_columns", {{"owner", "APP"},
                            {"table_name", "DEPT"},
                            {"column_id", "1"},
                            {"column_name", "DEPTNO"},
                            {"data_type", "NUMBER"},
                            {"data_length", "22"},
                            {"data_precision", "2"},
                            {"data_scale", "0"},
                            {"nullable", "N"}});
    // Unlike the indexes of EMP this row is complete, because the queued index generator really
    // runs here and writes these values, for example ini_trans 2 as INITRANS 2.
    Row("all_indexes", {{"owner", "APP"},
                        {"index_name", "DEPT_IX"},
                        {"index_type", "NORMAL"},
                        {"table_owner", "APP"},
                        {"table_name", "DEPT"},
                        {"table_type", "TABLE"},
                        {"uniqueness", "NONUNIQUE"},
                        {"compression", "DISABLED"},
                        {"pct_free", "10"},
                        {"ini_trans", "2"},
                        {"max_trans", "255"},
                        {"logging", "YES"},
                        {"degree", "1"}});
    Row("all_ind_columns", {{"index_owner", "APP"},
                            {"index_name", "DEPT_IX"},
                            {"table_owner", "APP"},
                            {"table_name", "DEPT"},
                            {"column_name", "DEPTNO"},
                            {"column_position", "1"},
                            {"descend", "ASC"}});
    // Its generator runs last, and its text is not compared; the expected text below stops before
    // it.
    Row("all_triggers",
        {{"owner", "APP"}, {"trigger_name", "DEPT_BI"}, {"table_owner", "APP"}, {"table_name", "DEPT"}});
    standIn.ClearRecord();

    // A node of the Oracle connection that queues the table's generator, as the table node does.
    AWorkBarDlg* pWorkBar = m_pApp->GetWorkBarDlg();
    // Stands in for a table node: what matters to the run is that the node has a connection and
    // queues a generator when asked to extract.
    auto* pRoot = new ARecordingNode;
    pRoot->SetName("ORCL");
    pRoot->SetElementType(120);
    pRoot->SetConnection(connection.get());
    // Comes before the uses of GetTreeItem below, as the node has an item to give only once it is
    // in the tree.
    ASSERT_TRUE(pRoot->InsertIntoTree(pWorkBar->GetWorkTree(), nullptr));
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());
    AConnection* pConnection = connection.get();
    // The table's generator is queued by the node; those of the index and the trigger are added by
    // the table's generator during the run.
    pRoot->m_fnOnExtract = [pConnection]
    { ATreeElement::AddToExtractList(new AOracleTableDDL(pConnection, "APP", "DEPT")); };
    // The node is selected and made active before the command is sent, so that the extract has
    // this node to work on.
    pWorkBar->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    pWorkBar->SetActiveElement(pRoot->GetTreeItem());
    // The options as stored defaults, with the comments off and the triggers and indexes on.
    RegDeleteKey(HKEY_LOCAL_MACHINE, AExtractDDLDlg::kKey);
    // Must be installed before the command is sent: the dialog runs its modal loop inside that
    // SendMessage call, so the test gets no other chance to answer it.
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            // The hook is called for whatever modal window opens; others are left alone, since the
            // casts below fit this dialog only.
            if (!dynamic_cast<AExtractDDLDlg*>(pWnd))
                return;
            // A click flips a check box instead of setting it, so the result depends on the state
            // the dialog starts with. That is why the stored options are deleted first.
            for (int nId : {1515, 1521, 1522})
                static_cast<CButton*>(pWnd->GetDlgItem(nId))->SendMessage(BM_CLICK, 0, 0);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    // The script window is left unsaved when the program ends.
    AfxSetMessageBoxHook(
        [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
        {
            // Texts are kept so that the last check can print an unexpected message. A plain OK
            // box is answered with OK and a question with No; the mask removes the icon and
            // default-button bits from nType before the comparison.
            boxes.emplace_back(lpszText);
            return (nType & MB_TYPEMASK) == MB_OK ? IDOK : IDNO;
        });
    CMainFrame* pMain = m_pApp->GetMainFrame();
    // Enabled by hand, so the test does not depend on the main window having refreshed its command
    // states for the selected node.
    pMain->SetCommandEnabled(32846, TRUE);
    // SendMessage returns after the handler is done, so the dialog has been answered and the
    // results can be read right below without waiting.
    pMain->SendMessage(WM_COMMAND, 32846);
    // Takes the hook away again, so that later dialogs are not answered by it.
    AfxSetModalLoopHook({});

    CString text;
    int nScriptWindows = 0;
    CObList* pList = m_pApp->GetViewContainerList();
    // GetNext returns the current entry and moves pos on; pos becomes null after the last entry,
    // which ends the loop.
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
        // Gives null for a container whose window is no script editor, and the next check skips
        // it.
        auto* pEditor = dynamic_cast<CSampleView*>(pContainer->GetWindow());
        if (!pContainer->IsOutputWindow() || pEditor == nullptr)
            continue;
        ++nScriptWindows;
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        // Takes the whole buffer, from the first character to the end of the last line, and joins
        // the lines with "|". The expected text can then be written without regard to the kind of
        // line end.
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "|");
    }
    // One window for the whole run: the scripts of the table, the index and the trigger go into
    // the same editor instead of one each.
    EXPECT_EQ(nScriptWindows, 1);
    // The table's script, then the index's; the trigger's comes after them.
    const std::string expected =
        "DROP TABLE APP.DEPT CASCADE CONSTRAINTS|/|CREATE TABLE APP.DEPT(|\tDEPTNO number(2) not "
        "null)|\tPCTFREE 10|\tNOPARALLEL|\tNOCACHE|/|"
        "DROP INDEX APP.DEPT_IX|/|CREATE INDEX APP.DEPT_IX ON APP.DEPT(|\tDEPTNO ASC)|\t\tPCTFREE "
        "10|\tINITRANS 2|\tMAXTRANS 255|\t\tLOGGING|\tNOCOMPRESS|\tNOPARALLEL|\t/|";
    // Compares the start of the text, as the trigger's script follows. A text that is too short
    // makes the check fail without an exception, because substr from 0 just returns what there is.
    EXPECT_EQ(std::string(text.GetString()).substr(0, expected.size()), expected) << text;
    // Empty although the table's generator added two more while it ran, so the run has to go on
    // until the list is used up and cannot rely on the count at its start.
    EXPECT_EQ(m_pApp->GetExtractList()->GetCount(), 0);
    EXPECT_FALSE(pMain->IsExtractRunning());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// ---- Failure paths ----

TEST_F(AOracleTableDDLTest, TableQueryFailingOrFindingNothingGivesTheHeaderAloneAndShowsTheError)
{
    // The full table is there, so an empty result can only come from the failing query.
    EmpTable();
    FailQueries({"*FROM sys.all_tables*"});
    // The header is written before the query and stays. DROP is missing although kAll asks for it,
    // so nothing is dropped by a script that cannot create the table again.
    EXPECT_EQ(Emp(kAll), "-- Creation of table EMP\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("942"), std::string::npos) << boxes[0];
    EXPECT_EQ(Queued(), std::vector<std::string>{});
    EXPECT_EQ(ViewsRead(), std::vector<std::string>{"sys.all_tables"}) << "nothing after the failed query";

    boxes.clear();
    CString error;
    // Loads a script with just the account and the server, so no table is left. The failure
    // pattern must be gone as well, since the error expected next is 1403 and no longer 942.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nserver ORCL\n", &error)) << error;
    // Without kComments there is no header, so the text is entirely empty.
    EXPECT_EQ(Script<AOracleTableDDL>("APP", "GONE", kAll & ~kComments), "");
    ASSERT_EQ(boxes.size(), 1u) << "the end of the rows is the cursor's last error";
    EXPECT_NE(boxes[0].find("1403"), std::string::npos) << boxes[0];
}

TEST_F(AOracleTableDDLTest, ColumnQueryFailingEndsTheTextAfterTheOpenParenthesisSilently)
{
    EmpTable();
    FailQueries({"*FROM sys.all_tab_columns*"});
    // The table's row was read, so the statement is begun, but it stops where the first column
    // would stand. The DROP asked for by kAll is missing here too. Unlike a failure of the table
    // query, this one shows no box, so the cut text is the sole sign of it.
    EXPECT_EQ(Emp(kAll), "-- Creation of table EMP\nCREATE TABLE APP.EMP(\n\t");
    EXPECT_TRUE(boxes.empty());
    // The text ends before the indexes and triggers are reached, so nothing is queued for a table
    // whose script is incomplete.
    EXPECT_EQ(Queued(), std::vector<std::string>{});
}

TEST_F(AOracleTableDDLTest, ConstraintQueriesFailingEndTheConstraintsWhereTheyStood)
{
    EmpTable();
    // The constraint query: the constraints' header alone.
    FailQueries({"*FROM sys.all_constraints WHERE owner = 'APP' AND table_name*"});
    // kComments is on so that the constraints' header line is written; it marks the place where
    // the constraints stop.
    std::string script = Emp(kConstraints | kComments).GetString();
    // The table comment follows the header directly: a failure here ends the constraints but not
    // the script.
    EXPECT_NE(script.find("NOCACHE\n/\n-- Create all constraints of table EMP\nCOMMENT ON TABLE"),
              std::string::npos)
        << script;
    // A key-column query: the text ends inside the primary key's statement.
    FailQueries({"SELECT column_name FROM sys.all_cons_columns*"});
    // The new pattern replaces the one before, so the constraints are read again and the failure
    // moves one query further, to the key columns.
    script = Emp(kConstraints).GetString();
    // The primary key comes first although its row was inserted after others. The text breaks off
    // behind the open parenthesis, and the remaining constraints are not tried.
    EXPECT_NE(
        script.find("NOCACHE\n/\nALTER TABLE EMP\n\tADD CONSTRAINT PK_EMP PRIMARY KEY (\nCOMMENT ON TABLE"),
        std::string::npos)
        << script;
    // The referenced-key query: after "REFERENCES " of the first foreign key; its error goes to
    // the trace only.
    FailQueries({"SELECT c1.owner*"});
    script = Emp(kConstraints).GetString();
    // The foreign key's own columns are already written when the query for the key it refers to
    // fails, so the text stops behind "REFERENCES " with its blank.
    EXPECT_NE(
        script.find("ADD CONSTRAINT FK_EMP_DEPT FOREIGN KEY (deptno) \n\tREFERENCES \nCOMMENT ON TABLE"),
        std::string::npos)
        << script;
    // Holds for the three failures together, as boxes was never cleared in between.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleTableDDLTest, CommentIndexAndTriggerQueriesFailingAddAndQueueNothing)
{
    EmpTable();
    // The four patterns cover what is read after the table's own statement, while the queries for
    // the table and its columns still succeed.
    FailQueries({"*FROM all_tab_comments*", "*FROM sys.all_col_comments*", "*FROM sys.all_indexes*",
                 "*FROM sys.all_triggers*"});
    const std::string script = Emp(kIndexes | kTriggers).GetString();
    EXPECT_EQ(script.find("COMMENT ON"), std::string::npos) << script;
    // The last 11 characters are a tab, the 7 of NOCACHE, a line feed, the slash and a line feed.
    // The script therefore ends with a complete CREATE TABLE statement and no half-written comment
    // behind it.
    EXPECT_EQ(script.substr(script.size() - 11), "\tNOCACHE\n/\n");
    // Both options were on, so the empty list comes from the failed queries.
    EXPECT_EQ(Queued(), std::vector<std::string>{});
    EXPECT_TRUE(boxes.empty());
}
