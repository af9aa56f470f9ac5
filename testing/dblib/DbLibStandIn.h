// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibStandIn, the library's one state: the installed error and
// message handlers, the script, the login records and processes handed out, and the record of
// the calls received. The entry points (DbLibEntryPoints.cpp) work on it. As in DB-Library, this
// state is shared by every thread of the process (the program's workers, its user-interface thread
// and the test's own threads call at once), so each member takes the one lock; a DBPROCESS is used
// by one thread at a time. No handler is called with the lock held.
#pragma once

#include "DbLibProcess.h"
#include "DbLibScript.h"

#include <sybdb.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DbLibStandIn
{
public:
    struct Login
    {
        std::map<int, std::string> names; // dbsetlname's selector -> value
    };

    static DbLibStandIn& Get();

    // Forgets the script, the record and the handlers. Processes and login records stay valid
    // (callers may still hold them) but are no longer looked up.
    void Reset();
    bool LoadScript(const std::string& text, std::string& error);
    // The script's answers (see DbLibScript).
    bool InitFails() const;
    DbLibBatch Answer(const std::string& command, const std::string& database) const;

    void Record(const std::string& line);
    // A copy of the record, so that calls recorded meanwhile on other threads do not change it.
    std::string RecordText() const;
    void ClearRecord();

    EHANDLEFUNC SetErrorHandler(EHANDLEFUNC handler);
    MHANDLEFUNC SetMessageHandler(MHANDLEFUNC handler);
    // Calls the error handler (when one is installed) with DB-Library's text of the number and
    // returns its answer (INT_CANCEL without a handler).
    int RaiseError(DBPROCESS* dbproc, int severity, int number, int osError = 0,
                   const std::string& osText = std::string());
    int RaiseError(DBPROCESS* dbproc, int severity, int number, const std::string& text);
    // Calls the message handler, when one is installed.
    void RaiseMessage(DBPROCESS* dbproc, const DbLibNotice& notice);

    LOGINREC* NewLogin();
    Login* FindLogin(LOGINREC* login);
    void FreeLogin(LOGINREC* login);
    // A new process on the server for the login; null (errors raised as FreeTDS does) when the
    // server is unknown or refuses the login.
    DBPROCESS* Open(LOGINREC* login, const char* server);
    // The process behind a handle; null after raising SYBENULL or SYBEDDNE for a null, unknown,
    // closed or dead handle. The handle last found is answered without a search, as a real
    // DB-Library reaches its DBPROCESS through the pointer: a call costs the same whether one
    // process or a thousand were opened before it.
    DbLibProcess* Process(DBPROCESS* dbproc);
    // Marks the process dead and frees what it held (its results and their rows, its command
    // buffer), as dbclose does.
    void Close(DBPROCESS* dbproc);
    void CloseAll();

private:
    DbLibStandIn() = default;
    Login* FindLoginLocked(LOGINREC* login);
    int CallErrorHandler(DBPROCESS* dbproc, int severity, int number, int osError, const std::string& text,
                         const std::string& osText);

    mutable std::mutex m_lock; // guards every member below but m_pLastFound
    DbLibScript m_script;
    std::string m_record;
    EHANDLEFUNC m_errorHandler = nullptr;
    MHANDLEFUNC m_messageHandler = nullptr;
    std::vector<std::unique_ptr<Login>> m_logins;
    // Every process handed out, dead ones too, so that a closed handle is still recognised.
    std::vector<std::unique_ptr<DbLibProcess>> m_processes;
    // The process Process last found (never freed: it stays in m_processes); atomic, as it is
    // read without the lock, and a dbcancel from another thread may look up while the waiting
    // thread is inside a call.
    std::atomic<DbLibProcess*> m_pLastFound{nullptr};
};
