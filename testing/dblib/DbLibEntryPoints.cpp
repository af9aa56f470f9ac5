// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: the DB-Library entry points the Sybase driver and the SQL Server
// connection call, with FreeTDS's names, types and codes, and the test control functions. Each
// call is recorded, then answered from DbLibStandIn's script and state.
#include "DbLibStandIn.h"
#include "DbLibStandInControl.h"
#include "DbLibTypes.h"

#include <cstring>
#include <thread>

#undef dbopen

// Gives a client program DB-Library's C functions, each acting on one shared DbLibStandIn. A
// handle is normally looked up there first, and an unknown one gives the function's own failure
// value (FAIL, null, -1 or 0). dbsqlexec is the centre: it fetches the scripted answer for the
// command buffer, raises its notices and hands its results to the DbLibProcess. dbresults and
// dbnextrow then step through those results, and the column, data and compute functions read from
// whatever position the two have reached. The sybdbstandin_ functions at the end load the script
// and read or clear the record.
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
DbLibStandIn& S()
{
    return DbLibStandIn::Get();
}

// A text as one record line shows it: line ends written as "\n".
std::string OneLine(const char* text)
{
    std::string line;
    // A null text counts as empty, so the entry points can pass a caller's pointer straight on.
    // Only '\n' is rewritten; a backslash or '\r' already in the text stays as it is.
    for (const char* p = text ? text : ""; *p; ++p)
        line += *p == '\n' ? std::string("\\n") : std::string(1, *p);
    return line;
}

void Record(const std::string& call, const std::string& arguments = std::string())
{
    // One blank parts the call from its arguments, and a call without any gets no trailing blank:
    // "dbsettime" with "30" is recorded as "dbsettime 30", dbexit as plain "dbexit".
    S().Record(arguments.empty() ? call : call + " " + arguments);
}

// Columns count from 1 for the caller and from 0 in the vector: of three columns, 3 is columns[2],
// while 0 and 4 give null. A null process or no current result gives null as well, so callers need
// just this one test. The pointer leads into the process's results and is good only until they are
// replaced or discarded.
const DbLibColumn* Column(DbLibProcess* process, int column)
{
    const DbLibResult* result = process ? process->Current() : nullptr;
    if (!result || column < 1 || column > static_cast<int>(result->columns.size()))
        return nullptr;
    return &result->columns[column - 1];
}

// The same for a compute id, whose columns are numbered from 1 within that id's own list. An
// unknown id and a column out of range both give null.
const DbLibColumn* ComputeColumn(DbLibProcess* process, int computeId, int column)
{
    const DbLibResult* result = process ? process->Current() : nullptr;
    if (!result)
        return nullptr;
    auto it = result->computes.find(computeId);
    if (it == result->computes.end() || column < 1 || column > static_cast<int>(it->second.size()))
        return nullptr;
    return &it->second[column - 1];
}
} // namespace

// Library and handlers

STANDIN_EXPORT RETCODE dbinit(void)
{
    Record("dbinit");
    return S().InitFails() ? FAIL : SUCCEED;
}

STANDIN_EXPORT void dbexit(void)
{
    Record("dbexit");
    S().CloseAll();
}

STANDIN_EXPORT EHANDLEFUNC dberrhandle(EHANDLEFUNC handler)
{
    Record("dberrhandle");
    return S().SetErrorHandler(handler);
}

STANDIN_EXPORT MHANDLEFUNC dbmsghandle(MHANDLEFUNC handler)
{
    Record("dbmsghandle");
    return S().SetMessageHandler(handler);
}

STANDIN_EXPORT RETCODE dbsettime(int seconds)
{
    // The seconds go into the record and start no timer. A timeout arises in dbsqlexec, when the
    // interrupt handler breaks off a scripted wait.
    Record("dbsettime", std::to_string(seconds));
    return SUCCEED;
}

STANDIN_EXPORT RETCODE dbsetlogintime(int seconds)
{
    Record("dbsetlogintime", std::to_string(seconds));
    return SUCCEED;
}

// Login records and sessions

STANDIN_EXPORT LOGINREC* dblogin(void)
{
    Record("dblogin");
    return S().NewLogin();
}

STANDIN_EXPORT void dbloginfree(LOGINREC* login)
{
    Record("dbloginfree");
    S().FreeLogin(login);
}

