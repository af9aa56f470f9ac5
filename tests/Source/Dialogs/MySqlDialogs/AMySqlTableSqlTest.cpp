// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL table form's statements from plain values: the catalogue's column types read
// into cells, the validation's messages and cells, the column clauses, CREATE TABLE with its
// option clauses, the options page's status read with its create options, and the one ALTER
// TABLE of changed columns and key.
#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

namespace
{
// The fixture adds nothing to its base, and the tests share no state: they call AMySqlTableSql on
// rows and options they build themselves, so no server is needed.
class AMySqlTableSqlTest : public ProgramResourcesTest
{
};

// Builds a row as a user would type it into the grid. What isn't a parameter keeps the row's own
// initial value, so such a row writes no DEFAULT, COMMENT or CHARACTER SET until a test sets one.
AMySqlColumnRow added(const char* name, const char* type, const char* size = "", BOOL bKey = FALSE)
{
    AMySqlColumnRow row;
    // Kept says only that the column is not dropped, not that the table already has it. AlterTable
    // learns that from the read row at the same index, as the last test shows.
    row.nMark = AMySqlColumnRow::kKept;
    row.name = name;
    row.type = type;
    row.size = size;
    row.bPrimaryKey = bKey;
    return row;
}

// Above 10.2.7, so the defaults given to read() without another version count as SQL text: a
// string default needs its own quotes, as in "'it''s'".
constexpr const char* kMariaDB = "10.11.6-MariaDB-0+deb12u1";

// Builds a row the way the form gets one for an existing column, through ReadColumn. The text
// "(null)" stands for a NULL in the catalogue and means that there is no default; an empty
// defaultValue is a real default, the empty string.
AMySqlColumnRow read(const char* name, const char* columnType, const char* nullable = "YES",
                     const char* key = "", const char* defaultValue = "(null)", const char* extra = "",
                     const char* version = kMariaDB)
{
    AMySqlTableSql::CatalogueColumn column;
    column.serverVersion = version;
    column.name = name;
    column.columnType = columnType;
    column.nullable = nullable;
    column.key = key;
    column.defaultValue = defaultValue;
    column.extra = extra;
    // With "(null)" here the column clauses below carry no CHARACTER SET and no COLLATE. The ALTER
    // test sets both on the finished row instead.
    column.charset = "(null)";
    column.collation = "(null)";
    // An empty comment means none: no COMMENT clause is written for it.
    column.comment = "";
    column.generation = "(null)";
    return AMySqlTableSql::ReadColumn(column);
}
} // namespace

// ReadColumn splits a column type into cells: "decimal(10,2)" gives type decimal, size 10 and
// decimals 2. Zero decimals leave their cell empty, as for "float(7,0)". The fraction of
// "timestamp(6)" shows in none of the three cells, yet the row must still hold it, because a later
// test gets "timestamp(3)" back from ColumnClause.
TEST_F(AMySqlTableSqlTest, CatalogueTypesBecomeTheCellsTheGridShows)
{
    const struct
    {
        const char* columnType;
        const char* type;
        const char* size;
        const char* decimals;
        BOOL bUnsigned, bZerofill, bBinary;
        // The whole text of an ENUM or SET, empty for the other types. The values can hold commas
        // and parentheses inside their quotes, as 'a,b' and 'c)' do, so the text is kept in one
        // piece and not cut at the first of them.
        const char* definition;
    } cases[] = {
        {"int(11) unsigned zerofill", "int", "11", "", TRUE, TRUE, FALSE, ""},
        {"decimal(10,2)", "decimal", "10", "2", FALSE, FALSE, FALSE, ""},
        {"float(7,0)", "float", "7", "", FALSE, FALSE, FALSE, ""},
        {"timestamp(6)", "timestamp", "", "", FALSE, FALSE, FALSE, ""},
        {"enum('small','medium','large')", "enum", "", "", FALSE, FALSE, FALSE,
         "enum('small','medium','large')"},
        {"set('a,b','c)')", "set", "", "", FALSE, FALSE, FALSE, "set('a,b','c)')"},
        {"char(10) binary", "char", "10", "", FALSE, FALSE, TRUE, ""},
        // A length the grid has no cell for stays in the type; "binary" inside a name is no flag.
        {"varbinary(16)", "varbinary(16)", "", "", FALSE, FALSE, FALSE, ""},
        {"datetime(3)", "datetime(3)", "", "", FALSE, FALSE, FALSE, ""},
        {"double", "double", "", "", FALSE, FALSE, FALSE, ""},
    };
    for (const auto& c : cases)
    {
        const AMySqlColumnRow row = read("c", c.columnType);
        EXPECT_EQ(row.type, c.type) << c.columnType;
        EXPECT_EQ(row.size, c.size) << c.columnType;
        EXPECT_EQ(row.decimals, c.decimals) << c.columnType;
        EXPECT_EQ(row.bUnsigned, c.bUnsigned) << c.columnType;
        EXPECT_EQ(row.bZerofill, c.bZerofill) << c.columnType;
        EXPECT_EQ(row.bBinary, c.bBinary) << c.columnType;
        EXPECT_EQ(row.definition, c.definition) << c.columnType;
    }
    // Not null is IS_NULLABLE "NO"; the key, AUTO_INCREMENT and ON UPDATE come from their columns.
    const AMySqlColumnRow id = read("id", "int(11)", "NO", "PRI", "(null)", "auto_increment");
    EXPECT_TRUE(id.bNotNull);
    EXPECT_TRUE(id.bPrimaryKey);
    EXPECT_TRUE(id.bAutoIncrement);
    // read() passes "YES" when nothing else is given, so this is the nullable counterpart of id.
    EXPECT_FALSE(read("n", "int(11)").bNotNull);
    // Only the expression is kept, without the words "on update"; ColumnClause puts ON UPDATE
    // before it again.
    EXPECT_EQ(
        read("t", "timestamp", "NO", "", "current_timestamp()", "on update current_timestamp()").onUpdate,
        "current_timestamp()");
}

