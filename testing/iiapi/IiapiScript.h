// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OpenAPI: IiapiScript, what a test scripts besides the SQLite data: accepted
// logins, failures with their error records, deferred completion and a failing wait, and the
// segment size of long values. One directive a line; '#' starts a comment line:
//
//   login <target> <user> <password>     accept this login (none listed: every login is accepted;
//                                        "-" stands for an empty text)
//   fail initialize                      IIapi_initialize answers IIAPI_ST_FAILURE
//   fail connect | <code> <message>      every connect fails after completion with this record
//   fail connect-at-once | <code> <message>   ... is refused on the call itself
//   fail query <text> | <code> <message> a statement containing <text> fails (any case)
//   fail close <text> | <code> <message> closing such a statement fails
//   fail fetch <text> | <code> <message> its rows come with this error (a warning record)
//   fail row <n> <text> | <code> <message>  its rows before row <n> (from 1) come, reading row <n>
//                                        fails with this error (as a value the server cannot
//                                        compute), and no row follows
//   pending                              calls complete at the next IIapi_wait, not on return
//   fail wait                            IIapi_wait answers IIAPI_ST_FAILURE and completes nothing
//   segment <bytes>                      segment size of long values (default 2000)
//   answer <statement>                   the statement of exactly this text (everything after
//                                        "answer " to the line's end) is answered by the lines
//                                        that follow, up to the next "answer", and never reaches
//                                        SQLite as it stands; without columns it succeeds
//                                        without rows
//   columns <name>|<name>|...            its result columns
//   row <value>|<value>|...              one row of it, in order (texts)
#pragma once

#include <string>
#include <vector>

struct IiapiFailure
{
    std::string what;  // initialize, connect, connect-at-once, query, close, fetch, row, wait
    std::string match; // the text a statement must contain (query, close, fetch, row)
    int row = 0;       // the row whose reading fails (row), from 1
    int code = 0;
    std::string message;
};

// The scripted result of one statement.
struct IiapiAnswer
{
    std::string statement;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    // The SQLite query that gives this result (every value a text); empty for no columns.
    std::string Sql() const;
};

struct IiapiLogin
{
    std::string target;
    std::string user;
    std::string password;
};

class IiapiScript
{
public:
    // Replaces the script; false (the previous one kept) with the reason in error.
    bool Load(const std::string& text, std::string& error);
    void Clear() { *this = IiapiScript(); }

    // The failure of this kind whose text the statement contains; null when none.
    const IiapiFailure* Failure(const std::string& what, const std::string& statement = std::string()) const;
    bool Accepts(const std::string& target, const std::string& user, const std::string& password) const;
    bool Pending() const { return m_bPending; }
    int SegmentSize() const { return m_nSegment; }
    // The answer to the statement of exactly this text; null when SQLite runs it.
    const IiapiAnswer* Answer(const std::string& statement) const;

private:
    std::vector<IiapiFailure> m_failures;
    std::vector<IiapiLogin> m_logins;
    std::vector<IiapiAnswer> m_answers;
    bool m_bPending = false;
    int m_nSegment = 2000;
};
