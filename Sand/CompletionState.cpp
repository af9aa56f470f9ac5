// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: completion state, server diagnostics and statement kinds.
#include "CompletionState.h"

#include "QueryValues.h"
#include "RequestDispatcher.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace sand
{
namespace
{
// Counted without the terminating zero: a buffer for such a text needs 513 bytes.
constexpr size_t kTextMax = 512;

struct LocalCode
{
    int code;
    const char* state;
    const char* text;
};

// Codes with a fixed state and text of their own, which spare Complete a question to the server
// when the context holds no text. A code missing here is not an error: FindLocal returns null and
// the server's diagnostics are read.
const LocalCode kLocalCodes[] = {
    {-10000, "HY000", "General error"},
    {-10001, "HY001", "Memory allocation error"},
    {-10002, "HY000", "Function not implemented or supported (possible version mismatch)"},
    {-10003, "HY018", "Server refused cancel"},
    {-10101, "08001", "Unable to establish connection"},
    {-10102, "08003", "Connection is closed"},
    {-10103, "08004", "Server refused connection"},
    {-10104, "08007", "Connection terminated: database in exclusive mode"},
    {-10105, "08S00", "Communication version mismatch"},
    {-10106, "08S01", "Communication media error. Link severed"},
    {-10107, "08S02", "Communication packet too large"},
};

const LocalCode* FindLocal(int code)
{
    for (const LocalCode& entry : kLocalCodes)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    // The size is compared first, so a text shorter than the prefix never matches. Case is
    // ignored.
    return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

std::string Cut(std::string text)
{
    if (text.size() > kTextMax)
        text.resize(kTextMax);
    return text;
}

// Step 5: the first non-blank after the first ':' is lowered.
void LowerAfterColon(std::string& text)
{
    // Turns "Link: Down" into "Link: down". The cast to unsigned char is needed because tolower is
    // undefined for negative values, which a plain char above 127 can be.
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return;
    const size_t next = text.find_first_not_of(' ', colon + 1);
    if (next != std::string::npos)
        text[next] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[next])));
}

void Store(ENGAPICA* context, const std::string& text, const std::string& state)
{
    // Each field is cut to its own size and ends with a zero.
    std::snprintf(context->szError, sizeof context->szError, "%s", Cut(text).c_str());
    std::snprintf(context->szState, sizeof context->szState, "%s", state.c_str());
}

// One pass of the completion; returns true when it must start again with *code.
bool Complete(ENGAPICA* context, NucleusSession* session, int* code, bool mayRepeat)
{
    // Copies, because Store overwrites the very buffers these texts come from.
    const std::string t = context->szError;
    const std::string s = context->szState;
    // Checked before the code, so this text yields the warning state "00001" even with a negative
    // code. The prefix has 11 characters: "ERROR 3210: Row cut" leaves "Row cut".
    if (StartsWithNoCase(t, "ERROR 3210:"))
    {
        const size_t start = t.find_first_not_of(' ', 11);
        Store(context, start == std::string::npos ? std::string() : t.substr(start), "00001");
        return false;
    }
    // Text already in the context turns a success into a warning, state "00001". Text left over
    // from an earlier request would do the same, so it has to be cleared before the request.
    if (*code >= 0)
    {
        Store(context, t.empty() ? "Completion succesful" : t, t.empty() ? "00000" : "00001");
        return false;
    }
    // The prefix has 12 characters, the state the next 5, then 3 separators are skipped: "Error
    // state 42S02 - No table" gives state "42S02" and text "No table".
    if (StartsWithNoCase(t, "Error state "))
    {
        const std::string state = t.substr(12, 5);
        Store(context, t.size() > 20 ? t.substr(20) : std::string(), state);
        return false;
    }
    const LocalCode* local = FindLocal(*code);
    std::string text;
    std::string state = local ? local->state : "";
    if (!t.empty())
    {
        std::string detail = t;
        LowerAfterColon(detail);
        // Both codes are in the table, so local is not null here. With -10101, "Host: Unknown"
        // becomes "Unable to establish connection - host: unknown".
        if (*code == -10101 || *code == -10103)
        {
            detail[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(detail[0])));
            text = Cut(std::string(local->text) + " - " + detail);
        }
        else
            text = detail;
    }
    else if (local)
        text = local->text;
    // Reached when the context had no text and the code is not in the table, which leaves the
    // server as the source.
    if (text.empty())
    {
        char diagState[6] = {};
        char diagText[kTextMax + 1] = {};
        const int result = ReadServerDiagnostics(context, session, diagState, diagText);
        // The diagnostics request failed itself, so its result replaces the code for a second
        // pass. The old state must be cleared with it, or it would override the state of the new
        // code below.
        if (result < 0 && mayRepeat)
        {
            context->szError[0] = 0;
            context->szState[0] = 0;
            *code = result;
            return true;
        }
        if (diagText[0])
        {
            text = diagText;
            state = diagState;
        }
        else
        {
            // The server had no text to give: a result of 100 yields "General error (100)".
            char line[64];
            std::snprintf(line, sizeof line, "%s (%ld)", "General error", long{result});
            text = line;
        }
    }
    if (state.empty())
        state = "HY000";
    // A state already in the context wins over the one from the table or from the diagnostics.
    if (!s.empty())
        state = s;
    // Final full stops are dropped from single-line texts. Texts with detail lines keep theirs,
    // and so do those of 512 characters or more.
    if (text.find('\n') == std::string::npos && text.size() < kTextMax)
        while (!text.empty() && text.back() == '.')
            text.pop_back();
    Store(context, text, state);
    return false;
}
} // namespace

