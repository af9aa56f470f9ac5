// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: a stand-in for the Velocis client library. Exports the calls AVelocisConnection
// resolves, declared as the program declares them (Source/Kernel/AVelocisClient.h), and forwards
// each to the unixODBC driver manager, which it loads privately (so its own exports never shadow
// the manager's). Tests give it SQLite databases through the SQLite ODBC driver. On demand it
// answers fetches in the ways the real client may: see velocisstandin_answer_fetch.
#include "Kernel/AVelocisClient.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

using namespace velocis;

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
// How the next fetches are answered.
enum FetchAnswer : int
{
    kPlain = 0,          // as the driver manager answers
    kNativeCode1002 = 1, // the row is delivered, the call answers an error with native code 1002
    kWithInfo = 2,       // the row is delivered with SQL_SUCCESS_WITH_INFO
    kNullIndicator = 3,  // the row is delivered with every bound column's indicator NULL
    kFailure = 4,        // an error with native code 4711, no row
};

struct State
{
    std::mutex lock;
    int answer = kPlain;
    int count = 0; // fetches still answered that way
    std::map<SQLHANDLE, std::vector<SQLLEN*>> indicators;
    SQLHANDLE pendingStatement = nullptr; // statement whose scripted error SQLError reports next
    SQLINTEGER pendingCode = 0;
};

State& Standin()
{
    static State state;
    return state;
}

void* Manager()
{
    // The SQLite driver loads unixODBC's installer library for its settings at each connect and
    // unloads it at the disconnect, which strands the library's cache of the ini files (reported
    // as leaks from an unknown module). Held here for the life of the process, as the manager
    // is, the cache stays the library's own.
    static void* installer = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_LOCAL);
    static void* handle = dlopen("libodbc.so.2", RTLD_NOW | RTLD_LOCAL);
    (void)installer;
    return handle;
}

template <typename T> T Forward(const char* name)
{
    return reinterpret_cast<T>(Manager() ? dlsym(Manager(), name) : nullptr);
}
} // namespace

// Answers the next count fetches with answer (FetchAnswer); 0 and 0 go back to plain answers.
STANDIN_EXPORT void velocisstandin_answer_fetch(int answer, int count)
{
    std::lock_guard<std::mutex> guard(Standin().lock);
    Standin().answer = answer;
    Standin().count = count;
    Standin().pendingStatement = nullptr;
    Standin().pendingCode = 0;
}

