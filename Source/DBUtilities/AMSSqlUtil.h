// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server helpers: AMSSqlUtil, the catalogue lookups, column definition texts, type-code kinds
// and session statements several SQL Server callers share. Every statement runs through an
// AMSSQLCursor on the connection the caller passes; names and literals are quoted here.
#pragma once

#include "core/CString.h"

class AChildFrm;
class AConnection;
class CSampleView;
class CUIThreadMSSQLExecute;

class AMSSqlUtil
{
public:
    // The owner of the named object (trimmed), or empty when unknown or failed.
    CString GetObjectOwner(AConnection* pConnection, const CString& name);
    // The id of the named object (of that owner when one is given) as text, or empty.
    CString GetObjectId(AConnection* pConnection, const CString& name, const CString& owner = CString());
    // The statement GetObjectId runs: the id of the named object in the current database; with an
    // owner only the object of that owner (objects of one name under two owners are two objects).
    static CString ObjectIdStatement(const CString& name, const CString& owner = CString());
    // The name of the object with that id, looked up in "master"; the session is back in the
    // database it was in afterwards. An id that is not a whole number sends nothing: empty.
    CString GetObjectName(AConnection* pConnection, const CString& id);
    // "<column> <type>[(<length>)][ NOT NULL]": no length for the fixed-size types (money,
    // smallmoney, text, ntext and image among them), half the byte length for NVARCHAR and NCHAR,
    // "(max)" for length -1, the precision for FLOAT, precision and scale for DECIMAL and NUMERIC.
    static CString FormatColumnType(AConnection* pConnection, const CString& column, const CString& type,
                                    const CString& length, const CString& precision, const CString& scale,
                                    const CString& nullable, int bLowerCase);
    static CString BuildExecStatement(AConnection* pConnection, const CString& statement, int nValue);
    // 1 done, 0 failed (the server's message stays for the next reader).
    int KillProcess(AConnection* pConnection, int nProcessId);
    // 1 done, 0 failed (the server's message shown).
    int SetQuotedIdentifier(AConnection* pConnection, int bOn);
    // 1 text, 2 number, 3 date and time, 99 other.
    static int TypeCodeToColumnKind(unsigned nTypeCode);

    // Starts the procedure save worker on a clone of the connection, in the database given (empty:
    // the login's default one), and lists it first in the application's thread list, which owns
    // it; null when it could not start.
    CUIThreadMSSQLExecute* ExecuteInThread(AConnection* pConnection, const CString& statement, int nValue,
                                           CSampleView* pView, AChildFrm* pFrame,
                                           const CString& database = CString());
    // Deletes the finished save workers (Oracle's and SQL Server's); 1 when workers remain.
    static int CleanupFinishedThreads();

    // A name quoted for SQL Server: "[name]" with ']' doubled.
    static CString QuoteName(const CString& name);
    // A string literal: "'text'" with ' doubled.
    static CString QuoteLiteral(const CString& text);

private:
    CUIThreadMSSQLExecute* m_pLastThread = nullptr; // not owned
    // The first column of the first row of a statement, or empty (a failure recorded, not shown).
    static CString FirstValue(AConnection* pConnection, const CString& statement);
};
