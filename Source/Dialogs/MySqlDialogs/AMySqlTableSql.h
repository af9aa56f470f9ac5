// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableSql, the statements of the MySQL table form built from plain values,
// without a window or a server: the options page's SHOW TABLE STATUS and its create options, the
// column rows of the column grid (AMySqlColumnRow), their type classes, the reading of a catalogue
// column type into the grid's cells, the validation of the rows, the column clauses, CREATE TABLE
// with its table options and the one ALTER TABLE of an existing table. AMySqlTableFieldDlg and
// AMySqlTableDataDlg read their controls into these values and hand them here; the tests call it
// directly. Names are written bare where they need no quotes and as quoted identifiers otherwise
// (QuoteDialectName), values as escaped literals. The script of an existing table, read from the
// catalogue, is DDLGenerator/AMySqlTableDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

// One row of the column grid: its thirteen cells as plain values, plus what the cells cannot show
// of a column read from the server, which an alter writes back unchanged.
struct AMySqlColumnRow
{
    // The row mark of grid column 0.
    enum Mark : int
    {
        kNoMark = -1, // the ten initial rows of a new table
        kDropped = 0, // a read row marked for dropping
        kKept = 1,    // a read row, or a row the user added
    };
    int nMark = kNoMark;
    BOOL bRead = FALSE; // read from the server (else added in the form)
    CString name, type, size, decimals, defaultValue;
    BOOL bUnsigned = FALSE, bBinary = FALSE, bNotNull = FALSE, bZerofill = FALSE, bAutoIncrement = FALSE,
         bPrimaryKey = FALSE;
    CString definition; // SET and ENUM: the whole type with its values, e.g. enum('a','b')

    // ---- Read rows only: what the cells cannot show ----
    CString serverDefault;          // COLUMN_DEFAULT as read: the default cell while the user keeps it
    CString typeSuffix;             // a TIMESTAMP's "(6)": the type cell shows "timestamp" alone
    CString onUpdate;               // the ON UPDATE expression of EXTRA, e.g. current_timestamp()
    CString charset;                // CHARACTER_SET_NAME
    CString collation;              // COLLATION_NAME
    CString comment;                // COLUMN_COMMENT
    CString generation;             // GENERATION_EXPRESSION; empty for a stored column
    BOOL bStoredGeneration = FALSE; // the generated column is STORED (else VIRTUAL)
    // How the server wrote serverDefault: as SQL (MariaDB from 10.2.7: a literal in quotes, NULL
    // as the word, an expression as it stands), else as the bare value (MySQL, older MariaDB).
    BOOL bDefaultIsSql = FALSE;
    BOOL bDefaultGenerated = FALSE; // EXTRA's DEFAULT_GENERATED: the bare value is an expression
};

class AMySqlTableSql
{
public:
    // The type classes of the column grid.
    enum TypeClass : int
    {
        kInteger,
        kFloating,
        kFixed,
        kCharacter,
        kValueList,
        kOther,
    };
    // The class of a type name, compared exactly (callers upper-case it first).
    static int ClassOf(const CString& typeName);

    // ---- Reading the catalogue ----
    // The options page's SELECT: SHOW TABLE STATUS of the database LIKE the table as a literal
    // (which also matches other names through "_" and "%": the reader keeps the exact one).
    static CString BuildSelectSQL(const CString& database, const CString& table);
    // SHOW TABLES of the database, for the table lists of the table and index forms.
    static CString BuildTablesSelect(const CString& database);
    // The value of one "name=value" word of SHOW TABLE STATUS's Create_options, the name
    // compared without case (pack_keys, max_rows ...); empty when absent.
    static CString CreateOption(const CString& options, const char* pszName);
    // One column as information_schema.COLUMNS gives it, read by column name: the grid row with
    // its cells and kept pieces (mark kKept, bRead TRUE). Not null is IS_NULLABLE "NO"; the default
    // is COLUMN_DEFAULT as the server writes it ("(null)" for none), which the server's VERSION()
    // tells how to read (DefaultsWrittenAsSql).
    struct CatalogueColumn
    {
        CString name, columnType, nullable, key, defaultValue, extra, charset, collation, comment, generation,
            serverVersion;
    };
    // TRUE when a server of that VERSION() text writes COLUMN_DEFAULT as SQL: MariaDB from 10.2.7.
    static BOOL DefaultsWrittenAsSql(const CString& serverVersion);
    static AMySqlColumnRow ReadColumn(const CatalogueColumn& column);
    // The cells of a column type text (int(11) unsigned zerofill, decimal(10,2), enum('a','b') ...):
    // the type name, size and decimals and the UNSIGNED, BINARY and ZEROFILL words after it.
    static void SplitColumnType(const CString& columnType, AMySqlColumnRow& row);

