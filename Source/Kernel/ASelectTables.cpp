// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the tables a SELECT reads (see ASelectTables.h).
#include "Kernel/ASelectTables.h"

#include "core/CStringArray.h"

BOOL ASelectTables::Read(CStringArray& tables, CStringArray& aliases, const CString& statement)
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

BOOL ASelectTables::ReadSelect(CStringArray& tables, CStringArray& aliases, const CString& statement)
{
    CString head(statement);
    head.Trim();
    head = head.Left(6);
    head.MakeUpper();
    return head == "SELECT" && Read(tables, aliases, statement);
}