// Validate returns TRUE when it has found a fault, and then fills the Failure with the row, the
// cell and the message number. The type is compared without regard to case or outer blanks, and
// the message shows it trimmed and in capitals: " varchar " is reported as VARCHAR.
TEST_F(AMySqlTableSqlTest, EachCheckWritesItsMessageAndNamesItsCell)
{
    const struct
    {
        AMySqlColumnRow row;
        UINT nMessage;
        // The grid column of the cell at fault: 4 unsigned, 6 length, 7 precision, 10 zerofill.
        // The FLOAT case has a precision but no length, and it is the empty length cell that gets
        // named.
        int nColumn;
        const char* text;
    } cases[] = {
        {added("price", "decimal"), 1313, 6, "Field price with type DECIMAL needs a length value."},
        {added("name", " varchar "), 1313, 6, "Field name with type VARCHAR needs a length value."},
        {[]
         {
             auto r = added("f", "float");
             r.decimals = "2";
             return r;
         }(),
         1313, 6, "Field f with type FLOAT needs a length value."},
        {added("d", "date", "4"), 1314, 6, "Field d with type DATE supports no length value."},
        {added("e", "enum", "2"), 1314, 6, "Field e with type ENUM supports no length value."},
        {[]
         {
             auto r = added("n", "int");
             r.decimals = "2";
             return r;
         }(),
         1316, 7, "Field n with type INT supports no precision value."},
        {[]
         {
             auto r = added("v", "varchar", "10");
             r.bUnsigned = TRUE;
             return r;
         }(),
         1317, 4, "Field v with type VARCHAR supports no unsigned option."},
        {[]
         {
             auto r = added("b", "blob");
             r.bZerofill = TRUE;
             return r;
         }(),
         1318, 10, "Field b with type BLOB supports no zerofill option."},
    };
    for (const auto& c : cases)
    {
        // A good row first: the failure names the second row.
        std::vector<AMySqlColumnRow> rows = {added("id", "INT", "11"), c.row};
        AMySqlTableSql::Failure failure;
        // ASSERT and not EXPECT, since without a fault found there would be nothing meaningful in
        // the Failure for the checks below.
        ASSERT_TRUE(AMySqlTableSql::Validate(rows, failure)) << c.text;
        // Rows count from 0, so 1 is the second one.
        EXPECT_EQ(failure.nRow, 1) << c.text;
        EXPECT_EQ(failure.nMessage, c.nMessage) << c.text;
        EXPECT_EQ(failure.nColumn, c.nColumn) << c.text;
        // The text is made from the Failure alone, so that has to carry the field's name and type
        // besides the numbers.
        EXPECT_EQ(AMySqlTableSql::FailureText(failure), c.text);
    }
    // Empty rows (the initial ones of a new table) and good rows pass.
    AMySqlTableSql::Failure failure;
    // FALSE is the good result here: no fault in any row.
    EXPECT_FALSE(AMySqlTableSql::Validate({AMySqlColumnRow(), added("x", "DOUBLE", "8")}, failure));
}

