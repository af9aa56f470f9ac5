// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the tokenizer and the printable forms of tokens.
#include "basic/c_token.h"

#include "basic/c_source_reader.h"
#include "basic/token.h"

#include "core/StringFormat.h"

#include <cstring>
#include <string>

namespace
{
bool IsOperatorChar(char ch)
{
    return ch != '\0' && std::strchr("'()*+,-/;<=>^", ch) != nullptr;
}

bool IsNameChar(char ch)
{
    return BasicString::IsLetter(ch) || BasicString::IsDigit(ch) || ch == '_' || ch == '$';
}
} // namespace

c_token::c_token()
{
    Clear();
}

void c_token::Clear()
{
    szDisplay[0] = '\0';
    szName[0] = '\0';
    nKind = TOKEN_END_OF_LINE;
    nInteger = 0;
    dFloating = 0;
    strString.Empty();
}

int32_t c_token::NextToken(c_source_reader& reader)
{
    if (ReadToken(reader) != TOKEN_END)
        return nKind;
    // One word of look-ahead: "end if" and its kin are one token; after any other token the
    // reader goes back (the look-ahead's name and values stay in the record).
    const int32_t nPosition = reader.GetPosition();
    switch (ReadToken(reader))
    {
    case TOKEN_IF:
        return nKind = TOKEN_ENDIF;
    case TOKEN_DIALOG:
        return nKind = TOKEN_ENDDIALOG;
    case TOKEN_SUB:
        return nKind = TOKEN_ENDSUB;
    case TOKEN_FUNCTION:
        return nKind = TOKEN_ENDFUNCTION;
    default:
        break;
    }
    reader.Seek(nPosition);
    return nKind = TOKEN_END;
}

int32_t c_token::ReadToken(c_source_reader& reader)
{
    for (;;)
    {
        const char ch = reader.NextChar();
        switch (ch)
        {
        case '\n':
            // A line end right after another one counts as a blank.
            if (nKind == TOKEN_END_OF_LINE)
                continue;
            return nKind = TOKEN_END_OF_LINE;
        case '\0':
            return nKind = TOKEN_END_OF_TEXT;
        case ' ':
        case '\t':
        case '\r':
            continue;
        case '"':
            ReadString(reader);
            return nKind = TOKEN_STRING;
        default:
            break;
        }
        if (IsOperatorChar(ch))
            return ReadOperator(ch, reader);
        if (BasicString::IsDigit(ch) || ch == '.')
        {
            reader.Back();
            return nKind = reader.ReadNumber(nInteger, dFloating) ? TOKEN_INTEGER : TOKEN_FLOATING;
        }
        return ReadName(ch, reader);
    }
}

void c_token::ReadString(c_source_reader& reader)
{
    strString.Empty();
    for (;;)
    {
        const char ch = reader.NextChar();
        if (ch == '\0' || ch == '"')
            return;
        if (ch != '\\')
        {
            strString.Append(ch);
            continue;
        }
        // \" and \\ give the second character; a backslash before anything else stays.
        const char next = reader.NextChar();
        if (next != '"' && next != '\\')
            strString.Append(ch);
        if (next == '\0')
            return;
        strString.Append(next);
    }
}

int32_t c_token::ReadOperator(char first, c_source_reader& reader)
{
    const char next = reader.NextChar();
    if (first == '<' && next == '>')
        return nKind = TOKEN_NOT_EQUAL;
    if (first == '<' && next == '=')
        return nKind = TOKEN_LESS_OR_EQUAL;
    if (first == '>' && next == '=')
        return nKind = TOKEN_GREATER_OR_EQUAL;
    reader.Unread(next);
    if (first == '\'')
        return SkipComment(reader);
    return nKind = static_cast<unsigned char>(first);
}

int32_t c_token::ReadName(char first, c_source_reader& reader)
{
    int nLength = 0;
    szName[nLength++] = first;
    char ch = reader.NextChar();
    for (; IsNameChar(ch); ch = reader.NextChar())
    {
        // Past 63 bytes the name is consumed but not kept.
        if (nLength < kMaxNameLength)
            szName[nLength++] = ch;
    }
    szName[nLength] = '\0';
    // The previous token's kind decides whether a name followed by ":" starts its line.
    if (nKind == TOKEN_END_OF_LINE && ch == ':')
        nKind = TOKEN_LABEL;
    else
    {
        reader.Unread(ch);
        nKind = TOKEN_IDENTIFIER;
    }
    if (const c_reserved_word* pWord = FindReservedWord(szName))
    {
        if (pWord->nKind == TOKEN_COMMENT)
            return SkipComment(reader);
        nKind = pWord->nKind;
    }
    return nKind;
}

int32_t c_token::SkipComment(c_source_reader& reader)
{
    // A comment on a last line without line end ends at the end of the text.
    for (char ch = reader.NextChar(); ch != '\n' && ch != '\0'; ch = reader.NextChar())
    {
    }
    return nKind = TOKEN_END_OF_LINE;
}

const char* c_token::ShowToken()
{
    std::string text;
    switch (nKind)
    {
    case TOKEN_STRING:
        text = AfxFormatString("string '%s'", strString.GetText());
        break;
    case TOKEN_INTEGER:
        text = AfxFormatString("integer %d", nInteger);
        break;
    case TOKEN_FLOATING:
        text = AfxFormatString("floating %f", dFloating);
        break;
    case TOKEN_IDENTIFIER:
        text = AfxFormatString("identifier '%s'", szName);
        break;
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case ';':
    case '<':
    case '=':
    case '>':
    case '^':
    case TOKEN_MOD: // the code of "%"
        text.assign(1, static_cast<char>(nKind));
        break;
    case TOKEN_AND:
        text = "and";
        break;
    case TOKEN_NOT:
        text = "not";
        break;
    case TOKEN_OR:
        text = "or";
        break;
    case TOKEN_XOR:
        text = "xor";
        break;
    case TOKEN_NOT_EQUAL:
        text = "<>";
        break;
    case TOKEN_LESS_OR_EQUAL:
        text = "<=";
        break;
    case TOKEN_GREATER_OR_EQUAL:
        text = ">=";
        break;
    default:
        break;
    }
    const size_t nLength = text.size() < kMaxDisplayLength ? text.size() : kMaxDisplayLength;
    std::memcpy(szDisplay, text.data(), nLength);
    szDisplay[nLength] = '\0';
    return szDisplay;
}
