// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciScript, what the stand-in answers besides its SQLite queries, read
// from a test's script text. Used by OciStandIn; tests write scripts through OciStandInLink.
//
// Script layout: one directive a line, words separated by blanks; blank lines and lines starting
// with '#' are skipped.
//   account USER PASSWORD [locked|expired]
//                           a login the server knows (none listed: every login is accepted).
//                           The user is compared without regard to case, the password exactly;
//                           an unknown user or a wrong password gives 1017, "locked" 28000,
//                           "expired" 28001.
//   server NAME             a connect string the attach accepts (none listed: every one);
//                           another gives 12154. The empty text (default database) always works.
//   hold PATTERN            every execution of a statement (query or not) that PATTERN matches, as
//                           for "statement", waits until OCIBreak breaks its service context off,
//                           then fails with 1013 as a broken call does; "held" is recorded when
//                           the wait begins.
//   statement PATTERN       starts the answer to a statement that is not a query: the lines up to
//                           the next "statement" or "query" belong to it. PATTERN is compared with
//                           the statement trimmed, runs of blanks as one blank, without regard to
//                           case; '*' stands for any text. The first answer that matches is used.
//   query PATTERN           starts the answer to a query, matched as for "statement"; it takes
//                           "once", "error", "row" and "hold". A query that no answer names, or
//                           whose answer sets no error, runs on the SQLite database.
//   once                    the answer is used for one execution only, then skipped
//   status N                what OCIStmtExecute returns (default 0, -1 with an error)
//   error CODE TEXT         the error the execution leaves (status -1 unless given); for a query,
//                           the execution fails with it, or with "row" the fetch of that row
//   row N                   a query's error comes at its row N (from 1) instead of the execution:
//                           rows 1 to N - 1 are handed out, then the call that would hand out row
//                           N fails
//   hold [MS]               the execution waits, as for the "hold" line above, until OCIBreak
//                           breaks it off (1013), or with MS given until MS milliseconds pass,
//                           then goes on with the answer
//   offset N                the parse error offset it leaves
//   out POS VALUE           a value written to the output placeholder POS (from 1); "\N" is NULL,
//                           which without an indicator gives 1405
//   errors OWNER|NAME|TYPE|LINE|POSITION|TEXT
//                           a row the execution adds to all_errors
//   run                     the statement also runs on the SQLite database
//   sql SQLITE              the execution also runs this SQLite text (the rest of the line), in
//                           the order given, after "run": what a statement SQLite cannot run
//                           leaves behind (the rows EXPLAIN PLAN inserts, a table a CREATE TABLE
//                           of Oracle's types makes); its error fails the execution
//   columns NAME|NAME ...   a query's answer gives these result columns (text) and the rows of
//                           the "values" lines that follow, instead of running on SQLite: for
//                           queries SQLite cannot run (Oracle's (+) outer joins); the pattern
//                           shows which query it answers. "once", "error" and "row" still apply.
//   values V|V ...          one row of that answer, a value per column; "\N" is NULL
//   debug ...               the DBMS_DEBUG server side (layout in OciDebugSim.h): answers every
//                           DBMS_DEBUG call that no "statement" names, and runs a block of a
//                           session in debug mode as the scripted program
// A statement that is not a query and that the script does not name succeeds without effect.
#pragma once

#include "OciDebugSim.h"

#include <string>
#include <vector>

struct OciAnswer
{
    std::string pattern;
    std::string folded;  // the pattern as OciScript::Fold gives it, made once when it is read
    bool bQuery = false; // answers a query ("query"), not a statement ("statement")
    bool bOnce = false;
    bool bUsed = false;
    bool bStatus = false; // status was given
    int status = 0;
    int errorCode = 0;
    std::string errorText;
    int offset = 0;
    struct Out
    {
        unsigned position = 0;
        bool bNull = false;
        std::string value;
    };
    std::vector<Out> outs;
    std::vector<std::vector<std::string>> errorRows; // owner, name, type, line, position, text
    bool bRun = false;
    std::vector<std::string> sqls;              // SQLite texts the execution runs as well ("sql")
    int row = 0;                                // the row a query's error comes at; 0: at the execution
    std::vector<std::string> columns;           // a canned answer's result columns ("columns")
    std::vector<std::vector<std::string>> rows; // ... and its rows ("values"); "\N" is NULL
    bool bHold = false;                         // the execution waits for a break ...
    int holdMs = 0;                             // ... or, when positive, until this many milliseconds pass
};

struct OciAccount
{
    std::string user;
    std::string password;
    int errorCode = 0; // 0, 28000 (locked) or 28001 (expired)
};

class OciScript
{
public:
    // Reads the script; on a bad line returns false with its number (from 1) and a reason, and
    // leaves this script as it was.
    bool Parse(const std::string& text, int& badLine, std::string& reason);

    // The answer to a statement that is not a query (bQuery false) or to a query, null when the
    // script names none. A "once" answer is marked used.
    OciAnswer* Answer(const std::string& statement, bool bQuery = false);
    // Whether an answer to a statement that is not a query matches it (none is marked used).
    bool Names(const std::string& statement) const;
    // The DBMS_DEBUG lines.
    const OciDebugScript& Debug() const { return m_debug; }
    // The canned answer ("columns") of a query, null when the script names none; not marked used.
    const OciAnswer* Canned(const std::string& statement) const;
    // The SQLite query that gives a canned answer's columns and rows.
    static std::string CannedQuery(const OciAnswer& answer);
    // 0 when the login is accepted, else the Oracle error number.
    int Login(const std::string& user, const std::string& password) const;
    bool ServerKnown(const std::string& server) const;
    // Whether an execution of the statement is held until a break.
    bool Holds(const std::string& statement) const;

    // The statement as patterns see it: trimmed, runs of blanks (line ends too) as one blank.
    static std::string Normalize(const std::string& text);
    // Normalized and in lower case: what a pattern and a statement are compared as.
    static std::string Fold(const std::string& text);
    static bool Matches(const std::string& pattern, const std::string& text);

private:
    bool ParseLine(const std::string& line, std::string& reason);

    std::vector<OciAccount> m_accounts;
    std::vector<std::string> m_servers;
    // The glob match of a folded pattern with a folded statement; a search folds its statement
    // once for all the patterns it tries.
    static bool MatchesFolded(const std::string& pattern, const std::string& text);

    std::vector<std::string> m_holds; // patterns, folded
    std::vector<OciAnswer> m_answers;
    OciDebugScript m_debug;
};
