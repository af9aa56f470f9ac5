// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the API functions, their common frame and the request executor (see the header).
#include "EngApiLayer.h"

#include "ApiTrace.h"
#include "CompletionState.h"
#include "NucleusConfig.h"
#include "NucleusQuery.h"
#include "RequestDispatcher.h"
#include "SandExtension.h"
#include "SandTrace.h"
#include "SessionLogin.h"
#include "SessionTable.h"
#include "StatementPreParser.h"

#include <cstdio>
#include <cstring>

namespace sand
{
// Read without a lock: two first calls that start together may both initialise.
extern bool g_initialised;
bool g_initialised = false;

namespace
{
void SetError(ENGAPICA* context, const char* text, const char* state = nullptr)
{
    std::snprintf(context->szError, sizeof context->szError, "%s", text);
    if (state)
        std::snprintf(context->szState, sizeof context->szState, "%s", state);
}

void LoadConfiguredExtension(const char* key)
{
    char path[kConfigValueSize];
    if (GetConfigText(path, "Extension", key) == CONFIG_OK)
        LoadExtension(path);
}

// One request as the executor carries it from step to step.
struct Request
{
    ENGAPICA* ca;
    QueryValues* r;
    int command; // as asked; COMMAND may become COMMIT or ROLLBACK
    NucleusSession* s = nullptr;
    NucleusQuery* q = nullptr;
    PreParseKind kind = PREPARSE_PLAIN;
    bool endsTransaction = false;
    int64_t limit = -1;
    int64_t serverRows = -1;
    int commandResult = 0;
};

int FetchLoop(Request& x)
{
    const QueryValues* r = x.r;
    if (r->iInteger2 != NUCLEUS_FETCH_NEXT && r->iInteger2 != NUCLEUS_FETCH_POSITION)
        return SetError(x.ca, "Invalid direction"), -10000;
    if (r->iInteger2 == NUCLEUS_FETCH_POSITION && r->Integer64 < 1)
        return SetError(x.ca, "Position starts at 1"), -10000;
    // Rows wanted without an SQLDA to put them in would be written through a null pointer.
    if (!r->sqlda1 && r->Integer1 >= 1)
        return SetError(x.ca, "Missing SQLDA"), -10000;
    int64_t position = r->iInteger2 == NUCLEUS_FETCH_POSITION ? r->Integer64 : 0;
    int count = 0, result = 100;
    while (r->Integer1 >= 1)
    {
        result = FetchRow(x.ca, x.s, x.q, r->sqlda1, count, position);
        position = 0;
        if (result < 0)
        {
            count = 0;
            break;
        }
        if (result == 100)
        {
            result = count > 0 ? 0 : 100;
            break;
        }
        if (++count >= r->Integer1)
        {
            result = 0;
            break;
        }
    }
    if (r->sqlda1)
        r->sqlda1->sqlrows = count;
    return result;
}

// Steps 4 and 5; true when the request goes on to be sent, else *result is final.
bool PreStep(Request& x, int* result)
{
    QueryValues* r = x.r;
    if (x.command == NUCLEUS_API_COMMAND)
    {
        x.kind = PreParseCommand(x.ca, x.s, r->szString1, result);
        if (x.kind == PREPARSE_HANDLED)
            return false;
        if (x.kind == PREPARSE_COMMIT || x.kind == PREPARSE_ROLLBACK)
            r->Command = x.kind == PREPARSE_COMMIT ? NUCLEUS_API_COMMIT : NUCLEUS_API_ROLLBACK;
        if (x.kind == PREPARSE_TRANSACTION && !ListIsEmpty(x.s->queries))
        {
            SetError(x.ca, "Invalid transaction sequence: queries are opened");
            *result = -10000;
            return false;
        }
    }
    if (x.command == NUCLEUS_API_PREPARE && !IsDmlStatement(r->szString1))
    {
        SetError(x.ca, "PREPARE only support DML commands", "37000");
        *result = -1;
        return false;
    }
    if (x.command == NUCLEUS_API_LOGOUT && x.s->pendingCommit && x.s->autocommit)
        AutocommitHook(x.s);
    x.endsTransaction = r->Command == NUCLEUS_API_COMMIT || r->Command == NUCLEUS_API_ROLLBACK ||
                        r->Command == NUCLEUS_API_LOGOUT || x.kind == PREPARSE_TRANSACTION;
    if (r->Command == NUCLEUS_API_COMMIT || r->Command == NUCLEUS_API_ROLLBACK ||
        r->Command == NUCLEUS_API_LOGOUT)
    {
        FreeAllQueries(x.s);
        if (r->Command != NUCLEUS_API_LOGOUT && !ListIsEmpty(x.s->queries))
        {
            SetError(x.ca, "Invalid transaction sequence: queries are opened");
            *result = -10000;
            return false;
        }
    }
    return true;
}

// Step 6: the query record of the request; 0 or a failure code.
int TakeQuery(Request& x)
{
    QueryValues* r = x.r;
    switch (r->Command)
    {
    case NUCLEUS_API_QEND:
    case NUCLEUS_API_FETCH:
    case NUCLEUS_API_DESCRIBECOLUMNS:
        if (!FindQuery(x.s, r->QueryID, &x.q))
            return SetError(x.ca, "Invalid query"), -10000;
        return 0;
    case NUCLEUS_API_COMMAND:
    case NUCLEUS_API_PREPARE:
        if (NewQuery(x.s, &x.q) != 0)
            return -10001;
        x.q->bookmarks = x.ca->bIndexColumn != 0;
        if (r->Command == NUCLEUS_API_PREPARE && r->Integer1 > 0)
            if (SQLDA* parameters = NewSqlda(r->Integer1))
            {
                x.q->parameters = parameters;
                r->Command = NUCLEUS_API_PREPAREVAR;
                r->sqlda1 = parameters;
            }
        return 0;
    default:
        return 0;
    }
}

// Step 7.
int CarryOut(Request& x)
{
    QueryValues* r = x.r;
    switch (r->Command)
    {
    case NUCLEUS_API_FETCH:
        return FetchLoop(x);
    case NUCLEUS_API_DESCRIBECOLUMNS:
        CopyDescription(x.q->columns, r->sqlda1, x.q->bookmarks != 0);
        return 0;
    case NUCLEUS_API_LOGOUT:
        return logoutSession(x.ca, x.s);
    default:
        return dispatchRequest(x.ca, x.s, x.q, r);
    }
}

// Step 8.
int AfterSuccess(Request& x, int result)
{
    const int command = x.r->Command;
    if (x.endsTransaction)
        ResetTransactionState(x.ca, x.s);
    if (command == NUCLEUS_API_COMMAND)
    {
        x.commandResult = result;
        x.serverRows = x.ca->nRows;
        if (result <= 9999 && x.ca->nColumns >= 1 && x.q)
            x.q->rowLimit = x.limit > 0 && x.limit < x.ca->nRows ? x.limit : x.ca->nRows;
        if (x.kind == PREPARSE_DEFINITION)
            x.s->pendingCommit = 1;
    }
    const bool opens =
        command == NUCLEUS_API_COMMAND || command == NUCLEUS_API_PREPARE || command == NUCLEUS_API_PREPAREVAR;
    if (opens && x.q && x.q->serverNumber != -1)
        result = DescribeQuery(x.ca, x.s, x.q, x.ca->nParameters, x.ca->nColumns, x.limit > 0 ? x.limit : 0);
    return result;
}

// Step 10: the counts from the query record.
void ReportCounts(Request& x)
{
    ENGAPICA* ca = x.ca;
    const NucleusQuery* q = x.q;
    ca->nRows = -1;
    ca->nColumns = ca->nParameters = 0;
    if (!q)
        return;
    const int extra = q->bookmarks ? 1 : 0;
    ca->nColumns = q->columns ? q->columns->sqld + extra : 0;
    ca->nParameters = q->parameters ? q->parameters->sqld + extra : 0;
    if (x.r->Command == NUCLEUS_API_DESCRIBECOLUMNS)
        ca->nRows = q->rowsPerBuffer;
    else if (q->columns)
        ca->nRows = q->rowLimit;
    else if (x.kind == PREPARSE_ROW)
        ca->nRows = x.serverRows;
}

// Step 11: whether the record stays, and the result with it.
int SettleQuery(Request& x, int result)
{
    const int command = x.r->Command;
    if (!x.q || command == NUCLEUS_API_FETCH || command == NUCLEUS_API_DESCRIBECOLUMNS)
        return result;
    if (command == NUCLEUS_API_QEND)
    {
        FreeQuery(x.s, x.q, 0);
        x.q = nullptr;
        return result;
    }
    if (result >= 0 && x.q->serverNumber != -1)
        return x.q->number;
    FreeQuery(x.s, x.q, 0);
    x.q = nullptr;
    return result >= 0 ? 0 : result;
}

// Step 14.
void ReportSession(Request& x)
{
    ENGAPICA* ca = x.ca;
    NucleusSession* s = x.s;
    if (!s)
    {
        ca->nAutocommit = ca->nAutorefresh = 0;
        ca->nAccessMode = ca->nIsolationLevel = ca->nTransactionValue = 0;
        return;
    }
    if (s->pendingCommit && s->autocommit)
        AutocommitHook(s);
    ca->nAccessMode = s->stateA;
    ca->nIsolationLevel = s->stateB;
    ca->nTransactionValue = s->stateC;
    ca->nAutocommit = s->autocommit ? 1 : 2;
    ca->nAutorefresh = s->autorefresh == 8 ? 2 : s->autorefresh == 2 ? 3 : 1;
}

// Steps 2 to 11 with the session locked.
int RunLocked(Request& x)
{
    int result = 0;
    if (x.command == NUCLEUS_API_COMMAND)
        x.limit = x.s->maxRows > 0 ? x.s->maxRows : x.ca->MaxRows;
    if (PreStep(x, &result))
    {
        result = TakeQuery(x);
        if (result == 0)
        {
            result = CarryOut(x);
            if (result >= 0)
                result = AfterSuccess(x, result);
            if (x.r->Command == NUCLEUS_API_QEND || x.r->Command == NUCLEUS_API_LOGOUT)
            {
                x.ca->szError[0] = x.ca->szState[0] = 0;
                result = 0;
            }
        }
    }
    ReportCounts(x);
    return SettleQuery(x, result);
}

bool KnownCommand(int command)
{
    switch (command)
    {
    case NUCLEUS_API_LOGOUT:
    case NUCLEUS_API_COMMAND:
    case NUCLEUS_API_PREPARE:
    case NUCLEUS_API_DESCRIBECOLUMNS:
    case NUCLEUS_API_FETCH:
    case NUCLEUS_API_QEND:
    case NUCLEUS_API_COMMIT:
    case NUCLEUS_API_ROLLBACK:
        return true;
    default:
        return false;
    }
}
} // namespace

void InitLibrary()
{
    ApiTraceReset();
    OpenTraceFile(ApiTrace(), "APITrace", "api.trc");
    OpenTraceFile(CommTrace(), "COMMTrace", "comm.trc");
    LoadConfiguredExtension("xchus");
    LoadConfiguredExtension("xtrace");
    g_initialised = true;
}

void ResetLibrary()
{
    CloseTraceFile(ApiTrace());
    CloseTraceFile(CommTrace());
    ForgetExtensions();
    g_initialised = false;
}

int ExecuteRequest(ENGAPICA* ca, QueryValues* r)
{
    if (r->Command == NUCLEUS_API_LOGIN)
    {
        const int result = loginSession(ca, r);
        SetStatementKind(ca, nullptr, NUCLEUS_API_LOGIN, result, 0);
        SetCompletionState(ca, nullptr, result);
        return result >= 0 ? 0 : result;
    }
    if (!KnownCommand(r->Command))
    {
        ca->nRows = -1;
        ca->nColumns = ca->nParameters = 0;
        SetCompletionState(ca, nullptr, -10002);
        ca->nAutocommit = ca->nAutorefresh = 0;
        ca->nAccessMode = ca->nIsolationLevel = ca->nTransactionValue = 0;
        return -10002;
    }
    Request x{ca, r, r->Command};
    int result = -10000;
    bool open = false;
    const bool locked = r->Command == NUCLEUS_API_LOGOUT ? LockSessionForLogout(ca->Receipt, &x.s)
                                                         : LockSession(ca->Receipt, &x.s);
    if (!locked)
    {
        SetError(ca, "Invalid receipt");
        ca->nRows = -1;
        ca->nColumns = ca->nParameters = 0;
    }
    else
    {
        open = x.s->socket != -1;
        result = RunLocked(x);
    }
    const int asked = x.command;
    if (open && x.s->socket == -1 && result != -10104 &&
        !(asked == NUCLEUS_API_COMMAND && x.commandResult == 10040) && asked != NUCLEUS_API_LOGOUT)
        result = -10106;
    SetStatementKind(ca, x.s, asked, x.commandResult, x.endsTransaction ? 1 : 0);
    SetCompletionState(ca, x.s, result);
    ReportSession(x);
    if (x.s && asked == NUCLEUS_API_LOGOUT)
        FreeSession(x.s);
    else if (x.s)
        UnlockSession(x.s);
    const bool passes = asked == NUCLEUS_API_FETCH || asked == NUCLEUS_API_COMMAND ||
                        asked == NUCLEUS_API_PREPARE || asked == NUCLEUS_API_PREPAREVAR;
    return passes || result < 0 ? result : 0;
}
} // namespace sand