STANDIN_EXPORT RETCODE dbsetlname(LOGINREC* login, const char* value, int which)
{
    Record("dbsetlname", std::to_string(which) + " " + OneLine(value));
    DbLibStandIn::Login* record = S().FindLogin(login);
    if (!record)
        return FAIL;
    // A null value is stored as an empty name, since a std::string cannot be made from null.
    record->names[which] = value ? value : "";
    return SUCCEED;
}

STANDIN_EXPORT RETCODE dbsetlbool(LOGINREC* login, int value, int which)
{
    Record("dbsetlbool", std::to_string(which) + " " + std::to_string(value));
    // The value is recorded but not kept; the return code only tells whether the login record is
    // known.
    return S().FindLogin(login) ? SUCCEED : FAIL;
}

// sybdb.h turns dbopen into a macro over tdsdbopen, so a client compiled against it arrives here,
// while one that resolves the name "dbopen" arrives at the function below. That is why the macro
// is undefined above. The record says "dbopen" on both ways, and once only, as dbopen forwards
// without recording.
STANDIN_EXPORT DBPROCESS* tdsdbopen(LOGINREC* login, const char* server, int)
{
    Record("dbopen", OneLine(server));
    return S().Open(login, server);
}

STANDIN_EXPORT DBPROCESS* dbopen(LOGINREC* login, const char* server)
{
    return tdsdbopen(login, server, 0);
}

STANDIN_EXPORT void dbclose(DBPROCESS* dbproc)
{
    Record("dbclose");
    S().Close(dbproc);
}

STANDIN_EXPORT DBBOOL dbdead(DBPROCESS* dbproc)
{
    // A null handle counts as dead. Any other is read directly, without a lookup, so its object
    // must still exist; DbLibProcess::Close frees the contents and sets the dead mark but leaves
    // the object.
    if (!dbproc)
        return TRUE;
    DbLibProcess* process = reinterpret_cast<DbLibProcess*>(dbproc);
    return process->IsDead() ? TRUE : FALSE;
}

STANDIN_EXPORT RETCODE dbuse(DBPROCESS* dbproc, const char* name)
{
    Record("dbuse", OneLine(name));
    DbLibProcess* process = S().Process(dbproc);
    if (!process)
        return FAIL;
    // The same rule as in dbsqlexec: with one of two rows read the process is still pending, and
    // the caller gets SYBERPND and FAIL.
    if (process->Pending())
    {
        S().RaiseError(dbproc, 7, SYBERPND);
        return FAIL;
    }
    return SUCCEED;
}

// Commands and results

STANDIN_EXPORT RETCODE dbcmd(DBPROCESS* dbproc, const char cmdstring[])
{
    Record("dbcmd", OneLine(cmdstring));
    DbLibProcess* process = S().Process(dbproc);
    if (!process || !cmdstring)
        return FAIL;
    // Pieces are joined without a separator: "select " and then "1" send "select 1". The caller
    // supplies any blank or line end between them.
    process->AppendCommand(cmdstring);
    return SUCCEED;
}

STANDIN_EXPORT void dbfreebuf(DBPROCESS* dbproc)
{
    Record("dbfreebuf");
    if (DbLibProcess* process = S().Process(dbproc))
        process->FreeCommand();
}

