// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridEditSql (see AGridEditSql.h), the statement texts of in-place editing; the
// dialects' names and literals are rows of the helpers' kinds table (AUtilKinds).
#include "ResultView/AGridEditSql.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AUtilKinds.h"
#include "Base/QuoteIdentifier.h"

#include <cctype>

namespace
{
// Turns names and cell values into pieces of SQL text for one server kind and takes such pieces
// apart again. What differs between dialects is looked up through AUtilKinds::Find, and a kind it
// does not find gets plain treatment: names unchanged, apostrophes doubled. Tables are split at
// their dots and their parts go through the same name rule as columns; BuildWhere combines that
// rule with the two literal writers. No state is kept between calls, but the name rule is also
// registered with AUtilKinds during static initialisation.
bool IsOrdinaryName(const CString& name, bool bLowerOnly)
{
    if (name.IsEmpty())
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // The character class functions are undefined for negative values, so a char above 127 has
        // to pass through unsigned char first.
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        const bool letter = std::isalpha(ch) != 0 || ch == '_';
        if (i == 0 ? !letter : !(letter || std::isdigit(ch) != 0))
            return false;
        if (bLowerOnly && std::isupper(ch) != 0)
            return false;
    }
    return true;
}

// Only the closing quote is doubled inside, since it alone could end the name early: with [ and ]
// the name a]b becomes [a]]b].
CString Enclose(const CString& name, const char* open, const char* close)
{
    CString inner(name);
    inner.Replace(close, CString(close) + close);
    return CString(open) + inner + close;
}

// Reads a quoted literal at pos (after blanks); advances pos behind it.
bool ReadQuoted(const CString& text, int& pos, CString& value)
{
    while (pos < text.GetLength() && text[pos] == ' ')
        ++pos;
    if (pos >= text.GetLength() || text[pos] != '\'')
        return false;
    // From here value is overwritten even if the literal turns out to be unterminated, so a caller
    // may use it only after true.
    value.Empty();
    for (++pos; pos < text.GetLength(); ++pos)
    {
        if (text[pos] == '\'')
        {
            // Two apostrophes in a row stand for one inside the literal: 'it''s' is read as it's.
            // Stepping over the second keeps it from being taken for the end.
            if (pos + 1 < text.GetLength() && text[pos + 1] == '\'')
            {
                value += '\'';
                ++pos;
                continue;
            }
            ++pos;
            return true;
        }
        value += text[pos];
    }
    return false;
}

// Skips blanks, then consumes ch if it comes next. Blanks stay consumed on failure too, which does
// no harm to ParseToDate because it gives up at the first failure.
bool ReadChar(const CString& text, int& pos, char ch)
{
    while (pos < text.GetLength() && text[pos] == ' ')
        ++pos;
    if (pos < text.GetLength() && text[pos] == ch)
    {
        ++pos;
        return true;
    }
    return false;
}
} // namespace

BOOL AGridEditSql::SplitIdentityName(const CString& name, CString& table, CString& key)
{
    // The last mark is the separator, because the earlier ones stand for dots: HR?EMP?ROWID gives
    // the table HR.EMP and the key ROWID.
    const int last = name.ReverseFind('?');
    if (last < 0)
        return FALSE;
    table = name.Left(last);
    table.Replace('?', '.');
    key = name.Mid(last + 1);
    // Both outputs are already written here, so a name such as ?ROWID returns FALSE with key
    // filled and table empty.
    return !table.IsEmpty() && !key.IsEmpty();
}

namespace
{
// The browse SELECT of the kinds that write names as the edit statements do takes this rule.
[[maybe_unused]] const bool kEditNameRuleInstalled = []
{
    // Runs as the initialiser of a constant that nothing reads; the lambda returns true merely to
    // give that constant a value.
    AUtilKinds::SetEditNameRule(&AGridEditSql::QuoteName);
    return true;
}();
} // namespace

