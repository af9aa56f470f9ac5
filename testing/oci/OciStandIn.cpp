// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: a shared library exporting the 21 OCI entry points the Oracle classes
// resolve, with the project's own declarations (Source/Kernel/AOracleClient.h). Queries run on
// SQLite (OciDatabase); every other statement is answered from the test's script (OciScript).
// An error stays on its error handle until the next call that works on the server side (prepare,
// bind, define, execute, fetch, pieces, logon, logoff) clears it; reading attributes, breaking
// and resetting leave it. It keeps every handle in one table, so a freed or foreign handle is refused with
// OCI_INVALID_HANDLE instead of being touched, records every call, and behaves as the client
// does where the Oracle classes rely on it: logon errors 1017, 28000 and 28001, the session
// user (upper case, SYS for SYSDBA, PUBLIC for SYSOPER), 24333 for a statement that is not a
// query executed with iteration count 0, 1403 at the end of the rows and 1002 after it, 1406
// for a value cut to its define, 1405 for a NULL without indicator, LONG values in pieces of at
// most 4,000 bytes, and 1013 on a service context broken by OCIBreak until OCIReset. A
// statement the script holds waits in OCIStmtExecute until OCIBreak breaks it off (or a time
// passes); a query the script answers fails at its execution or at one of its rows; a test's row
// hook is called before a query hands out a given row. Any number of statements stay open on a
// session at once, each with its own rows.
// Never linked into a deliverable.
#include "Kernel/AOracleClient.h"
#include "OciDatabase.h"
#include "OciDebugSim.h"
#include "OciScript.h"
#include "OciStandInControl.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Serves C functions out of one process-wide StandIn object: the OCI calls a client makes and the
// ocistandin_ calls by which a test steers and inspects them. Handles are looked up in its table
// by address and type, under one lock. A statement is prepared, given binds and defines, and
// executed; queries go through Compile and NextRow to SQLite, other statements to ExecuteDebugCall
// or ExecuteScripted. NextRow passes a row to FillRow, which writes the client's buffers or queues
// pieces for the fetch and piece calls. A call that has to wait gives up the lock on a shared
// condition variable, so a break from another thread reaches it.
#define OCI_STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
// Base of the objects behind the handles. The table owns them as unique_ptr<Handle>, so the
// virtual destructor is what lets the erasing of an entry run ~StmtHandle and finalise its query.
struct Handle
{
    // The handle or descriptor type number given to Add. Find compares it before casting down, so
    // it must name the struct the object was really made as.
    ub4 type = 0;
    const void* env = nullptr; // the environment it belongs to
    virtual ~Handle() = default;
};
struct EnvHandle : Handle
{
};
struct ErrorHandle : Handle
{
    // 0 means no error: OCIErrorGet then answers OCI_NO_DATA and gives out no text.
    sb4 code = 0;
    std::string text;
};
struct ServerHandle : Handle
{
    // Set by OCIServerAttach and taken back by OCILogoff; without it OCISessionBegin fails with
    // 3114.
    bool bAttached = false;
    std::string dblink;
};
struct SessionHandle : Handle
{
    std::string user;
    std::string password;
    // Worked out at OCISessionBegin from the user and the logon mode. This name, not user, is what
    // the database is told before a query runs.
    std::string sessionUser;
    // SessionOf treats a session without this as absent, so an execute after OCILogoff fails with
    // 3114 although the handle is still in the table.
    bool bBegun = false;
};
struct SvcHandle : Handle
{
    // The server and session are addresses the client set, not owned here and looked up with Find
    // at each use, so one freed in the meantime counts as none.
    void* server = nullptr;
    void* session = nullptr;
    // Stays set from OCIBreak until OCIReset, so the call that was waiting and each later execute
    // or fetch on this context end with 1013 in between.
    bool bBroken = false;
};
struct LobHandle : Handle
{
};
struct ParamHandle : Handle
{
    ub2 dataType = 1;
    std::string name;
};
// Where an execute reads a placeholder's text and writes its output value. The buffer and the
// indicator are the client's memory, only pointed at, so they must stay valid until the last
// execute that uses the bind.
struct BindHandle : Handle
{
    ub4 position = 0;
    char* value = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2* indicator = nullptr;
};
// Where a column's value goes. value, indicator and length point to client memory that every row
// overwrites; each may be null, and FillRow tests for that.
struct DefineHandle : Handle
{
    ub4 position = 0;
    void* value = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2* indicator = nullptr;
    ub2* length = nullptr;
    // The OCI_DYNAMIC_FETCH bit makes FillRow queue the column as a piece instead of writing to
    // value.
    ub4 mode = 0;
};
// A value of a dynamic define waiting to be handed out in pieces.
struct Piece
{
    // Reported by OCIStmtGetPieceInfo and matched again by OCIStmtSetPieceInfo, which receives
    // only the define and not its statement.
    DefineHandle* define = nullptr;
    std::string value;
    // Bytes already handed out. At 0 the next part is reported as the first piece; at value.size()
    // the piece is finished.
    size_t offset = 0;
    // Memory for the next part only: OCIStmtSetPieceInfo sets it and the fetch clears it after
    // copying, so each part needs a new call.
    void* buffer = nullptr;
    // Carries the room in the buffer into the fetch and the number of bytes written out of it.
    ub4* length = nullptr;
};
struct StmtHandle : Handle
{
    std::string text;
    bool bQuery = false;
    sqlite3_stmt* query = nullptr; // compiled at the first execute or describe
    // Filled in through Translate when the query is compiled; an execute then needs a bind at
    // every position from 1 to this number.
    int placeholders = 0;
    // Idle has nothing to fetch: no execute yet, or one that failed before its rows started. In
    // Active the next fetch steps the query. In PieceWise a row's dynamic values are being handed
    // out and the query must not step until the last one is finished. Done follows the end of the
    // rows or a scripted row failure, and a further fetch gives 1002 until the next execute.
    enum State
    {
        Idle,
        Active,
        PieceWise,
        Done
    } state = Idle;
    void* svc = nullptr;                  // the service context of the last execute
    // The three maps only name the statement's children; the handle table owns them. Whoever drops
    // or replaces an entry must erase the handle from the table as well.
    std::map<ub4, BindHandle*> binds;     // by position
    std::map<ub4, DefineHandle*> defines; // by position
    std::map<ub4, ParamHandle*> params;
    std::vector<Piece> pieces;
    size_t piece = 0;
    sword rowStatus = OCI_SUCCESS; // of the row whose pieces are handed out
    ub2 parseOffset = 0;
    int rows = 0;     // rows handed out since the execute
    int failRow = 0;  // a scripted answer's row whose fetch fails, 0 for none
    int failCode = 0; // ... with this error
    std::string failText;
    // Finalises the query and nothing else. The children are left to FreeStatementChildren,
    // because this destructor runs inside an erase or clear of the table, where erasing further
    // entries would change the map in the middle of its own operation.
    ~StmtHandle() override
    {
        if (query)
            sqlite3_finalize(query);
    }
};

// The whole state, shared by all threads and guarded by lock. Members are destroyed in reverse
// order, so handles goes before db and open queries are finalised while the database object still
// exists; keep handles declared after db.
struct StandIn
{
    // A wait on broken gives up one level of this lock only. A function that waits must therefore
    // be entered with the lock taken once, or no other thread could get in to end the wait.
    std::recursive_mutex lock;
    std::condition_variable_any broken; // signalled by every OCIBreak
    OciScript script;
    OciDebugSim debug; // the DBMS_DEBUG server side, from the script's debug lines
    OciDatabase db;
    std::map<const void*, std::unique_ptr<Handle>> handles;
    std::string record;
    // The text ocistandin_record points its caller to. It is separate from record, so calls that
    // go on recording do not move the text under the reader.
    std::string recordCopy;
    std::string error;
    std::string rows;
    int breaks = 0;
    int resets = 0;
    bool bRecording = true;
    // The test's call before row `row` of a query that `pattern` matches is handed out.
    struct RowHook
    {
        std::string pattern;
        int row = 0;
        ocistandin_row_hook hook = nullptr;
        void* context = nullptr;
    } rowHook;
};

// The object is built at the first call from any thread, which the language makes safe for a local
// static, and lives until the program ends.
StandIn& S()
{
    static StandIn standIn;
    return standIn;
}

