// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: login and logout of a session (see the header).
#include "SessionLogin.h"

#include "CompletionState.h"
#include "NucleusConfig.h"
#include "PasswordScrambler.h"
#include "RequestDispatcher.h"
#include "SandErrorText.h"
#include "SandTransport.h"
#include "SessionTable.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace sand
{
namespace
{
// Clears bytes that held a password where the compiler cannot leave the stores out.
void Wipe(void* bytes, size_t length)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(bytes);
    while (length--)
        *p++ = 0;
}

void Copy(char* to, size_t size, const char* from)
{
    std::snprintf(to, size, "%s", from ? from : "");
}

void PutWord(unsigned char* at, int value, bool bigEndian)
{
    at[bigEndian ? 1 : 0] = static_cast<unsigned char>(value & 0xFF);
    at[bigEndian ? 0 : 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

void PutWords(unsigned char out[16], const int w[8])
{
    for (int i = 0; i < 8; ++i)
        PutWord(out + 2 * i, w[i], false);
}

// The three separator slots of a descriptor: which word takes the position (and its shift),
// which takes the character.
struct SeparatorSlot
{
    int posWord, posShift, charWord;
};

void EncodeSeparator(int w[8], const SeparatorSlot (&slots)[3], int* used, int pos, char c)
{
    if (*used >= 3)
        return;
    const SeparatorSlot& slot = slots[(*used)++];
    w[slot.posWord] |= pos << slot.posShift;
    w[slot.charWord] |= static_cast<unsigned char>(c) << 8;
}

// Per-login texts and key inputs that live for one login only.
struct LoginState
{
    NETINFO* netinfo;
    char section[160];
    char dateText[257];
    char timeText[257];
    bool dateInUse, timeInUse;
    unsigned char sessionBytes[16];
    char clientId[400];
    unsigned char passwordBlock[kPasswordBlockSize];
};

int ConfigFailure(ENGAPICA* context, int code, const char* section, const char* key)
{
    const char* name = code == CONFIG_NO_SECTION                                 ? section
                       : (code == CONFIG_NO_KEY || code == CONFIG_INVALID_VALUE) ? key
                                                                                 : nullptr;
    errorText(context->szError, nullptr, code, 0, name);
    return -10101;
}

// Steps 3 to 7: the description, completed from the configuration and checked.
int ReadDescription(ENGAPICA* context, NucleusSession* s, LoginState* st)
{
    const NETINFO* n = st->netinfo;
    Copy(s->connection, sizeof s->connection, n->szConnection);
    Copy(s->catalog, sizeof s->catalog, n->szCatalog);
    Copy(s->user, sizeof s->user, n->szUID);
    Copy(s->password, sizeof s->password, n->szPassword);
    Copy(s->host, sizeof s->host, n->szHost);
    s->port = n->Port;
    s->timezone = n->Timezone;
    UpperCase(s->connection);
    if (n->pszDatePicture)
        Copy(st->dateText, sizeof st->dateText, n->pszDatePicture);
    if (n->pszTimePicture)
        Copy(st->timeText, sizeof st->timeText, n->pszTimePicture);
    std::snprintf(st->section, sizeof st->section, "CONNECTION %s", s->connection);
    int code = 0;
    const char* key = nullptr;
    if (!s->host[0] && s->connection[0])
    {
        char value[kConfigValueSize];
        code = GetConfigText(value, st->section, key = "HOST");
        Copy(s->host, sizeof s->host, value);
    }
    if (s->port == 0 && s->connection[0] && code == 0)
        code = GetConfigInt(&s->port, st->section, key = "PORT");
    if (s->timezone == 0)
        GetConfigInt(&s->timezone, "Client", "Timezone");
    if (code != 0)
        return ConfigFailure(context, code, st->section, key);
    static const char* const kMissing[] = {": connection name missing", ": database name missing",
                                           ": user name missing", ": server host name missing",
                                           ": server port missing"};
    const bool missing[] = {!s->connection[0], !s->catalog[0], !s->user[0], !s->host[0], s->port == 0};
    for (int i = 0; i < 5; ++i)
        if (missing[i])
        {
            std::snprintf(context->szError, sizeof context->szError, "Invalid connection information%s",
                          kMissing[i]);
            return -10101;
        }
    s->fetchBufferSize = GetConfigBufferSize(st->section, "FETCHBUFFER");
    s->insertBufferSize = GetConfigBufferSize(st->section, "INSERTBUFFER");
    return 0;
}

// Steps 9 to 11: the pictures and the text that announces them.
void SettlePictures(NucleusSession* s, LoginState* st, char* pictures, size_t size)
{
    const bool ssa = s->serverKind == NUCLEUS_SERVER_SSA;
    char value[kConfigValueSize];
    if (st->dateText[0] || GetConfigText(value, "Client", "DatePic") == 0)
    {
        if (!st->dateText[0])
            Copy(st->dateText, sizeof st->dateText, value);
        st->dateInUse = true;
    }
    else if (ssa)
    {
        Copy(st->dateText, sizeof st->dateText, "yyyy-mm-dd");
        st->dateInUse = true;
    }
    ParseDatePicture(&s->datePicture, st->dateText[0] ? st->dateText : nullptr);
    if (st->timeText[0] || GetConfigText(value, "Client", "TimePic") == 0)
    {
        if (!st->timeText[0])
            Copy(st->timeText, sizeof st->timeText, value);
        st->timeInUse = true;
    }
    else if (ssa)
    {
        Copy(st->timeText, sizeof st->timeText, "hh:mm:ss");
        st->timeInUse = true;
    }
    ParseTimePicture(&s->timePicture, st->timeText[0] ? st->timeText : nullptr);
    pictures[0] = 0;
    if (st->dateInUse || st->timeInUse)
        std::snprintf(pictures, size, "%s\n%s", st->dateText, st->timeText);
}

// Steps 12 and 13: the scrambled password block and the client identification.
void IdentifyClient(NucleusSession* s, LoginState* st)
{
    buildPasswordBlock(st->passwordBlock, s->password);
    Wipe(s->password, sizeof s->password);
    char address[16] = {};
    const char* identifier = s->connection;
    if (s->serverKind == NUCLEUS_SERVER_SSA && hostAddressText(address, s->host))
        identifier = address;
    const int32_t key = buildScrambleKey(st->sessionBytes, identifier, s->bigEndian != 0);
    scrambleBlock(st->passwordBlock, kPasswordBlockSize, key, s->bigEndian != 0);
    char base[257];
    makeClientId(base);
    std::snprintf(st->clientId, sizeof st->clientId, "%s:%08ld%04ld.%ld", base, static_cast<long>(getpid()),
                  long{s->socket}, long{s->number});
}

int SendSimple(ENGAPICA* context, NucleusSession* s, int command, const char* s1, const char* s2)
{
    QueryValues r{};
    r.Command = command;
    r.szString1 = s1;
    r.szString2 = s2;
    return dispatchRequest(context, s, nullptr, &r);
}

int ReleaseReceipt(NucleusSession* s)
{
    ENGAPICA scratch{};
    QueryValues r{};
    r.Command = NUCLEUS_API_QUTRCPT;
    r.Integer1 = s->receipt;
    return dispatchRequest(&scratch, s, nullptr, &r);
}

// Step 15: the sequence of servers before 4.0.
int LoginOlderServer(ENGAPICA* context, NucleusSession* s, LoginState* st)
{
    QueryValues r{};
    r.Command = NUCLEUS_API_GETRCPT;
    r.szString1 = kFallbackClientName;
    r.szString2 = s->user;
    r.Data1 = st->clientId;
    r.cbData1 = static_cast<int32_t>(std::strlen(st->clientId) + 1);
    r.Data2 = st->passwordBlock;
    r.cbData2 = kPasswordBlockSize;
    int code = dispatchRequest(context, s, nullptr, &r);
    if (code >= 0)
        s->receipt = r.Integer1;
    if (code >= 0)
        code = SendSimple(context, s, NUCLEUS_API_OPEN, s->catalog, "");
    if (code >= 0)
    {
        unsigned char settings[kSettingsBlockSize];
        buildSettingsBlock(settings, s, st->dateInUse, st->timeInUse ? st->timeText : nullptr);
        QueryValues status{};
        status.Command = NUCLEUS_API_STATUS;
        status.Data1 = settings;
        status.cbData1 = kSettingsBlockSize;
        code = dispatchRequest(context, s, nullptr, &status);
    }
    if (code < 0)
    {
        SetCompletionState(context, s, code);
        ReleaseReceipt(s);
    }
    return code;
}

// Steps 14 to 16: LOGIN, or the sequence of older servers. 0 or the failure code.
int Identify(ENGAPICA* context, NucleusSession* s, LoginState* st, char* pictures)
{
    QueryValues r{};
    r.Command = NUCLEUS_API_LOGIN;
    r.iInteger2 = s->timezone;
    r.szString1 = s->catalog;
    r.szString2 = s->user;
    r.szString3 = st->clientId;
    if (pictures[0])
    {
        r.Data1 = pictures;
        r.cbData1 = static_cast<int32_t>(std::strlen(pictures) + 1);
    }
    r.Data2 = st->passwordBlock;
    r.cbData2 = kPasswordBlockSize;
    int code = dispatchRequest(context, s, nullptr, &r);
    if (code == -10002)
        code = LoginOlderServer(context, s, st);
    else if (code >= 0)
        s->receipt = r.Integer1;
    return code;
}

// Steps 8 to 17 on a made session; 0 or the failure code.
int Connect(ENGAPICA* context, NucleusSession* s, LoginState* st, QueryValues* record)
{
    const auto* cancel = static_cast<const volatile int*>(record->Data2);
    int code = openConnection(context, s, record->Integer1, cancel, st->sessionBytes);
    if (code != 0)
        return code;
    char pictures[520];
    SettlePictures(s, st, pictures, sizeof pictures);
    IdentifyClient(s, st);
    // The program logs in on its user-interface thread: the server's answers are awaited no
    // longer than the caller's time-out, and no longer than its cancel flag allows.
    boundAnswers(s, record->Integer1, cancel);
    code = explainEndedWait(context, s, Identify(context, s, st, pictures));
    clearAnswerBounds(s);
    if (code < 0)
        return code;
    int division = 0;
    if (GetConfigInt(&division, st->section, "ALTERDIVISION") == 0 && division == 1)
    {
        ENGAPICA scratch{};
        SendSimple(&scratch, s, NUCLEUS_API_COMMAND, "ALTER SESSION ALTER DIVISION", nullptr);
    }
    return 0;
}
} // namespace

int loginSession(ENGAPICA* context, QueryValues* record)
{
    NucleusSession* s = nullptr;
    int code = NewSession(&s);
    if (code != 0)
        return code;
    LoginState st{};
    st.netinfo = static_cast<NETINFO*>(record->Data1);
    if (!st.netinfo)
    {
        std::snprintf(context->szError, sizeof context->szError, "Missing NETINFO");
        code = -10000;
    }
    else
    {
        code = ReadDescription(context, s, &st);
        if (code == 0)
            code = Connect(context, s, &st, record);
    }
    // The clear password lives only in the caller's NETINFO and, up to here, in the session.
    Wipe(s->password, sizeof s->password);
    Wipe(st.passwordBlock, sizeof st.passwordBlock);
    if (code < 0)
    {
        FreeSession(s);
        if (st.netinfo)
            refillNetinfo(context, nullptr, st.netinfo);
        return code;
    }
    context->Receipt = s->number;
    ResetTransactionState(context, s);
    context->nAutocommit = 2;
    context->nAutorefresh = 0;
    context->nAccessMode = s->stateA;
    context->nIsolationLevel = s->stateB;
    context->nTransactionValue = s->stateC;
    refillNetinfo(context, s, st.netinfo);
    UnlockSession(s);
    return 0;
}

int logoutSession(ENGAPICA* context, NucleusSession* session)
{
    const int code = SendSimple(context, session, NUCLEUS_API_LOGOUT, nullptr, nullptr);
    if (code != -10002)
        return code;
    SendSimple(context, session, NUCLEUS_API_CLOSE, nullptr, nullptr);
    QueryValues r{};
    r.Command = NUCLEUS_API_QUTRCPT;
    r.Integer1 = session->receipt;
    return dispatchRequest(context, session, nullptr, &r);
}

int refillNetinfo(ENGAPICA* context, const NucleusSession* s, NETINFO* n)
{
    if (!n)
    {
        if (context)
            std::snprintf(context->szError, sizeof context->szError, "Missing NETINFO buffer");
        return -10000;
    }
    const char* date = n->pszDatePicture;
    const char* time = n->pszTimePicture;
    Wipe(n, sizeof *n);
    n->pszDatePicture = date;
    n->pszTimePicture = time;
    if (!s)
        return 0;
    Copy(n->szConnection, sizeof n->szConnection, s->connection);
    Copy(n->szCatalog, sizeof n->szCatalog, s->catalog);
    Copy(n->szUID, sizeof n->szUID, s->user);
    Copy(n->szHost, sizeof n->szHost, s->host);
    Copy(n->szServer, sizeof n->szServer, s->serverKindName);
    n->Port = s->port;
    n->Socket = s->socket;
    n->Timezone = s->timezone;
    n->ServerType = s->serverKind;
    n->ServerVersion[0] = s->major;
    n->ServerVersion[1] = s->minor;
    n->ServerVersion[2] = s->revision;
    n->ServerVersion[3] = s->build;
    n->DatePicture = s->datePicture;
    n->TimePicture = s->timePicture;
    return 0;
}

void encodeDatePicture(unsigned char out[16], const NUC_DATE_PICTURE* picture)
{
    int w[8] = {};
    if (!picture)
    {
        PutWords(out, w);
        return;
    }
    static const SeparatorSlot kSlots[3] = {{2, 8, 1}, {4, 8, 3}, {5, 0, 5}};
    w[0] = 4;
    int pos = 1, counted = 0, used = 0;
    for (const NUC_DATE_PICTURE_ITEM& item : picture->Items)
    {
        const bool full = item.nLength == -1;
        switch (item.nType)
        {
        case NUC_PICTURE_TYPE_YEAR:
            w[3] |= pos << 4 | (item.nLength == 2 ? 2 : 4);
            break;
        case NUC_PICTURE_TYPE_MONTH:
            w[2] |= pos << 4 | (item.bName ? (full ? 4 : 3) : (item.bLeadingZeros ? 2 : 1));
            break;
        case NUC_PICTURE_TYPE_DAY_OF_YEAR:
            w[1] |= pos << 4 | 3;
            break;
        case NUC_PICTURE_TYPE_DAY_OF_MONTH:
            w[1] |= pos << 4 | (item.bLeadingZeros ? 2 : 1);
            break;
        case NUC_PICTURE_TYPE_DAY_OF_WEEK:
            w[4] |= pos << 4 | (item.bName ? (full ? 4 : 3) : 2);
            break;
        default:
            continue;
        }
        ++pos;
        ++counted;
        if (counted > 0 && item.szSeparator[0])
            EncodeSeparator(w, kSlots, &used, pos++, item.szSeparator[0]);
    }
    PutWords(out, w);
}

void encodeTimePicture(unsigned char out[16], const NUC_TIME_PICTURE* picture)
{
    int w[8] = {};
    if (!picture)
    {
        PutWords(out, w);
        return;
    }
    static const SeparatorSlot kSlots[3] = {{4, 8, 1}, {5, 8, 2}, {5, 0, 3}};
    w[0] = 7;
    int pos = 1, used = 0;
    for (const NUC_TIME_PICTURE_ITEM& item : picture->Items)
    {
        switch (item.nType)
        {
        case NUC_PICTURE_TYPE_HOUR:
            w[2] |= pos & 0xF;
            w[1] |= item.bLeadingZeros ? 2 : 1;
            break;
        case NUC_PICTURE_TYPE_MINUTE:
            w[4] |= pos << 4;
            w[3] |= item.bLeadingZeros ? 0x20 : 0x10;
            break;
        case NUC_PICTURE_TYPE_SECOND:
            w[2] |= pos << 4;
            w[1] |= item.bLeadingZeros ? 0x20 : 0x10;
            break;
        case NUC_PICTURE_TYPE_QUALIFIER:
            w[4] |= pos;
            w[3] |= item.bUpperCase ? 1 : 0;
            break;
        default:
            continue;
        }
        ++pos;
        if (item.szSeparator[0])
            EncodeSeparator(w, kSlots, &used, pos++, item.szSeparator[0]);
    }
    if (picture->nClock == 1)
        w[3] |= 4;
    PutWords(out, w);
}

void buildSettingsBlock(unsigned char* out, const NucleusSession* s, bool dateText, const char* timeText)
{
    const bool big = s->bigEndian != 0;
    std::memset(out, 0, kSettingsBlockSize);
    PutWord(out + 12, 2, big);
    PutWord(out + 280, 2, big);
    PutWord(out + 286, 720, big);
    PutWord(out + 294, dateText ? 4 : 2, false);
    PutWord(out + 296, timeText && static_cast<unsigned char>(timeText[0]) == 1 ? 2 : 4, false);
    PutWord(out + 554, s->timezone, big);
    encodeDatePicture(out + 556, &s->datePicture);
    encodeTimePicture(out + 572, &s->timePicture);
}
} // namespace sand