    // ---- Validation ----
    struct Failure
    {
        int nRow = 0;      // the row's index in the list handed in
        int nColumn = 0;   // the grid column of the cell at fault
        UINT nMessage = 0; // 1313, 1314, 1316, 1317 or 1318
        CString name;      // the row's name, trimmed
        CString type;      // the row's type, trimmed and upper-cased
    };
    // The first failing check of the rows, in row order; FALSE when every row passes.
    static BOOL Validate(const std::vector<AMySqlColumnRow>& rows, Failure& failure);
    // The message text of a failure (its string filled with name and type).
    static CString FailureText(const Failure& failure);

    // ---- Statements ----
    // The name as a statement writes it: bare when plain, else a quoted identifier.
    static CString Name(const CString& name);
    // "db.table", each part through Name; the table alone for an empty database.
    static CString Qualified(const CString& database, const CString& table);
    // The clause of one row: name, type with length and decimals, attributes, NOT NULL, DEFAULT,
    // ON UPDATE, AUTO_INCREMENT; a read row's character set, collation, generation and comment.
    // Empty for a row without name or type (a SET or ENUM row without definition).
    static CString ColumnClause(const AMySqlColumnRow& row, BOOL bAlter);
    // " (" ... ")": the clauses of the rows and one PRIMARY KEY clause with every row marked as
    // key, in row order; each after the first preceded by "," and the separator.
    static CString ColumnDefinitions(const std::vector<AMySqlColumnRow>& rows, const CString& separator);

    // The table options of CREATE TABLE, as the options page's controls hold them.
    struct TableOptions
    {
        CString engine, comment, autoIncrement, avgRowLength, packKeys, rowFormat, unionTables, maxRows,
            minRows, insertMethod, dataDirectory, indexDirectory;
        BOOL bChecksum = FALSE, bDelayKeyWrite = FALSE;
    };
    // The options in their order, each preceded by the separator.
    static CString TableOptionClauses(const TableOptions& options, const CString& separator);
    // CREATE TABLE db.table, the column definitions (none when bHasGrid is FALSE), the options.
    static CString CreateTable(const CString& database, const CString& table, BOOL bHasGrid,
                               const std::vector<AMySqlColumnRow>& rows, const TableOptions& options,
                               const CString& separator);

    // The clauses of an alter, in row order: DROP COLUMN for rows marked for dropping, MODIFY
    // COLUMN (CHANGE COLUMN when renamed) for read rows whose cells changed from readRows (the
    // same index), ADD COLUMN for added rows; then DROP PRIMARY KEY and ADD PRIMARY KEY when the
    // key columns changed.
    static std::vector<CString> AlterClauses(const std::vector<AMySqlColumnRow>& rows,
                                             const std::vector<AMySqlColumnRow>& readRows);
    // ALTER TABLE db.table with the clauses, each preceded by the separator and the clauses
    // joined by ","; empty when nothing changed.
    static CString AlterTable(const CString& database, const CString& table,
                              const std::vector<AMySqlColumnRow>& rows,
                              const std::vector<AMySqlColumnRow>& readRows, const CString& separator);
    // Whether the row's cells differ from the row as it was read (the primary-key cell aside).
    static BOOL CellsChanged(const AMySqlColumnRow& row, const AMySqlColumnRow& read);
    // The names of the key columns: rows not marked for dropping with the primary-key flag.
    static std::vector<CString> KeyColumns(const std::vector<AMySqlColumnRow>& rows);

    // The type text a clause writes: the definition for SET and ENUM rows, else the type cell.
    static CString TypeText(const AMySqlColumnRow& row);
    // The default clause's value, as every server version takes it; empty for none. While the
    // cell of a read row still holds the server's text: that text when the server wrote it as SQL;
    // else the bare value as a string literal, except a number of a numeric column, a bit value,
    // CURRENT_TIMESTAMP (NOW(), LOCALTIMESTAMP ...) of a TIMESTAMP or DATETIME column as it stands,
    // and another generated expression in parentheses. A typed value: NULL and a number of a
    // numeric column as they stand, CURRENT_TIMESTAMP and the like on a TIMESTAMP or DATETIME
    // column as well, anything else as a string literal (AMySqlConnection::QuoteValue).
    static CString DefaultText(const AMySqlColumnRow& row, BOOL bAlter);
    // TRUE for a decimal number ("-1", "2.5", "1e3").
    static BOOL IsNumber(const CString& text);
};