// Keeps each record entry on one line: a line feed becomes a backslash and an n, and carriage
// returns are dropped, so a two-line statement with CR LF between the lines shows a single \n.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

void Record(const std::string& line)
{
    // Switching the recording off drops the lines for good; they are not kept for later. The break
    // and reset counts go on regardless.
    if (!S().bRecording)
        return;
    S().record += Escaped(line);
    S().record += '\n';
}

// The address is compared with the table's keys and not dereferenced until it is found, so a null,
// freed or foreign pointer simply gives null. T must be the struct that belongs to type, since the
// cast relies on the type number alone.
template <typename T> T* Find(const void* handle, ub4 type)
{
    auto found = S().handles.find(handle);
    if (found == S().handles.end() || found->second->type != type)
        return nullptr;
    return static_cast<T*>(found->second.get());
}

// Makes a handle and gives its ownership to the table. The returned pointer is at once the table's
// key and the value the client receives; it is valid until the entry is erased. An object
// allocated under an environment must get that environment in env, or freeing the environment
// would leave it behind.
template <typename T> T* Add(ub4 type, const void* env)
{
    auto handle = std::make_unique<T>();
    handle->type = type;
    handle->env = env;
    T* pointer = handle.get();
    // The pointer was taken out before this, because the unique_ptr is empty after the move.
    S().handles.emplace(pointer, std::move(handle));
    return pointer;
}

// Accepts a null error and then does nothing, so callers need not test an optional error handle
// first.
void SetError(ErrorHandle* error, sb4 code, const std::string& text)
{
    if (!error)
        return;
    error->code = code;
    // A text that already starts with ORA- is taken as it is; any other gets the code in front,
    // padded to five digits: 1013 gives "ORA-01013: user requested cancel of current operation".
    if (text.rfind("ORA-", 0) == 0)
        error->text = text;
    else
    {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", static_cast<int>(code));
        error->text = prefix + text;
    }
}

// Looks the error handle up and empties it, for calls that start a new server operation. Calls
// that must keep the last error readable use Find instead. Null means the handle is unknown, which
// most callers answer with OCI_INVALID_HANDLE.
ErrorHandle* ClearedError(OCIError* errhp)
{
    ErrorHandle* error = Find<ErrorHandle>(errhp, OCI_HTYPE_ERROR);
    if (error)
    {
        error->code = 0;
        error->text.clear();
    }
    return error;
}

// Erases the binds, defines and columns from the table but leaves the statement's maps with dead
// pointers. The caller must clear those maps or drop the statement right after, as OCIStmtPrepare
// and OCIHandleFree do.
void FreeStatementChildren(StmtHandle* stmt)
{
    for (auto& bind : stmt->binds)
        S().handles.erase(bind.second);
    for (auto& define : stmt->defines)
        S().handles.erase(define.second);
    for (auto& param : stmt->params)
        S().handles.erase(param.second);
}

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The text of a bound placeholder as the client reads it: up to its zero or its size.
std::string BindText(const BindHandle* bind)
{
    if (!bind || !bind->value || bind->size <= 0)
        return std::string();
    // strnlen never reads past the size: in a buffer of 10, "abc" and a zero give 3 characters,
    // while ten characters without a zero give all ten.
    return std::string(bind->value, strnlen(bind->value, static_cast<size_t>(bind->size)));
}

// Null when the service context, its session or a successful logon is lacking; callers need not
// tell the three apart, as each means there is no connection.
SessionHandle* SessionOf(void* svc)
{
    SvcHandle* context = Find<SvcHandle>(svc, OCI_HTYPE_SVCCTX);
    SessionHandle* session = context ? Find<SessionHandle>(context->session, OCI_HTYPE_SESSION) : nullptr;
    return session && session->bBegun ? session : nullptr;
}

// Compiles a query on SQLite; false with the Oracle error set.
bool Compile(StmtHandle* stmt, ErrorHandle* error)
{
    // The compiled query is kept until the next prepare, so a describe followed by an execute, or
    // repeated executes, compile once. The choice between a canned answer and the real query is
    // kept with it.
    if (stmt->query)
        return true;
    // A canned answer is turned into a SQLite query of its own, so its columns and rows take the
    // same way through describe, step and FillRow as any other query's.
    const OciAnswer* canned = S().script.Canned(stmt->text);
    const std::string sql =
        canned ? OciScript::CannedQuery(*canned) : OciDatabase::Translate(stmt->text, stmt->placeholders);
    if (sqlite3_prepare_v2(S().db.Handle(), sql.c_str(), -1, &stmt->query, nullptr) != SQLITE_OK)
    {
        int code = 0;
        std::string text;
        OciDatabase::OracleError(sqlite3_errmsg(S().db.Handle()), code, text);
        // SQLite gives -1 when it knows no position, which becomes 0. The other end is limited to
        // the statement's length: 50 in a text of 40 characters gives 40.
        const int offset = sqlite3_error_offset(S().db.Handle());
        stmt->parseOffset = static_cast<ub2>(std::min<size_t>(offset < 0 ? 0 : offset, stmt->text.size()));
        SetError(error, code, text);
        // Left null so that the next describe or execute compiles again instead of taking the
        // failed query for a ready one.
        stmt->query = nullptr;
        return false;
    }
    return true;
}

// Hands the current row to the defines; dynamic defines queue their values as pieces.
sword FillRow(StmtHandle* stmt, ErrorHandle* error)
{
    sqlite3_stmt* query = stmt->query;
    const int columns = sqlite3_column_count(query);
    bool bTruncated = false;
    bool bNullWithoutIndicator = false;
    // What the previous row left over goes first, as the piece index counts from the start of this
    // row's list.
    stmt->pieces.clear();
    stmt->piece = 0;
    for (auto& entry : stmt->defines)
    {
        DefineHandle* define = entry.second;
        // Define positions count from 1 and SQLite columns from 0. A define beyond the select list
        // is passed over here and its memory stays untouched.
        const int column = static_cast<int>(define->position) - 1;
        if (column < 0 || column >= columns)
            continue;
        const bool bNull = sqlite3_column_type(query, column) == SQLITE_NULL;
        const std::string value = OciDatabase::ColumnText(query, column);
        const char* text = bNull ? nullptr : value.c_str();
        const size_t length = value.size();
        // -1 tells NULL and 0 a complete value. A NULL with no indicator to report it is only
        // noted, so the remaining defines are still filled before the row fails; a LOB define is
        // exempt from that.
        if (define->indicator)
            *define->indicator = bNull ? -1 : 0;
        else if (bNull && define->dty != SQLT_BLOB)
            bNullWithoutIndicator = true;
        // The bytes wait in the queue until the client supplies buffers; only the length is
        // written now, and it stops at 65535, the largest ub2. A value of 70,000 bytes reports
        // 65535 but is queued whole.
        if (define->mode & OCI_DYNAMIC_FETCH)
        {
            if (define->length)
                *define->length = static_cast<ub2>(std::min<size_t>(length, 65535));
            stmt->pieces.push_back(Piece{define, std::string(text ? text : "", length), 0, nullptr, nullptr});
            continue;
        }
        if (define->dty == SQLT_BLOB)
        {
            // The locator stands for the value; no bytes go to the define.
            if (define->length)
                *define->length = 0;
            continue;
        }
        char* out = static_cast<char*>(define->value);
        const size_t room = define->size > 0 ? static_cast<size_t>(define->size) : 0;
        // SQLT_STR needs one byte for the closing zero. With a size of 10, a value of 12
        // characters is cut to 9 plus the zero; for other types all 10 bytes are used. A size of 0
        // or less leaves no room at all.
        const size_t capacity = define->dty == SQLT_STR ? (room > 0 ? room - 1 : 0) : room;
        size_t n = bNull ? 0 : length;
        if (n > capacity)
        {
            n = capacity;
            bTruncated = true;
            // The indicator of a cut value tells its full length, at most 32767, the largest sb2,
            // while the length further down tells the bytes copied: 12 and 9 for 12 characters in
            // a SQLT_STR of 10.
            if (define->indicator)
                *define->indicator = static_cast<sb2>(std::min<size_t>(length, 32767));
        }
        if (out && n > 0)
            std::memcpy(out, text, n);
        // A NULL gets here with n at 0, so the client finds an empty string and not the previous
        // row's text.
        if (out && define->dty == SQLT_STR && room > 0)
            out[n] = 0;
        if (define->length)
            *define->length = static_cast<ub2>(std::min<size_t>(n, 65535));
    }
    stmt->rowStatus = OCI_SUCCESS;
    // The NULL error outranks the cut value's warning when a row has both: the first is a failure,
    // the second still hands out the row.
    if (bNullWithoutIndicator)
    {
        SetError(error, ORA_NULL_VALUE_RETURNED, "fetched column value is NULL");
        stmt->rowStatus = OCI_ERROR;
    }
    else if (bTruncated)
    {
        SetError(error, ORA_VALUE_TRUNCATED, "fetched column value was truncated");
        stmt->rowStatus = OCI_SUCCESS_WITH_INFO;
    }
    // With pieces queued, the row's own status is held back in rowStatus, and OCIStmtFetch returns
    // it with the last part. Until then the client sees OCI_NEED_DATA.
    if (!stmt->pieces.empty())
    {
        stmt->state = StmtHandle::PieceWise;
        return OCI_NEED_DATA;
    }
    return stmt->rowStatus;
}