STANDIN_EXPORT RETCODE dbsqlexec(DBPROCESS* dbproc)
{
    DbLibProcess* process = S().Process(dbproc);
    // Recorded before any check, so a refused batch shows in the record with its text too.
    Record("dbsqlexec", process ? OneLine(process->Command().c_str()) : std::string());
    if (!process)
        return FAIL;
    // Checked before the script is asked: a refused batch leaves the unread results, the row
    // position and the command buffer as they were, and the caller can read on.
    if (process->Pending())
    {
        S().RaiseError(dbproc, 7, SYBERPND);
        return FAIL;
    }
    // The answer is a copy, which lets its results be moved out below. The current database goes
    // along because a script may answer one text differently in different databases.
    DbLibBatch answer = S().Answer(process->Command(), process->Database());
    // Only the check and the handler together can end a wait. When either is missing, a batch
    // marked "wait" is answered at once instead of hanging.
    if (answer.bWait && process->InterruptCheck() && process->InterruptHandler())
    {
        // As DB-Library polls while it waits for the server: the check is asked until it asks for
        // the interrupt, then the handler decides.
        process->SetWaiting(true);
        // Starts as INT_CONTINUE so that the loop is entered. The handler's INT_CONTINUE waits
        // again, INT_CANCEL leads to the timeout below, and any other decision goes on to the
        // scripted answer.
        int decision = INT_CONTINUE;
        while (decision == INT_CONTINUE)
        {
            while (!process->InterruptCheck()(dbproc))
                std::this_thread::yield();
            decision = process->InterruptHandler()(dbproc);
            Record("interrupt", std::to_string(decision));
        }
        // Cleared before the error handler is called, so a dbcancel made from inside that handler
        // is recorded as a plain one.
        process->SetWaiting(false);
        if (decision == INT_CANCEL)
        {
            // As FreeTDS: a wait broken off is reported as a timeout. The error handler's
            // INT_TIMEOUT cancels the query and keeps the session; any other answer kills it.
            const int answer = S().RaiseError(dbproc, 6, SYBETIME);
            Record("timeout", std::to_string(answer));
            if (answer != INT_TIMEOUT)
                process->SetDead();
            // An empty list still goes through Start: it marks the buffer as sent, so the next
            // dbcmd begins a new command, and it leaves nothing pending. The batch's own notices
            // are not raised on this path.
            process->Start(std::vector<DbLibResult>());
            return FAIL;
        }
    }
    // Notices go out in script order, errors to the error handler and the others to the message
    // handler, before Start. A handler called here therefore does not find the new results yet.
    for (const DbLibNotice& notice : answer.notices)
    {
        if (notice.bError)
            S().RaiseError(dbproc, notice.severity, notice.number, notice.text);
        else
            S().RaiseMessage(dbproc, notice);
    }
    // A USE takes effect only when the batch succeeds: after "USE [sales]" the next batch is
    // answered as in sales, after a failed one the old database stays.
    std::string database;
    if (!answer.bFail && DbLibScript::UsedDatabase(process->Command(), database))
        process->SetDatabase(database);
    // Start runs for a failed batch as well, with no results. The old results are gone then, the
    // buffer counts as sent, and a following dbresults gives NO_MORE_RESULTS rather than FAIL.
    process->Start(answer.bFail ? std::vector<DbLibResult>() : std::move(answer.results));
    return answer.bFail ? FAIL : SUCCEED;
}

STANDIN_EXPORT RETCODE dbresults(DBPROCESS* dbproc)
{
    Record("dbresults");
    DbLibProcess* process = S().Process(dbproc);
    return process ? process->NextResult() : FAIL;
}

STANDIN_EXPORT RETCODE dbcanquery(DBPROCESS* dbproc)
{
    Record("dbcanquery");
    DbLibProcess* process = S().Process(dbproc);
    if (!process)
        return FAIL;
    // Skips only the rows of the current result. Later results stay, so a new batch can still be
    // refused as pending; dbcancel drops them all.
    process->DiscardRows();
    return SUCCEED;
}

STANDIN_EXPORT void dbsetinterrupt(DBPROCESS* dbproc, DB_DBCHKINTR_FUNC chkintr, DB_DBHNDLINTR_FUNC hndlintr)
{
    // The pair stays installed from batch to batch, as Start does not touch it.
    Record("dbsetinterrupt");
    if (DbLibProcess* process = S().Process(dbproc))
        process->SetInterrupt(chkintr, hndlintr);
}

STANDIN_EXPORT RETCODE dbcancel(DBPROCESS* dbproc)
{
    DbLibProcess* process = S().Process(dbproc);
    // A second thread reading the stream the waiting one reads: recorded, so a test sees it.
    Record(process && process->IsWaiting() ? "dbcancel during a wait" : "dbcancel");
    if (!process)
        return FAIL;
    // The command buffer and its sent mark stay. After a sent batch, dbresults then gives
    // NO_MORE_RESULTS, and the next dbcmd starts a new command.
    process->DiscardResults();
    return SUCCEED;
}

// Columns

STANDIN_EXPORT int dbnumcols(DBPROCESS* dbproc)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibResult* result = process ? process->Current() : nullptr;
    // 0 stands for two cases: no current result, and a result that is a statement's plain "done".
    return result ? static_cast<int>(result->columns.size()) : 0;
}

