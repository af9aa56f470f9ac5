// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the API trace's line formats and the frame that writes them around a call.
#include "ApiTrace.h"

#include "core/WinTime.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace sand
{
namespace
{
// The time of the last call's end (or of initialisation), which the next call's entering line
// measures from. Calls on several threads read and write it.
std::atomic<uint64_t> g_referenceMs{0};

// Declared apart from its definition to carry the format attribute, which lets the compiler check
// the arguments against the format.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...)
{
    // Output longer than 511 characters is cut, and vsnprintf still ends it with a zero. Text of
    // unbounded length, such as SQL, must therefore be joined as strings and not passed through
    // here.
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::string Number(const char* name, long value)
{
    return Printf("%s: %ld\n", name, value);
}

std::string Number64(const char* name, int64_t value)
{
    return Printf("%s: %lld\n", name, static_cast<long long>(value));
}

std::string Pointer(const char* name, const void* value)
{
    if (!value)
        return Printf("%s: NULL\n", name);
    return Printf("%s: 0x%llx\n", name, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(value)));
}

// Joins strings instead of using Printf, so that a long SQL statement is written whole.
std::string Text(const char* name, const char* value)
{
    if (!value)
        return Printf("%s: NULL\n", name);
    return std::string(name) + ": " + value + "\n";
}

const char* CallName(ApiCall call, bool returning)
{
    // Indexed by ApiCall, so the order here must follow the enumeration; a new call needs its name
    // at the same position.
    static const char* const kNames[] = {"EngApiLogin",   "EngApiLogout",          "EngApiCommand",
                                         "EngApiPrepare", "EngApiDescribeColumns", "EngApiFetch",
                                         "EngApiQend",    "EngApiCommit",          "EngApiRollback"};
    // Rollback is written differently in the returning banner than in the entering one; a tool
    // that pairs the two lines has to accept both forms.
    if (call == API_ROLLBACK && returning)
        return "EngApiRollbak";
    return kNames[call];
}

// Bit 0 is the first name: 5 (bits 0 and 2) gives "NULLABLE | SEARCHABLE". Bits above 4 are not
// shown, so 32 alone gives "(none)".
std::string Flags(int flags)
{
    static const char* const kFlags[] = {"NULLABLE", "UPDATABLE", "SEARCHABLE", "REFERENCE", "HASDEFAULT"};
    std::string text;
    for (int bit = 0; bit < 5; ++bit)
        if (flags & (1 << bit))
            text += (text.empty() ? "" : " | ") + std::string(kFlags[bit]);
    return text.empty() ? "(none)" : text;
}

// Copies the bytes out because a value in a row buffer need not be aligned for its type.
template <typename T> T Load(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// At most 256 characters of a text value and a line feed.
std::string Characters(const unsigned char* p, int length)
{
    // The lower bound matters as much as the upper one: a negative length cast to size_t would
    // become a huge count.
    length = std::clamp(length, 0, 256);
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(length)) + "\n";
}

// Formats one row of one entry. The data of an entry is an array of equally sized elements, so row
// 3 of a column with 4-byte elements starts at byte 12; the indicators are a parallel array with
// one item per row, where -1 marks null.
std::string ValueLine(const SQLVAR& entry, int row)
{
    const int size = ElementSize(entry.sqltype, entry.sqllen);
    // Tested before the size, so a null still gets its line when the type has no usable element
    // size.
    if (entry.sqltype == NUCLEUS_TYPE_NULL || (entry.sqlind && entry.sqlind[row] == -1))
        return "\t\t(null)\n";
    // A negative size gives no offset to read from, so the row is left out of the trace.
    if (size < 0)
        return "";
    const unsigned char* p = static_cast<const unsigned char*>(entry.sqldata) + static_cast<long>(row) * size;
    const int32_t* v = reinterpret_cast<const int32_t*>(p);
    std::string line;
    switch (entry.sqltype)
    {
    case NUCLEUS_TYPE_SMALLINT:
        return Printf("\t\t%ld\n", static_cast<long>(Load<int16_t>(p)));
    case NUCLEUS_TYPE_INTEGER:
        return Printf("\t\t%ld\n", static_cast<long>(Load<int32_t>(p)));
    case NUCLEUS_TYPE_DOUBLE:
        return Printf("\t\t%g\n", Load<double>(p));
    case NUCLEUS_TYPE_REAL:
        return Printf("\t\t%g\n", static_cast<double>(Load<float>(p)));
    // Dates, times and timestamps are stored as consecutive 32-bit integers, one per part: 2026,
    // 12, 15 prints as "2026-12-15". A timestamp has seven, the last one printed as a six-digit
    // fraction.
    case NUCLEUS_TYPE_DATE:
        return Printf("\t\t%4ld-%02ld-%02ld\n", long{v[0]}, long{v[1]}, long{v[2]});
    case NUCLEUS_TYPE_TIME:
        return Printf("\t\t%02ld:%02ld:%02ld\n", long{v[0]}, long{v[1]}, long{v[2]});
    case NUCLEUS_TYPE_TIMESTAMP:
        return Printf("\t\t%4ld-%02ld-%02ld %02ld:%02ld:%02ld.%06ld\n", long{v[0]}, long{v[1]}, long{v[2]},
                      long{v[3]}, long{v[4]}, long{v[5]}, long{v[6]});
    case NUCLEUS_TYPE_BIGINT:
        return Printf("\t\t%lld\n", static_cast<long long>(Load<int64_t>(p)));
    case NUCLEUS_TYPE_CHAR:
        return "\t\t" + Characters(p, entry.sqllen);
    case NUCLEUS_TYPE_DECIMAL:
        // A decimal is held as text. The search for its end stops at the element size, so a value
        // that fills the element without a terminating zero does not run into the next row.
        return "\t\t" + Characters(p, static_cast<int>(strnlen(reinterpret_cast<const char*>(p), size)));
    case NUCLEUS_TYPE_VARCHAR:
        // The characters follow a four-byte length. That length is limited by sqllen, and then by
        // Characters: a stored length of 300 in a column of 400 prints 256 characters.
        return "\t\t" + Characters(p + 4, std::min(Load<int32_t>(p), entry.sqllen));
    case NUCLEUS_TYPE_BINARY:
        // Binary content is never printed, just a byte count: here the declared length of the
        // column, for a BLOB the length stored in the first four bytes of the value.
        return Printf("\t\t%ld bytes\n", static_cast<long>(entry.sqllen));
    case NUCLEUS_TYPE_BLOB:
        return Printf("\t\t%ld bytes\n", static_cast<long>(Load<int32_t>(p)));
    default:
        return "";
    }
}

std::string SqldaCounts(const SQLDA* sqlda)
{
    std::string text = Pointer("sqlda", sqlda);
    if (sqlda)
        text += Number("\tsqlrows", sqlda->sqlrows) + Number("\tsqln", sqlda->sqln) +
                Number("\tsqld", sqlda->sqld);
    return text;
}

// The subtraction is unsigned, so fromMs must not be later than toMs. From 1000 to 2500 gives 1.5.
double Seconds(uint64_t fromMs, uint64_t toMs)
{
    return static_cast<double>(toMs - fromMs) / 1000.0;
}
} // namespace

std::string ApiTraceSqldaLines(const SQLDA* sqlda, bool values)
{
    std::string text;
    if (!sqlda)
        return text;
    // Runs to sqln, not sqld, so sqlvar must hold sqln readable entries.
    for (int i = 0; i < sqlda->sqln; ++i)
    {
        const SQLVAR& entry = sqlda->sqlvar[i];
        text += Number("sqlvar", i);
        const std::pair<const char*, const char*> names[] = {
            {"\tsqlname", entry.sqlname},       {"\tsqlcolumn", entry.sqlcolumn},
            {"\tsqltable", entry.sqltable},     {"\tsqlschema", entry.sqlschema},
            {"\tsqlcatalog", entry.sqlcatalog}, {"\tsqldomain", entry.sqldomain}};
        // Names that are empty are skipped, while the numeric fields and pointers below are
        // written for every entry.
        for (const auto& [name, value] : names)
            if (value[0])
                text += Text(name, value);
        text += Number("\tsqltype", entry.sqltype) + Number("\tsqllen", entry.sqllen) +
                Number("\tsqldomainid", entry.sqldomainid) + Number("\tsqlcollation", entry.sqlcollation) +
                Text("\tsqlflags", Flags(entry.sqlflags).c_str()) + Pointer("\tsqlind", entry.sqlind) +
                Pointer("\tsqldata", entry.sqldata);
        // Values need both a data pointer and sqlrows rows in the buffer. Describing a query
        // passes false, since no row has been fetched into it at that point.
        if (values && entry.sqldata)
            for (int row = 0; row < sqlda->sqlrows; ++row)
                text += ValueLine(entry, row);
    }
    return text;
}

// Reads netinfo without a null test; both callers here test it first. The entry of a login uses
// the short form and its return the full one.
std::string ApiTraceNetinfoLines(const NETINFO* netinfo, bool full)
{
    std::string text = Text("\tszConnection", netinfo->szConnection) +
                       Text("\tszCatalog", netinfo->szCatalog) + Text("\tszUID", netinfo->szUID);
    if (!full)
        return text;
    static const char* const kKinds[] = {"NUCLEUS_SERVER_NUCLEUS", "NUCLEUS_SERVER_OCTOPUS",
                                         "NUCLEUS_SERVER_CLIENTNUCLEUS", "NUCLEUS_SERVER_SSA",
                                         "NUCLEUS_SERVER_CLIENTSSA"};
    text += Text("\tszServer", netinfo->szServer);
    // Types 1 to 5 map to indexes 0 to 4, so 2 prints "NUCLEUS_SERVER_OCTOPUS". Another value is
    // printed as a number and never used as an index.
    if (netinfo->ServerType >= 1 && netinfo->ServerType <= 5)
        text += Text("\tServerType", kKinds[netinfo->ServerType - 1]);
    else
        text += Number("\tServerType", netinfo->ServerType);
    text += Text("\tszHost", netinfo->szHost) + Number("\tPort", netinfo->Port) +
            Number("\tSocket", netinfo->Socket);
    text += "\tDatePicture: \n" + DescribeDatePicture(&netinfo->DatePicture, "\t\t") + "\n";
    text += "\tTimePicture: \n" + DescribeTimePicture(&netinfo->TimePicture, "\t\t") + "\n";
    return text;
}

// Builds the lines from what the caller passed in, before the call runs. Logout, commit and
// rollback take the default branch and show just the engapica pointer.
std::string ApiTraceParameterLines(const ApiCallArgs& args, int level)
{
    std::string text = Pointer("engapica", args.engapica);
    switch (args.call)
    {
    case API_LOGIN:
        text += Pointer("pNetinfo", args.netinfo);
        if (level >= 3 && args.netinfo)
            text += ApiTraceNetinfoLines(args.netinfo, false);
        text += Number("Timeout", args.timeout) + Pointer("pbCancel", args.cancel);
        break;
    case API_COMMAND:
        text += Text("szSQL", args.sql);
        // The pointer comes from the application and may be null, so MaxRows is read after a test.
        if (args.engapica)
            text += Number64("engapica -> MaxRows", args.engapica->MaxRows);
        break;
    case API_PREPARE:
        text += Text("szSQL", args.sql);
        break;
    case API_DESCRIBECOLUMNS:
        text += Number("QueryID", args.query) + Pointer("sqlda", args.sqlda);
        break;
    case API_FETCH:
        text += Number("QueryID", args.query) + Pointer("sqlda", args.sqlda);
        if (args.direction == 0)
            text += Text("Direction", "NUCLEUS_FETCH_NEXT");
        else if (args.direction == 1)
            text += Text("Direction", "NUCLEUS_FETCH_POSITION");
        else
            text += Number("Direction", args.direction);
        text += Number64("Row", args.row) + Number("nRows", args.rows);
        break;
    case API_QEND:
        text += Number("QueryId", args.query);
        break;
    default:
        break;
    }
    return text;
}

// ApiTraceLeave calls this for results of zero or more. Calls without outputs, such as commit,
// give an empty string.
std::string ApiTraceOutputLines(const ApiCallArgs& args, int level)
{
    std::string text;
    const ENGAPICA* ca = args.engapica;
    switch (args.call)
    {
    case API_LOGIN:
        text += Pointer("pNetinfo", args.netinfo);
        if (level >= 3 && args.netinfo)
            text += ApiTraceNetinfoLines(args.netinfo, true);
        break;
    case API_COMMAND:
        if (ca)
            text += Number64("engapica -> nRows", ca->nRows) + Number("engapica -> nColumns", ca->nColumns) +
                    Number("engapica -> nParameters", ca->nParameters);
        break;
    case API_PREPARE:
        if (ca)
            text += Number("engapica -> nParameters", ca->nParameters) +
                    Number("engapica -> nColumns", ca->nColumns);
        break;
    case API_DESCRIBECOLUMNS:
        text += SqldaCounts(args.sqlda);
        if (level >= 3)
            text += ApiTraceSqldaLines(args.sqlda, false);
        // The same nRows field that a command reports as its row count is labelled here as the
        // suggested size of the fetch buffer.
        if (ca)
            text += Number64("Suggested number of rows in fetch buffer", ca->nRows);
        break;
    case API_FETCH:
        text += SqldaCounts(args.sqlda);
        if (level >= 3)
            text += ApiTraceSqldaLines(args.sqlda, true);
        break;
    default:
        break;
    }
    return text;
}

std::string ApiTraceTimeText()
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    SYSTEMTIME now;
    GetLocalTime(&now);
    // wDayOfWeek counts from 0 for Sunday, wMonth from 1: month 12 gives (12 + 11) % 12 = 11,
    // "Dec". The remainders keep both indexes inside their tables. The text brings its own line
    // feed, which the banners rely on.
    return Printf("%s %s %2d %02d:%02d:%02d %04d\n", kDays[now.wDayOfWeek % 7],
                  kMonths[(now.wMonth + 11) % 12], now.wDay, now.wHour, now.wMinute, now.wSecond, now.wYear);
}

