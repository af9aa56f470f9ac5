// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: a stand-in for the Velocis client library. Exports the calls AVelocisConnection
// resolves, declared as the program declares them (Source/Kernel/AVelocisClient.h), and forwards
// each to the unixODBC driver manager, which it loads privately (so its own exports never shadow
// the manager's). Tests give it SQLite databases through the SQLite ODBC driver. A statement the
// test's script names by its exact text is answered from the script instead (VelocisScript.h),
// and so is a refused connect; connects, statements and disconnects are recorded. On demand it
// answers fetches in the ways the real client may: see velocisstandin_answer_fetch.
#include "Kernel/AVelocisClient.h"
#include "VelocisScript.h"
#include "VelocisStandInControl.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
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

constexpr SQLSMALLINT kVarchar = 12;   // the SQL type of a scripted column
constexpr SQLULEN kScriptedSize = 255; // its column size, and its least display size

// A receive buffer bound to a scripted statement's column.
struct Binding
{
    char* pBuffer = nullptr;
    SQLLEN nSize = 0;
    SQLLEN* pIndicator = nullptr;
};

// A statement the script answers: its result and how far it has been fetched.
struct Scripted
{
    VelocisAnswer answer;
    size_t nNext = 0;
    std::vector<Binding> bindings; // by column, from 0
};

struct State
{
    std::mutex lock;
    int answer = kPlain;
    int count = 0; // fetches still answered that way
    std::map<SQLHANDLE, std::vector<SQLLEN*>> indicators;
    std::map<SQLHANDLE, VelocisError> pending; // by statement or connection: what SQLError reports next
    std::map<SQLHANDLE, Scripted> scripted;
    VelocisScript script;
    std::string error;
    std::string record;
    std::string recordCopy;

