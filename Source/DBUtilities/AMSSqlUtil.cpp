// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server helpers: catalogue lookups, column definitions, type-code kinds, KILL and
// QUOTED_IDENTIFIER.
#include "DBUtilities/AMSSqlUtil.h"

#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMSSQLCursor.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AExecuteThread.h"

#include <cerrno>
#include <cstdlib>

namespace
{
// A whole number written in decimal digits (an optional sign), nothing else.
bool IsWholeNumber(const CString& text, long long& value)
{
    CString t = text;
    t.Trim();
    if (t.IsEmpty())
        return false;
    // strtoll reports overflow only through errno and never clears it, so an old error must be
    // removed first. "12a" fails because end stops at the letter, and a number too large for 64
    // bits fails through errno.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(t, &end, 10);
    return errno == 0 && end && *end == 0;
}

// Reports only success or failure and never calls display_error itself. The cursor is closed on
// both paths.
int RunQuietly(AConnection* pConnection, const CString& text, int bShowErrors)
{
    CString statement = text;
    AMSSQLCursor cursor(pConnection, &statement, bShowErrors, 0);
    if (cursor.execute(0) != 0)
    {
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}
} // namespace

// Only the closing bracket ends a bracketed name, so only it is doubled: a]b becomes [a]]b].
CString AMSSqlUtil::QuoteName(const CString& name)
{
    CString quoted = name;
    quoted.Replace("]", "]]");
    return "[" + quoted + "]";
}

// Unlike AInterbaseUtil::Literal, this adds the outer quotes too, so statements must not write
// their own around it.
CString AMSSqlUtil::QuoteLiteral(const CString& text)
{
    CString quoted = text;
    quoted.Replace("'", "''");
    return "'" + quoted + "'";
}

// An empty result can mean a failure, no row or an empty value; callers cannot tell these apart.
// The value is not trimmed here, so callers that need it trimmed do that themselves.
CString AMSSqlUtil::FirstValue(AConnection* pConnection, const CString& text)
{
    CString statement = text;
    CString buffer(' ', 4096);
    AMSSQLCursor cursor(pConnection, &statement, 0, 0);
    // The buffer must be bound before execute, as fetch writes the row's first column into it.
    cursor.describeSelect(pConnection, &buffer);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return CString();
    }
    CString value;
    if (cursor.fetch() == 0)
        value = buffer;
    cursor.close();
    return value;
}

CString AMSSqlUtil::GetObjectOwner(AConnection* pConnection, const CString& name)
{
    // Objects of the same name under several owners give several rows, and just the first one is
    // read, in no set order.
    CString value =
        FirstValue(pConnection, "SELECT s.name FROM   sysusers s, sysobjects o WHERE  s.uid = o.uid "
                                "AND    o.name = " +
                                    QuoteLiteral(name));
    return value.Trim();
}

CString AMSSqlUtil::GetObjectId(AConnection* pConnection, const CString& name, const CString& owner)
{
    return FirstValue(pConnection, ObjectIdStatement(name, owner));
}

CString AMSSqlUtil::ObjectIdStatement(const CString& name, const CString& owner)
{
    // With name T and owner dbo the condition becomes name = 'T' AND id =
    // OBJECT_ID(QUOTENAME('dbo') + '.' + QUOTENAME('T')). The server brackets each part itself, so
    // a dot inside a name does not split it.
    CString statement = "SELECT id FROM   sysobjects WHERE  name = " + QuoteLiteral(name);
    // OBJECT_ID resolves "[owner].[name]" by the schema the catalogue lists the table under.
    if (!owner.IsEmpty())
        statement += " AND    id = OBJECT_ID(QUOTENAME(" + QuoteLiteral(owner) + ") + '.' + QUOTENAME(" +
                     QuoteLiteral(name) + "))";
    return statement;
}

CString AMSSqlUtil::GetObjectName(AConnection* pConnection, const CString& id)
{
    long long nId = 0;
    // UseDatabase is called on the SQL Server connection class, so another kind of connection, or
    // null, gives an empty name before anything is sent.
    auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection);
    if (!pMSSQL || !IsWholeNumber(id, nId))
        return CString();
    // The current database must be read before the switch to master, or there would be nothing to
    // return to.
    const CString current = FirstValue(pConnection, "SELECT DB_NAME()").Trim();
    pMSSQL->UseDatabase("master");
    CString number;
    // The id goes into the statement unquoted, so it is written again from the parsed number and
    // the caller's text is never sent.
    number.Format("%lld", nId);
    CString name = FirstValue(pConnection, "SELECT name FROM   dbo.sysobjects WHERE  id = " + number);
    if (!current.IsEmpty())
        pMSSQL->UseDatabase(current);
    return name;
}

