// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AArchiverUtil, whether the archive holds files of a table.
#include "DBUtilities/AArchiverUtil.h"

#include "Kernel/AArchiverCursor.h"

namespace
{
// The text is taken by value, so the doubling works on a copy and the caller's name stays as it
// was: O'Brien becomes O''Brien, which the server reads as one quote inside the literal.
CString Literal(CString text)
{
    text.Replace("'", "''");
    return text;
}
} // namespace

CString AArchiverUtil::TableHasFilesSQL(const CString& schema, const CString& table)
{
    CString statement;
    // Selects a constant, since only the existence of a row counts; the file rows reach the schema
    // and table names through tableid.
    statement.Format(
        "SELECT 1 FROM   sds_repository.sds_file f, \t    sds_repository.sds_table t WHERE  f.tableid = "
        "t.tableid AND    t.schemaname = '%s' AND    t.tablename = '%s'",
        Literal(schema).GetString(), Literal(table).GetString());
    return statement;
}

int AArchiverUtil::TableHasFiles(AConnection* pConnection, const CString& schema, const CString& table)
{
    CString statement = TableHasFilesSQL(schema, table);
    AArchiverCursor cursor(pConnection, &statement, 0);
    CString buffer(' ', 4096);
    cursor.describeSelect(pConnection, &buffer);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    // One fetch answers the question: 0 means a row came, so further files of the table are
    // neither read nor counted.
    const int nHasFiles = cursor.fetch() == 0 ? 1 : 0;
    cursor.close();
    return nHasFiles;
}
