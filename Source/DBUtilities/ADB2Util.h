// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ADB2Util, the DB2 steps that kind-neutral code needs, over the Db2Gate
// library's ADB2Connection and ADB2Cursor: the column-listing SELECT, copying and releasing a
// connection, the result grid's cursor bound to the SQL editor's column buffers, the column count
// of a SELECT, a statement's error, a column definition's text, commit and rollback with their
// messages. Without state; callers make it on the stack. User-interface thread.
#pragma once

#include "core/CString.h"

class AConnection;
class ACursor;
class CView;

class ADB2Util
{
public:
    // "SELECT a,\n       b\nFROM   S.T\n": the columns of the work tree's selected DB2 column
    // nodes as AUtil::ReadSelectSource gives them (when the active node is one; the table is then
    // its parent) or of the table as the server describes it; names that are not plain upper-case
    // identifiers go between double quotes. "SELECT * FROM S.T" when the columns cannot be had (a
    // selected item without a node, an active column node without a parent among them).
    CString BuildSelectStatement(AConnection* pConnection, const CString& schema, const CString& table);
    void Disconnect(AConnection* pConnection);
    void ResetBusy(AConnection* pConnection);
    // A new connection with the source's login, owned by the caller; null (the copy freed) when it
    // does not connect or the source is no DB2 connection.
    AConnection* CloneConnection(AConnection* pConnection);
    // A new ADB2Cursor for the statement on the connection, opened with the show-errors flag;
    // the caller owns it and deletes it through ACursor.
    ACursor* NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // A new ADB2Cursor bound to no statement yet (Instantiate binds and opens it).
    ACursor* NewCursor();
    // The result grid's cursor: opened on pStatement, its columns bound to the buffers of the SQL
    // editor of pResultView's document, executed. On success string 1440 goes to the output bar
    // and the cursor is returned (the caller owns it); on failure the error goes to the output bar
    // and to the editor's result status, and null is returned.
    ACursor* OpenGridCursor(CView* pResultView, AConnection* pConnection, CString* pStatement,
                            CString* pEntered, int* pColumnCount, int* pAddedCount);
    // Result columns of a SELECT (leading blanks and case do not matter), 0 for another statement
    // or after an error (shown when no cursor was given). *pText is not changed. A stop of the
    // result view's run breaks the statement off while it runs here.
    int CountSelectColumns(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                           const CString* pText);
    // The error the server reports for the statement, empty when it accepts it. The statement is
    // prepared and described only, never run.
    CString GetStatementError(AConnection* pConnection, const CString& statement);
    // name, " ", type; "(length)" for the character, graphic and datalink types; "(length,scale)"
    // for the decimal types; " NOT NULL" when nullable is "N".
    CString FormatColumnType(const CString& name, const CString& type, const CString& length,
                             const CString& scale, const CString& nullable);
    // Commit / Rollback on the connection; string 1947 / 1950 to the output bar when it worked.
    void CommitTransaction(AConnection* pConnection);
    void RollbackTransaction(AConnection* pConnection);

    // A name as it goes into a statement: as it is when it is an ordinary upper-case identifier
    // (a letter, then letters, digits and underscores), else between double quotes with inner
    // double quotes doubled.
    static CString QuoteName(const CString& name);
};