// CreateTable writes the column clauses, then the key, then the options. The id column gets NOT
// NULL although only its key flag is set, and the empty last row leaves neither a clause nor a
// stray comma.
TEST_F(AMySqlTableSqlTest, ANewTableWithDefaultOptionsHasTheFourClausesAfterItsColumns)
{
    std::vector<AMySqlColumnRow> rows = {added("id", "INT", "", TRUE), added("name", "VARCHAR", "20"),
                                         AMySqlColumnRow()};
    AMySqlTableSql::TableOptions options;
    // These two options are texts: "0" is written as 0, while an empty text leaves the clause out,
    // as the next test shows. CHECKSUM and DELAY_KEY_WRITE are flags and appear as 0 even when
    // unset.
    options.autoIncrement = "0";
    options.avgRowLength = "0";
    EXPECT_EQ(
        AMySqlTableSql::CreateTable("shop", "items", TRUE, rows, options, " "),
        "CREATE TABLE shop.items ( id INT NOT NULL, name VARCHAR(20), PRIMARY KEY (id)) AUTO_INCREMENT = 0 "
        "CHECKSUM = 0 AVG_ROW_LENGTH = 0 DELAY_KEY_WRITE = 0");
    // Without the grid: no column list. An engine comes first, ENGINE and never TYPE.
    options.engine = "InnoDB";
    // The rows are empty here too, so neither a column nor the parentheses around the list may
    // appear.
    EXPECT_EQ(AMySqlTableSql::CreateTable("shop", "items", FALSE, {}, options, " "),
              "CREATE TABLE shop.items ENGINE = InnoDB AUTO_INCREMENT = 0 CHECKSUM = 0 AVG_ROW_LENGTH = 0 "
              "DELAY_KEY_WRITE = 0");
}

// Quotes and backslashes in option texts are escaped with a backslash. Both are needed: a lone
// backslash would swallow the character after it, which at the end of a text would be the closing
// quote.
TEST_F(AMySqlTableSqlTest, OptionTextsAreLiteralsAndTheUnionAListOfNames)
{
    AMySqlTableSql::TableOptions options;
    options.comment = "it's a \\ test";
    options.dataDirectory = "/var/lib/o'data";
    // The list is cut at its commas, each entry is trimmed, and then each is written as a name.
    // The dot in other.t2 stays a separator, and only "my table" needs backticks.
    options.unionTables = "t1, other.t2 ,my table";
    options.bChecksum = TRUE;
    // The text starts with a blank because it is appended directly to what precedes it, the column
    // list or the table name. The unset AUTO_INCREMENT, AVG_ROW_LENGTH and ENGINE leave no trace.
    EXPECT_EQ(
        AMySqlTableSql::TableOptionClauses(options, " "),
        " COMMENT = 'it\\'s a \\\\ test' CHECKSUM = 1 DELAY_KEY_WRITE = 0 UNION = (t1, other.t2, `my table`) "
        "DATA DIRECTORY = '/var/lib/o\\'data'");
}

// A name stays bare if it has only letters, digits, $ and _, does not start with a digit and is no
// reserved word such as order. Otherwise it goes into backticks, with a backtick inside it
// doubled: a`b becomes `a``b`.
TEST_F(AMySqlTableSqlTest, NamesAreBareWhereTheyCanBeAndQuotedElse)
{
    const struct
    {
        const char* name;
        const char* written;
    } cases[] = {{"items", "items"},     {"abc$_1", "abc$_1"}, {"order", "`order`"},
                 {"my col", "`my col`"}, {"a`b", "`a``b`"},    {"1abc", "`1abc`"}};
    for (const auto& c : cases)
        EXPECT_EQ(AMySqlTableSql::Name(c.name), c.written) << c.name;
    // The two parts are quoted separately. One pair of backticks around both would make a single
    // name that contains a dot.
    EXPECT_EQ(AMySqlTableSql::Qualified("my db", "t"), "`my db`.t");
}