namespace
{
using sand::ApiCallArgs;

int RunFrame(ENGAPICA* context, const ApiCallArgs& args, QueryValues* record, const char* statement,
             bool countMarkers)
{
    if (!sand::g_initialised)
        sand::InitLibrary();
    sand::ApiTraceCall call{};
    sand::ApiTraceEnter(sand::ApiTrace(), args, &call);
    int result;
    char* copy = nullptr;
    const bool text = args.call == sand::API_COMMAND || args.call == sand::API_PREPARE;
    if (text)
    {
        int markers = 0;
        copy = sand::NormaliseStatement(statement, countMarkers ? &markers : nullptr);
        record->szString1 = copy;
        record->Integer1 = markers;
    }
    if (text && !copy)
    {
        std::snprintf(context->szError, sizeof context->szError, "Memory allocation error");
        std::snprintf(context->szState, sizeof context->szState, "HY001");
        result = -10001;
    }
    else
        result = sand::RunRequest(context, record);
    sand::Release(copy);
    sand::ApiTraceLeave(sand::ApiTrace(), args, call, result);
    return result;
}

ApiCallArgs Args(sand::ApiCall call, const ENGAPICA* context)
{
    ApiCallArgs args{};
    args.call = call;
    args.engapica = context;
    return args;
}

int32_t Simple(sand::ApiCall call, int command, ENGAPICA* context, int32_t query)
{
    if (!context)
        return -10000;
    ApiCallArgs args = Args(call, context);
    args.query = query;
    QueryValues record{};
    record.Command = command;
    record.QueryID = query;
    return RunFrame(context, args, &record, nullptr, false);
}
} // namespace