// Tests the context without clearing the break, which only OCIReset does. It is called again after
// every wait, since a wait may end by a break as well as by its own condition.
bool Broken(void* svc, ErrorHandle* error)
{
    SvcHandle* context = Find<SvcHandle>(svc, OCI_HTYPE_SVCCTX);
    if (!context || !context->bBroken)
        return false;
    SetError(error, 1013, "user requested cancel of current operation");
    return true;
}

// Waits until OCIBreak breaks the service context off, or with a positive time until that many
// milliseconds passed; "held" is recorded. The wait lets the other calls (OCIBreak among them)
// in, as a statement the server works on does.
void Hold(std::unique_lock<std::recursive_mutex>& guard, SvcHandle* svc, int milliseconds)
{
    // Recorded before the lock is given up, so a test that sees the line knows the next OCIBreak
    // will meet a waiting call.
    Record("held");
    // The wait tests this on each wake-up, which is needed because one condition variable serves
    // all waiting calls and a break of another context wakes this one too. svc is a plain pointer,
    // so the handle must outlive the wait.
    const auto broken = [svc] { return svc->bBroken; };
    // The wait's result is not looked at: whether time or a break ended it, the caller learns from
    // Broken.
    if (milliseconds > 0)
        S().broken.wait_for(guard, std::chrono::milliseconds(milliseconds), broken);
    else
        S().broken.wait(guard, broken);
}

// The script's answer to the statement (a copy: a held call lets another script in), after the
// hold it asks for.
std::optional<OciAnswer> HeldAnswer(std::unique_lock<std::recursive_mutex>& guard, StmtHandle* stmt,
                                    SvcHandle* svc, bool bQuery)
{
    // The answer is chosen, and one marked "once" used up, before the hold, so an execution broken
    // off while it waits has still consumed it.
    const OciAnswer* found = S().script.Answer(stmt->text, bQuery);
    if (!found)
        return std::nullopt;
    OciAnswer answer = *found;
    if (answer.bHold)
        Hold(guard, svc, answer.holdMs);
    return answer;
}

// Steps the query on to its next row and hands that to the defines: OCI_NO_DATA at the end, the
// scripted error at its row; the test's row hook is called, without the lock, before its row.
sword NextRow(std::unique_lock<std::recursive_mutex>& guard, StmtHandle* stmt, ErrorHandle* error)
{
    // Errors that SQLite meets only while it computes a row show up here, after the execute itself
    // has succeeded.
    const int rc = sqlite3_step(stmt->query);
    if (rc == SQLITE_DONE)
    {
        stmt->state = StmtHandle::Done;
        SetError(error, ORA_NO_DATA_FOUND, "no data found");
        return OCI_NO_DATA;
    }
    if (rc != SQLITE_ROW)
    {
        int code = 0;
        std::string text;
        OciDatabase::OracleError(sqlite3_errmsg(S().db.Handle()), code, text);
        SetError(error, code, text);
        return OCI_ERROR;
    }
    // Counts the row before anything can refuse it. With a failure scripted for row 3, two rows
    // are handed out, the third step makes the count 3 and fails. A query with only two rows ends
    // with 1403 instead, since the end is tested first.
    const int row = ++stmt->rows;
    if (row == stmt->failRow)
    {
        stmt->state = StmtHandle::Done;
        SetError(error, stmt->failCode, stmt->failText);
        return OCI_ERROR;
    }
    // A copy, because the hook runs without the lock and may itself set another hook or take this
    // one away.
    const StandIn::RowHook hook = S().rowHook;
    if (hook.hook && hook.row == row && OciScript::Matches(hook.pattern, stmt->text))
    {
        // Read before the lock is given up, because stmt may not exist any more when the hook
        // returns.
        void* svc = stmt->svc;
        guard.unlock();
        hook.hook(hook.context);
        guard.lock();
        // The hook may have freed the statement, so its address is looked up again before anything
        // in it is touched.
        if (!Find<StmtHandle>(stmt, OCI_HTYPE_STMT))
            return OCI_INVALID_HANDLE;
        // A break sent from within the hook takes effect on this very row: the call fails with
        // 1013 and does not hand it out.
        if (Broken(svc, error))
            return OCI_ERROR;
    }
    return FillRow(stmt, error);
}

// A DBMS_DEBUG call that the script's statements do not name, answered by the simulator: the
// output values go to their binds. SYNCHRONIZE and a busy CONTINUE wait without the lock (the
// state changes of other sessions and OCIBreak wake them); a broken wait fails with 1013.
sword ExecuteDebugCall(std::unique_lock<std::recursive_mutex>& guard, StmtHandle* stmt, SvcHandle* svc,
                       OciDebugSim::Call call, ErrorHandle* error)
{
    // The simulator gets the bind values by position as text and answers with the positions to
    // write, so it needs to know nothing of the client's buffers.
    OciDebugSim::Binds in;
    for (const auto& bind : stmt->binds)
        in[bind.first] = BindText(bind.second);
    OciDebugSim::Binds out;
    // A true result means the answer is not ready and the call has to wait. A false one leaves the
    // output values complete in out.
    if (S().debug.Answer(call, svc, stmt->text, in, out))
    {
        // SYNCHRONIZE can end in two ways, by the program reaching the debugger or by a break; the
        // other waiting calls end by a break alone.
        if (call == OciDebugSim::Call::Synchronize)
            S().broken.wait(guard, [svc] { return svc->bBroken || S().debug.CanSynchronize(); });
        else
        {
            Record("held");
            S().broken.wait(guard, [svc] { return svc->bBroken; });
        }
        if (Broken(svc, error))
            return OCI_ERROR;
        // Only now, after the wait, are the output values of a SYNCHRONIZE known, so they are
        // fetched here and not by Answer.
        if (call == OciDebugSim::Call::Synchronize)
            S().debug.Synchronize(out);
    }
    for (const auto& value : out)
    {
        auto found = stmt->binds.find(value.first);
        // An output position the client did not bind, or bound without a buffer, is passed over
        // without an error.
        if (found == stmt->binds.end() || !found->second->value || found->second->size <= 0)
            continue;
        BindHandle* bind = found->second;
        // One byte is kept for the closing zero, so a buffer of 10 takes at most 9 characters and
        // the rest is dropped.
        const size_t n = std::min<size_t>(value.second.size(), static_cast<size_t>(bind->size) - 1);
        std::memcpy(bind->value, value.second.data(), n);
        bind->value[n] = 0;
    }
    // Every change may end another session's wait.
    S().broken.notify_all();
    return OCI_SUCCESS;
}

// A block of a target session: the program waits for the debugger until it is released (its
// end or an abort) or the call is broken off.
bool RunDebugProgram(std::unique_lock<std::recursive_mutex>& guard, SvcHandle* svc, ErrorHandle* error)
{
    Record("program");
    S().debug.BeginProgram();
    // Wakes a debug session waiting in SYNCHRONIZE, whose condition may hold now that the program
    // has begun.
    S().broken.notify_all();
    S().broken.wait(guard, [svc] { return svc->bBroken || S().debug.IsReleased(); });
    // Runs for a released and for a broken program alike, before the break is examined, so the
    // simulator is not left with a program that no call is running any more.
    S().debug.EndProgram();
    S().broken.notify_all();
    return !Broken(svc, error);
}

