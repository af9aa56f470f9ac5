// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridEditSql, the statement texts of editing a result in place (CMyGridView's
// update, delete and insert of a record, and the WHERE clause built from selected cells). Plain
// functions over strings, callable without a window or a server; any thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AGridEditSql
{
public:
    // An identity column is named "table?key" with every "." of the table written as "?": the
    // text before the last "?" (with "?" back to ".") is the table, the rest the key column.
    // FALSE for a name without "?".
    static BOOL SplitIdentityName(const CString& name, CString& table, CString& key);

    // One name as it goes into SQL on the server kind. Oracle follows QuoteIdentifier (the
    // connection may be null); on the other kinds an ordinary name (a letter or "_" followed by
    // letters, digits and "_") stays as it is, except on PostgreSQL where an upper-case letter
    // needs quotes to survive; any other name is quoted in the kind's dialect ("..." on
    // PostgreSQL, `...` on MySQL, [...] on SQL Server, the closing character doubled inside).
    static CString QuoteName(AConnection* pConnection, int nKind, const CString& name);
    // A table as the statement wrote it, "." between schema and name: an ordinary or already
    // quoted part stays as written (it means the same as in the statement), any other part is
    // quoted by QuoteName.
    static CString QuoteTable(AConnection* pConnection, int nKind, const CString& table);

    // A text value as a literal of the kind: enclosed in apostrophes, apostrophes doubled;
    // MySQL doubles backslashes as well; on PostgreSQL a value holding a backslash becomes an
    // E'' literal with the backslashes doubled, so that it reads the same whatever the server's
    // standard_conforming_strings.
    static CString TextLiteral(int nKind, const CString& text);
    // A number column's text as written into SQL: trimmed, on Oracle every "," made "."; only
    // an optional sign, digits with at most one decimal point and an optional exponent pass.
    // FALSE (literal untouched) for anything else, the empty text included.
    static BOOL NumberLiteral(int nKind, const CString& text, CString& literal);
    // TRUE when the text (trimmed) is exactly TO_DATE('value','format') (any case, blanks around
    // the parts allowed, apostrophes inside doubled); the two texts come back without quotes.
    static BOOL ParseToDate(const CString& text, CString& value, CString& format);

    // A selected cell for BuildWhere: its grid row and column, the column's name, its value.
    struct WhereCell
    {
        int nRow = 0;
        int nCol = 0;
        CString strColumn;
        CString strValue;
        BOOL bNull = FALSE;   // the value is a null (written as IS NULL)
        BOOL bNumber = FALSE; // the column is a number column (value without apostrophes)
    };
    // head: the statement cut before its WHERE keyword (a "WHERE" inside a literal, a quoted
    // name or a longer word does not count) and trimmed on the right.
    static CString CutBeforeWhere(const CString& sql);
    // The clause "WHERE (a = 1 AND b = 'x')<line end>OR (...)": one group per grid row, the rows
    // and the cells of a row taken from the last selected cell backwards; names through
    // QuoteName, in double quotes when bQuotedIdentifier; a number value that is not a number is
    // written as a text literal. Empty for no cells.
    static CString BuildWhere(AConnection* pConnection, int nKind, const std::vector<WhereCell>& cells,
                              const CString& lineEnd, BOOL bQuotedIdentifier);
};