int SetCompletionState(ENGAPICA* context, NucleusSession* session, int code)
{
    if (!context)
        return 0;
    // A diagnostics request that fails again is reported as it is; one repetition is enough for
    // every code of the library's table.
    if (Complete(context, session, &code, true))
        Complete(context, session, &code, false);
    return 0;
}

namespace
{
// The point is set when both parts have text: "S" and "T" give "S.T", an empty schema gives "T".
std::string Qualified(const char* schema, const char* name)
{
    std::string text = schema ? schema : "";
    if (schema && *schema && name && *name)
        text += ".";
    return text + (name ? name : "");
}

// The record's items are pointers stored as integers. A null one becomes an empty text, so callers
// need no test.
const char* Entry(const intptr_t* record, int index)
{
    const char* text = reinterpret_cast<const char*>(record[index]);
    return text ? text : "";
}

std::string MessageText(const std::string& state, const std::string& message)
{
    std::string text;
    // For this state, line breaks and tabs collapse into single spaces: "a\r\n\tb" becomes "a b".
    // Other states keep their line feeds and lose carriage returns.
    if (state == "42000")
    {
        for (char ch : message)
        {
            if (ch == '\r' || ch == '\n' || ch == '\t')
            {
                if (!text.empty() && text.back() != ' ')
                    text += ' ';
            }
            else
                text += ch;
        }
        return text;
    }
    bool firstFeed = true;
    for (char ch : message)
    {
        if (ch == '\r')
            continue;
        // Full stops are removed at the end of the first line alone; later lines stay as they are.
        if (ch == '\n' && firstFeed)
        {
            firstFeed = false;
            while (!text.empty() && text.back() == '.')
                text.pop_back();
        }
        text += ch;
    }
    return text;
}
} // namespace