// Plays the scripted answer in a fixed order: parse offset, the statement itself, extra SQLite
// texts, all_errors rows, output values, and the scripted error last. A SQLite error in the first
// steps ends it early, but a scripted error leaves all these effects in place, as for a
// compilation that fails after its errors are stored.
sword ExecuteScripted(StmtHandle* stmt, const OciAnswer* answer, ErrorHandle* error)
{
    if (!answer)
        return OCI_SUCCESS;
    // Set on every path that follows, also without an error, so the client reads it through
    // OCIAttrGet whatever the result is.
    stmt->parseOffset = static_cast<ub2>(answer->offset);
    if (answer->bRun)
    {
        std::string sqliteError;
        int placeholders = 0;
        std::string sql = OciDatabase::Translate(stmt->text, placeholders);
        sqlite3_stmt* run = nullptr;
        int rc = sqlite3_prepare_v2(S().db.Handle(), sql.c_str(), -1, &run, nullptr);
        for (int i = 1; rc == SQLITE_OK && i <= placeholders; ++i)
        {
            auto bind = stmt->binds.find(static_cast<ub4>(i));
            // A placeholder without a bind is given an empty text here, unlike in a query, where
            // it fails with 1008.
            const std::string value = bind != stmt->binds.end() ? BindText(bind->second) : std::string();
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because value is gone
            // at the end of each turn.
            sqlite3_bind_text(run, i, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_step(run);
        // One step carries out the statement, so a returned row counts as success just as
        // completion does. rc is the prepare's result if that failed, and both failures are
        // reported here.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        {
            int code = 0;
            std::string text;
            OciDatabase::OracleError(sqlite3_errmsg(S().db.Handle()), code, text);
            // Comes after the message was read, as a later SQLite call may replace it. Finalising
            // a null statement after a failed prepare does nothing.
            sqlite3_finalize(run);
            SetError(error, code, text);
            return OCI_ERROR;
        }
        sqlite3_finalize(run);
    }
    // The texts run in order and the first failure stops the rest; what the earlier ones did stays
    // unless they opened a transaction themselves.
    for (const std::string& sql : answer->sqls)
    {
        char* message = nullptr;
        if (sqlite3_exec(S().db.Handle(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        {
            int code = 0;
            std::string text;
            OciDatabase::OracleError(message ? message : "", code, text);
            // sqlite3_exec allocates the message for its caller, so it is freed here, after
            // OracleError has read it.
            sqlite3_free(message);
            SetError(error, code, text);
            return OCI_ERROR;
        }
    }
    for (const auto& row : answer->errorRows)
    {
        sqlite3_stmt* insert = nullptr;
        // The sequence is one more than the rows already in the table: with two stored errors the
        // next gets 3, which keeps the order of the script.
        sqlite3_prepare_v2(
            S().db.Handle(),
            "INSERT INTO sys.all_errors(owner, name, type, sequence, line, position, text) VALUES"
            "(?1, ?2, ?3, (SELECT COUNT(*) + 1 FROM sys.all_errors), ?4, ?5, ?6)",
            -1, &insert, nullptr);
        // Relies on each row having its six texts, in the order owner, name, type, line, position,
        // text; the index is not checked.
        for (int i = 0; i < 6; ++i)
            sqlite3_bind_text(insert, i + 1, row[static_cast<size_t>(i)].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
    }
    bool bNullWithoutIndicator = false;
    for (const auto& out : answer->outs)
    {
        auto found = stmt->binds.find(out.position);
        if (found == stmt->binds.end())
            continue;
        BindHandle* bind = found->second;
        // The text is written for a NULL as well, so the buffer is refreshed even when the
        // indicator carries the real answer.
        if (bind->value && bind->size > 0)
        {
            const size_t n = std::min<size_t>(out.value.size(), static_cast<size_t>(bind->size) - 1);
            std::memcpy(bind->value, out.value.data(), n);
            bind->value[n] = 0;
        }
        if (out.bNull)
        {
            if (bind->indicator)
                *bind->indicator = -1;
            else
                bNullWithoutIndicator = true;
        }
    }
    if (answer->errorCode != 0)
    {
        SetError(error, answer->errorCode, answer->errorText);
        // A given status overrides the usual failure: "error 24344 ..." with "status 1" returns 1,
        // success with information, while OCIErrorGet still gives 24344.
        return answer->bStatus ? answer->status : OCI_ERROR;
    }
    // Tested after the scripted error, so that error wins when the answer has both.
    if (bNullWithoutIndicator)
    {
        SetError(error, ORA_NULL_VALUE_RETURNED, "fetched column value is NULL");
        return OCI_ERROR;
    }
    return answer->bStatus ? answer->status : OCI_SUCCESS;
}
} // namespace

// ---- The OCI entry points -----------------------------------------------------------------

OCI_STANDIN_EXPORT sword OCIInitialize(ub4 mode, void*, void* (*)(void*, size_t),
                                       void* (*)(void*, void*, size_t), void (*)(void*, void*))
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIInitialize mode=" + std::to_string(mode));
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIEnvInit(OCIEnv** envp, ub4 mode, size_t, void**)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIEnvInit mode=" + std::to_string(mode));
    if (!envp)
        return OCI_INVALID_HANDLE;
    EnvHandle* env = Add<EnvHandle>(OCI_HTYPE_ENV, nullptr);
    // An environment belongs to itself, unlike the other handles, which name their parent;
    // OCIHandleFree has to skip it for that reason while it clears the rest.
    env->env = env;
    *envp = reinterpret_cast<OCIEnv*>(env);
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIHandleAlloc(const void* parenth, void** hndlpp, ub4 type, size_t, void**)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIHandleAlloc " + std::to_string(type));
    // Nothing is written to the client's pointer on a refusal. Every handle of this call hangs
    // directly under an environment.
    if (!hndlpp || !Find<EnvHandle>(parenth, OCI_HTYPE_ENV))
        return OCI_INVALID_HANDLE;
    switch (type)
    {
    case OCI_HTYPE_ERROR:
        *hndlpp = Add<ErrorHandle>(type, parenth);
        break;
    case OCI_HTYPE_SVCCTX:
        *hndlpp = Add<SvcHandle>(type, parenth);
        break;
    case OCI_HTYPE_STMT:
        *hndlpp = Add<StmtHandle>(type, parenth);
        break;
    case OCI_HTYPE_SERVER:
        *hndlpp = Add<ServerHandle>(type, parenth);
        break;
    case OCI_HTYPE_SESSION:
        *hndlpp = Add<SessionHandle>(type, parenth);
        break;
    // Binds, defines, columns and LOB locators have calls of their own, so asking for them here is
    // refused.
    default:
        return OCI_INVALID_HANDLE;
    }
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIDescriptorAlloc(const void* parenth, void** descpp, ub4 type, size_t, void**)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIDescriptorAlloc " + std::to_string(type));
    // LOB locators are the only descriptors known. They go away with their environment.
    if (!descpp || type != OCI_DTYPE_LOB || !Find<EnvHandle>(parenth, OCI_HTYPE_ENV))
        return OCI_INVALID_HANDLE;
    *descpp = Add<LobHandle>(type, parenth);
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIHandleFree(void* hndlp, ub4 type)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIHandleFree " + std::to_string(type));
    auto found = S().handles.find(hndlp);
    // The type given must match too, so a live address freed under a wrong type is refused and
    // stays valid.
    if (found == S().handles.end() || found->second->type != type)
        return OCI_INVALID_HANDLE;
    if (type == OCI_HTYPE_ENV)
    {
        // Everything made in the environment goes with it, descriptors included.
        for (auto it = S().handles.begin(); it != S().handles.end();)
            it = it->second->env == hndlp && it->first != hndlp ? S().handles.erase(it) : std::next(it);
    }
    // Must come before the erase below, since the lists of children are lost together with the
    // statement. Erasing other entries leaves found valid in a std::map.
    if (type == OCI_HTYPE_STMT)
        FreeStatementChildren(static_cast<StmtHandle*>(found->second.get()));
    S().handles.erase(hndlp);
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIErrorGet(void* hndlp, ub4 recordno, OraText* sqlstate, sb4* errcodep,
                                     OraText* bufp, ub4 bufsiz, ub4 type)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIErrorGet");
    ErrorHandle* error = type == OCI_HTYPE_ERROR ? Find<ErrorHandle>(hndlp, OCI_HTYPE_ERROR) : nullptr;
    if (!error)
        return OCI_INVALID_HANDLE;
    // The outputs are emptied before the record is looked for, so a client that ignores
    // OCI_NO_DATA reads 0 and an empty text instead of old contents.
    if (sqlstate)
        sqlstate[0] = 0;
    if (bufp && bufsiz > 0)
        bufp[0] = 0;
    if (errcodep)
        *errcodep = 0;
    // There is one record per handle; asking for number 2 ends a client's loop over the records.
    // Reading does not clear the error, so record 1 can be read again.
    if (recordno != 1 || error->code == 0)
        return OCI_NO_DATA;
    if (errcodep)
        *errcodep = error->code;
    if (bufp && bufsiz > 0)
    {
        // Cut to leave room for the closing zero: a buffer of 1 gets the zero alone.
        const size_t n = std::min<size_t>(error->text.size(), bufsiz - 1);
        std::memcpy(bufp, error->text.data(), n);
        bufp[n] = 0;
    }
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIServerAttach(OCIServer* srvhp, OCIError* errhp, const OraText* dblink,
                                         sb4 dblink_len, ub4 mode)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    // The name is taken by its length and needs no closing zero. A null pointer or a length of 0
    // stands for the default database.
    const std::string name = dblink && dblink_len > 0 ? std::string(reinterpret_cast<const char*>(dblink),
                                                                    static_cast<size_t>(dblink_len))
                                                      : std::string();
    Record("OCIServerAttach " + name + (mode ? " mode=" + std::to_string(mode) : std::string()));
    ErrorHandle* error = ClearedError(errhp);
    ServerHandle* server = Find<ServerHandle>(srvhp, OCI_HTYPE_SERVER);
    if (!server || !error)
        return OCI_INVALID_HANDLE;
    if (!S().script.ServerKnown(name))
    {
        SetError(error, 12154, "TNS:could not resolve the connect identifier specified");
        return OCI_ERROR;
    }
    server->bAttached = true;
    server->dblink = name;
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIAttrSet(void* trgthndlp, ub4 trghndltyp, void* attributep, ub4 size, ub4 attrtype,
                                    OCIError* errhp)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIAttrSet " + std::to_string(trghndltyp) + " " + std::to_string(attrtype));
    ErrorHandle* error = Find<ErrorHandle>(errhp, OCI_HTYPE_ERROR);
    if (trghndltyp == OCI_HTYPE_SVCCTX)
    {
        SvcHandle* svc = Find<SvcHandle>(trgthndlp, OCI_HTYPE_SVCCTX);
        if (!svc)
            return OCI_INVALID_HANDLE;
        // The attribute must itself be a live handle of the right type; a wrong one gives 24315
        // and leaves the context as it was.
        if (attrtype == OCI_ATTR_SERVER && Find<ServerHandle>(attributep, OCI_HTYPE_SERVER))
            svc->server = attributep;
        else if (attrtype == OCI_ATTR_SESSION && Find<SessionHandle>(attributep, OCI_HTYPE_SESSION))
            svc->session = attributep;
        else
            return SetError(error, 24315, "illegal attribute type"), OCI_ERROR;
        return OCI_SUCCESS;
    }
    if (trghndltyp == OCI_HTYPE_SESSION)
    {
        SessionHandle* session = Find<SessionHandle>(trgthndlp, OCI_HTYPE_SESSION);
        if (!session)
            return OCI_INVALID_HANDLE;
        // Copied by size, so the client may release or wipe its user name and password as soon as
        // the call returns.
        const std::string text =
            attributep ? std::string(static_cast<const char*>(attributep), size) : std::string();
        if (attrtype == OCI_ATTR_USERNAME)
            session->user = text;
        else if (attrtype == OCI_ATTR_PASSWORD)
            session->password = text;
        else
            return SetError(error, 24315, "illegal attribute type"), OCI_ERROR;
        return OCI_SUCCESS;
    }
    SetError(error, 24315, "illegal attribute type");
    return OCI_ERROR;
}

OCI_STANDIN_EXPORT sword OCISessionBegin(OCISvcCtx* svchp, OCIError* errhp, OCISession* usrhp, ub4 credt,
                                         ub4 mode)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    ErrorHandle* error = ClearedError(errhp);
    SvcHandle* svc = Find<SvcHandle>(svchp, OCI_HTYPE_SVCCTX);
    SessionHandle* session = Find<SessionHandle>(usrhp, OCI_HTYPE_SESSION);
    // The record names the user but not the password.
    Record("OCISessionBegin " + (session ? session->user : std::string("?")) +
           " cred=" + std::to_string(credt) + " mode=" + std::to_string(mode));
    if (!svc || !session || !error)
        return OCI_INVALID_HANDLE;
    // The context must have been given its server, and that server attached, before this call;
    // otherwise it fails with 3114 before the login is even tried.
    ServerHandle* server = Find<ServerHandle>(svc->server, OCI_HTYPE_SERVER);
    if (!server || !server->bAttached)
    {
        SetError(error, 3114, "not connected to ORACLE");
        return OCI_ERROR;
    }
    const int refused = S().script.Login(session->user, session->password);
    if (refused != 0)
    {
        SetError(error, refused,
                 refused == ORA_INVALID_LOGON    ? "invalid username/password; logon denied"
                 : refused == ORA_ACCOUNT_LOCKED ? "the account is locked"
                                                 : "the password has expired");
        return OCI_ERROR;
    }
    session->bBegun = true;
    // The server spells an unquoted name in capitals; privileged logons run as SYS or PUBLIC.
    if (mode & OCI_SYSDBA)
        session->sessionUser = "SYS";
    else if (mode & OCI_SYSOPER)
        session->sessionUser = "PUBLIC";
    else if (session->user.size() >= 2 && session->user.front() == '"' && session->user.back() == '"')
        session->sessionUser = session->user.substr(1, session->user.size() - 2);
    else
        session->sessionUser = Upper(session->user);
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCILogoff(OCISvcCtx* svchp, OCIError* errhp)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCILogoff");
    ClearedError(errhp);
    SvcHandle* svc = Find<SvcHandle>(svchp, OCI_HTYPE_SVCCTX);
    if (!svc)
        return OCI_INVALID_HANDLE;
    // Ends the session and the attachment but frees nothing; the handles remain in the table until
    // the client frees them.
    if (SessionHandle* session = Find<SessionHandle>(svc->session, OCI_HTYPE_SESSION))
        session->bBegun = false;
    if (ServerHandle* server = Find<ServerHandle>(svc->server, OCI_HTYPE_SERVER))
        server->bAttached = false;
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIBreak(void* hndlp, OCIError* errhp)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIBreak");
    Find<ErrorHandle>(errhp, OCI_HTYPE_ERROR);
    // Counted before the handle is examined, so a refused break is in the count as well.
    ++S().breaks;
    SvcHandle* svc = Find<SvcHandle>(hndlp, OCI_HTYPE_SVCCTX);
    if (!svc)
        return OCI_INVALID_HANDLE;
    // The flag is set even when no call is waiting, and the next execute or fetch on the context
    // then fails. The wake-up goes to all waiters, since one picked at random might belong to
    // another context.
    svc->bBroken = true;
    S().broken.notify_all();
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIReset(void* hndlp, OCIError* errhp)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIReset");
    Find<ErrorHandle>(errhp, OCI_HTYPE_ERROR);
    ++S().resets;
    SvcHandle* svc = Find<SvcHandle>(hndlp, OCI_HTYPE_SVCCTX);
    if (!svc)
        return OCI_INVALID_HANDLE;
    // Ends the 1013 answers on this context. Nothing is woken, as no wait ends by a reset.
    svc->bBroken = false;
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIStmtPrepare(OCIStmt* stmtp, OCIError* errhp, const OraText* stmt, ub4 stmt_len,
                                        ub4 language, ub4 mode)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    const std::string text =
        stmt ? std::string(reinterpret_cast<const char*>(stmt), stmt_len) : std::string();
    Record("OCIStmtPrepare " + text);
    ErrorHandle* error = ClearedError(errhp);
    StmtHandle* statement = Find<StmtHandle>(stmtp, OCI_HTYPE_STMT);
    if (!statement || !error)
        return OCI_INVALID_HANDLE;
    // An entry of its own for unusual arguments, so the ordinary prepare line stays the same for
    // tests that compare it.
    if (language != OCI_NTV_SYNTAX || mode != OCI_DEFAULT)
        Record("  (language " + std::to_string(language) + ", mode " + std::to_string(mode) + ")");
    // Preparing again invalidates the bind, define and column handles of the old text, and the
    // client has to make new ones. The maps are cleared right after, before anything could follow
    // their pointers.
    FreeStatementChildren(statement);
    statement->binds.clear();
    statement->defines.clear();
    statement->params.clear();
    if (statement->query)
        sqlite3_finalize(statement->query);
    statement->query = nullptr;
    statement->text = text;
    statement->bQuery = OciDatabase::IsQuery(text);
    statement->state = StmtHandle::Idle;
    statement->parseOffset = 0;
    // Tested after the old statement was taken apart, so a refused empty text does not bring the
    // earlier one back.
    if (OciScript::Normalize(text).empty())
    {
        SetError(error, 24373, "invalid length specified for statement");
        return OCI_ERROR;
    }
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIBindByPos(OCIStmt* stmtp, OCIBind** bindp, OCIError* errhp, ub4 position,
                                      void* valuep, sb4 value_sz, ub2 dty, void* indp, ub2*, ub2*, ub4, ub4*,
                                      ub4)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIBindByPos " + std::to_string(position) + " size=" + std::to_string(value_sz) +
           " type=" + std::to_string(dty));
    ErrorHandle* error = ClearedError(errhp);
    StmtHandle* stmt = Find<StmtHandle>(stmtp, OCI_HTYPE_STMT);
    if (!stmt || !error || !bindp)
        return OCI_INVALID_HANDLE;
    if (position == 0)
        return SetError(error, 1036, "illegal variable name/number"), OCI_ERROR;
    // Binding a position again replaces the old bind, and its handle leaves the table at once, so
    // the client must not use that address any more.
    auto old = stmt->binds.find(position);
    if (old != stmt->binds.end())
        S().handles.erase(old->second);
    BindHandle* bind = Add<BindHandle>(OCI_HTYPE_BIND, stmt->env);
    bind->position = position;
    // Only the address is kept. The text is read at the execute, so values may be changed between
    // executes without binding again.
    bind->value = static_cast<char*>(valuep);
    bind->size = value_sz;
    bind->dty = dty;
    bind->indicator = static_cast<sb2*>(indp);
    stmt->binds[position] = bind;
    *bindp = reinterpret_cast<OCIBind*>(bind);
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIDefineByPos(OCIStmt* stmtp, OCIDefine** defnp, OCIError* errhp, ub4 position,
                                        void* valuep, sb4 value_sz, ub2 dty, void* indp, ub2* rlenp, ub2*,
                                        ub4 mode)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIDefineByPos " + std::to_string(position) + " size=" + std::to_string(value_sz) +
           " type=" + std::to_string(dty) + " mode=" + std::to_string(mode));
    ErrorHandle* error = ClearedError(errhp);
    StmtHandle* stmt = Find<StmtHandle>(stmtp, OCI_HTYPE_STMT);
    if (!stmt || !error || !defnp)
        return OCI_INVALID_HANDLE;
    if (position == 0)
        return SetError(error, 1007, "variable not in select list"), OCI_ERROR;
    // As with binds, a second define of a position replaces the first and ends its handle.
    auto old = stmt->defines.find(position);
    if (old != stmt->defines.end())
        S().handles.erase(old->second);
    DefineHandle* define = Add<DefineHandle>(OCI_HTYPE_DEFINE, stmt->env);
    define->position = position;
    define->value = valuep;
    define->size = value_sz;
    define->dty = dty;
    define->indicator = static_cast<sb2*>(indp);
    define->length = rlenp;
    define->mode = mode;
    stmt->defines[position] = define;
    *defnp = reinterpret_cast<OCIDefine*>(define);
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIStmtExecute(OCISvcCtx* svchp, OCIStmt* stmtp, OCIError* errhp, ub4 iters,
                                        ub4 rowoff, const OCISnapshot*, OCISnapshot*, ub4 mode)
{
    // A unique_lock and not a lock_guard, because the waits and the row hook further down have to
    // release it for a time.
    std::unique_lock<std::recursive_mutex> guard(S().lock);
    ErrorHandle* error = ClearedError(errhp);
    StmtHandle* stmt = Find<StmtHandle>(stmtp, OCI_HTYPE_STMT);
    Record("OCIStmtExecute iters=" + std::to_string(iters) + " mode=" + std::to_string(mode) + " " +
           (stmt ? stmt->text : std::string("?")));
    SvcHandle* svc = Find<SvcHandle>(svchp, OCI_HTYPE_SVCCTX);
    if (!stmt || !error || !svc)
        return OCI_INVALID_HANDLE;
    const bool bDescribe = (mode & OCI_DESCRIBE_ONLY) != 0;
    if (!bDescribe)
        for (const auto& bind : stmt->binds)
            Record("bind " + std::to_string(bind.first) + " " + BindText(bind.second));
    // A context that is already broken skips the hold, so "held" is recorded only for a call that
    // really waits; the test that follows then gives 1013. Describing is not held.
    if (!bDescribe && !svc->bBroken && S().script.Holds(stmt->text))
        Hold(guard, svc, 0);
    if (Broken(svchp, error))
        return OCI_ERROR;
    SessionHandle* session = SessionOf(svchp);
    if (!session)
        return SetError(error, 3114, "not connected to ORACLE"), OCI_ERROR;
    // OCIStmtFetch is not told a service context, so it takes this one for the break test and the
    // session user.
    stmt->svc = svchp;
    S().db.SetSessionUser(session->sessionUser);
    if (!stmt->bQuery)
    {
        // Describing such a statement has no effect: no answer is used up and nothing is held.
        if (bDescribe)
            return OCI_SUCCESS;
        if (iters == 0)
            return SetError(error, ORA_ZERO_ITERATION_COUNT, "iteration count is zero for statement"),
                   OCI_ERROR;
        Record("statement " + stmt->text);
        const OciDebugSim::Call call = OciDebugSim::Classify(stmt->text);
        // The script goes first: a DBMS_DEBUG call that one of its statements names gets that
        // answer, and only the others reach the simulator.
        if (call != OciDebugSim::Call::None && !S().script.Names(stmt->text))
            return ExecuteDebugCall(guard, stmt, svc, call, error);
        // In a session being debugged, any other statement first runs as the program, and gets its
        // scripted answer after the release.
        if (call == OciDebugSim::Call::None && S().debug.IsTarget(svchp) &&
            !RunDebugProgram(guard, svc, error))
            return OCI_ERROR;
        const std::optional<OciAnswer> answer = HeldAnswer(guard, stmt, svc, false);
        if (Broken(svchp, error))
            return OCI_ERROR;
        return ExecuteScripted(stmt, answer ? &*answer : nullptr, error);
    }
    if (!Compile(stmt, error))
    {
        // A query that does not compile is recorded here, because the usual record below is not
        // reached. Describing leaves no "statement" line in either case.
        if (!bDescribe)
            Record("statement " + stmt->text);
        return OCI_ERROR;
    }
    if (bDescribe)
        return OCI_SUCCESS;
    Record("statement " + stmt->text);
    stmt->state = StmtHandle::Idle; // until it runs: a failed execute leaves nothing to fetch
    const std::optional<OciAnswer> answer = HeldAnswer(guard, stmt, svc, true);
    if (Broken(svchp, error))
        return OCI_ERROR;
    // Set again because the hold may have let another session run and put its own name into the
    // shared database.
    S().db.SetSessionUser(session->sessionUser);
    // Forgets a row failure of the previous execute; otherwise a "once" answer would fail a second
    // run of the same statement too.
    stmt->failRow = 0;
    if (answer && answer->errorCode != 0)
    {
        // Row 0 means the execution itself fails; with a row given, the execute succeeds and
        // NextRow fails when it reaches that row.
        if (answer->row == 0)
            return SetError(error, answer->errorCode, answer->errorText), OCI_ERROR;
        stmt->failRow = answer->row;
        stmt->failCode = answer->errorCode;
        stmt->failText = answer->errorText;
    }
    // SQLite refuses new bindings on a query that has been stepped and not reset, so this has to
    // come before them. It also restarts a query executed again from its first row.
    sqlite3_reset(stmt->query);
    sqlite3_clear_bindings(stmt->query);
    for (int i = 1; i <= stmt->placeholders; ++i)
    {
        auto bind = stmt->binds.find(static_cast<ub4>(i));
        // Returns while the state is still Idle, so a fetch after this failure gives 24338.
        if (bind == stmt->binds.end())
            return SetError(error, 1008, "not all variables bound"), OCI_ERROR;
        const std::string value = BindText(bind->second);
        sqlite3_bind_text(stmt->query, i, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    stmt->state = StmtHandle::Active;
    stmt->rows = 0;
    // A query run with an iteration count fetches that many rows at once (rowoff is ignored).
    (void)rowoff;
    sword status = OCI_SUCCESS;
    // With iters at 0 no row is touched and the client fetches later. With 1 the first row goes
    // straight to the defines, or OCI_NO_DATA comes back for an empty result. Any status but
    // OCI_SUCCESS ends the loop, including OCI_NEED_DATA and the warning for a cut value.
    for (ub4 i = 0; i < iters && status == OCI_SUCCESS; ++i)
        status = NextRow(guard, stmt, error);
    return status;
}

OCI_STANDIN_EXPORT sword OCIStmtFetch(OCIStmt* stmtp, OCIError* errhp, ub4 nrows, ub2 orientation, ub4 mode)
{
    std::unique_lock<std::recursive_mutex> guard(S().lock);
    Record("OCIStmtFetch " + std::to_string(nrows) + " " + std::to_string(orientation) + " " +
           std::to_string(mode));
    ErrorHandle* error = ClearedError(errhp);
    StmtHandle* stmt = Find<StmtHandle>(stmtp, OCI_HTYPE_STMT);
    if (!stmt || !error)
        return OCI_INVALID_HANDLE;
    if (Broken(stmt->svc, error))
        return OCI_ERROR;
    // Comes before the other states, because the query must not step while the current row still
    // has parts to hand out.
    if (stmt->state == StmtHandle::PieceWise)
    {
        Piece& piece = stmt->pieces[stmt->piece];
        // The client has to call OCIStmtSetPieceInfo before each of these fetches; the buffer of
        // the previous part was cleared on purpose.
        if (!piece.buffer || !piece.length)
            return SetError(error, 3106, "fatal two-task communication protocol error"), OCI_ERROR;
        // A value of 9,000 bytes read with a buffer of 5,000 comes in parts of 4,000, 4,000 and
        // 1,000. An empty value takes one part of 0 bytes.
        const size_t room = std::min<size_t>(*piece.length, 4000);
        const size_t n = std::min(room, piece.value.size() - piece.offset);
        std::memcpy(piece.buffer, piece.value.data() + piece.offset, n);
        *piece.length = static_cast<ub4>(n);
        piece.offset += n;
        piece.buffer = nullptr;
        if (piece.offset >= piece.value.size())
            ++stmt->piece;
        // More parts of this value or another dynamic column are due. After the last one the state
        // returns to Active, and the next fetch steps to a new row.
        if (stmt->piece < stmt->pieces.size())
            return OCI_NEED_DATA;
        stmt->state = StmtHandle::Active;
        return stmt->rowStatus;
    }
    if (!stmt->bQuery || stmt->state == StmtHandle::Idle || !stmt->query)
        return SetError(error, 24338, "statement handle not executed"), OCI_ERROR;
    if (stmt->state == StmtHandle::Done)
        return SetError(error, ORA_FETCH_OUT_OF_SEQUENCE, "fetch out of sequence"), OCI_ERROR;
    // Open statements of several sessions share one database, so the name is set again for each
    // row and not just at the execute.
    if (SessionHandle* session = SessionOf(stmt->svc))
        S().db.SetSessionUser(session->sessionUser);
    return NextRow(guard, stmt, error);
}

OCI_STANDIN_EXPORT sword OCIStmtGetPieceInfo(OCIStmt* stmtp, OCIError* errhp, void** hndlpp, ub4* typep,
                                             ub1* in_outp, ub4* iterp, ub4* idxp, ub1* piecep)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIStmtGetPieceInfo");
    ErrorHandle* error = ClearedError(errhp);
    StmtHandle* stmt = Find<StmtHandle>(stmtp, OCI_HTYPE_STMT);
    if (!stmt || !error)
        return OCI_INVALID_HANDLE;
    // Valid only between an OCI_NEED_DATA and the fetch of the last part; at other times there is
    // no current piece to describe.
    if (stmt->state != StmtHandle::PieceWise)
        return SetError(error, 24343, "user defined callback error"), OCI_ERROR;
    const Piece& piece = stmt->pieces[stmt->piece];
    if (hndlpp)
        *hndlpp = piece.define;
    if (typep)
        *typep = OCI_HTYPE_DEFINE;
    if (in_outp)
        *in_outp = 2; // an output value
    if (iterp)
        *iterp = 0;
    if (idxp)
        *idxp = 0;
    // An offset of 0 marks the start of a value, so the first part is reported as first even when
    // it is also the last.
    if (piecep)
        *piecep = piece.offset == 0 ? OCI_FIRST_PIECE : OCI_NEXT_PIECE;
    return OCI_SUCCESS;
}

OCI_STANDIN_EXPORT sword OCIStmtSetPieceInfo(void* hndlp, ub4 type, OCIError* errhp, const void* bufp,
                                             ub4* alenp, ub1 piece, const void*, ub2*)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIStmtSetPieceInfo " + std::to_string(alenp ? *alenp : 0) + " piece=" + std::to_string(piece));
    ErrorHandle* error = ClearedError(errhp);
    DefineHandle* define = type == OCI_HTYPE_DEFINE ? Find<DefineHandle>(hndlp, OCI_HTYPE_DEFINE) : nullptr;
    if (!define || !error)
        return OCI_INVALID_HANDLE;
    // The call names only the define, so all statements are searched for the one whose current
    // piece belongs to it. A define whose turn has not come yet gives 24343.
    for (auto& entry : S().handles)
    {
        if (entry.second->type != OCI_HTYPE_STMT)
            continue;
        auto* stmt = static_cast<StmtHandle*>(entry.second.get());
        if (stmt->state == StmtHandle::PieceWise && stmt->pieces[stmt->piece].define == define)
        {
            // Both pointers are only kept here and are used by the next OCIStmtFetch, so the
            // buffer and the length must live until then.
            stmt->pieces[stmt->piece].buffer = const_cast<void*>(bufp);
            stmt->pieces[stmt->piece].length = alenp;
            return OCI_SUCCESS;
        }
    }
    return SetError(error, 24343, "user defined callback error"), OCI_ERROR;
}

OCI_STANDIN_EXPORT sword OCIAttrGet(const void* trgthndlp, ub4 trghndltyp, void* attributep, ub4* sizep,
                                    ub4 attrtype, OCIError* errhp)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIAttrGet " + std::to_string(trghndltyp) + " " + std::to_string(attrtype));
    ErrorHandle* error = Find<ErrorHandle>(errhp, OCI_HTYPE_ERROR);
    if (!attributep || !error)
        return OCI_INVALID_HANDLE;
    if (trghndltyp == OCI_HTYPE_STMT)
    {
        StmtHandle* stmt = Find<StmtHandle>(trgthndlp, OCI_HTYPE_STMT);
        if (!stmt)
            return OCI_INVALID_HANDLE;
        if (attrtype == OCI_ATTR_PARSE_ERROR_OFFSET)
        {
            *static_cast<ub2*>(attributep) = stmt->parseOffset;
            return OCI_SUCCESS;
        }
        if (attrtype == OCI_ATTR_PARAM_COUNT)
        {
            ub4 count = 0;
            if (stmt->bQuery)
            {
                // Describing compiles the query if no execute has done so, so this call can fail
                // with the query's own error. A statement that is not a query has 0 columns.
                if (!Compile(stmt, error))
                    return OCI_ERROR;
                count = static_cast<ub4>(sqlite3_column_count(stmt->query));
            }
            *static_cast<ub4*>(attributep) = count;
            return OCI_SUCCESS;
        }
    }
    else if (trghndltyp == OCI_DTYPE_PARAM)
    {
        ParamHandle* param = Find<ParamHandle>(trgthndlp, OCI_DTYPE_PARAM);
        if (!param)
            return OCI_INVALID_HANDLE;
        if (attrtype == OCI_ATTR_DATA_TYPE)
        {
            *static_cast<ub2*>(attributep) = param->dataType;
            return OCI_SUCCESS;
        }
        if (attrtype == OCI_ATTR_DATA_SIZE)
        {
            *static_cast<ub2*>(attributep) = 4000;
            return OCI_SUCCESS;
        }
        if (attrtype == OCI_ATTR_NAME)
        {
            *static_cast<const OraText**>(attributep) = reinterpret_cast<const OraText*>(param->name.c_str());
            if (sizep)
                *sizep = static_cast<ub4>(param->name.size());
            return OCI_SUCCESS;
        }
    }
    SetError(error, 24315, "illegal attribute type");
    return OCI_ERROR;
}