// In the status statement the database is a name, so it takes backticks, but the table follows
// LIKE and is a string, so its quote is escaped with a backslash.
TEST_F(AMySqlTableSqlTest, TheOptionsPageReadsTheStatusOfItsTableAndItsCreateOptions)
{
    EXPECT_EQ(AMySqlTableSql::BuildSelectSQL("my db", "it's_t"),
              "show table status from `my db` LIKE 'it\\'s_t'");
    EXPECT_EQ(AMySqlTableSql::BuildTablesSelect("order"), "SHOW TABLES FROM `order`");
    // The lookup ignores case, so pack_keys finds PACK_KEYS=1, and it compares whole keys: "rows"
    // must not match the end of max_rows or min_rows.
    const char* const kOptions = "max_rows=100 PACK_KEYS=1 checksum=1 min_rows=";
    const struct
    {
        const char* name;
        const char* value;
    } cases[] = {{"max_rows", "100"}, {"pack_keys", "1"}, {"checksum", "1"},
                 {"min_rows", ""},    {"rows", ""},       {"delay_key_write", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(AMySqlTableSql::CreateOption(kOptions, c.name), c.value) << c.name;
    // An option that is absent and one with nothing after its "=" both give an empty text, so a
    // caller cannot tell them apart.
    EXPECT_EQ(AMySqlTableSql::CreateOption("", "max_rows"), "");
}

// ColumnClause chooses between a bare value and a quoted literal by the column's type and the
// value together: 5 is bare for INT, abc is quoted even there, and CURRENT_TIMESTAMP is bare for
// TIMESTAMP but a string for VARCHAR. The word NULL counts in any case and is written in capitals;
// NOW without parentheses is an ordinary string.
TEST_F(AMySqlTableSqlTest, DefaultsAreWrittenAsTheirClassWants)
{
    const struct
    {
        const char* type;
        const char* value;
        // In an ALTER the text "(null)" is the mark of a column without a default and writes
        // nothing. In a new table it can only have been typed, so it is a string like any other.
        BOOL bAlter;
        const char* clause;
    } cases[] = {
        {"VARCHAR", "x'y", FALSE, "c VARCHAR(5) DEFAULT 'x\\'y'"},
        {"INT", "5", FALSE, "c INT(5) DEFAULT 5"},
        {"INT", "abc", FALSE, "c INT(5) DEFAULT 'abc'"}, // a number's default that is no number: a literal
        {"DECIMAL", "-2.5", FALSE, "c DECIMAL(5) DEFAULT -2.5"},
        {"VARCHAR", "(null)", FALSE, "c VARCHAR(5) DEFAULT '(null)'"},
        {"VARCHAR", "(null)", TRUE, "c VARCHAR(5)"},
        {"VARCHAR", "a\\b", FALSE, "c VARCHAR(5) DEFAULT 'a\\\\b'"},
        // NULL and the current time as the server takes them, not as strings.
        {"INT", "null", FALSE, "c INT(5) DEFAULT NULL"},
        {"VARCHAR", "NULL", TRUE, "c VARCHAR(5) DEFAULT NULL"},
        {"TIMESTAMP", "CURRENT_TIMESTAMP", FALSE, "c TIMESTAMP DEFAULT CURRENT_TIMESTAMP"},
        {"DATETIME", "now(3)", TRUE, "c DATETIME DEFAULT now(3)"},
        {"VARCHAR", "CURRENT_TIMESTAMP", FALSE, "c VARCHAR(5) DEFAULT 'CURRENT_TIMESTAMP'"},
        {"TIMESTAMP", "NOW", FALSE, "c TIMESTAMP DEFAULT 'NOW'"},
    };
    for (const auto& c : cases)
    {
        // Each row gets length 5, which TIMESTAMP and DATETIME leave out of their clauses.
        AMySqlColumnRow row = added("c", c.type, "5");
        row.defaultValue = c.value;
        EXPECT_EQ(AMySqlTableSql::ColumnClause(row, c.bAlter), c.clause) << c.type << " " << c.value;
    }
    // A SET or ENUM row writes its definition; without one it gives no clause.
    AMySqlColumnRow list = added("e", "ENUM");
    // The type alone would be no valid ENUM, as the values are missing, so the clause stays empty.
    EXPECT_EQ(AMySqlTableSql::ColumnClause(list, FALSE), "");
    list.definition = "ENUM('a','b')";
    list.defaultValue = "a";
    // The definition replaces the type cell, so the values come out exactly as they were given.
    EXPECT_EQ(AMySqlTableSql::ColumnClause(list, FALSE), "e ENUM('a','b') DEFAULT 'a'");
}

// ReadColumn knows the server version and must leave enough in the row for ColumnClause to restate
// the default. The same text differs by server: NULL on a varchar is the four-letter string on
// MySQL, where a missing default arrives as "(null)", but the SQL word on the newer MariaDB.
TEST_F(AMySqlTableSqlTest, AKeptDefaultOfAModifiedColumnIsWrittenAsEachServerVersionTakesIt)
{
    // Symptom: a string default read from MySQL, which gives it bare, was restated bare in the
    // MODIFY COLUMN of its column, and the server refused the statement.
    const char *const kMySql8 = "8.0.36", *const kMySql57 = "5.7.44-log",
                      *const kOldMariaDB = "10.1.48-MariaDB";
    const struct
    {
        const char* version;
        const char* columnType;
        const char* defaultValue;
        // MySQL 8 marks an expression default with DEFAULT_GENERATED here. So uuid() goes back in
        // parentheses rather than quoted, while CURRENT_TIMESTAMP needs none. MySQL 5.7 gives no
        // mark, and there the column type decides: bare for timestamp, quoted for varchar.
        const char* extra;
        const char* clause;
    } cases[] = {
        {kMySql8, "varchar(20)", "it's a \\ path", "", "c varchar(20) DEFAULT 'it\\'s a \\\\ path'"},
        {kMySql8, "varchar(20)", "", "", "c varchar(20) DEFAULT ''"},
        {kMySql8, "varchar(20)", "NULL", "", "c varchar(20) DEFAULT 'NULL'"},
        {kMySql8, "varchar(20)", "(null)", "", "c varchar(20)"},
        {kMySql8, "enum('a','b''c')", "b'c", "", "c enum('a','b''c') DEFAULT 'b\\'c'"},
        {kMySql8, "int", "7", "", "c int DEFAULT 7"},
        {kMySql8, "decimal(12,2)", "0.00", "", "c decimal(12, 2) DEFAULT 0.00"},
        {kMySql8, "char(3)", "007", "", "c char(3) DEFAULT '007'"},
        {kMySql8, "bit(1)", "b'1'", "", "c bit(1) DEFAULT b'1'"},
        {kMySql8, "datetime", "CURRENT_TIMESTAMP", "DEFAULT_GENERATED",
         "c datetime DEFAULT CURRENT_TIMESTAMP"},
        {kMySql8, "timestamp(3)", "CURRENT_TIMESTAMP(3)", "DEFAULT_GENERATED on update CURRENT_TIMESTAMP(3)",
         "c timestamp(3) DEFAULT CURRENT_TIMESTAMP(3) ON UPDATE CURRENT_TIMESTAMP(3)"},
        {kMySql8, "varchar(36)", "uuid()", "DEFAULT_GENERATED", "c varchar(36) DEFAULT (uuid())"},
        {kMySql57, "timestamp", "CURRENT_TIMESTAMP", "", "c timestamp DEFAULT CURRENT_TIMESTAMP"},
        {kMySql57, "varchar(20)", "CURRENT_TIMESTAMP", "", "c varchar(20) DEFAULT 'CURRENT_TIMESTAMP'"},
        {kOldMariaDB, "varchar(20)", "abc", "", "c varchar(20) DEFAULT 'abc'"},
        // MariaDB writes its defaults as SQL: they go back as they stand.
        {kMariaDB, "varchar(20)", "'it''s'", "", "c varchar(20) DEFAULT 'it''s'"},
        {kMariaDB, "varchar(20)", "NULL", "", "c varchar(20) DEFAULT NULL"},
        {kMariaDB, "int(11)", "7", "", "c int(11) DEFAULT 7"},
        {kMariaDB, "timestamp", "current_timestamp()", "", "c timestamp DEFAULT current_timestamp()"},
    };
    for (const auto& c : cases)
    {
        // The row goes from catalogue to clause without an edit between. Lengths are rebuilt from
        // the cells, which is why decimal(12,2) returns with a blank, as decimal(12, 2).
        const AMySqlColumnRow kept = read("c", c.columnType, "YES", "", c.defaultValue, c.extra, c.version);
        EXPECT_EQ(AMySqlTableSql::ColumnClause(kept, TRUE), c.clause) << c.version << " " << c.defaultValue;
    }
    // In its statement: only the length changed, the default is restated as a literal.
    const std::vector<AMySqlColumnRow> readRows = {
        read("name", "varchar(20)", "NO", "", "it's", "", kMySql8)};
    std::vector<AMySqlColumnRow> rows = readRows;
    rows[0].size = "40";
    EXPECT_EQ(AMySqlTableSql::AlterTable("shop", "items", rows, readRows, " "),
              "ALTER TABLE shop.items MODIFY COLUMN name varchar(40) NOT NULL DEFAULT 'it\\'s'");
    // The limit lies between 10.2.6 and 10.2.7, so the third number counts. A version without
    // MariaDB in it gives FALSE whatever its numbers are.
    EXPECT_FALSE(AMySqlTableSql::DefaultsWrittenAsSql("10.2.6-MariaDB"));
    EXPECT_TRUE(AMySqlTableSql::DefaultsWrittenAsSql("10.2.7-MariaDB-log"));
    EXPECT_TRUE(AMySqlTableSql::DefaultsWrittenAsSql("11.4.2-MariaDB"));
    EXPECT_FALSE(AMySqlTableSql::DefaultsWrittenAsSql("8.4.0"));
}

// AlterTable compares each row with the read row at the same index and writes a clause only where
// they differ, so both vectors must stay in step.
TEST_F(AMySqlTableSqlTest, AnAlterIsOneStatementOfWhatChanged)
{
    std::vector<AMySqlColumnRow> readRows = {
        read("id", "int(11)", "NO", "PRI", "(null)", "auto_increment"),
        read("name", "varchar(20)", "NO", "", "'it''s'"),
        read("stamp", "timestamp", "NO", "", "current_timestamp()", "on update current_timestamp()"),
        read("note", "text"),
    };
    // Set before the rows are copied, so that both sides hold them and they do not count as a
    // change.
    readRows[1].charset = "utf8mb4";
    readRows[1].collation = "utf8mb4_bin";
    readRows[1].comment = "the name";
    std::vector<AMySqlColumnRow> rows = readRows;
    // Nothing changed: no statement.
    EXPECT_EQ(AMySqlTableSql::AlterTable("shop", "items", rows, readRows, " "), "");

    // One column changed: only it, with its whole definition and the server's default.
    rows[1].size = "40";
    // MODIFY COLUMN replaces the whole definition: an attribute that is not restated, such as the
    // comment or NOT NULL, would be lost.
    EXPECT_EQ(
        AMySqlTableSql::AlterTable("shop", "items", rows, readRows, " "),
        "ALTER TABLE shop.items MODIFY COLUMN name varchar(40) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT "
        "NULL DEFAULT 'it''s' COMMENT 'the name'");

    // A drop, an addition, a rename and a key of two columns, in the same statement.
    rows[3].nMark = AMySqlColumnRow::kDropped;
    // A new name needs CHANGE COLUMN, which takes the old name first; that comes from the read
    // row.
    rows[2].name = "changed";
    // The key becomes (id, name), so the old one has to go and the new one be added. Both belong
    // in one statement, since the server refuses to leave the AUTO_INCREMENT column id without a
    // key in between.
    rows[1].bPrimaryKey = TRUE;
    rows.push_back(added("extra", "INT", "", FALSE));
    // An empty read row as the partner of the added one: it keeps the indexes in step and makes
    // the row an ADD COLUMN.
    readRows.push_back(AMySqlColumnRow());
    // The old key goes first and the new one comes last, after the column clauses. The id row
    // itself is unchanged and gets no clause; name is still there because its length remains at
    // 40.
    EXPECT_EQ(
        AMySqlTableSql::AlterTable("shop", "items", rows, readRows, " "),
        "ALTER TABLE shop.items DROP PRIMARY KEY, MODIFY COLUMN name varchar(40) CHARACTER SET utf8mb4 "
        "COLLATE utf8mb4_bin NOT NULL DEFAULT 'it''s' COMMENT 'the name', CHANGE COLUMN stamp changed "
        "timestamp NOT NULL DEFAULT current_timestamp() ON UPDATE current_timestamp(), DROP COLUMN note, ADD "
        "COLUMN extra INT, ADD PRIMARY KEY (id, name)");
}