int32_t EngApiLogin(ENGAPICA* context, NETINFO* netinfo, int32_t timeout, int* cancel)
{
    if (!context)
        return -10000;
    ApiCallArgs args = Args(sand::API_LOGIN, context);
    args.netinfo = netinfo;
    args.timeout = timeout;
    args.cancel = cancel;
    QueryValues record{};
    record.Command = NUCLEUS_API_LOGIN;
    record.Data1 = netinfo;
    record.Integer1 = timeout;
    record.Data2 = cancel;
    return RunFrame(context, args, &record, nullptr, false);
}

int32_t EngApiLogout(ENGAPICA* context)
{
    return Simple(sand::API_LOGOUT, NUCLEUS_API_LOGOUT, context, 0);
}

int32_t EngApiCommand(ENGAPICA* context, char* statement)
{
    if (!context)
        return -10000;
    ApiCallArgs args = Args(sand::API_COMMAND, context);
    args.sql = statement;
    QueryValues record{};
    record.Command = NUCLEUS_API_COMMAND;
    return RunFrame(context, args, &record, statement, false);
}

int32_t EngApiPrepare(ENGAPICA* context, char* statement)
{
    if (!context)
        return -10000;
    ApiCallArgs args = Args(sand::API_PREPARE, context);
    args.sql = statement;
    QueryValues record{};
    record.Command = NUCLEUS_API_PREPARE;
    return RunFrame(context, args, &record, statement, true);
}