OCI_STANDIN_EXPORT sword OCIParamGet(const void* hndlp, ub4 htype, OCIError* errhp, void** parmdpp, ub4 pos)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    Record("OCIParamGet " + std::to_string(pos));
    ErrorHandle* error = Find<ErrorHandle>(errhp, OCI_HTYPE_ERROR);
    StmtHandle* stmt = htype == OCI_HTYPE_STMT ? Find<StmtHandle>(hndlp, OCI_HTYPE_STMT) : nullptr;
    if (!stmt || !error || !parmdpp)
        return OCI_INVALID_HANDLE;
    if (!stmt->bQuery || !Compile(stmt, error) || pos < 1 ||
        pos > static_cast<ub4>(sqlite3_column_count(stmt->query)))
    {
        // A failed compile has put its own error on the handle, which is kept; 24334 is set only
        // where the handle carries none.
        if (error->code == 0)
            SetError(error, 24334, "no descriptor for this position");
        return OCI_ERROR;
    }
    // The column handle is made at the first request and shared by later ones, so asking twice for
    // a position gives the same address.
    auto found = stmt->params.find(pos);
    if (found == stmt->params.end())
    {
        ParamHandle* param = Add<ParamHandle>(OCI_DTYPE_PARAM, stmt->env);
        const int column = static_cast<int>(pos) - 1;
        param->dataType = OciDatabase::TypeCode(sqlite3_column_decltype(stmt->query, column));
        param->name = Upper(sqlite3_column_name(stmt->query, column));
        found = stmt->params.emplace(pos, param).first;
    }
    *parmdpp = found->second;
    return OCI_SUCCESS;
}

