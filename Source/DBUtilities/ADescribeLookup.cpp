// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ADescribeLookup, the describe lists' first lookups (see ADescribeLookup.h).
#include "DBUtilities/ADescribeLookup.h"

#include "DBUtilities/AMSSqlUtil.h"
#include "Kernel/AMSSQLCursor.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "Kernel/AOracleCursor.h"

namespace
{
// Length in blanks of the buffers the look-ups bind for their single result column.
const int kBufferSize = 4096;
} // namespace

CString ADescribeLookup::GetOracleObjectType(AConnection* pConnection, const CString& object)
{
    if (!pConnection)
        return CString();
    CString statement("SELECT object_type FROM   sys.all_objects WHERE  object_name = :1");
    // A copy that can be changed, because bindPlaceHolder takes the address of a CString. Like the
    // statement, it is declared before the cursor and so outlives it.
    CString boundName = object;
    AOracleCursor cursor(pConnection, &statement, FALSE);
    cursor.bindPlaceHolder(pConnection, &boundName);
    CString type(' ', kBufferSize);
    cursor.describeSelect(pConnection, &type);
    CString result;
    // Only the first row is read, even when several objects share the name. The blanks the buffer
    // was filled with are the reason for the trimming.
    if (cursor.execute(0) == 0 && cursor.fetch() == 0)
        result = type.Trim();
    cursor.close();
    return result;
}

CString ADescribeLookup::BuildMySqlTableLookup(const CString& schema, const CString& table)
{
    // LIKE's own wildcards stand for themselves; QuoteValue then escapes the backslashes.
    CString pattern;
    // Puts a backslash before each wildcard and each backslash: table A_B gives the pattern A\_B,
    // which matches the underscore only and not AXB.
    for (int i = 0; i < table.GetLength(); ++i)
    {
        const char ch = table[i];
        if (ch == '%' || ch == '_' || ch == '\\')
            pattern += '\\';
        pattern += ch;
    }
    CString statement("SHOW TABLES");
    // Without a FROM clause, MySQL lists the tables of the connection's current database.
    if (!schema.IsEmpty())
        statement += " FROM " + AMySqlConnection::QuoteName(schema);
    // The pattern has to be complete before it is quoted: LIKE needs its backslashes, and the
    // string literal around it needs them escaped once more.
    statement += " LIKE " + AMySqlConnection::QuoteValue(pattern);
    return statement;
}

BOOL ADescribeLookup::MySqlTableExists(AConnection* pConnection, const CString& schema, const CString& table)
{
    if (!pConnection)
        return FALSE;
    CString statement = BuildMySqlTableLookup(schema, table);
    AMySqlCursor cursor(pConnection, &statement, FALSE);
    CString name(' ', kBufferSize);
    cursor.describeSelect(pConnection, &name);
    // A fetched row is the whole answer; the name in the buffer is not read. A failed execute
    // skips the fetch and counts as not found.
    const BOOL bFound = cursor.execute(0) == 0 && cursor.fetch() == 0;
    cursor.close();
    return bFound;
}

CString ADescribeLookup::GetMSSQLObjectType(AConnection* pConnection, const CString& object)
{
    if (!pConnection)
        return CString();
    // The name goes into the text as a literal, so it needs QuoteLiteral; the Oracle look-up binds
    // it instead.
    CString statement = "SELECT xtype FROM   sysobjects WHERE  name = " + AMSSqlUtil::QuoteLiteral(object);
    AMSSQLCursor cursor(pConnection, &statement, FALSE);
    CString type(' ', kBufferSize);
    cursor.describeSelect(pConnection, &type);
    CString result;
    // As in the Oracle look-up, the first row decides and result stays empty when execute or fetch
    // fails.
    if (cursor.execute(0) == 0 && cursor.fetch() == 0)
        result = type.Trim();
    cursor.close();
    return result;
}
