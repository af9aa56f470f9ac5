// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// AUtil: statement texts: the tables a SELECT reads (used by the cursors' AddRowIdentity) and the
// browse statement of a table dropped into an editor.
#include "DBUtilities/AUtil.h"

#include "CTarvikApp.h"
#include "Kernel/AConnection.h"
#include "QuoteIdentifier.h"

#include "core/CStringArray.h"

BOOL AUtil::GetTablesFromSelect(CStringArray& tables, CStringArray& aliases, const CString& statement)
{
    CString upper(statement);
    upper.MakeUpper();
    const int from = upper.Find("FROM");
    if (from < 0)
        return FALSE;
    CString list = statement.Mid(from + 4);
    list.Replace('\t', ' ');
    list.Replace('\r', ' ');
    list.Replace('\n', ' ');
    while (list.Replace("  ", " ") > 0)
    {
    }
    list.Replace(" ,", ",");
    list.Replace(", ", ",");
    list.Trim();

    int pos = 0;
    const int n = list.GetLength();
    while (pos < n)
    {
        int end = pos;
        while (end < n && list[end] != ' ' && list[end] != ',')
            ++end;
        const CString name = list.Mid(pos, end - pos);
        if (name.IsEmpty())
            break;
        CString alias;
        pos = end;
        if (pos < n && list[pos] == ' ')
        {
            int wordEnd = pos + 1;
            while (wordEnd < n && list[wordEnd] != ' ' && list[wordEnd] != ',')
                ++wordEnd;
            CString word = list.Mid(pos + 1, wordEnd - pos - 1);
            CString upperWord(word);
            upperWord.MakeUpper();
            const unsigned char first = word.IsEmpty() ? 0 : static_cast<unsigned char>(word[0]);
            if (((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0x80) &&
                upperWord != "WHERE" && upperWord != "ORDER")
            {
                alias = word;
                pos = wordEnd;
            }
        }
        tables.Add(name);
        aliases.Add(alias);
        if (pos < n && list[pos] == ',')
            ++pos;
        else
            break;
    }
    return tables.GetSize() > 0;
}

BOOL AUtil::GetTablesFromSelectStatement(CStringArray& tables, CStringArray& aliases,
                                         const CString& statement)
{
    CString head(statement);
    head.Trim();
    head = head.Left(6);
    head.MakeUpper();
    return head == "SELECT" && GetTablesFromSelect(tables, aliases, statement);
}

CString AUtil::BuildBrowseSelect(AConnection* pConnection, const CString& schema, const CString& objectName)
{
    const CString object = QuoteIdentifier(pConnection, objectName);
    CString sql;
    if (pConnection && pConnection->GetKind() == 6)
    {
        sql.Format("SELECT * FROM %s..%s", static_cast<LPCTSTR>(QuoteIdentifier(pConnection, schema)),
                   static_cast<LPCTSTR>(object));
        if (CTarvikApp* pApp = TarvikGetApp())
            pApp->SetQuotedIdentifierUsed(1);
        return sql;
    }
    if (schema.IsEmpty())
        sql.Format("SELECT * FROM %s", static_cast<LPCTSTR>(object));
    else
        sql.Format("SELECT * FROM %s.%s", static_cast<LPCTSTR>(QuoteIdentifier(pConnection, schema)),
                   static_cast<LPCTSTR>(object));
    return sql;
}