    void Log(const std::string& line) { record += line + "\n"; }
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

std::string Text(const SQLCHAR* text, SQLINTEGER length)
{
    if (text == nullptr)
        return std::string();
    const char* chars = reinterpret_cast<const char*>(text);
    return length < 0 ? std::string(chars) : std::string(chars, static_cast<size_t>(length));
}

// Copies text into a caller's buffer of max bytes, cut and ended by NUL.
void Copy(const std::string& text, SQLCHAR* buffer, SQLSMALLINT max, SQLSMALLINT* pLength)
{
    if (buffer && max > 0)
    {
        const size_t n = std::min(text.size(), static_cast<size_t>(max) - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = 0;
    }
    if (pLength)
        *pLength = static_cast<SQLSMALLINT>(text.size());
}

// The scripted statement of the handle, or null; the state's lock is held.
Scripted* ScriptedOf(SQLHANDLE stmt)
{
    auto found = Standin().scripted.find(stmt);
    return found == Standin().scripted.end() ? nullptr : &found->second;
}
} // namespace

// ---- Test control ----

STANDIN_EXPORT int velocisstandin_load_script(const char* text)
{
    State& state = Standin();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.script.Load(text ? text : "", state.error) ? 1 : 0;
}

STANDIN_EXPORT const char* velocisstandin_error(void)
{
    return Standin().error.c_str();
}

STANDIN_EXPORT const char* velocisstandin_record(void)
{
    State& state = Standin();
    std::lock_guard<std::mutex> guard(state.lock);
    state.recordCopy = state.record;
    return state.recordCopy.c_str();
}

STANDIN_EXPORT void velocisstandin_clear_record(void)
{
    State& state = Standin();
    std::lock_guard<std::mutex> guard(state.lock);
    state.record.clear();
}

STANDIN_EXPORT void velocisstandin_reset(void)
{
    State& state = Standin();
    std::lock_guard<std::mutex> guard(state.lock);
    state.script.Clear();
    state.error.clear();
    state.record.clear();
    state.scripted.clear();
    state.pending.clear();
    state.answer = kPlain;
    state.count = 0;
}

// Answers the next count fetches with answer (FetchAnswer); 0 and 0 go back to plain answers.
STANDIN_EXPORT void velocisstandin_answer_fetch(int answer, int count)
{
    std::lock_guard<std::mutex> guard(Standin().lock);
    Standin().answer = answer;
    Standin().count = count;
    Standin().pending.clear();
}

// ---- The client's calls ----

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
    {
        State& state = Standin();
        std::lock_guard<std::mutex> guard(state.lock);
        state.Log("SQLConnect " + Text(dsn, dsnLength) + " " + Text(user, userLength));
        if (const VelocisError* pError = state.script.ConnectFailure())
        {
            state.pending[dbc] = *pError;
            return SQL_ERROR;
        }
    }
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
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        Standin().Log("SQLDisconnect");
    }
    return f ? f(dbc) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLFreeConnect(SQLHANDLE dbc)
{
    static const auto f = Forward<decltype(Client::FreeConnect)>("SQLFreeConnect");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        Standin().pending.erase(dbc);
    }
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
    {
        State& state = Standin();
        std::lock_guard<std::mutex> guard(state.lock);
        const std::string statement = Text(text, length);
        state.Log("SQLExecDirect " + statement);
        state.scripted.erase(stmt);
        if (const VelocisAnswer* pAnswer = state.script.Answer(statement))
        {
            if (pAnswer->bFails)
            {
                state.pending[stmt] = pAnswer->error;
                return SQL_ERROR;
            }
            state.scripted[stmt] = Scripted{*pAnswer};
            return SQL_SUCCESS;
        }
    }
    return f ? f(stmt, text, length) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLNumResultCols(SQLHANDLE stmt, SQLSMALLINT* count)
{
    static const auto f = Forward<decltype(Client::NumResultCols)>("SQLNumResultCols");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        if (Scripted* pScripted = ScriptedOf(stmt))
        {
            if (count)
                *count = static_cast<SQLSMALLINT>(pScripted->answer.columns.size());
            return SQL_SUCCESS;
        }
    }
    return f ? f(stmt, count) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLDescribeCol(SQLHANDLE stmt, SQLUSMALLINT column, SQLCHAR* name,
                                        SQLSMALLINT nameMax, SQLSMALLINT* nameLength, SQLSMALLINT* sqlType,
                                        SQLULEN* columnSize, SQLSMALLINT* decimalDigits,
                                        SQLSMALLINT* nullable)
{
    static const auto f = Forward<decltype(Client::DescribeCol)>("SQLDescribeCol");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        if (Scripted* pScripted = ScriptedOf(stmt))
        {
            if (column < 1 || column > pScripted->answer.columns.size())
                return SQL_ERROR;
            Copy(pScripted->answer.columns[column - 1u], name, nameMax, nameLength);
            if (sqlType)
                *sqlType = kVarchar;
            if (columnSize)
                *columnSize = kScriptedSize;
            if (decimalDigits)
                *decimalDigits = 0;
            if (nullable)
                *nullable = 1;
            return SQL_SUCCESS;
        }
    }
    return f ? f(stmt, column, name, nameMax, nameLength, sqlType, columnSize, decimalDigits, nullable)
             : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLColAttributes(SQLHANDLE stmt, SQLUSMALLINT column, SQLUSMALLINT field,
                                          SQLPOINTER text, SQLSMALLINT textMax, SQLSMALLINT* textLength,
                                          SQLLEN* number)
{
    static const auto f = Forward<decltype(Client::ColAttributes)>("SQLColAttributes");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        if (Scripted* pScripted = ScriptedOf(stmt))
        {
            if (column < 1 || column > pScripted->answer.columns.size() || field != SQL_COLUMN_DISPLAY_SIZE)
                return SQL_ERROR;
            size_t nWidest = kScriptedSize;
            for (const std::vector<std::string>& row : pScripted->answer.rows)
                nWidest = std::max(nWidest, row[column - 1u].size());
            if (number)
                *number = static_cast<SQLLEN>(nWidest);
            return SQL_SUCCESS;
        }
    }
    return f ? f(stmt, column, field, text, textMax, textLength, number) : SQL_ERROR;
}

