// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: identifier character classes and identifier quoting (see QuoteIdentifier.h).
#include "QuoteIdentifier.h"

#include "Connection/AConnection.h"

namespace
{
bool isAsciiLetter(int ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool isAsciiDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

// Whether Oracle would not read the name back unchanged without quotes.
bool needsOracleQuotes(const CString& name)
{
    if (name.IsEmpty())
        return false;
    if (name.Find(' ') >= 0 || name[0] == '_' || name[0] == '%')
        return true;
    // A double quote cannot stand in an unquoted name; left bare it would open a quoted one.
    if (name.Find('"') >= 0)
        return true;
    CString upper = name;
    upper.MakeUpper();
    return upper != name;
}
} // namespace

BOOL IsExtendedIdentifierChar(unsigned int ch)
{
    return (ch >= 128 || ch == '_') ? TRUE : FALSE;
}

BOOL IsIdentifierStartChar(int ch)
{
    return (isAsciiLetter(ch) || IsExtendedIdentifierChar(static_cast<unsigned int>(ch))) ? TRUE : FALSE;
}

BOOL IsIdentifierChar(int ch)
{
    return (isAsciiLetter(ch) || isAsciiDigit(ch) || IsExtendedIdentifierChar(static_cast<unsigned int>(ch)))
               ? TRUE
               : FALSE;
}

CString QuoteIdentifier(AConnection* connection, const CString& name)
{
    if (!connection || connection->GetKind() != DBKIND_ORACLE || !needsOracleQuotes(name))
        return name;
    CString inner = name;
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

CString QuoteIdentifierText(AConnection* connection, const char* name)
{
    const CString copy(name ? name : "");
    return QuoteIdentifier(connection, copy);
}