// The table of entry points must match the declarations the program resolves them by.
static_assert(std::is_same_v<decltype(&OCIServerAttach), OCIServerAttach_t>);
// extern "C" names carry no parameter types, so a signature that differs would still resolve by
// name and go wrong only when called. These checks turn that into a compile error.
static_assert(std::is_same_v<decltype(&OCIAttrSet), OCIAttrSet_t>);
static_assert(std::is_same_v<decltype(&OCIHandleAlloc), OCIHandleAlloc_t>);
static_assert(std::is_same_v<decltype(&OCISessionBegin), OCISessionBegin_t>);
static_assert(std::is_same_v<decltype(&OCILogoff), OCILogoff_t>);
static_assert(std::is_same_v<decltype(&OCIHandleFree), OCIHandleFree_t>);
static_assert(std::is_same_v<decltype(&OCIErrorGet), OCIErrorGet_t>);
static_assert(std::is_same_v<decltype(&OCIInitialize), OCIInitialize_t>);
static_assert(std::is_same_v<decltype(&OCIEnvInit), OCIEnvInit_t>);
static_assert(std::is_same_v<decltype(&OCIBreak), OCIBreak_t>);
static_assert(std::is_same_v<decltype(&OCIReset), OCIReset_t>);
static_assert(std::is_same_v<decltype(&OCIBindByPos), OCIBindByPos_t>);
static_assert(std::is_same_v<decltype(&OCIStmtExecute), OCIStmtExecute_t>);
static_assert(std::is_same_v<decltype(&OCIAttrGet), OCIAttrGet_t>);
static_assert(std::is_same_v<decltype(&OCIParamGet), OCIParamGet_t>);
static_assert(std::is_same_v<decltype(&OCIDescriptorAlloc), OCIDescriptorAlloc_t>);
static_assert(std::is_same_v<decltype(&OCIDefineByPos), OCIDefineByPos_t>);
static_assert(std::is_same_v<decltype(&OCIStmtPrepare), OCIStmtPrepare_t>);
static_assert(std::is_same_v<decltype(&OCIStmtFetch), OCIStmtFetch_t>);
static_assert(std::is_same_v<decltype(&OCIStmtGetPieceInfo), OCIStmtGetPieceInfo_t>);
static_assert(std::is_same_v<decltype(&OCIStmtSetPieceInfo), OCIStmtSetPieceInfo_t>);

