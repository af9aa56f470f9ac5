// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the statement token scanner used by the pre-parser.
#include "TokenScanner.h"

#include <cstring>

namespace sand
{
namespace
{
// Splits statement text into tokens, one per call, with the caller's position as the only state
// kept between calls. nextToken drops leading white space and comments and leaves the rest to
// scanToken, which picks a scanner by the first character. The scanners read ahead with a local
// index and write *position back only on success, so after TOKEN_ERROR it still stands at the
// start of the offending token. The token buffer receives the characters, except for a string
// literal, where it carries a start and a length instead.
constexpr int kMaxToken = 256;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Copies text[from, to) into the token; false when it is longer than a token may be.
bool Take(char* token, const char* text, int from, int to)
{
    // Exactly 256 characters still fit: the terminator then lands in token[256], the last byte of
    // the buffer.
    if (to - from > kMaxToken)
        return false;
    std::memcpy(token, text + from, static_cast<size_t>(to - from));
    token[to - from] = '\0';
    return true;
}

int ScanWord(char* token, const char* text, int* position)
{
    int end = *position;
    while (IsLetter(text[end]) || IsDigit(text[end]))
        ++end;
    if (!Take(token, text, *position, end))
        return TOKEN_ERROR;
    *position = end;
    return TOKEN_WORD;
}

int ScanNumber(char* token, const char* text, int* position)
{
    int end = *position;
    // The reading is loose: digits, points and exponent letters are taken in any order, so 1.2.3
    // is one token. A sign belongs to the number only right after E or e: 1.5e-3 is one token,
    // while 1-2 stops after the 1.
    for (;;)
    {
        const char c = text[end];
        if (IsDigit(c) || c == '.' || c == 'E' || c == 'e')
            ++end;
        else if ((c == '+' || c == '-') && end > *position && (text[end - 1] == 'E' || text[end - 1] == 'e'))
            ++end;
        else
            break;
    }
    if (!Take(token, text, *position, end))
        return TOKEN_ERROR;
    *position = end;
    return TOKEN_NUMBER;
}

int ScanString(char* token, const char* text, int* position)
{
    const int start = *position + 1;
    int end = start;
    for (;;)
    {
        if (text[end] == '\0')
            return TOKEN_ERROR;
        if (text[end] == '\'')
        {
            // A doubled quote belongs to the literal and stays doubled in the text the span
            // covers.
            if (text[end + 1] != '\'')
                break;
            end += 2;
            continue;
        }
        ++end;
    }
    // For 'it''s' at position 0 the span is start 1, length 5, and *position becomes 7. Since no
    // characters are copied, kMaxToken does not limit a literal.
    const int32_t span[2] = {start, end - start};
    std::memcpy(token, span, sizeof span);
    *position = end + 1;
    return TOKEN_STRING;
}

int ScanQuotedName(char* token, const char* text, int* position)
{
    int end = *position + 1;
    int length = 0;
    for (;;)
    {
        const char c = text[end];
        // A point inside the quotes is an error, just like a missing closing quote.
        if (c == '\0' || c == '.')
            return TOKEN_ERROR;
        if (c == '"')
        {
            if (text[end + 1] != '"')
                break;
            ++end; // a doubled quote stands for one
        }
        // Tested before each store, so a doubled quote counts as one character and the terminator
        // keeps its place.
        if (length == kMaxToken)
            return TOKEN_ERROR;
        token[length++] = text[end++];
    }
    token[length] = '\0';
    *position = end + 1;
    return TOKEN_QUOTED_NAME;
}

int ScanOperator(char* token, const char* text, int* position)
{
    const char c = text[*position];
    const char next = text[*position + 1];
    int length = 1;
    int code = TOKEN_COMPARISON;
    if (c == '<' && (next == '>' || next == '='))
        length = 2;
    else if (c == '>' && next == '=')
        length = 2;
    else if (c == '!' || c == '|')
    {
        // A lone '!' or '|' starts no token, so the second character must match before anything is
        // taken.
        if (next != (c == '!' ? '=' : '|'))
            return TOKEN_ERROR;
        length = 2;
        code = c == '!' ? TOKEN_COMPARISON : TOKEN_CONCAT;
    }
    Take(token, text, *position, *position + length);
    *position += length;
    return code;
}

// The one-character tokens; TOKEN_ERROR for a character that no token starts with.
int SingleCharacter(char c)
{
    switch (c)
    {
    case '*':
        return TOKEN_STAR;
    case '\\':
        return TOKEN_BACKSLASH;
    case '^':
        return TOKEN_CARET;
    case '}':
        return TOKEN_CLOSE_BRACE;
    case ']':
        return TOKEN_CLOSE_BRACKET;
    case ')':
        return TOKEN_CLOSE_PAREN;
    case ':':
        return TOKEN_COLON;
    case ',':
        return TOKEN_COMMA;
    case ';':
        return TOKEN_END;
    case '/':
        return TOKEN_SLASH;
    case '-':
        return TOKEN_MINUS;
    case '\n':
        return TOKEN_LINE_FEED;
    case '{':
        return TOKEN_OPEN_BRACE;
    case '[':
        return TOKEN_OPEN_BRACKET;
    case '(':
        return TOKEN_OPEN_PAREN;
    case '.':
        return TOKEN_DOT;
    case '+':
        return TOKEN_PLUS;
    case '#':
        return TOKEN_HASH;
    case '?':
        return TOKEN_QUESTION;
    default:
        return TOKEN_ERROR;
    }
}

void SkipLineComment(const char* text, int* position)
{
    // The line feed itself stays unread, and nextToken then returns it as TOKEN_LINE_FEED.
    while (text[*position] && text[*position] != '\n')
        ++*position;
}

// *position stands after the opening "/*"; comments nest.
void SkipBlockComment(const char* text, int* position)
{
    int depth = 1;
    int p = *position;
    while (text[p] && depth > 0)
    {
        if (text[p] == '/' && text[p + 1] == '*')
        {
            ++depth;
            p += 2;
        }
        else if (text[p] == '*' && text[p + 1] == '/')
        {
            --depth;
            p += 2;
        }
        else
            ++p;
    }
    *position = p;
}
} // namespace

int scanToken(char token[kTokenTextSize], const char* text, int* position)
{
    token[0] = '\0';
    while (text[*position] == '\r')
        ++*position;
    const char c = text[*position];
    if (IsLetter(c))
        return ScanWord(token, text, position);
    // The look-ahead separates .5, a number, from the point in a.b, which becomes TOKEN_DOT.
    if (IsDigit(c) || (c == '.' && IsDigit(text[*position + 1])))
        return ScanNumber(token, text, position);
    if (c == '\'')
        return ScanString(token, text, position);
    if (c == '"')
    {
        const int code = ScanQuotedName(token, text, position);
        // The scanner writes characters as it goes, so a failed name would otherwise leave an
        // unterminated part of itself in the buffer.
        if (code == TOKEN_ERROR)
            token[0] = '\0';
        return code;
    }
    if (c == '=' || c == '<' || c == '>' || c == '!' || c == '|')
        return ScanOperator(token, text, position);
    if (c == ' ' || c == '\t')
    {
        std::strcpy(token, " ");
        ++*position;
        return TOKEN_BLANK;
    }
    // The position stays on the terminator, so a further call gives TOKEN_END again.
    if (c == '\0')
        return TOKEN_END;
    const int code = SingleCharacter(c);
    if (code == TOKEN_ERROR)
        return TOKEN_ERROR;
    token[0] = c;
    token[1] = '\0';
    ++*position;
    return code;
}

int nextToken(char token[kTokenTextSize], const char* text, int* position)
{
    token[0] = '\0';
    if (!text)
    {
        *position = -1;
        return TOKEN_END;
    }
    while (text[*position] == ' ' || text[*position] == '\t' || text[*position] == '\r' ||
           text[*position] == '\n')
        ++*position;
    int code = scanToken(token, text, position);
    // scanToken has already consumed the first '-' or '/', so the character now at *position
    // decides whether a comment opens. Without a second mark the loop ends and the plain
    // TOKEN_MINUS or TOKEN_SLASH is returned.
    for (;;)
    {
        if (code == TOKEN_BLANK)
            ;
        else if (code == TOKEN_MINUS && text[*position] == '-')
            SkipLineComment(text, position);
        else if (code == TOKEN_SLASH && text[*position] == '*')
        {
            ++*position;
            SkipBlockComment(text, position);
        }
        else
            break;
        code = scanToken(token, text, position);
    }
    // A ';' arrives with its character in the token. Clearing it gives both kinds of end the same
    // empty text, though *position has moved past the ';'.
    if (code == TOKEN_END)
        token[0] = '\0';
    return code;
}

void StringTokenSpan(const char token[kTokenTextSize], int32_t* start, int32_t* length)
{
    int32_t span[2];
    // Copied as bytes because a char buffer need not be aligned for int32_t. The result has a
    // meaning only for a token returned with TOKEN_STRING.
    std::memcpy(span, token, sizeof span);
    *start = span[0];
    *length = span[1];
}
} // namespace sand
