// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibProcess, one DBPROCESS: its command buffer, the results of
// the batch it last sent, the row it is on and the program variables bound to the columns.
// Used by the entry points; a DBPROCESS handed out is a pointer to one of these.
#pragma once

#include "DbLibResult.h"

#include <sybdb.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

class DbLibProcess
{
public:
    struct Bind
    {
        int type = 0;   // the bind type (NTBSTRINGBIND ...)
        int length = 0; // the variable's length as dbbind got it
        unsigned char* address = nullptr;
    };

    DbLibProcess(std::string server, std::string user) : m_server(std::move(server)), m_user(std::move(user))
    {
    }

    const std::string& Server() const { return m_server; }
    const std::string& User() const { return m_user; }
    // The database a successful "USE [name]" made current (empty before the first).
    const std::string& Database() const { return m_database; }
    void SetDatabase(const std::string& database) { m_database = database; }

    // The command buffer: dbcmd appends, unless the buffer was sent, which starts it afresh.
    void AppendCommand(const std::string& text);
    void FreeCommand();
    const std::string& Command() const { return m_command; }

    // Takes the results of the batch just sent; the first dbresults moves to the first of them.
    void Start(std::vector<DbLibResult> results);
    // True while results or rows of the last batch are unread: a new batch cannot be sent then.
    bool Pending() const;
    // SUCCEED on the next result (its unread rows skipped), NO_MORE_RESULTS after the last one,
    // FAIL when no batch was sent.
    int NextResult();
    // The result dbresults moved to, null before the first and after the last.
    const DbLibResult* Current() const;
    // REG_ROW or the compute id of the row read (bound variables of a regular row written),
    // NO_MORE_ROWS at the end, FAIL without a current result.
    int NextRow();
    // When the next row of the current result is a server error ("rowerror"): the result's rows
    // end there (the rest is dropped) and row receives the error; false otherwise.
    bool TakeRowError(DbLibRow& row);
    void DiscardRows();
    void DiscardResults();

    // Binds a variable to column (from 1) of the current result; false for an unknown bind type.
    bool SetBind(int column, const Bind& bind);
    // The regular row last read and the last row read of a compute id (null when none).
    const DbLibRow* CurrentRow() const;
    const DbLibRow* ComputeRow(int computeId) const;

    // The interrupt pair dbsetinterrupt installed (null when none).
    void SetInterrupt(DB_DBCHKINTR_FUNC check, DB_DBHNDLINTR_FUNC handler)
    {
        m_check = check;
        m_handler = handler;
    }
    DB_DBCHKINTR_FUNC InterruptCheck() const { return m_check; }
    DB_DBHNDLINTR_FUNC InterruptHandler() const { return m_handler; }
    // Set while dbsqlexec waits on the process: another call on it then comes from another thread.
    bool IsWaiting() const { return m_bWaiting.load(); }
    void SetWaiting(bool b) { m_bWaiting.store(b); }

    // Atomic: a handle is checked for its death by whichever thread looks it up.
    bool IsDead() const { return m_bDead.load(); }
    void SetDead() { m_bDead.store(true); }
    // dbclose: dead, its results, bound variables and command buffer freed.
    void Close();

    // Writes a value of the column type into a bound variable, as DB-Library converts it.
    static bool WriteBind(const Bind& bind, int columnType, const DbLibValue& value);
    static bool IsKnownBindType(int type);

private:
    std::string m_server;
    std::string m_user;
    std::string m_database;
    std::string m_command;
    bool m_bSent = false;
    std::atomic<bool> m_bDead{false};
    std::vector<DbLibResult> m_results;
    int m_nResult = -1;               // index of the current result; -1 before the first dbresults
    size_t m_nNextRow = 0;            // index of the next row of the current result
    int m_nCurrentRow = -1;           // index of the regular row last read
    std::map<int, int> m_computeRows; // compute id -> index of its row last read
    std::map<int, Bind> m_binds;
    DB_DBCHKINTR_FUNC m_check = nullptr;
    DB_DBHNDLINTR_FUNC m_handler = nullptr;
    std::atomic<bool> m_bWaiting{false};
};