// ---- Test control ---------------------------------------------------------------------------

OCI_STANDIN_EXPORT int ocistandin_load_script(const char* text)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    int line = 0;
    std::string reason;
    if (S().script.Parse(text ? text : "", line, reason))
    {
        // The simulator gets its lines only after the whole script was accepted, so a bad script
        // leaves both the answers and the debug side as they were.
        S().debug.Load(S().script.Debug());
        return 1;
    }
    S().error = "line " + std::to_string(line) + ": " + reason;
    return 0;
}

OCI_STANDIN_EXPORT const char* ocistandin_error(void)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    // Points to the shared text, which the next failing control call or a reset changes; read it
    // before making another.
    return S().error.c_str();
}

OCI_STANDIN_EXPORT const char* ocistandin_record(void)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    // The returned pointer holds this snapshot until the next call of this function; clearing the
    // record does not touch it.
    S().recordCopy = S().record;
    return S().recordCopy.c_str();
}

OCI_STANDIN_EXPORT void ocistandin_clear_record(void)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    S().record.clear();
}

OCI_STANDIN_EXPORT void ocistandin_set_recording(int on)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    S().bRecording = on != 0;
}

OCI_STANDIN_EXPORT int ocistandin_sql(const char* sql)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    // Works directly on the database, past the script and without being recorded. The error text
    // goes where ocistandin_error finds it.
    return S().db.Exec(sql ? sql : "", S().error) ? 1 : 0;
}