STANDIN_EXPORT char* dbcolname(DBPROCESS* dbproc, int column)
{
    const DbLibColumn* info = Column(S().Process(dbproc), column);
    if (!info)
    {
        S().RaiseError(dbproc, 7, SYBECNOR);
        return nullptr;
    }
    // The cast only meets DB-Library's signature. The name belongs to the result: the caller
    // neither writes to it nor frees it.
    return const_cast<char*>(info->name.c_str());
}

STANDIN_EXPORT int dbcoltype(DBPROCESS* dbproc, int column)
{
    const DbLibColumn* info = Column(S().Process(dbproc), column);
    if (!info)
    {
        S().RaiseError(dbproc, 7, SYBECNOR);
        return -1;
    }
    return info->type;
}

STANDIN_EXPORT DBINT dbcollen(DBPROCESS* dbproc, int column)
{
    const DbLibColumn* info = Column(S().Process(dbproc), column);
    if (!info)
    {
        S().RaiseError(dbproc, 7, SYBECNOR);
        return -1;
    }
    // The length the script gave the column or, without one, the default of its type.
    return info->length;
}

// Rows

STANDIN_EXPORT RETCODE dbbind(DBPROCESS* dbproc, int column, int vartype, DBINT varlen, BYTE* varaddr)
{
    Record("dbbind", std::to_string(column) + " " + std::to_string(vartype) + " " + std::to_string(varlen));
    DbLibProcess* process = S().Process(dbproc);
    if (!process)
        return FAIL;
    // The column is checked against the current result, so binding comes after dbresults. It has
    // to be done again for each result, as NextResult drops the bindings.
    if (!Column(process, column) || !varaddr)
    {
        S().RaiseError(dbproc, 7, SYBEABNC);
        return FAIL;
    }
    // An unknown bind type is the only thing SetBind refuses, hence SYBEBTYP. varlen is taken as
    // given; WriteBind decides what it means for each type.
    if (!process->SetBind(column, DbLibProcess::Bind{vartype, varlen, varaddr}))
    {
        S().RaiseError(dbproc, 7, SYBEBTYP);
        return FAIL;
    }
    return SUCCEED;
}

STANDIN_EXPORT STATUS dbnextrow(DBPROCESS* dbproc)
{
    DbLibProcess* process = S().Process(dbproc);
    if (!process)
        return FAIL;
    // A server error inside the result reaches the message handler and ends its rows.
    DbLibRow error;
    // Has to come before NextRow, which would take the error for a regular row and read values it
    // does not hold. TakeRowError also moves to the end of the rows, so a further call gives
    // NO_MORE_ROWS without raising the message again.
    if (process->TakeRowError(error))
    {
        DbLibNotice notice;
        notice.number = error.errorNumber;
        notice.severity = error.errorSeverity;
        notice.text = error.errorText;
        S().RaiseMessage(dbproc, notice);
        return NO_MORE_ROWS;
    }
    return process->NextRow();
}

STANDIN_EXPORT BYTE* dbdata(DBPROCESS* dbproc, int column)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibRow* row = process ? process->CurrentRow() : nullptr;
    // Null means a NULL value as well as no row or no such column; dbdatlen tells them apart with
    // 0 and -1. An empty value that is not NULL has length 0 too, but a pointer that is not null.
    if (!row || !Column(process, column) || row->values[column - 1].bNull)
        return nullptr;
    // No copy is made: the pointer leads into the stored row and lasts as long as the process
    // keeps its results.
    return reinterpret_cast<BYTE*>(const_cast<char*>(row->values[column - 1].bytes.data()));
}

STANDIN_EXPORT DBINT dbdatlen(DBPROCESS* dbproc, int column)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibRow* row = process ? process->CurrentRow() : nullptr;
    if (!row || !Column(process, column))
        return -1;
    const DbLibValue& value = row->values[column - 1];
    return value.bNull ? 0 : static_cast<DBINT>(value.bytes.size());
}

// Compute rows

STANDIN_EXPORT int dbnumcompute(DBPROCESS* dbproc)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibResult* result = process ? process->Current() : nullptr;
    // Counts compute ids, not compute rows: two rows of id 1 count once.
    return result ? static_cast<int>(result->computes.size()) : 0;
}

STANDIN_EXPORT int dbnumalts(DBPROCESS* dbproc, int computeid)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibResult* result = process ? process->Current() : nullptr;
    if (!result)
        return -1;
    auto it = result->computes.find(computeid);
    return it == result->computes.end() ? -1 : static_cast<int>(it->second.size());
}

