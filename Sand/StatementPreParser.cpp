// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the statement pre-parser (see the header).
#include "StatementPreParser.h"

#include "TokenScanner.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace sand
{
namespace
{
enum class State
{
    Normal,
    Quoted,
    LineComment,
    BlockComment,
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void TrimEnd(char* out, size_t* n)
{
    while (*n > 0 && IsBlank(out[*n - 1]))
        --*n;
    if (*n > 0 && out[*n - 1] == ';')
    {
        size_t before = *n - 1;
        while (before > 0 && out[before - 1] == ' ')
            --before;
        out[before] = ';';
        *n = before + 1;
    }
    out[*n] = 0;
}

// Reads the statement's tokens one after the other; words compare without regard to case.
struct Reader
{
    const char* text;
    int position = 0;
    int kind = TOKEN_END;
    char token[kTokenTextSize] = {};

    bool next()
    {
        kind = nextToken(token, text, &position);
        return kind != TOKEN_ERROR;
    }
    bool word(const char* expected)
    {
        return next() && kind == TOKEN_WORD && strcasecmp(token, expected) == 0;
    }
    bool isWord(const char* expected) const { return kind == TOKEN_WORD && strcasecmp(token, expected) == 0; }
    bool end() { return next() && kind == TOKEN_END; }
    // The next word as one of the choices, then the end: its index, or -1.
    int choice(std::initializer_list<const char*> words)
    {
        if (!next() || kind != TOKEN_WORD)
            return -1;
        int index = 0;
        for (const char* w : words)
        {
            if (strcasecmp(token, w) == 0)
                return end() ? index : -1;
            ++index;
        }
        return -1;
    }
};

bool TransactionForm(Reader& r)
{
    if (!r.next() || r.kind != TOKEN_WORD)
        return false;
    if (r.isWord("READ"))
        return r.choice({"ONLY", "WRITE"}) >= 0;
    if (!r.isWord("ISOLATION") || !r.word("LEVEL") || !r.next() || r.kind != TOKEN_WORD)
        return false;
    if (r.isWord("EXCLUSIVE") || r.isWord("SERIALIZABLE"))
        return r.end();
    if (r.isWord("READ"))
        return r.choice({"UNCOMMITTED", "COMMITTED"}) >= 0;
    return r.isWord("REPEATABLE") && r.word("READ") && r.end();
}

PreParseKind Handled(int* result, int value)
{
    *result = value;
    return PREPARSE_HANDLED;
}

// ALTER SESSION SET <setting> ...; PREPARSE_PLAIN for any other form.
PreParseKind SessionSetting(ENGAPICA* context, NucleusSession* s, Reader& r, int* result)
{
    if (!r.word("SESSION") || !r.word("SET") || !r.next() || r.kind != TOKEN_WORD)
        return PREPARSE_PLAIN;
    int32_t* onOff = r.isWord("DECRYPTION")   ? &s->decryption
                     : r.isWord("AUTOCOMMIT") ? &s->autocommit
                                              : nullptr;
    if (r.isWord("FULL"))
    {
        if (!r.word("DESCRIBE"))
            return PREPARSE_PLAIN;
        onOff = &s->fullDescribe;
    }
    if (onOff)
    {
        const int c = r.choice({"OFF", "ON"});
        if (c < 0)
            return PREPARSE_PLAIN;
        *onOff = c;
        return Handled(result, 0);
    }
    if (r.isWord("AUTOREFRESH"))
    {
        static const int kModes[] = {0, 8, 2};
        const int c = r.choice({"OFF", "COMMIT", "ROLLBACK"});
        if (c < 0)
            return PREPARSE_PLAIN;
        s->autorefresh = kModes[c];
        return Handled(result, 0);
    }
    if (!r.isWord("MAXROWS") || !r.next())
        return PREPARSE_PLAIN;
    if (r.isWord("OFF"))
    {
        if (!r.end())
            return PREPARSE_PLAIN;
        s->maxRows = 0;
        return Handled(result, 0);
    }
    if (r.kind != TOKEN_COMPARISON || std::strcmp(r.token, "=") != 0 || !r.next() || r.kind != TOKEN_NUMBER)
        return PREPARSE_PLAIN;
    char number[kTokenTextSize];
    std::memcpy(number, r.token, sizeof number);
    if (!r.end())
        return PREPARSE_PLAIN;
    int64_t value = 0;
    char* digits = number;
    bool whole = *digits != 0;
    for (char* c = digits; *c; ++c)
        whole = whole && *c >= '0' && *c <= '9';
    if (!whole || !ParseInt64(number, &value) || value < 0)
    {
        std::snprintf(context->szError, sizeof context->szError, "MAXROWS value out of range");
        return Handled(result, -10000);
    }
    s->maxRows = value;
    return Handled(result, 0);
}
} // namespace

char* NormaliseStatement(const char* text, int* markers)
{
    if (markers)
        *markers = 0;
    const size_t length = text ? std::strlen(text) : 0;
    char* out = static_cast<char*>(Allocate(static_cast<long long>(length) + 1));
    if (!out)
        return nullptr;
    size_t n = 0;
    State state = State::Normal;
    char quote = 0;
    int depth = 0;
    bool lastBlank = true;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        const char next = i + 1 < length ? text[i + 1] : 0;
        switch (state)
        {
        case State::Normal:
            if (c == '\r')
                continue;
            if (c == '\n' || c == '\t' || c == ' ')
            {
                if (!lastBlank)
                    out[n++] = ' ';
                lastBlank = true;
                continue;
            }
            lastBlank = false;
            out[n++] = c;
            if (c == '?' && markers)
                ++*markers;
            else if (c == '\'' || c == '"')
                state = State::Quoted, quote = c;
            else if ((c == '-' && next == '-') || (c == '/' && next == '*'))
            {
                out[n++] = next;
                ++i;
                state = c == '-' ? State::LineComment : State::BlockComment;
                depth = 1;
            }
            break;
        case State::Quoted:
            out[n++] = c;
            if (c == quote && next == quote)
                out[n++] = text[++i];
            else if (c == quote)
                state = State::Normal;
            break;
        case State::LineComment:
            if (c == '\r')
                continue;
            out[n++] = c == '\t' ? ' ' : c;
            if (c == '\n')
                state = State::Normal;
            break;
        case State::BlockComment:
            if (c == '\r')
                continue;
            out[n++] = c;
            if ((c == '/' && next == '*') || (c == '*' && next == '/'))
            {
                out[n++] = text[++i];
                depth += c == '/' ? 1 : -1;
                if (depth == 0)
                    state = State::Normal;
            }
            break;
        }
    }
    TrimEnd(out, &n);
    return out;
}

PreParseKind PreParseCommand(ENGAPICA* context, NucleusSession* s, const char* text, int* result)
{
    *result = 0;
    Reader r{text};
    if (!r.next() || r.kind != TOKEN_WORD)
        return PREPARSE_PLAIN;
    if (r.isWord("COMMIT") || r.isWord("ROLLBACK"))
    {
        const PreParseKind kind = r.isWord("COMMIT") ? PREPARSE_COMMIT : PREPARSE_ROLLBACK;
        if (!r.next())
            return PREPARSE_PLAIN;
        if (r.kind == TOKEN_END)
            return kind;
        return r.isWord("WORK") && r.end() ? kind : PREPARSE_PLAIN;
    }
    if (r.isWord("START") || r.isWord("SET"))
        return r.word("TRANSACTION") && TransactionForm(r) ? PREPARSE_TRANSACTION : PREPARSE_PLAIN;
    if (r.isWord("ALTER"))
        return SessionSetting(context, s, r, result);
    if (r.isWord("NO"))
        return r.word("OP") && r.end() ? Handled(result, 0) : PREPARSE_PLAIN;
    if (r.isWord("SELECT"))
    {
        AutorefreshHook(s, s->autorefresh);
        return PREPARSE_ROW;
    }
    for (const char* w : {"INSERT", "DELETE", "UPDATE"})
        if (r.isWord(w))
            return PREPARSE_ROW;
    for (const char* w : {"CREATE", "DROP", "GRANT", "RENAME"})
        if (r.isWord(w))
            return PREPARSE_DEFINITION;
    return PREPARSE_PLAIN;
}

int IsDmlStatement(const char* text)
{
    Reader r{text};
    if (!r.next() || r.kind != TOKEN_WORD)
        return 0;
    for (const char* w : {"SELECT", "INSERT", "DELETE", "UPDATE"})
        if (r.isWord(w))
            return 1;
    return 0;
}

int AutorefreshHook(NucleusSession*, int)
{
    return 0;
}

int AutocommitHook(NucleusSession*)
{
    return 0;
}
} // namespace sand