CString AGridEditSql::QuoteName(AConnection* pConnection, int nKind, const CString& name)
{
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind);
    if (pKind == nullptr || pKind->pszOpenQuote == nullptr)
        return name;
    // The connection's own quoting is used only when it is of the requested kind. With no
    // connection, or one of another kind, the table's rule below decides.
    if (pKind->bConnectionQuotes && pConnection && pConnection->GetKind() == nKind)
        return QuoteIdentifier(pConnection, name);
    // A name goes without quotes only if its case fits the kind as well: under kLowerCase Emp is
    // quoted and emp is not, under kUpperCase EMP stays bare and emp is quoted.
    const bool bOrdinary =
        IsOrdinaryName(name, pKind->eOrdinaryName == AUtilKinds::kLowerCase) &&
        (pKind->eOrdinaryName != AUtilKinds::kUpperCase || name == CString(name).MakeUpper());
    return bOrdinary ? name : Enclose(name, pKind->pszOpenQuote, pKind->pszCloseQuote);
}

CString AGridEditSql::QuoteTable(AConnection* pConnection, int nKind, const CString& table)
{
    CString result;
    int start = 0;
    while (true)
    {
        const int dot = table.Find('.', start);
        // The text up to the next dot, or the rest after the last one. With square brackets as the
        // kind's quotes, dbo.Order Details keeps dbo and yields dbo.[Order Details].
        const CString part = dot < 0 ? table.Mid(start) : table.Mid(start, dot - start);
        // The table comes as the statement wrote it: an ordinary or already quoted part means
        // there what it means in the statement.
        const bool quoted = part.GetLength() > 1 && ((part[0] == '"' && part[part.GetLength() - 1] == '"') ||
                                                     (part[0] == '`' && part[part.GetLength() - 1] == '`') ||
                                                     (part[0] == '[' && part[part.GetLength() - 1] == ']'));
        result += quoted || IsOrdinaryName(part, false) ? part : QuoteName(pConnection, nKind, part);
        if (dot < 0)
            break;
        result += ".";
        start = dot + 1;
    }
    return result;
}

CString AGridEditSql::TextLiteral(int nKind, const CString& text)
{
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind);
    CString inner(text);
    inner.Replace("'", "''");
    // These kinds read a backslash in any literal as an escape, so it is doubled along with the
    // apostrophe: a\b'c becomes 'a\\b''c'.
    if (pKind && pKind->bBackslashLiterals)
    {
        CString escaped(text);
        escaped.Replace("\\", "\\\\");
        escaped.Replace("'", "''");
        return "'" + escaped + "'";
    }
    // The E prefix is added only when there is a backslash to protect; other texts keep the plain
    // form. The apostrophes in inner are doubled already.
    if (pKind && pKind->bEscapeLiterals && inner.Find('\\') >= 0)
    {
        inner.Replace("\\", "\\\\");
        return "E'" + inner + "'";
    }
    return "'" + inner + "'";
}

BOOL AGridEditSql::NumberLiteral(int nKind, const CString& text, CString& literal)
{
    CString value(text);
    value.Trim();
    // The comma is replaced before the check, so 1,5 passes as 1.5, while 1,234.5 turns into
    // 1.234.5 and fails at its second point.
    if (const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind); pKind && pKind->bDecimalComma)
        value.Replace(',', '.');
    int i = 0;
    const int n = value.GetLength();
    if (i < n && (value[i] == '+' || value[i] == '-'))
        ++i;
    int digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(value[i])))
        ++i, ++digits;
    if (i < n && value[i] == '.')
        for (++i; i < n && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
            ++digits;
    // Digits on both sides of the point are counted together: .5 and 5. pass, a lone sign or point
    // does not.
    if (digits == 0)
        return FALSE;
    if (i < n && (value[i] == 'e' || value[i] == 'E'))
    {
        ++i;
        if (i < n && (value[i] == '+' || value[i] == '-'))
            ++i;
        int expDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(value[i])))
            ++i, ++expDigits;
        if (expDigits == 0)
            return FALSE;
    }
    // Whatever is left over makes the text no number, so nothing but a complete number reaches the
    // SQL without apostrophes.
    if (i != n)
        return FALSE;
    literal = value;
    return TRUE;
}

