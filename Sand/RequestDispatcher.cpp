// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the request dispatcher: command table, support check, packing, unpacking and the
// mapping of results.
#include "RequestDispatcher.h"

#include "SandTrace.h"
#include "SandTransport.h"
#include "SqldaWire.h"

#include "core/WinTime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace sand
{
namespace
{
// Returned for failures found in this code, mostly with a text from SetText, and for some server
// results in MapFailure.
constexpr int kInternal = -10000;
constexpr int kStatusBlockSize = 720;
// Lies just above the range 0 to 9999 that KeepResults accepts as a server query number, so it
// cannot be confused with a real one.
constexpr int kNoQuery = 10000;
// A server that announced its shut-down gets this long to close the link.
constexpr ULONGLONG kShutdownWaitMs = 30000;

// One row of the command table. commandSupported reads minProtocol and version, dispatchRequest
// the banner, CommandName the trace name.
struct CommandInfo
{
    int number;
    const char* name;   // trace name without NUCLEUS_API_
    const char* banner; // name in the entry banner
    int minProtocol;
    // Minimum major.minor per kind (Nucleus, Octopus, SSA); major -1: never.
    int version[3][2];
};

// The numbers must match the NUCLEUS_API_ values, since FindCommand searches by them. {0, 0}
// accepts every release of that server kind. DCDESCRIBE, for example, needs protocol 3 and release
// 4.0, and is never available on SSA.
const CommandInfo kCommands[] = {
    {1, "QEND", "EngApiQend", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {2, "ROLLBACK", "EngApiRollback", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {3, "OPEN", "EngApiOpen", 0, {{0, 0}, {0, 0}, {-1, 0}}},
    {4, "FETCH", "EngApiFetch", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {6, "GETRCPT", "EngApiGetrcpt", 0, {{0, 0}, {0, 0}, {-1, 0}}},
    {8, "COMMIT", "EngApiCommit", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {9, "QUTRCPT", "EngApiQutrcpt", 0, {{0, 0}, {0, 0}, {-1, 0}}},
    {14, "CLOSE", "EngApiClose", 0, {{0, 0}, {0, 0}, {-1, 0}}},
    {18, "SQLSTATES", "EngApiSqlstates", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {20, "STATUS", "EngApiStatus", 0, {{0, 0}, {0, 0}, {-1, 0}}},
    {23, "COMMAND", "EngApiCommand", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {25, "PREPARE", "EngApiPrepare", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {27, "DESCRIBECOLUMNS", "EngApiDescribeColumns", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {28, "MOVEFETCH", "EngApiMovefetch", 0, {{3, 3}, {3, 3}, {-1, 0}}},
    {35, "BLOCKFETCH", "EngApiBlockfetch", 0, {{0, 0}, {0, 0}, {0, 0}}},
    {48, "DCDESCRIBE", "EngApiDCDescribe", 3, {{4, 0}, {4, 0}, {-1, 0}}},
    {52, "PREPAREVAR", "EngApiPrepareVar", 0, {{3, 2}, {3, 2}, {-1, 0}}},
    {53, "DESCRIBEPARAMETERS", "EngApiDescribeParameters", 2, {{3, 2}, {3, 2}, {-1, 0}}},
    {55, "LOGIN", "EngApiLogin", 0, {{4, 0}, {4, 0}, {0, 0}}},
    {56, "LOGOUT", "EngApiLogout", 0, {{4, 0}, {4, 0}, {0, 0}}},
};

const CommandInfo* FindCommand(int command)
{
    for (const CommandInfo& info : kCommands)
        if (info.number == command)
            return &info;
    return nullptr;
}

// Together with Received this splits a direction word: 0x18 is sent only, 0x07 received only, and
// 0x12 goes both ways.
bool Sent(int control)
{
    return (control & (NUCLEUS_CONTROL_VALUES | NUCLEUS_CONTROL_SEND)) != 0;
}

bool Received(int control)
{
    return (control & (NUCLEUS_CONTROL_RECEIVE | NUCLEUS_CONTROL_RECEIVE2)) != 0;
}

// The word a response item is read with. The request's word stays in force: the server may
// leave out an item (or an SQLDA's values) that the request asked to receive, but it cannot add
// one, nor turn a one-row fetch into rows mode, so that nothing is read into room the request
// did not provide.
int ResponseWord(int requested, int answered)
{
    // Only the two receive bits can be cleared by the answer; the others are kept from the
    // request. Requested 0x12 and answered 0x10 gives 0x10, so the item is not read. Requested
    // 0x18 and answered 0x01 stays 0x18, which is still not received.
    constexpr int kReceive = NUCLEUS_CONTROL_RECEIVE | NUCLEUS_CONTROL_RECEIVE2;
    return requested & (answered | ~kReceive);
}

// 115 becomes 120, and 120 stays 120. The size calculation, the writer and the reader share this
// rule, so their padding agrees.
int RoundUp8(long value)
{
    return static_cast<int>((value + 7) / 8 * 8);
}

// A STATUS request has a fixed block size for Data1 whatever cbData1 says, so the caller's block
// must hold that many bytes.
int DataLength(const QueryValues* record, int which)
{
    if (which == 1)
        return record->Command == NUCLEUS_API_STATUS ? kStatusBlockSize : record->cbData1;
    return record->cbData2;
}

// requestSize and packRequest both decide by this test. If they used different ones, the packed
// length would no longer equal the computed size and Dispatch would refuse the request.
bool DataSent(const QueryValues* record, int which)
{
    const int control = which == 1 ? record->ControlData1 : record->ControlData2;
    const void* data = which == 1 ? record->Data1 : record->Data2;
    return Sent(control) && data && DataLength(record, which) > 0;
}

// Returns the code it was given so that a caller can set the text and leave in one statement. A
// null context only loses the text. A text longer than szError is cut and still terminated.
int SetText(ENGAPICA* context, const char* text, int code)
{
    if (context)
        std::snprintf(context->szError, sizeof context->szError, "%s", text);
    return code;
}

std::string Hex(const void* p)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
    return text;
}

// The entry or leaving banner of the communication trace: "* " + text padded to 25 + " *".
void TraceBanner(const std::string& text)
{
    std::string middle = "* " + text;
    if (middle.size() < 27)
        middle.append(27 - middle.size(), ' ');
    middle += " *";
    const std::string stars(middle.size(), '*');
    TraceWrite(CommTrace(), 1, stars + "\n" + middle + "\n" + stars + "\n\n");
}

void TraceRecord(const char* title, const QueryValues* r)
{
    // Leaves before any formatting is done, so a request costs almost nothing here when the trace
    // level is lower.
    if (!TraceLevelOn(CommTrace(), 3))
        return;
    const bool receipt = r->Command == NUCLEUS_API_GETRCPT;
    const char* name = CommandName(r->Command);
    char text[2048];
    // The strings made for the c_str() arguments live until this statement ends, so the pointers
    // stay valid during the call. Items are shown as addresses, not contents, and GETRCPT shows 0
    // for Receipt and Integer1.
    std::snprintf(text, sizeof text,
                  "%s\nNodename:         \nReceipt:              %ld\nQueryID:              %ld\nCommand:    "
                  "          %s\n"
                  "EngineNotices:        %ld\nRetcode:              %ld\nInteger1:             %ld\n"
                  "iInteger2:            %ld\nszString1:            %s\nszString2:            %s\n"
                  "szString3:            %s\ncbData1:              %ld\ncbData2:              %ld\n"
                  "Data1:                %s\nData2:                %s\nsqlda1:               %s\n"
                  "sqlda2:               %s\nControlString1:       %ld\nControlString2:       %ld\n"
                  "ControlString3:       %ld\nControlData1:         %ld\nControlData2:         %ld\n"
                  "ControlSqlda:         %ld\nControlSqlda2:        %ld\n\n",
                  title, receipt ? 0L : long{r->EngApiCA.Receipt}, long{r->QueryID},
                  name ? (std::string("NUCLEUS_API_") + name).c_str() : "UNKNOWN", long{r->EngineNotices},
                  long{r->Retcode}, receipt ? 0L : long{r->Integer1}, long{r->iInteger2},
                  Hex(r->szString1).c_str(), Hex(r->szString2).c_str(), Hex(r->szString3).c_str(),
                  long{r->cbData1}, long{r->cbData2}, Hex(r->Data1).c_str(), Hex(r->Data2).c_str(),
                  Hex(r->sqlda1).c_str(), Hex(r->sqlda2).c_str(), long{r->ControlString1},
                  long{r->ControlString2}, long{r->ControlString3}, long{r->ControlData1},
                  long{r->ControlData2}, long{r->ControlSqlda}, long{r->ControlSqlda2});
    TraceWrite(CommTrace(), 3, text);
}
} // namespace

// Gives nullptr for a number that is not in the table, which TraceRecord prints as UNKNOWN.
const char* CommandName(int command)
{
    const CommandInfo* info = FindCommand(command);
    return info ? info->name : nullptr;
}

// ---- Support check ----------------------------------------------------------------------------
int commandSupported(const NucleusSession* session, int command)
{
    const int kind = session->serverKind;
    const bool nucleusLike = kind == NUCLEUS_SERVER_NUCLEUS || kind == NUCLEUS_SERVER_OCTOPUS;
    // An exception to the table, which asks for 3.3: release 3.2.1 of these two kinds also has
    // MOVEFETCH. It has to come before the table lookup, which would refuse it.
    if (command == NUCLEUS_API_MOVEFETCH && nucleusLike && session->major == 3 && session->minor == 2 &&
        session->revision == 1)
        return 0;
    const CommandInfo* info = FindCommand(command);
    if (!info)
        return -10002;
    if (info->minProtocol > session->protocolVersion)
        return -10002;
    int index;
    switch (kind)
    {
    case NUCLEUS_SERVER_NUCLEUS:
        index = 0;
        break;
    case NUCLEUS_SERVER_OCTOPUS:
        index = 1;
        break;
    case NUCLEUS_SERVER_SSA:
        index = 2;
        break;
    // An unknown server kind has its own code, different from the -10002 of an unsupported
    // command.
    default:
        return -10105;
    }
    const int major = info->version[index][0];
    const int minor = info->version[index][1];
    // Must be tested before the comparison below, because any real major number is greater than -1
    // and would pass.
    if (major < 0)
        return -10002;
    // The minor number counts only when the major numbers are equal: for a minimum of 3.2, release
    // 4.0 passes and 3.1 does not.
    if (session->major > major || (session->major == major && session->minor >= minor))
        return 0;
    return -10002;
}

namespace
{
// Sets a direction word when the item exists.
void When(int* control, const void* item, int value)
{
    // For an absent item the word keeps the zero that checkRequest gave it, so the item is neither
    // sent nor received.
    if (item)
        *control = value;
}

// Prepares both fetch commands. FETCH clears its number fields, so values left in the record by
// the caller do not travel; MOVEFETCH keeps the caller's Integer1 and Integer64 and sets iInteger2
// to 5.
int FetchWords(ENGAPICA* context, NucleusSession* session, QueryValues* r)
{
    if (!r->sqlda1)
        return SetText(context, "No SQLDA for EngApiFetch or EngApiMovefetch", kInternal);
    if (r->Command == NUCLEUS_API_FETCH)
    {
        r->Integer1 = 0;
        r->Integer64 = 0;
        r->iInteger2 = 0;
    }
    else
        r->iInteger2 = 5;
    // From protocol 3 on, the number is taken from Integer64 when packing and written back there
    // when unpacking; Integer1 is then left alone.
    if (session->protocolVersion >= 3)
        r->nOptions |= 1;
    // Both words send and receive the SQLDA. Only 0x1B, used from 100 columns on, contains
    // NUCLEUS_CONTROL_VALUES.
    r->ControlSqlda = r->sqlda1->sqld < 100 ? 0x33 : 0x1B;
    return 0;
}
} // namespace

// Fills the direction words that requestSize, packRequest and unpackResponse go by, so it must run
// before them. A command whose required item is missing fails here, before anything is packed.
int checkRequest(ENGAPICA* context, NucleusSession* session, QueryValues* r)
{
    // Cleared first so that words from an earlier use of the same record cannot send or receive an
    // item this command does not have.
    r->ControlString1 = r->ControlString2 = r->ControlString3 = 0;
    r->ControlData1 = r->ControlData2 = r->ControlSqlda = r->ControlSqlda2 = 0;
    const int supported = commandSupported(session, r->Command);
    if (supported != 0)
        return supported;
    switch (r->Command)
    {
    case NUCLEUS_API_OPEN:
        When(&r->ControlString1, r->szString1, 0x18);
        When(&r->ControlString2, r->szString2, 0x18);
        break;
    case NUCLEUS_API_FETCH:
    case NUCLEUS_API_MOVEFETCH:
        return FetchWords(context, session, r);
    // LOGIN adds the session's time zone and a third string, then shares the optional items of
    // GETRCPT.
    case NUCLEUS_API_LOGIN:
        r->iInteger2 = session->timezone;
        When(&r->ControlString3, r->szString3, 0x18);
        [[fallthrough]];
    case NUCLEUS_API_GETRCPT:
        When(&r->ControlString1, r->szString1, 0x18);
        When(&r->ControlString2, r->szString2, 0x18);
        When(&r->ControlData1, r->Data1, 0x18);
        When(&r->ControlData2, r->Data2, 0x18);
        break;
    case NUCLEUS_API_SQLSTATES:
        if (!r->Data1)
            return SetText(context, "No data for EngApiGetstat of EngApiStates", kInternal);
        // Receive only: the caller's block is not sent, but its length in cbData1 later limits how
        // many records are stored.
        r->ControlData1 = 0x07;
        break;
    case NUCLEUS_API_STATUS:
        if (!r->Data1)
            return SetText(context, "No data for EngApiStatus", kInternal);
        r->ControlData1 = 0x18;
        break;
    case NUCLEUS_API_COMMAND:
    case NUCLEUS_API_PREPARE:
        if (!r->szString1)
            return SetText(
                context, "No string for EngApiCommand or EngApiPrepare or EngApiRDBAFunction or EngApiSyntax",
                kInternal);
        r->ControlString1 = 0x18;
        break;
    case NUCLEUS_API_DESCRIBECOLUMNS:
    case NUCLEUS_API_DCDESCRIBE:
    case NUCLEUS_API_DESCRIBEPARAMETERS:
        if (!r->sqlda1)
            return SetText(
                context, "No SQLDA for EngApiDCDescribe or EngApiDescribeColumns or EngApiDescribeParameters",
                kInternal);
        // The SQLDA is sent without its values and comes back filled by the server.
        r->ControlSqlda = 0x12;
        break;
    case NUCLEUS_API_BLOCKFETCH:
        if (!r->sqlda2)
            return SetText(context, "No SQLDA for EngApiBlockFetch", kInternal);
        // Sent and received, with NUCLEUS_CONTROL_ROWS set because the value area holds several
        // rows.
        r->ControlSqlda2 = 0x53;
        break;
    case NUCLEUS_API_PREPAREVAR:
        if (!r->szString1)
            return SetText(context, "No SQL string for EngApiPreparVar", kInternal);
        r->ControlString1 = 0x18;
        // The SQLDA is optional for PREPAREVAR, unlike the SQL string.
        When(&r->ControlSqlda, r->sqlda1, 0x12);
        break;
    // The remaining commands, such as COMMIT or LOGOUT, carry no items, so all their words stay
    // zero.
    default:
        break;
    }
    return 0;
}

// ---- Sizing and packing -----------------------------------------------------------------------
int requestSize(const NucleusSession* session, const QueryValues* r)
{
    // The 10 header bytes plus the fixed part that packRequest writes: 105 bytes from protocol 3
    // on, where Integer1 takes 8 bytes, and 101 before. A field added there must be added here
    // too.
    long size = session->protocolVersion >= 3 ? 115 : 111;
    const char* strings[3] = {r->szString1, r->szString2, r->szString3};
    const int controls[3] = {r->ControlString1, r->ControlString2, r->ControlString3};
    for (int i = 0; i < 3; ++i)
        if (Sent(controls[i]) && strings[i])
            size += static_cast<long>(std::strlen(strings[i])) + 1;
    // Padding is counted only in front of a block that is sent: with protocol 3 and one string of
    // 5 characters the size is 121, so a data block begins at 128.
    for (int which = 1; which <= 2; ++which)
        if (DataSent(r, which))
            size = RoundUp8(size) + DataLength(r, which);
    // sqldaSize takes the size so far and returns the new total, so the order of the two sections
    // must be the one used in packRequest.
    if (Sent(r->ControlSqlda) && r->sqlda1)
        size = sqldaSize(session, r, static_cast<int>(size), r->ControlSqlda, r->sqlda1);
    if (Sent(r->ControlSqlda2) && r->sqlda2)
        size = sqldaSize(session, r, static_cast<int>(size), r->ControlSqlda2, r->sqlda2);
    return static_cast<int>(size);
}

namespace
{
// Writes numbers at the session buffer in the server's byte order.
struct PacketWriter
{
    unsigned char* base;
    long capacity;
    // Counts from the start of the session buffer, header included, and never passes capacity.
    long pos;
    bool big;
    // Stays set once a write did not fit. That write is dropped and pos does not move, so
    // packRequest can write everything and test once at the end.
    bool overflow = false;

    void number(uint64_t value, int width)
    {
        if (pos + width > capacity)
        {
            overflow = true;
            return;
        }
        // The value 0x0102 in two bytes is written as 01 02 for a big-endian server and as 02 01
        // otherwise.
        for (int i = 0; i < width; ++i)
            base[pos + (big ? width - 1 - i : i)] = static_cast<unsigned char>(value >> (8 * i));
        pos += width;
    }
    void bytes(const void* data, long n)
    {
        if (n < 0 || pos + n > capacity)
        {
            overflow = true;
            return;
        }
        // A null pointer asks for n zero bytes, used for padding and for reserved fields.
        if (data)
            std::memcpy(base + pos, data, static_cast<size_t>(n));
        else
            std::memset(base + pos, 0, static_cast<size_t>(n));
        pos += n;
    }
    void align8()
    {
        const long target = RoundUp8(pos);
        bytes(nullptr, target - pos);
    }
};

void TraceSentStrings(const QueryValues* r)
{
    if (!TraceLevelOn(CommTrace(), 3))
        return;
    const char* strings[3] = {r->szString1, r->szString2, r->szString3};
    const int controls[3] = {r->ControlString1, r->ControlString2, r->ControlString3};
    for (int i = 0; i < 3; ++i)
        if (Sent(controls[i]) && strings[i])
            TraceWrite(CommTrace(), 3, "szString" + std::to_string(i + 1) + ": " + strings[i] + "\n\n");
}
} // namespace

// Writes the request behind the header room and returns the end position, header room included,
// which Dispatch compares with requestSize. Strings, data blocks and SQLDAs must follow in this
// order, the one requestSize counts in.
int packRequest(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* r)
{
    const bool p3 = session->protocolVersion >= 3;
    // A query that has no server number yet, or a call without a query, goes out as 10000.
    r->QueryID = query && query->serverNumber >= 0 ? query->serverNumber : kNoQuery;
    // A response that still carries this value is treated by unpackResponse as a lost connection.
    r->Retcode = -10106;
    r->EngApiCA.Receipt = session->receipt;
    TraceRecord("Sending QueryValues", r);
    // Writing starts at offset 10; the first 10 bytes are left for the packet header.
    PacketWriter w{session->buffer, session->bufferSize, 10, session->bigEndian != 0};
    // Addresses mean nothing to the server, so each pointer travels as a 4-byte mark: all ones
    // when present, zero when absent.
    const auto flag = [](const void* p) { return p ? 0xFFFFFFFFu : 0u; };
    w.number(4, 2);
    w.number(static_cast<uint16_t>(r->QueryID), 2);
    // The query number is written twice. In the response, ReadFixedPart skips the first of these
    // fields and reads the second.
    w.number(static_cast<uint16_t>(r->QueryID), 2);
    w.number(static_cast<uint16_t>(r->Command), 2);
    // From protocol 3 on the field is always 8 bytes. Without option bit 0, Integer1 is
    // sign-extended into it, so -1 is sent as eight 0xFF bytes.
    if (p3)
        w.number(static_cast<uint64_t>((r->nOptions & 1) ? r->Integer64 : int64_t{r->Integer1}), 8);
    else
        w.number(static_cast<uint32_t>(r->Integer1), 4);
    w.number(static_cast<uint32_t>(r->EngineNotices), 4);
    w.number(static_cast<uint16_t>(r->Retcode), 2);
    w.number(static_cast<uint16_t>(r->iInteger2), 2);
    for (const void* p : {static_cast<const void*>(r->szString1), static_cast<const void*>(r->szString2),
                          static_cast<const void*>(r->szString3), static_cast<const void*>(r->sqlda1),
                          static_cast<const void*>(r->sqlda2)})
        w.number(flag(p), 4);
    // Goes through DataLength so that a STATUS request announces the size that is really sent.
    w.number(static_cast<uint32_t>(DataLength(r, 1)), 4);
    w.number(static_cast<uint32_t>(r->cbData2), 4);
    w.number(flag(r->Data1), 4);
    w.number(flag(r->Data2), 4);
    for (int control : {r->ControlString1, r->ControlString2, r->ControlString3, r->ControlData1,
                        r->ControlData2, r->ControlSqlda, r->ControlSqlda2})
        w.number(static_cast<uint8_t>(control), 1);
    w.number(static_cast<uint32_t>(session->receipt), 4);
    // Zeros at the place where a response has two skipped bytes and its 32-byte message.
    w.bytes(nullptr, 2 + 32);
    const char* strings[3] = {r->szString1, r->szString2, r->szString3};
    const int controls[3] = {r->ControlString1, r->ControlString2, r->ControlString3};
    for (int i = 0; i < 3; ++i)
        if (Sent(controls[i]) && strings[i])
            w.bytes(strings[i], static_cast<long>(std::strlen(strings[i])) + 1);
    TraceSentStrings(r);
    for (int which = 1; which <= 2; ++which)
        if (DataSent(r, which))
        {
            w.align8();
            w.bytes(which == 1 ? r->Data1 : r->Data2, DataLength(r, which));
        }
    // Tested before the SQLDA sections, because packSqlda continues from a plain position and does
    // not know the writer's flag.
    if (w.overflow)
        return SetText(context, "Internal error (invalid pack size)", kInternal);
    int position = static_cast<int>(w.pos);
    if (Sent(r->ControlSqlda) && r->sqlda1)
    {
        // packSqlda moves position forward past the section, so the second SQLDA begins where the
        // first ended.
        const int result = packSqlda(context, session, r, r->ControlSqlda, r->sqlda1, &position);
        if (result < 0)
            return result;
    }
    if (Sent(r->ControlSqlda2) && r->sqlda2)
    {
        const int result = packSqlda(context, session, r, r->ControlSqlda2, r->sqlda2, &position);
        if (result < 0)
            return result;
    }
    char line[64];
    std::snprintf(line, sizeof line, "Total data packed: %ld\n\n", long{position});
    TraceWrite(CommTrace(), 2, line);
    return position;
}

// ---- Unpacking --------------------------------------------------------------------------------
namespace
{
// Reads numbers of the received packet in the server's byte order, never past its end.
struct PacketReader
{
    const unsigned char* base;
    long end;
    long pos;
    bool big;
    // Stays set after the first failed read. Every later take then fails and numbers read as 0, so
    // a run of fields can be read and tested once.
    bool bad = false;

    // All reads except text go through here. The position moves only on success, and the returned
    // pointer is into the packet, not a copy.
    const unsigned char* take(long n)
    {
        if (bad || n < 0 || pos + n > end)
        {
            bad = true;
            return nullptr;
        }
        const unsigned char* p = base + pos;
        pos += n;
        return p;
    }
    uint64_t number(int width)
    {
        const unsigned char* p = take(width);
        uint64_t value = 0;
        for (int i = 0; p && i < width; ++i)
            value |= static_cast<uint64_t>(p[big ? width - 1 - i : i]) << (8 * i);
        return value;
    }
    // The cast restores the sign: a result of -96 arrives as 0xFFA0.
    int16_t i16() { return static_cast<int16_t>(number(2)); }
    int32_t i32() { return static_cast<int32_t>(number(4)); }
    // A zero-terminated text inside [pos, limit); nullptr (and bad) when no terminator is there.
    const char* text(long limit)
    {
        // The limit may come from a block inside the packet, so it is also held to the end of the
        // packet.
        limit = std::min(limit, end);
        if (bad || pos >= limit)
        {
            bad = true;
            return nullptr;
        }
        const void* zero = std::memchr(base + pos, 0, static_cast<size_t>(limit - pos));
        if (!zero)
        {
            bad = true;
            return nullptr;
        }
        const char* start = reinterpret_cast<const char*>(base + pos);
        // The position moves past the zero byte, so texts can be read one after another.
        pos = static_cast<const unsigned char*>(zero) - base + 1;
        return start;
    }
    void align8() { take(RoundUp8(pos) - pos); }
};

// Accepts a null source, which PacketReader::text returns on failure, and stores an empty text for
// it.
void CopyText(char* to, size_t room, const char* from)
{
    std::snprintf(to, room, "%s", from ? from : "");
}

// Decodes the SQLSTATES records of a data block into the caller's entries.
bool DecodeDiagnostics(PacketReader& rd, const QueryValues* r, int count, int room, long blockEnd)
{
    auto* entries = static_cast<intptr_t*>(r->Data1);
    for (int k = 0; k < count; ++k)
    {
        // Each record is built locally and copied only when it was read completely. Its texts are
        // pointers into the session buffer, so they last only until that buffer is used again.
        intptr_t record[kDiagnosticEntries] = {};
        record[0] = rd.i16();
        for (int t = 1; t <= 15; ++t)
            record[t] = reinterpret_cast<intptr_t>(rd.text(blockEnd));
        record[16] = rd.i32();
        record[17] = reinterpret_cast<intptr_t>(rd.text(blockEnd));
        record[18] = reinterpret_cast<intptr_t>(rd.text(blockEnd));
        if (rd.bad || rd.pos > blockEnd)
            return false;
        // Records beyond the caller's room are still read, so a damaged one among them is noticed,
        // but they are not stored.
        if (k < room)
            std::memcpy(entries + static_cast<long>(k) * kDiagnosticEntries, record, sizeof record);
    }
    return true;
}

// The returned data blocks (step 10 of the response); controls are the words they are read with.
bool ReadDataBlocks(PacketReader& rd, QueryValues* r, const int room[2], const int controls[2])
{
    for (int which = 1; which <= 2; ++which)
    {
        const int control = controls[which - 1];
        // By now cbData1 and cbData2 hold the lengths from the response; the caller's own lengths
        // were saved in room before.
        const int length = which == 1 ? r->cbData1 : r->cbData2;
        if (!Received(control) || length <= 0)
            continue;
        rd.align8();
        const long start = rd.pos;
        // The whole block is consumed even when the caller gave no target, so the next section is
        // read from the right place.
        const unsigned char* bytes = rd.take(length);
        if (!bytes)
            return false;
        void* target = which == 1 ? r->Data1 : r->Data2;
        if (!target)
            continue;
        if (which == 1 && r->Command == NUCLEUS_API_SQLSTATES)
        {
            // A second reader confined to this block decodes the records, so a text cannot run on
            // into what follows. The main reader is already past the block.
            PacketReader block{rd.base, start + length, start, rd.big};
            // Whole records only: a remainder of the caller's block that is too small for another
            // record is not used.
            const int records = room[0] / static_cast<int>(kDiagnosticEntries * sizeof(intptr_t));
            if (!DecodeDiagnostics(block, r, std::max(r->iInteger2, 0), records, start + length))
                return false;
            continue;
        }
        // Never more than the caller's block holds.
        std::memcpy(target, bytes, static_cast<size_t>(std::min(length, std::max(room[which - 1], 0))));
    }
    return true;
}

void StateWords(const NucleusSession* session, int code, int value, ServerStateWords* words)
{
    // Before protocol 3 the words a and c are not decoded: a repeats the session's value, and b =
    // 0 makes KeepResults leave stateB and stateC alone.
    if (session->protocolVersion < 3)
    {
        *words = {session->stateA, 0, 0};
        return;
    }
    static const int kWords[8][2] = {{2, 0}, {2, 1}, {2, 5}, {2, 3}, {2, 2}, {2, 4}, {1, 5}, {2, 6}};
    // Codes outside 1 to 7 use the first row.
    const int index = code >= 1 && code <= 7 ? code : 0;
    words->a = kWords[index][0];
    words->b = kWords[index][1];
    // Zero and negative values trade places with markers: 0 becomes -1, and any negative value
    // becomes 0. Code 2 with value 0 thus gives the words 2, 5, -1.
    words->c = value < 0 ? 0 : (value == 0 ? -1 : value);
}

void TraceUnpacked(const QueryValues* r, long total)
{
    if (TraceLevelOn(CommTrace(), 3))
    {
        char text[1024];
        const ENGAPICA& ca = r->EngApiCA;
        std::snprintf(
            text, sizeof text,
            "EngApiCA\n\tReceipt:              %ld\n\tnParameters:          %ld\n\tbColumns:             "
            "%ld\n\tnRows:                %lld\n\tszError:              %-50.50s\n\tszMessage:       "
            "     %-50.50s\n",
            long{ca.Receipt}, long{ca.nParameters}, long{ca.nColumns}, static_cast<long long>(ca.nRows),
            ca.szError, ca.szMessage);
        TraceWrite(CommTrace(), 3, text);
    }
    char line[96];
    std::snprintf(line, sizeof line, "Total data unpacked: %ld\n------------------------\n\n", total);
    TraceWrite(CommTrace(), 2, line);
}
} // namespace

namespace
{
// What the fixed part of a response holds besides the record's own fields.
struct FixedPart
{
    int64_t integer;      // Integer1 as sent (4 or 8 bytes)
    bool sqldaPresent[2]; // any byte of the present field non-zero
    int controls[7];      // the response's direction bytes (strings 1-3, data 1-2, sqlda 1-2)
};

// Reads the fixed part into the record; false when the packet is too short for it.
bool ReadFixedPart(PacketReader& rd, bool p3, QueryValues* r, FixedPart* f)
{
    // Mirrors the order in which packRequest writes the fixed part. These 4 bytes are the leading
    // field and the first copy of the query number; the 2 bytes skipped after QueryID are the
    // command.
    rd.take(4);
    r->QueryID = rd.i16();
    rd.take(2);
    f->integer = p3 ? static_cast<int64_t>(rd.number(8)) : rd.i32();
    r->EngineNotices = rd.i32();
    r->Retcode = rd.i16();
    r->iInteger2 = rd.i16();
    // The presence marks of the three strings, which the direction bytes make unnecessary here.
    rd.take(12);
    f->sqldaPresent[0] = rd.i32() != 0;
    f->sqldaPresent[1] = rd.i32() != 0;
    r->cbData1 = rd.i32();
    r->cbData2 = rd.i32();
    // The presence marks of the two data blocks.
    rd.take(8);
    for (int& control : f->controls)
        control = static_cast<int>(rd.number(1));
    r->EngApiCA.Receipt = rd.i32();
    rd.take(2);
    const unsigned char* message = rd.take(32);
    // One test covers all reads above, and it must come before message is used, which is null
    // after a failed read.
    if (rd.bad)
        return false;
    // The message field need not end in a zero byte: at most 31 characters are kept.
    const size_t messageLength = strnlen(reinterpret_cast<const char*>(message), 31);
    std::memcpy(r->EngApiCA.szMessage, message, messageLength);
    r->EngApiCA.szMessage[messageLength] = 0;
    return true;
}

// The error text, counts and state of the variable part.
void ReadCounts(PacketReader& rd, const NucleusSession* session, QueryValues* r, ServerStateWords* words)
{
    // Nothing is tested in this function: a packet that ends early sets rd.bad, and unpackResponse
    // checks that after the strings.
    CopyText(r->EngApiCA.szError, sizeof r->EngApiCA.szError, rd.text(rd.end));
    const int parameters = rd.i16();
    // A parameter count is passed on only for PREPAREVAR, or for PREPARE on a server that can also
    // describe the parameters; otherwise the caller sees 0.
    const bool keepParameters =
        r->Command == NUCLEUS_API_PREPAREVAR ||
        (r->Command == NUCLEUS_API_PREPARE && commandSupported(session, NUCLEUS_API_DESCRIBEPARAMETERS) == 0);
    r->EngApiCA.nParameters = keepParameters ? parameters : 0;
    r->EngApiCA.nColumns = rd.i16();
    // A second text is skipped to reach the numbers behind it.
    rd.text(rd.end);
    // The value comes before its code in the packet, with the row count between them.
    const int32_t value = rd.i32();
    r->EngApiCA.nRows = static_cast<int64_t>(rd.number(8));
    const int32_t code = rd.i32();
    StateWords(session, code, value, words);
}

// Rows the value arrays of a received SQLDA hold: a block fetch asks for no more rows than its
// arrays hold, and a query's description holds its rows per buffer.
int RowRoom(const NucleusQuery* query, const SQLDA* sqlda, int askedRows)
{
    // For the query's own column description both limits apply: 100 rows asked and 50 rows per
    // buffer give 50. Negative numbers count as 0.
    int room = std::max(askedRows, 0);
    if (query && sqlda == query->columns)
        room = std::min(room, std::max(query->rowsPerBuffer, 0));
    return room;
}

// The returned SQLDA sections; 0 or a negative code.
int ReadSections(ENGAPICA* context, NucleusSession* session, const NucleusQuery* query, QueryValues* r,
                 PacketReader& rd, const FixedPart& f, int askedRows)
{
    SQLDA* sqldas[2] = {r->sqlda1, r->sqlda2};
    const int controls[2] = {ResponseWord(r->ControlSqlda, f.controls[5]),
                             ResponseWord(r->ControlSqlda2, f.controls[6])};
    for (int i = 0; i < 2; ++i)
    {
        // The section is read only when the request asked for it, the answer kept the receive bit,
        // the caller has an SQLDA and the packet marks it as present.
        if (!Received(controls[i]) || !sqldas[i] || !f.sqldaPresent[i])
            continue;
        // Cleared before unpacking, because the bits of this response are added with |= below.
        sqldas[i]->nNoticeFlags = 0;
        int position = static_cast<int>(rd.pos);
        const int result = unpackSqlda(context, session, r, controls[i], sqldas[i], &position,
                                       static_cast<int>(rd.end), RowRoom(query, sqldas[i], askedRows));
        if (result < 0)
            return result;
        // The reader takes over the position that unpackSqlda reached, so the second section
        // starts after the first.
        rd.pos = position;
        // Only the first SQLDA gets the server's notices: bit 0x20 becomes 2 and 0x40 becomes 1,
        // so 0x60 gives 3.
        if (i == 0)
            sqldas[i]->nNoticeFlags |=
                ((r->EngineNotices & 0x20) ? 2 : 0) | ((r->EngineNotices & 0x40) ? 1 : 0);
    }
    return 0;
}
} // namespace

int unpackResponse(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* r,
                   int packetLength, ServerStateWords* words)
{
    const bool p3 = session->protocolVersion >= 3;
    // The end is the smaller of the packet length and the buffer size, so no read goes past the
    // buffer. Reading starts behind the 10 header bytes.
    PacketReader rd{session->buffer, std::min(packetLength, session->bufferSize), 10,
                    session->bigEndian != 0};
    // Saved now because ReadFixedPart overwrites both lengths with those of the response.
    const int room[2] = {r->cbData1, r->cbData2};
    const int32_t askedRows = r->Integer1;
    FixedPart fixed{};
    if (!ReadFixedPart(rd, p3, r, &fixed))
        return SetText(context, "Internal error (invalid unpack size)", kInternal);
    TraceRecord("Receiving QueryValues", r);
    // The variable part is not read in this case; the socket is closed and the code goes back to
    // the caller.
    if (r->Retcode == -10106)
    {
        closeSocket(&session->socket);
        return -10106;
    }
    ServerStateWords state{session->stateA, 0, 0};
    ReadCounts(rd, session, r, &state);
    if (words)
        *words = state;
    const char** strings[3] = {&r->szString1, &r->szString2, &r->szString3};
    const int stringControls[3] = {ResponseWord(r->ControlString1, fixed.controls[0]),
                                   ResponseWord(r->ControlString2, fixed.controls[1]),
                                   ResponseWord(r->ControlString3, fixed.controls[2])};
    for (int i = 0; i < 3; ++i)
        if (Received(stringControls[i]))
        {
            // The text is read even when the caller passed no string, to move past it. Only a
            // pointer the caller did set is replaced.
            const char* text = rd.text(rd.end);
            if (*strings[i] && text)
                *strings[i] = text; // valid until the next request on the session
        }
    const int dataControls[2] = {ResponseWord(r->ControlData1, fixed.controls[3]),
                                 ResponseWord(r->ControlData2, fixed.controls[4])};
    // rd.bad still shows a failure from the counts or strings above, so this one test covers them
    // and the data blocks.
    if (rd.bad || !ReadDataBlocks(rd, r, room, dataControls))
        return SetText(context, "Internal error (invalid unpack size)", kInternal);
    // The sections are read against the request's row count; the response's Integer1 comes after.
    const int sections = ReadSections(context, session, query, r, rd, fixed, askedRows);
    if (sections < 0)
        return sections;
    // Chosen by the same option bit as in packRequest, so the number returns to the field it was
    // sent from.
    if ((r->nOptions & 1) && p3)
        r->Integer64 = fixed.integer;
    else
        r->Integer1 = static_cast<int32_t>(fixed.integer);
    TraceUnpacked(r, rd.pos);
    // Includes the 10 header bytes, so Dispatch can compare it with the packet length.
    return static_cast<int>(rd.pos);
}

// ---- Dispatching ------------------------------------------------------------------------------
namespace
{
// Reduces the server's refusals to a few codes. For -101 and -95 the server's text is removed, for
// wrong credentials and too many sessions it is replaced, and otherwise it is kept.
int MapLoginFailure(ENGAPICA* ca, int result)
{
    switch (result)
    {
    case -10106:
    case -10105:
        return result;
    case -101:
    case -95:
        ca->szError[0] = 0;
        return -10105;
    case -96:
    case -93:
        return SetText(ca, "Verify user name and password", -10103);
    case -90:
        return SetText(ca, "Maximum number of sessions reached", -10103);
    default:
        // Cuts the text in place at the first colon after this phrase, so whatever the server
        // wrote behind the colon is not shown.
        if (char* locked = std::strstr(ca->szError, "Database is locked by"))
            if (char* colon = std::strchr(locked, ':'))
                *colon = 0;
        return -10103;
    }
}

int MapFailure(ENGAPICA* ca, int result)
{
    // Looked at before any text is set, so that a text from the server takes precedence over the
    // ones below.
    const bool empty = ca->szError[0] == 0;
    switch (result)
    {
    case -268:
        CopyText(ca->szState, sizeof ca->szState, "Q0200");
        // With a server text the result stays -268; without one the caller gets the text here and
        // the internal code.
        return empty ? SetText(ca, "Shutdown already in progress", kInternal) : -268;
    case -245:
        return -10107;
    case -50:
    case -10:
        if (empty)
            SetText(ca, "Server error: Memory allocation", 0);
        CopyText(ca->szState, sizeof ca->szState, "Q0301");
        return kInternal;
    case -22:
        if (empty)
            SetText(ca, "Server error: Maximum number of queries already allocated for user", 0);
        CopyText(ca->szState, sizeof ca->szState, "Q0302");
        return kInternal;
    default:
        return result;
    }
}

// The server announced its shut-down: wait (bounded) until it has closed the link, then close.
void AwaitShutdown(NucleusSession* session)
{
    // Checks about once a second while probeSocket reports the link as up, for at most 30 seconds,
    // and closes the socket in either case. The calling thread is blocked meanwhile.
    const ULONGLONG start = GetTickCount64();
    while (probeSocket(session->socket) && GetTickCount64() - start < kShutdownWaitMs)
        Sleep(1000);
    closeSocket(&session->socket);
}

// Runs only for results that are not negative, so a failed request leaves the session's state
// words and receipt as they were.
void KeepResults(NucleusSession* session, NucleusQuery* query, QueryValues* r, const ServerStateWords& words)
{
    // Tested on b rather than c, because 0 is a meaningful value of c while b = 0 means that
    // nothing was decoded.
    if (words.b != 0)
        session->stateC = words.c;
    if (words.a != 0)
        session->stateA = words.a;
    if (words.b != 0)
        session->stateB = words.b;
    switch (r->Command)
    {
    case NUCLEUS_API_GETRCPT:
    case NUCLEUS_API_LOGIN:
        session->receipt = r->Integer1;
        break;
    case NUCLEUS_API_PREPARE:
    case NUCLEUS_API_PREPAREVAR:
    case NUCLEUS_API_COMMAND:
        // A number outside 0 to 9999 is stored as -1, which packRequest later sends as 10000.
        if (query)
            query->serverNumber = r->QueryID >= 0 && r->QueryID <= 9999 ? r->QueryID : -1;
        break;
    default:
        break;
    }
}

// Steps 3 to 13 of a request, between the entry and leaving banners.
int Dispatch(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* r)
{
    if (!session || session->socket < 0)
        return -10102;
    int result = checkRequest(context, session, r);
    if (result < 0)
        return result;
    // Must follow checkRequest, whose direction words decide what is counted.
    const int size = requestSize(session, r);
    if (size < 0)
        return size;
    // The buffer has to grow before packing, since packRequest writes straight into it.
    if (size > session->bufferSize && growBuffer(session, size) != 0)
        return -10001;
    char line[200];
    std::snprintf(line, sizeof line,
                  "----------------------\n- Sending PacketHeader\n- \tversion = %ld\n- \tpktsize = %ld\n"
                  "----------------------\n\n",
                  long{session->protocolVersion}, long{size - 10});
    TraceWrite(CommTrace(), 1, line);
    const int packed = packRequest(context, session, query, r);
    if (packed < 0)
        return packed;
    // A difference means that the size calculation and the packer disagree; the request is then
    // not sent.
    if (packed != size)
        return SetText(context, "Internal error (invalid pack size)", kInternal);
    if (!sendPacket(session, size))
        return explainRefusedSend(session);
    int length = 0;
    result = receivePacket(session, &length);
    if (result < 0)
        return result;
    ServerStateWords words{session->stateA, 0, 0};
    const int consumed = unpackResponse(context, session, query, r, length, &words);
    if (consumed < 0)
        return consumed;
    // Every byte of the packet must have been used; a remainder is treated as a damaged response.
    if (consumed != length)
        return SetText(context, "Internal error (invalid unpack size)", kInternal);
    result = r->Retcode;
    // Without a caller's context the record's own area is used, so the mapping below always has a
    // place for its texts.
    ENGAPICA* ca = context ? context : &r->EngApiCA;
    if (ca != &r->EngApiCA)
    {
        // Copied before the mapping, which reads and may change the server's text in ca.
        ca->nParameters = r->EngApiCA.nParameters;
        ca->nColumns = r->EngApiCA.nColumns;
        ca->nRows = r->EngApiCA.nRows;
        CopyText(ca->szMessage, sizeof ca->szMessage, r->EngApiCA.szMessage);
        CopyText(ca->szError, sizeof ca->szError, r->EngApiCA.szError);
        CopyText(ca->szState, sizeof ca->szState, r->EngApiCA.szState);
    }
    // Done before the result is looked at, so the query loses its server number even when QEND
    // fails.
    if (r->Command == NUCLEUS_API_QEND && query)
        query->serverNumber = -1;
    if (result >= 0)
    {
        KeepResults(session, query, r, words);
        // Only this result of COMMAND together with notice bit 0x10 starts the wait for the server
        // to close the link.
        if (r->Command == NUCLEUS_API_COMMAND && result == 10040 && (r->EngineNotices & 0x10))
            AwaitShutdown(session);
        return result;
    }
    // LOGIN has its own mapping because the same negative numbers are reported differently there.
    return r->Command == NUCLEUS_API_LOGIN ? MapLoginFailure(ca, result) : MapFailure(ca, result);
}
} // namespace

int dispatchRequest(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* r)
{
    // Looked up first because the banner name comes from the table; an unlisted number is refused
    // before anything is traced.
    const CommandInfo* info = FindCommand(r->Command);
    if (!info)
        return SetText(context, "Internal error (invalid function)", kInternal);
    TraceBanner(std::string("Entering ") + info->banner);
    // Dispatch returns through many exits; calling it from here gives each of them the leaving
    // banner.
    const int result = Dispatch(context, session, query, r);
    TraceBanner("Leaving call");
    return result;
}
} // namespace sand
