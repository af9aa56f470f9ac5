// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AMySqlUtil, the MySQL statements that the object tree, session monitor,
// result grid, DDL generators and forum client share (users, threads, privileges, forum
// counters) and the classification of MySQL column types. Without state.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

#include <functional>
#include <vector>

class AConnection;
class ACursor;
class AMySqlConnection;
class AStatementRunner;

class AMySqlUtil
{
public:
    // Type categories of result-grid editing and the table DDL generator.
    enum
    {
        CATEGORY_CHARACTER = 1,
        CATEGORY_NUMERIC = 2,
        CATEGORY_DATE = 3,
        CATEGORY_UNKNOWN = 99,
    };

    // The server's user names in row order (an empty name as "(Anonymous)"); 1 done, 0 failed
    // (the server's error shown) or stopped. Read through the statement runner, as the extract's
    // reads below.
    int GetUsers(AMySqlConnection* pConnection, CStringArray* pUsers);
    // The number of distinct user names; -1 failed.
    int CountUsers(AMySqlConnection* pConnection);
    // Ends a server thread; 1 done, 0 failed.
    int KillThread(AMySqlConnection* pConnection, int nThreadId);
    // The AUTO_INCREMENT value of the connection's last INSERT.
    unsigned long long GetLastInsertId(AMySqlConnection* pConnection);
    // Drops every account of the user name (DROP USER 'user'@'host' for each host the account
    // table holds, the anonymous accounts for the empty name), through the statement runner, with
    // one output line per account; 1 all dropped, 0 stopped (the server's text in the output bar)
    // or no account of that name.
    int DropUser(AMySqlConnection* pConnection, const CString& user);

    // Runs a statement without a result set through a cursor (its error in the cursor's box with
    // bShowErrors); TRUE when the server took it.
    static BOOL Run(AMySqlConnection* pConnection, const CString& statement, BOOL bShowErrors);

    // Sets a MySQL cursor to read its rows as they come, described before it runs (the result
    // grid's export, the browse SELECT's describe); nothing for any other cursor.
    static void StreamResult(ACursor* pCursor);
    // Runs work on a second session made with the MySQL connection's login, so that a result
    // the connection still reads is not disturbed, and ends that session afterwards: work's
    // answer, FALSE when the session cannot be had or the connection is no MySQL one.
    static BOOL OnSecondSession(AConnection* pConnection, const std::function<BOOL(AConnection*)>& work);

    // A decimal id (blanks around it allowed) as a number; FALSE for any other text.
    static BOOL ParseId(const CString& text, long long& value);

    // Forum counters after a post was stored; 1 done, 0 failed (ids that are not numbers send
    // nothing). Each post counts once: CountForumPost adds 1 to the forum's replycount, and 1 to
    // its threadcount when the post opened a thread (bReply FALSE).
    int CountUserPost(AMySqlConnection* pConnection, const CString& database, const CString& user);
    int CountThreadReply(AMySqlConnection* pConnection, const CString& database, const CString& threadId,
                         const CString& poster);
    int CountForumPost(AMySqlConnection* pConnection, const CString& database, const CString& forumId,
                       const CString& poster, BOOL bReply, const CString& threadTitle);

    // Append DDL generators to the extract list (AExtractList): every table and index of a
    // database, of every database, or every user (defined beside the generators, in
    // DDLGenerator/AMySqlUtilExtract.cpp). Each catalogue read runs through the statement
    // runner (AStatementRunner::PrepareExtractRead): it waits for the server on a worker while the
    // window paints, and the extract run's Cancel or an Escape breaks it off. 1 done, 0 failed
    // (the server's error shown) or stopped; generators appended before stay. A database whose
    // listing fails does not stop ExtractAllDatabases; ExtractUsers returns 1 also when the users
    // could not be read, and 0 when the read was stopped.
    int ExtractTablesAndIndexes(AMySqlConnection* pConnection, const CString& database);
    int ExtractAllDatabases(AMySqlConnection* pConnection);
    int ExtractUsers(AMySqlConnection* pConnection);

    // 1 character, 2 numeric, 3 date (the format set when the caller's is empty), 99 unknown.
    int GetTypeCategory(int nType, CString* pDateFormat);
    int GetTypeCategoryByName(const CString& typeName);

private:
    int RunShown(AMySqlConnection* pConnection, const CString& statement);

    // How a catalogue read of the users or of the extract ended.
    enum class Read
    {
        Done,
        Failed,   // the server refused the statement: its error box has been shown
        Canceled, // the user stopped it (the extract's progress window, an Escape)
    };
    using RowSink = std::function<void(const std::vector<CString>& row)>;
    // Reads the rows of a catalogue statement through the statement runner: the statement waits
    // for the server on a worker while this thread paints and serves the extract's progress
    // window, whose Cancel (or an Escape) breaks it off. Each row goes to fnRow, in order, on this
    // thread. A failure shows the server's text in the error box of the MySQL cursor.
    static Read ReadRows(AMySqlConnection* pConnection, AStatementRunner& runner, const RowSink& fnRow);
    static Read ReadRows(AMySqlConnection* pConnection, const CString& statement, int nColumns,
                         const RowSink& fnRow);
    // The server's user names in row order, trimmed, the empty name as "(Anonymous)".
    static Read ReadUsers(AMySqlConnection* pConnection, CStringArray* pUsers);
    // One table generator for every base table of the database (a view or a sequence is no table
    // for the table generator), then one index generator for every index of those tables but
    // their primary keys, which the tables' CREATE TABLE statements write. The names are
    // qualified by the database, which need not be the session's current one.
    static Read ExtractTables(AMySqlConnection* pConnection, const CString& database);
};