STANDIN_EXPORT SQLRETURN SQLAllocEnv(SQLHANDLE* env)
{
    static const auto f = Forward<decltype(Client::AllocEnv)>("SQLAllocEnv");
    return f ? f(env) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLAllocConnect(SQLHANDLE env, SQLHANDLE* dbc)
{
    static const auto f = Forward<decltype(Client::AllocConnect)>("SQLAllocConnect");
    return f ? f(env, dbc) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLConnect(SQLHANDLE dbc, SQLCHAR* dsn, SQLSMALLINT dsnLength, SQLCHAR* user,
                                    SQLSMALLINT userLength, SQLCHAR* password, SQLSMALLINT passwordLength)
{
    static const auto f = Forward<decltype(Client::Connect)>("SQLConnect");
    // An empty name reaches the client's default database: the data source DEFAULT.
    static SQLCHAR defaultName[] = "DEFAULT";
    if (dsn == nullptr || (dsnLength == SQL_NTS && dsn[0] == 0) || dsnLength == 0)
    {
        dsn = defaultName;
        dsnLength = SQL_NTS;
    }
    return f ? f(dbc, dsn, dsnLength, user, userLength, password, passwordLength) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLDisconnect(SQLHANDLE dbc)
{
    static const auto f = Forward<decltype(Client::Disconnect)>("SQLDisconnect");
    return f ? f(dbc) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLFreeConnect(SQLHANDLE dbc)
{
    static const auto f = Forward<decltype(Client::FreeConnect)>("SQLFreeConnect");
    return f ? f(dbc) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLFreeEnv(SQLHANDLE env)
{
    static const auto f = Forward<decltype(Client::FreeEnv)>("SQLFreeEnv");
    return f ? f(env) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLAllocStmt(SQLHANDLE dbc, SQLHANDLE* stmt)
{
    static const auto f = Forward<decltype(Client::AllocStmt)>("SQLAllocStmt");
    return f ? f(dbc, stmt) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLExecDirect(SQLHANDLE stmt, SQLCHAR* text, SQLINTEGER length)
{
    static const auto f = Forward<decltype(Client::ExecDirect)>("SQLExecDirect");
    return f ? f(stmt, text, length) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLNumResultCols(SQLHANDLE stmt, SQLSMALLINT* count)
{
    static const auto f = Forward<decltype(Client::NumResultCols)>("SQLNumResultCols");
    return f ? f(stmt, count) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLDescribeCol(SQLHANDLE stmt, SQLUSMALLINT column, SQLCHAR* name,
                                        SQLSMALLINT nameMax, SQLSMALLINT* nameLength, SQLSMALLINT* sqlType,
                                        SQLULEN* columnSize, SQLSMALLINT* decimalDigits,
                                        SQLSMALLINT* nullable)
{
    static const auto f = Forward<decltype(Client::DescribeCol)>("SQLDescribeCol");
    return f ? f(stmt, column, name, nameMax, nameLength, sqlType, columnSize, decimalDigits, nullable)
             : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLColAttributes(SQLHANDLE stmt, SQLUSMALLINT column, SQLUSMALLINT field,
                                          SQLPOINTER text, SQLSMALLINT textMax, SQLSMALLINT* textLength,
                                          SQLLEN* number)
{
    static const auto f = Forward<decltype(Client::ColAttributes)>("SQLColAttributes");
    return f ? f(stmt, column, field, text, textMax, textLength, number) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLBindCol(SQLHANDLE stmt, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer,
                                    SQLLEN bufferSize, SQLLEN* indicator)
{
    static const auto f = Forward<decltype(Client::BindCol)>("SQLBindCol");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        Standin().indicators[stmt].push_back(indicator);
    }
    return f ? f(stmt, column, cType, buffer, bufferSize, indicator) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLFetch(SQLHANDLE stmt)
{
    static const auto f = Forward<decltype(Client::Fetch)>("SQLFetch");
    if (!f)
        return SQL_ERROR;
    State& state = Standin();
    std::lock_guard<std::mutex> guard(state.lock);
    const int answer = state.count > 0 ? state.answer : kPlain;
    if (state.count > 0)
        --state.count;
    if (answer == kFailure)
    {
        state.pendingStatement = stmt;
        state.pendingCode = 4711;
        return SQL_ERROR;
    }
    const SQLRETURN result = f(stmt);
    if (result != SQL_SUCCESS || answer == kPlain)
        return result;
    switch (answer)
    {
    case kNativeCode1002:
        state.pendingStatement = stmt;
        state.pendingCode = kRowDeliveredCode;
        return SQL_ERROR;
    case kWithInfo:
        return SQL_SUCCESS_WITH_INFO;
    case kNullIndicator:
        for (SQLLEN* indicator : state.indicators[stmt])
            if (indicator)
                *indicator = SQL_NULL_DATA;
        return SQL_SUCCESS;
    default:
        return result;
    }
}

STANDIN_EXPORT SQLRETURN SQLFreeStmt(SQLHANDLE stmt, SQLUSMALLINT option)
{
    static const auto f = Forward<decltype(Client::FreeStmt)>("SQLFreeStmt");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        Standin().indicators.erase(stmt);
        if (Standin().pendingStatement == stmt)
            Standin().pendingStatement = nullptr;
    }
    return f ? f(stmt, option) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLError(SQLHANDLE env, SQLHANDLE dbc, SQLHANDLE stmt, SQLCHAR* state,
                                  SQLINTEGER* nativeCode, SQLCHAR* message, SQLSMALLINT messageMax,
                                  SQLSMALLINT* messageLength)
{
    static const auto f = Forward<decltype(Client::Error)>("SQLError");
    {
        State& standin = Standin();
        std::lock_guard<std::mutex> guard(standin.lock);
        if (stmt && stmt == standin.pendingStatement)
        {
            const char* text =
                standin.pendingCode == kRowDeliveredCode ? "Row delivered with a warning" : "Fetch failed";
            if (state)
                std::memcpy(state, "HY000", 6);
            if (nativeCode)
                *nativeCode = standin.pendingCode;
            if (message && messageMax > 0)
            {
                std::strncpy(reinterpret_cast<char*>(message), text, static_cast<size_t>(messageMax) - 1);
                message[messageMax - 1] = 0;
            }
            if (messageLength)
                *messageLength = static_cast<SQLSMALLINT>(std::strlen(text));
            standin.pendingStatement = nullptr;
            return SQL_SUCCESS;
        }
    }
    return f ? f(env, dbc, stmt, state, nativeCode, message, messageMax, messageLength) : SQL_ERROR;
}