STANDIN_EXPORT int dbalttype(DBPROCESS* dbproc, int computeid, int column)
{
    const DbLibColumn* info = ComputeColumn(S().Process(dbproc), computeid, column);
    return info ? info->type : -1;
}

STANDIN_EXPORT BYTE* dbadata(DBPROCESS* dbproc, int computeid, int column)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibRow* row = process ? process->ComputeRow(computeid) : nullptr;
    // ComputeRow keeps the last row of each id apart, so reading a row of id 2 leaves the data of
    // id 1 in reach.
    if (!row || !ComputeColumn(process, computeid, column) || row->values[column - 1].bNull)
        return nullptr;
    return reinterpret_cast<BYTE*>(const_cast<char*>(row->values[column - 1].bytes.data()));
}

STANDIN_EXPORT DBINT dbadlen(DBPROCESS* dbproc, int computeid, int column)
{
    DbLibProcess* process = S().Process(dbproc);
    const DbLibRow* row = process ? process->ComputeRow(computeid) : nullptr;
    if (!row || !ComputeColumn(process, computeid, column))
        return -1;
    const DbLibValue& value = row->values[column - 1];
    return value.bNull ? 0 : static_cast<DBINT>(value.bytes.size());
}

// Conversion: to the character types (the value's text) and to the binary number types.
STANDIN_EXPORT DBINT dbconvert(DBPROCESS* dbproc, int srctype, const BYTE* src, DBINT srclen, int desttype,
                               BYTE* dest, DBINT destlen)
{
    if (!src || !dest)
        return -1;
    // A negative source length means text ended by a zero byte, which is measured here. Length 0
    // is an empty source and is not measured.
    const size_t length =
        srclen < 0 ? std::strlen(reinterpret_cast<const char*>(src)) : static_cast<size_t>(srclen);
    // Each conversion goes by way of text, so source and target types need no code for their
    // pairs.
    const std::string text =
        DbLibTypes::Text(srctype, std::string(reinterpret_cast<const char*>(src), length));
    std::string bytes;
    if (desttype == SYBCHAR || desttype == SYBVARCHAR || desttype == SYBTEXT)
        bytes = text;
    else if (!DbLibTypes::IsBinary(desttype) || !DbLibTypes::Encode(desttype, text, bytes))
    {
        S().RaiseError(dbproc, 7, SYBEUDTY);
        return -1;
    }
    // A negative destination length sets no limit and asks for a terminator: "abc" writes four
    // bytes and returns 3. The caller's buffer must have room for that extra byte.
    if (destlen < 0)
    {
        std::memcpy(dest, bytes.c_str(), bytes.size() + 1);
        return static_cast<DBINT>(bytes.size());
    }
    // With a length given, no terminator is written and an exact fit is enough: "abc" goes into 3
    // bytes, while 2 bytes give SYBECOFL and -1 with dest untouched.
    if (bytes.size() > static_cast<size_t>(destlen))
    {
        S().RaiseError(dbproc, 7, SYBECOFL);
        return -1;
    }
    std::memcpy(dest, bytes.data(), bytes.size());
    return static_cast<DBINT>(bytes.size());
}

// Test control

namespace
{
std::string& ScriptError()
{
    // Kept between calls because sybdbstandin_error hands out a pointer into it, which holds until
    // the next failed load or a reset.
    static std::string error;
    return error;
}
} // namespace

STANDIN_EXPORT int sybdbstandin_load_script(const char* text)
{
    std::string reason;
    if (S().LoadScript(text ? text : "", reason))
        return 1;
    // Written on failure only, so the text describes the last load that returned 0, not
    // necessarily the last load.
    ScriptError() = reason;
    return 0;
}

STANDIN_EXPORT const char* sybdbstandin_error(void)
{
    return ScriptError().c_str();
}

STANDIN_EXPORT const char* sybdbstandin_record(void)
{
    // A copy of the calling thread's own: the program's threads go on recording while a test's
    // thread reads it.
    thread_local std::string record;
    // The pointer holds until the same thread asks for the record again.
    record = S().RecordText();
    return record.c_str();
}

STANDIN_EXPORT void sybdbstandin_clear_record(void)
{
    S().ClearRecord();
}

STANDIN_EXPORT void sybdbstandin_reset(void)
{
    S().Reset();
    ScriptError().clear();
}