OCI_STANDIN_EXPORT const char* ocistandin_query(const char* sql)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    // Null means failure. Otherwise the text is valid until the next query call, which reuses the
    // same string.
    return S().db.Query(sql ? sql : "", S().rows, S().error) ? S().rows.c_str() : nullptr;
}

OCI_STANDIN_EXPORT int ocistandin_break_count(void)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    return S().breaks;
}

OCI_STANDIN_EXPORT void ocistandin_set_row_hook(const char* pattern, int row, ocistandin_row_hook hook,
                                                void* context)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    // There is one hook at a time, and a new one replaces it. A null pattern takes it away. The
    // row counts from 1, and the hook is called in every execute of a matching query that reaches
    // that row.
    S().rowHook = StandIn::RowHook{pattern ? pattern : "", row, pattern ? hook : nullptr, context};
}

OCI_STANDIN_EXPORT int ocistandin_reset_count(void)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    return S().resets;
}

OCI_STANDIN_EXPORT void ocistandin_reset(void)
{
    std::lock_guard<std::recursive_mutex> guard(S().lock);
    S().script = OciScript();
    S().debug.Load(OciDebugScript());
    // Invalidates every handle a client still has; a later use of one is refused as unknown. No
    // call may be waiting at this point, since the waits keep plain pointers to their handles.
    S().handles.clear(); // statements finalise their queries before the database goes
    S().db.Reset();
    S().record.clear();
    S().error.clear();
    S().breaks = 0;
    S().resets = 0;
    S().bRecording = true;
    S().rowHook = StandIn::RowHook();
}