void ApiTraceReset()
{
    // Relaxed order is enough, because no other data is published through this value.
    g_referenceMs.store(GetTickCount64(), std::memory_order_relaxed);
}

void ApiTraceEnter(SandTrace* trace, const ApiCallArgs& args, ApiTraceCall* call)
{
    // Noted even when the trace is off: ApiTraceLeave computes the elapsed time from it
    // regardless, and the trace may be switched on while the call runs.
    call->startMs = GetTickCount64();
    if (!TraceOn(trace))
        return;
    const double sinceReference = Seconds(g_referenceMs.load(std::memory_order_relaxed), call->startMs);
    const char* name = CallName(args.call, false);
    if (trace->level == 1)
    {
        SYSTEMTIME now;
        GetLocalTime(&now);
        // The text has no line feed, since ApiTraceLeave supplies the elapsed time and the line's
        // end. The name is padded or cut to 15 characters to keep columns aligned:
        // "EngApiDescribeColumns" becomes "EngApiDescribeC".
        TraceWrite(trace, 1,
                   Printf("%04d-%02d-%02d %02d.%02d.%02d.%03d %-15.15s (%#9.3fs)", now.wYear, now.wMonth,
                          now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, name,
                          sinceReference));
        return;
    }
    // From level 2 on, the entry is gathered into one string and passed to a single TraceWrite
    // call.
    std::string text = "\n************************************************************\n\n"
                       "=============================\n= " +
                       ApiTraceTimeText() + Printf("= Entering %s (%.3fs)\n", name, sinceReference) +
                       "=============================\n";
    text += ApiTraceParameterLines(args, trace->level) + "\n";
    TraceWrite(trace, 2, text);
}