CString AMSSqlUtil::FormatColumnType(AConnection*, const CString& column, const CString& type,
                                     const CString& length, const CString& precision, const CString& scale,
                                     const CString& nullable, int bLowerCase)
{
    // The upper-case copy serves comparisons only; the output keeps the type as the caller spelled
    // it.
    CString upper = type;
    upper.MakeUpper();
    CString len = length;
    static const char* const kNoLength[] = {
        "INT",  "SMALLINT", "DATETIME",   "TINYINT", "BIT",   "BIGINT",          "IMAGE",
        "DATE", "MONEY",    "SMALLMONEY", "TEXT",    "NTEXT", "UNIQUEIDENTIFIER"};
    // Emptying the length makes nLength 0 below, which leads to the form without parentheses.
    for (const char* fixed : kNoLength)
        if (upper == fixed)
            len.Empty();
    // A float's size is its precision in bits, not its length in bytes.
    if (upper == "FLOAT")
        len = CString(precision).Trim();
    // An empty length counts as 0. The -1 case is taken before the halving below, so NVARCHAR with
    // -1 becomes nvarchar(max), while a length of 100 bytes becomes 50. DECIMAL with precision 10
    // and scale 2 gives (10,2).
    const int nLength = atoi(len);
    CString text;
    if (nLength == -1 && !len.IsEmpty())
        text.Format("%s %s(max)", (LPCTSTR)column, (LPCTSTR)type);
    else if ((upper == "DECIMAL" || upper == "NUMERIC") && !precision.IsEmpty() && atoi(precision) > 0)
        text.Format("%s %s(%s,%i)", (LPCTSTR)column, (LPCTSTR)type, (LPCTSTR)CString(precision).Trim(),
                    atoi(scale));
    else
    {
        // The national types count characters of two bytes.
        if ((upper == "NVARCHAR" || upper == "NCHAR") && nLength > 0)
            len.Format("%i", nLength / 2);
        if (atoi(len) <= 0)
            text.Format("%s %s", (LPCTSTR)column, (LPCTSTR)type);
        else
            text.Format("%s %s(%s)", (LPCTSTR)column, (LPCTSTR)type, (LPCTSTR)len);
    }
    // Only the exact text "0" adds the phrase; any other value, an empty one included, adds
    // nothing. bLowerCase affects this phrase alone, not the type.
    if (nullable == "0")
        text += bLowerCase ? " not null" : " NOT NULL";
    return text;
}

CString AMSSqlUtil::BuildExecStatement(AConnection*, const CString& statement, int)
{
    return statement;
}

int AMSSqlUtil::KillProcess(AConnection* pConnection, int nProcessId)
{
    CString statement;
    statement.Format("KILL %i", nProcessId);
    return RunQuietly(pConnection, statement, 0);
}

int AMSSqlUtil::SetQuotedIdentifier(AConnection* pConnection, int bOn)
{
    // The option belongs to the session, so it stays in force for later statements on this
    // connection.
    CString statement = CString("SET QUOTED_IDENTIFIER ") + (bOn ? "ON" : "OFF");
    AMSSQLCursor cursor(pConnection, &statement, 1, 0);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}

int AMSSqlUtil::TypeCodeToColumnKind(unsigned nTypeCode)
{
    // A code missing from these groups gives 99, so a new type has to be added to one of them to
    // be treated as text, number or date.
    switch (nTypeCode)
    {
    case 31:
    case 34:
    case 35:
    case 37:
    case 39:
    case 45:
    case 47:
        return 1;
    case 38:
    case 48:
    case 50:
    case 52:
    case 56:
    case 59:
    case 60:
    case 62:
    case 106:
    case 108:
    case 109:
    case 110:
    case 122:
        return 2;
    case 58:
    case 61:
    case 111:
        return 3;
    default:
        return 99;
    }
}

int AMSSqlUtil::CleanupFinishedThreads()
{
    return AExecuteThread::DeleteFinished() ? 1 : 0;
}
