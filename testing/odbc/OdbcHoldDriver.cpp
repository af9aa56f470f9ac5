// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: the holding ODBC driver (libtarvik_odbc_hold.so), which unixODBC loads as the driver
// of a data source in front of the PostgreSQL ODBC driver. It names that driver as a dependency,
// so the driver manager's lookups by name through this library find the PostgreSQL driver's own
// functions for every call but the four defined here. A statement whose text holds the mark
// "/*hold*/" does not reach the server at SQLExecDirect or SQLExecute: the call waits, as for a
// statement the server works on for a long time, until SQLCancel on that statement handle (from
// another thread) breaks it off; the statement then fails as PostgreSQL fails a cancelled one
// (SQLSTATE 57014, "canceling statement due to user request"), with the error record the
// PostgreSQL driver makes for it. Tests read how many statements were held so far through
// odbchold_held_count. Never linked into a deliverable.
#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#define ODBC_HOLD_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
const char kMark[] = "/*hold*/";
// What the server answers when a statement is cancelled, made by the server itself.
const char kCancelled[] = "DO $$BEGIN RAISE EXCEPTION USING ERRCODE = 'query_canceled', "
                          "MESSAGE = 'canceling statement due to user request'; END$$";

struct Statement
{
    std::string prepared; // the text of the last SQLPrepare
    bool bHeld = false;
    bool bCancelled = false;
};

struct Holds
{
    std::mutex lock;
    std::condition_variable changed;
    std::map<SQLHSTMT, Statement> statements;
    int held = 0;
};

Holds& State()
{
    static Holds holds;
    return holds;
}

// The PostgreSQL driver's own function of that name.
template <typename F> F Real(const char* name)
{
    static void* driver = dlopen("psqlodbca.so", RTLD_NOW | RTLD_NOLOAD);
    return driver ? reinterpret_cast<F>(dlsym(driver, name)) : nullptr;
}

using ExecDirect = SQLRETURN (*)(SQLHSTMT, SQLCHAR*, SQLINTEGER);
using Prepare = SQLRETURN (*)(SQLHSTMT, SQLCHAR*, SQLINTEGER);
using Execute = SQLRETURN (*)(SQLHSTMT);
using Cancel = SQLRETURN (*)(SQLHSTMT);

std::string Text(const SQLCHAR* text, SQLINTEGER length)
{
    if (!text)
        return std::string();
    const char* chars = reinterpret_cast<const char*>(text);
    return length == SQL_NTS ? std::string(chars)
                             : std::string(chars, static_cast<size_t>(std::max(length, 0)));
}

// Waits until SQLCancel breaks the statement off, then fails it as the server does.
SQLRETURN Hold(SQLHSTMT statement)
{
    Holds& s = State();
    {
        std::unique_lock<std::mutex> guard(s.lock);
        Statement& held = s.statements[statement];
        held.bHeld = true;
        held.bCancelled = false;
        ++s.held;
        s.changed.notify_all();
        s.changed.wait(guard, [&held] { return held.bCancelled; });
        held.bHeld = false;
    }
    static const ExecDirect execDirect = Real<ExecDirect>("SQLExecDirect");
    if (!execDirect)
        return SQL_ERROR;
    SQLCHAR cancelled[sizeof kCancelled];
    std::memcpy(cancelled, kCancelled, sizeof kCancelled);
    const SQLRETURN result = execDirect(statement, cancelled, SQL_NTS);
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO ? SQL_ERROR : result;
}
} // namespace

ODBC_HOLD_EXPORT SQLRETURN SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    if (Text(text, length).find(kMark) != std::string::npos)
        return Hold(statement);
    static const ExecDirect execDirect = Real<ExecDirect>("SQLExecDirect");
    return execDirect ? execDirect(statement, text, length) : SQL_ERROR;
}

ODBC_HOLD_EXPORT SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    {
        std::lock_guard<std::mutex> guard(State().lock);
        State().statements[statement].prepared = Text(text, length);
    }
    static const Prepare prepare = Real<Prepare>("SQLPrepare");
    return prepare ? prepare(statement, text, length) : SQL_ERROR;
}

ODBC_HOLD_EXPORT SQLRETURN SQLExecute(SQLHSTMT statement)
{
    bool bHold = false;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        const auto found = State().statements.find(statement);
        bHold = found != State().statements.end() && found->second.prepared.find(kMark) != std::string::npos;
    }
    if (bHold)
        return Hold(statement);
    static const Execute execute = Real<Execute>("SQLExecute");
    return execute ? execute(statement) : SQL_ERROR;
}

ODBC_HOLD_EXPORT SQLRETURN SQLCancel(SQLHSTMT statement)
{
    {
        Holds& s = State();
        std::lock_guard<std::mutex> guard(s.lock);
        const auto found = s.statements.find(statement);
        if (found != s.statements.end() && found->second.bHeld)
        {
            found->second.bCancelled = true;
            s.changed.notify_all();
            return SQL_SUCCESS;
        }
    }
    static const Cancel cancel = Real<Cancel>("SQLCancel");
    return cancel ? cancel(statement) : SQL_ERROR;
}

// ---- Test control -------------------------------------------------------------------------------

// Statements held since the driver was loaded.
ODBC_HOLD_EXPORT int odbchold_held_count()
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().held;
}