void ApiTraceLeave(SandTrace* trace, const ApiCallArgs& args, const ApiTraceCall& call, long result)
{
    const uint64_t nowMs = GetTickCount64();
    const double elapsed = Seconds(call.startMs, nowMs);
    const ENGAPICA* ca = args.engapica;
    // Without a context there is no state or error text; empty strings keep the failure lines
    // below well formed.
    const char* state = ca ? ca->szState : "";
    const char* error = ca ? ca->szError : "";
    if (TraceOn(trace) && trace->level == 1)
    {
        std::string text = Printf("  %#9.3fs elapsed\n", elapsed);
        // State and error are appended as strings, outside Printf, so its 511-character limit does
        // not apply to them.
        if (result < 0)
            text += Printf("\tRetcode = %ld\n", result) + "\tState: " + state + "\n\tError: " + error + "\n";
        TraceWrite(trace, 1, text);
    }
    else if (TraceOn(trace))
    {
        std::string text = "=============================\n= " + ApiTraceTimeText() +
                           Printf("= Returning from %s\n", CallName(args.call, true)) +
                           "=============================\n";
        // Outputs are shown for non-negative results, 100 included. After a failure the output
        // structures may not have been filled, so they are not read.
        if (result >= 0)
            text += ApiTraceOutputLines(args, trace->level);
        text +=
            "\n-----------------------------\n" + Printf("- Retcode %ld (%.3fs elapsed)\n", result, elapsed);
        if (result < 0)
            text += std::string("- State: ") + state + "\n- Error: " + error + "\n";
        text += "-----------------------------\n\n";
        TraceWrite(trace, 2, text);
    }
    // Done with the trace off as well, so that the first entry after switching it on measures from
    // the end of the previous call.
    g_referenceMs.store(nowMs, std::memory_order_relaxed);
}
} // namespace sand