BOOL AGridEditSql::ParseToDate(const CString& text, CString& value, CString& format)
{
    CString trimmed(text);
    trimmed.Trim();
    CString head = trimmed.Left(7);
    head.MakeUpper();
    if (head != "TO_DATE")
        return FALSE;
    int pos = 7;
    CString first;
    CString second;
    // The parts are read strictly in order, each call moving pos on for the next. A third argument
    // fails at the closing parenthesis.
    if (!ReadChar(trimmed, pos, '(') || !ReadQuoted(trimmed, pos, first) || !ReadChar(trimmed, pos, ',') ||
        !ReadQuoted(trimmed, pos, second) || !ReadChar(trimmed, pos, ')'))
        return FALSE;
    // Text behind the closing parenthesis means an expression and not a plain date call, so it is
    // refused.
    if (pos != trimmed.GetLength())
        return FALSE;
    value = first;
    format = second;
    return TRUE;
}

CString AGridEditSql::CutBeforeWhere(const CString& sql)
{
    const int n = sql.GetLength();
    // Holds the quote character that opened the current literal or name, 0 outside. A doubled
    // quote closes and at once reopens it, so the text after it still counts as quoted.
    char quote = 0;
    for (int i = 0; i < n; ++i)
    {
        const char ch = sql[i];
        if (quote)
        {
            if (ch == quote)
                quote = 0;
            continue;
        }
        if (ch == '\'' || ch == '"' || ch == '`')
        {
            quote = ch;
            continue;
        }
        const bool wordStart =
            i == 0 || !(std::isalnum(static_cast<unsigned char>(sql[i - 1])) || sql[i - 1] == '_');
        if (!wordStart || i + 5 > n)
            continue;
        CString word = sql.Mid(i, 5);
        word.MakeUpper();
        // Both neighbours are checked, so neither somewhere nor where_used matches. SELECT * FROM
        // t WHERE a = 1 is cut to SELECT * FROM t.
        const bool wordEnd =
            i + 5 == n || !(std::isalnum(static_cast<unsigned char>(sql[i + 5])) || sql[i + 5] == '_');
        if (word == "WHERE" && wordEnd)
        {
            CString head = sql.Left(i);
            head.TrimRight();
            return head;
        }
    }
    CString head(sql);
    head.TrimRight();
    return head;
}

CString AGridEditSql::BuildWhere(AConnection* pConnection, int nKind, const std::vector<WhereCell>& cells,
                                 const CString& lineEnd, BOOL bQuotedIdentifier)
{
    if (cells.empty())
        return CString();
    // Marks cells already written, since the cells of one grid row need not lie next to each other
    // in the selection.
    std::vector<bool> taken(cells.size(), false);
    CString clause = "WHERE (";
    size_t left = cells.size();
    auto condition = [&](const WhereCell& cell)
    {
        CString name = bQuotedIdentifier ? Enclose(cell.strColumn, "\"", "\"")
                                         : QuoteName(pConnection, nKind, cell.strColumn);
        if (cell.bNull)
            return name + " IS NULL ";
        CString literal;
        // A number column whose text is not a number falls back to a text literal, so the raw
        // value is not put into the SQL unquoted.
        if (!cell.bNumber || !NumberLiteral(nKind, cell.strValue, literal))
            literal = TextLiteral(nKind, cell.strValue);
        return name + " = " + literal;
    };
    while (left > 0)
    {
        // Finds the last cell not yet written; left > 0 guarantees there is one. Cells A=1 and
        // B='x' of row 1 followed by A=2 of row 2 give WHERE (A = 2), then OR (B = 'x' AND A = 1).
        size_t last = cells.size();
        while (last > 0 && taken[last - 1])
            --last;
        const WhereCell& first = cells[last - 1];
        taken[last - 1] = true;
        --left;
        clause += condition(first);
        for (size_t j = last - 1; j > 0; --j)
        {
            if (!taken[j - 1] && cells[j - 1].nRow == first.nRow)
            {
                taken[j - 1] = true;
                --left;
                clause += " AND " + condition(cells[j - 1]);
            }
        }
        clause += ")";
        if (left > 0)
            clause += lineEnd + "OR (";
    }
    return clause;
}