int ReadServerDiagnostics(ENGAPICA* context, NucleusSession* session, char state[6], char text[513])
{
    // The server's answer is delivered into this array. Indexes up to 18 are read below, so
    // kDiagnosticEntries must be at least 19.
    intptr_t record[kDiagnosticEntries] = {};
    QueryValues request{};
    request.Command = NUCLEUS_API_SQLSTATES;
    request.Data1 = record;
    request.cbData1 = static_cast<int32_t>(sizeof record);
    request.iInteger2 = 1;
    // Stands in for the caller's context, so that this request does not overwrite the error being
    // completed.
    ENGAPICA scratch{};
    const int result = dispatchRequest(context ? &scratch : nullptr, session, nullptr, &request);
    // On failure or when there is no record (100), state and text stay untouched; the caller must
    // have set them beforehand, as Complete does with zeroed buffers.
    if (result < 0 || result == 100)
        return result;
    std::string sqlstate = Entry(record, 1);
    std::string message = Entry(record, 15);
    std::string column = Entry(record, 11);
    if (sqlstate.empty())
        sqlstate = "HY000";
    if (message.empty())
        message = "General error";
    // With this state the column name may sit inside the message, from character 42 on. It is
    // taken out before the message is cut to its first 32 characters, which would otherwise lose
    // it.
    if (strcasecmp(sqlstate.c_str(), "22014") == 0 && column.empty())
    {
        if (message.size() > 42)
            column = message.substr(42);
        if (message.size() > 32)
            message.resize(32);
    }
    std::string composed = MessageText(sqlstate, message);
    const auto add = [&composed](const char* label, const std::string& value)
    {
        if (!value.empty())
            composed += std::string("\n  ") + label + ": " + value;
    };
    add("Constraint", Qualified(Entry(record, 2), Entry(record, 3)));
    add("Domain", Qualified(Entry(record, 4), Entry(record, 5)));
    add("Trigger", Qualified(Entry(record, 6), Entry(record, 7)));
    add("Routine", Qualified(Entry(record, 13), Entry(record, 14)));
    add("Authorization", Entry(record, 8));
    // With a table name the schema becomes its qualifier; without one the schema gets a line of
    // its own.
    if (*Entry(record, 10))
        add("Table", Qualified(Entry(record, 9), Entry(record, 10)));
    else
        add("Schema", Entry(record, 9));
    add(strcasecmp(sqlstate.c_str(), "22014") == 0 ? "Field" : "Column", column);
    add("Cursor", Entry(record, 12));
    add("Parameter", Entry(record, 17));
    add("Database", Entry(record, 18));
    std::snprintf(state, 6, "%s", sqlstate.c_str());
    // The detail lines may run past the context's text: the text is kept within its 512 characters.
    std::snprintf(text, kTextMax + 1, "%s", composed.c_str());
    return 0;
}

int SetStatementKind(ENGAPICA* context, NucleusSession* session, int request, int result,
                     int transactionEnded)
{
    if (!context)
        return 0;
    // Cleared first, so that a request other than a command does not keep the kind of an earlier
    // statement.
    context->nStatementKind = 0;
    if (request != NUCLEUS_API_COMMAND)
        return 0;
    // Pairs of a command's result and the statement kind reported for it: 10005 gives 14.
    static const int kKinds[][2] = {{10001, 4},  {10002, 3},  {10005, 14}, {10006, 13}, {10007, 2},
                                    {10010, 15}, {10013, 16}, {10014, 17}, {10015, 18}, {10016, 19},
                                    {10020, 20}, {10021, 21}, {10040, 22}, {10061, 11}, {10064, 5},
                                    {10066, 9},  {10070, 12}, {10072, 10}};
    for (const auto& entry : kKinds)
        if (entry[0] == result)
        {
            context->nStatementKind = entry[1];
            // These two results also reset the session's transaction state, unless the caller
            // passes 1 for transactionEnded.
            if ((result == 10020 || result == 10021) && transactionEnded != 1)
                ResetTransactionState(context, session);
            return 0;
        }
    // Results outside the table count as kind 1 when they are not negative and the statement has
    // columns, otherwise 0. nColumns must therefore be set before this call.
    context->nStatementKind = result >= 0 && context->nColumns > 0 ? 1 : 0;
    return 0;
}

int ResetTransactionState(ENGAPICA*, NucleusSession* session)
{
    if (!session)
        return 0;
    // Cleared for every protocol version; the three state fields are reset for versions below 3
    // and keep their values from 3 on.
    session->pendingCommit = 0;
    if (session->protocolVersion < 3)
        session->stateA = session->stateB = session->stateC = 0;
    return 0;
}
} // namespace sand