STANDIN_EXPORT SQLRETURN SQLBindCol(SQLHANDLE stmt, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer,
                                    SQLLEN bufferSize, SQLLEN* indicator)
{
    static const auto f = Forward<decltype(Client::BindCol)>("SQLBindCol");
    {
        std::lock_guard<std::mutex> guard(Standin().lock);
        Standin().indicators[stmt].push_back(indicator);
        if (Scripted* pScripted = ScriptedOf(stmt))
        {
            if (column < 1 || column > pScripted->answer.columns.size() || cType != SQL_C_CHAR)
                return SQL_ERROR;
            pScripted->bindings.resize(pScripted->answer.columns.size());
            pScripted->bindings[column - 1u] = Binding{static_cast<char*>(buffer), bufferSize, indicator};
            return SQL_SUCCESS;
        }
    }
    return f ? f(stmt, column, cType, buffer, bufferSize, indicator) : SQL_ERROR;
}

namespace
{
// The next scripted row into the bound buffers; the state's lock is held.
SQLRETURN FetchScripted(Scripted& scripted)
{
    if (scripted.nNext >= scripted.answer.rows.size())
        return SQL_NO_DATA;
    const std::vector<std::string>& row = scripted.answer.rows[scripted.nNext++];
    for (size_t i = 0; i < scripted.bindings.size() && i < row.size(); ++i)
    {
        const Binding& binding = scripted.bindings[i];
        const bool bNull = row[i] == "\\N";
        if (binding.pIndicator)
            *binding.pIndicator = bNull ? SQL_NULL_DATA : static_cast<SQLLEN>(row[i].size());
        if (binding.pBuffer && binding.nSize > 0)
        {
            const size_t n = bNull ? 0 : std::min(row[i].size(), static_cast<size_t>(binding.nSize) - 1);
            std::memcpy(binding.pBuffer, row[i].data(), n);
            binding.pBuffer[n] = 0;
        }
    }
    return SQL_SUCCESS;
}
} // namespace

STANDIN_EXPORT SQLRETURN SQLFetch(SQLHANDLE stmt)
{
    static const auto f = Forward<decltype(Client::Fetch)>("SQLFetch");
    if (!f)
        return SQL_ERROR;
    State& state = Standin();
    std::lock_guard<std::mutex> guard(state.lock);
    if (Scripted* pScripted = ScriptedOf(stmt))
        return FetchScripted(*pScripted);
    const int answer = state.count > 0 ? state.answer : kPlain;
    if (state.count > 0)
        --state.count;
    if (answer == kFailure)
    {
        state.pending[stmt] = VelocisError{"HY000", 4711, "Fetch failed"};
        return SQL_ERROR;
    }
    const SQLRETURN result = f(stmt);
    if (result != SQL_SUCCESS || answer == kPlain)
        return result;
    switch (answer)
    {
    case kNativeCode1002:
        state.pending[stmt] = VelocisError{"HY000", kRowDeliveredCode, "Row delivered with a warning"};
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
        Standin().pending.erase(stmt);
        Standin().scripted.erase(stmt);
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
        // A scripted error of the statement, or of the connection when no statement is named; each
        // is reported once.
        auto found = standin.pending.find(stmt ? stmt : dbc);
        if (found != standin.pending.end() && (stmt || dbc))
        {
            const VelocisError error = found->second;
            standin.pending.erase(found);
            Copy(error.state, state, 6, nullptr);
            if (nativeCode)
                *nativeCode = error.code;
            Copy(error.message, message, messageMax, messageLength);
            return SQL_SUCCESS;
        }
    }
    return f ? f(env, dbc, stmt, state, nativeCode, message, messageMax, messageLength) : SQL_ERROR;
}
