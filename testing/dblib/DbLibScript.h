// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibScript, what the stand-in answers, read from a test's
// script text. Used by DbLibStandIn; tests write scripts through DbLibStandInLink.
//
// Script layout: one directive a line, its words separated by blanks; blank lines and lines
// starting with '#' are skipped.
//   init fail                     dbinit fails
//   server NAME                   a server dbopen reaches (none listed: every server)
//   login USER PASSWORD           a login the servers accept (none listed: every login)
//   database NAME                 the batches that follow answer only while NAME is the process's
//                                 current database ("database *": again in any database); they
//                                 come before the batches of any database. A batch "USE [NAME]"
//                                 (']]' for ']') that does not fail makes NAME current; one that
//                                 fails keeps the database the process was in
//   batch TEXT                    the answer to the batch whose text, trimmed, is TEXT; the lines
//                                 up to the next "batch" belong to it. A batch the script does not
//                                 name succeeds with one result without columns.
//   message NUMBER SEVERITY [procedure=NAME] [line=N] TEXT
//                                 a server message the batch sends when it runs (state 1)
//   error NUMBER SEVERITY TEXT    a DB-Library error raised when the batch runs
//   fail                          dbsqlexec returns FAIL (after the messages and errors)
//   wait                          dbsqlexec waits, as for a server that has not answered yet, until
//                                 the interrupt handlers installed with dbsetinterrupt break it off
//                                 (then it fails without results); without handlers it does not wait
//   result [fail]                 starts a further result set; "fail": dbresults fails on it
//   column NAME TYPE [LENGTH]     a column of the current result set (the first "column" of a
//                                 batch starts its first result); TYPE is a DbLibTypes name
//   row V1|V2|...                 a regular row; "\N" is NULL, "\|" and "\\" escape, "\n" and
//                                 "\r" are a line feed and a carriage return
//   rowerror NUMBER SEVERITY TEXT a server error inside the current result set, as one the server
//                                 meets computing a row: the rows before it come, then dbnextrow
//                                 hands it to the message handler and answers NO_MORE_ROWS; the
//                                 rows after it never come
//   compute ID NAME TYPE [LENGTH] a column of compute id ID of the current result set
//   computerow ID V1|V2|...       a compute row of compute id ID
#pragma once

#include "DbLibResult.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct DbLibNotice
{
    bool bError = false; // a DB-Library error (error handler) rather than a server message
    int number = 0;
    int severity = 0;
    int state = 1;
    std::string procedure;
    int line = 0;
    std::string text;
};

struct DbLibBatch
{
    std::string text;
    std::vector<DbLibNotice> notices;
    bool bFail = false;
    std::vector<DbLibResult> results;
    bool bWait = false;
    std::string database; // answers only in this database; empty: in any
};

class DbLibScript
{
public:
    // Reads the script; on a bad line returns false with its number (from 1) and a reason, and
    // leaves this script as it was.
    bool Parse(const std::string& text, int& badLine, std::string& reason);

    // The answer to a batch sent while database is current (a batch of that database first, then
    // one of any database); one result without columns for a batch the script does not name.
    DbLibBatch Answer(const std::string& batchText, const std::string& database = std::string()) const;
    // The database a batch "USE [name]" names (brackets taken off, "]]" read as "]"), or false.
    static bool UsedDatabase(const std::string& batchText, std::string& database);
    bool ServerExists(const std::string& server) const;
    bool LoginAccepted(const std::string& user, const std::string& password) const;
    bool InitFails() const { return m_bInitFails; }

    // A batch text as the script compares it: blanks and line ends trimmed at both ends.
    static std::string Trim(const std::string& text);

private:
    bool ParseLine(const std::string& line, std::string& reason);
    bool ParseColumn(const std::string& rest, DbLibColumn& column, std::string& reason) const;
    bool ParseValues(const std::string& rest, const std::vector<DbLibColumn>& columns,
                     std::vector<DbLibValue>& values, std::string& reason) const;
    DbLibResult& CurrentResult();

    bool m_bInitFails = false;
    std::string m_database; // the "database" directive in force while reading
    std::set<std::string> m_servers;
    std::map<std::string, std::string> m_logins;
    std::vector<DbLibBatch> m_batches;
    std::map<std::string, std::vector<size_t>> m_byText; // positions in m_batches by batch text
};