int32_t EngApiDescribeColumns(ENGAPICA* context, int32_t query, SQLDA* sqlda)
{
    if (!context)
        return -10000;
    ApiCallArgs args = Args(sand::API_DESCRIBECOLUMNS, context);
    args.query = query;
    args.sqlda = sqlda;
    QueryValues record{};
    record.Command = NUCLEUS_API_DESCRIBECOLUMNS;
    record.QueryID = query;
    record.sqlda1 = sqlda;
    return RunFrame(context, args, &record, nullptr, false);
}

int32_t EngApiFetch(ENGAPICA* context, int32_t query, SQLDA* sqlda, int32_t direction, int64_t row,
                    int32_t rows)
{
    if (!context)
        return -10000;
    ApiCallArgs args = Args(sand::API_FETCH, context);
    args.query = query;
    args.sqlda = sqlda;
    args.direction = direction;
    args.row = row;
    args.rows = rows;
    QueryValues record{};
    record.Command = NUCLEUS_API_FETCH;
    record.QueryID = query;
    record.sqlda1 = sqlda;
    record.iInteger2 = direction;
    record.Integer64 = row;
    record.Integer1 = rows;
    return RunFrame(context, args, &record, nullptr, false);
}

int32_t EngApiQend(ENGAPICA* context, int32_t query)
{
    return Simple(sand::API_QEND, NUCLEUS_API_QEND, context, query);
}

int32_t EngApiCommit(ENGAPICA* context)
{
    return Simple(sand::API_COMMIT, NUCLEUS_API_COMMIT, context, 0);
}

int32_t EngApiRollback(ENGAPICA* context)
{
    return Simple(sand::API_ROLLBACK, NUCLEUS_API_ROLLBACK, context, 0);
}

namespace sand
{
int RunRequest(ENGAPICA* context, QueryValues* record)
{
    const ENGAPICA kept = *context;
    std::memset(context, 0, sizeof *context);
    context->Receipt = kept.Receipt;
    context->bIndexColumn = kept.bIndexColumn;
    context->bMetadata = kept.bMetadata;
    context->MaxRows = kept.MaxRows;
    context->nAutorefresh = kept.nAutorefresh;
    context->nIsolationLevel = kept.nIsolationLevel;
    const InstalledExtension hooks = *Extensions();
    if (hooks.entry)
    {
        const int answer = hooks.entry(context, record);
        if (answer < 0)
            return answer;
    }
    int result = ExecuteRequest(context, record);
    if (hooks.exit)
    {
        record->Retcode = result;
        const int answer = hooks.exit(context, record);
        if (answer < 0)
            result = answer;
    }
    return result;
}
} // namespace sand
