// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AAnalyticUtil, texts and look-ups of the SAND Analytic Server.
#include "DBUtilities/AAnalyticUtil.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AAnalyticCursor.h"
#include "Base/QuoteIdentifier.h"

namespace
{
// Whether position nPos of the text lies inside a quoted literal ('...') or a quoted name
// ("..."); a doubled quote inside stays inside.
bool InsideQuotes(const CString& text, int nPos)
{
    // Holds the quote character that opened the current literal or name, 0 outside. Only the same
    // character closes it, so the apostrophe in "O'Neil" opens no literal. A doubled quote needs
    // no case of its own: the first closes, the second opens again.
    char chOpen = 0;
    // The character at nPos itself is not looked at, so a position on an opening quote still
    // counts as outside.
    for (int i = 0; i < nPos; ++i)
    {
        const char ch = text[i];
        if (chOpen == 0 && (ch == '\'' || ch == '"'))
            chOpen = ch;
        else if (ch == chOpen)
            chOpen = 0;
    }
    return chOpen != 0;
}
} // namespace

void AAnalyticUtil::FormatColumnType(CString& out, const CString& column, const CString& type,
                                     const CString& length, const CString& scale, int bWithName)
{
    // The blank follows even when the name is left out: type INTEGER without a name gives "
    // INTEGER".
    out = bWithName ? column : CString();
    out += " ";
    out += type;
    // PRICE, DECIMAL, 10 and 2 give "PRICE DECIMAL(10,2)". A type in neither list stays bare,
    // whatever length and scale hold.
    if (type == "CHAR" || type == "CHARACTER" || type == "VARCHAR" || type == "CHARACTER VARYING" ||
        type == "CHAR VARYING")
        out += "(" + length + ")";
    else if (type == "DECIMAL" || type == "DEC" || type == "NUMERIC")
        out += "(" + length + "," + scale + ")";
}

CString AAnalyticUtil::FormatSelect(const CString& statement, const CString& lineEnd)
{
    CString text = statement;
    const CString breakText = lineEnd + "\t";
    // The blanks belong to the words: the one behind " OR " keeps it from matching the start of "
    // ORDER BY ". Each word gets its own pass over the text as the earlier passes left it.
    for (LPCTSTR pszWord : {" AS ", " FROM ", " WHERE ", " AND ", " OR ", " GROUP BY ", " ORDER BY "})
    {
        const CString word(pszWord);
        int nPos = text.Find(word, 0);
        while (nPos >= 0)
        {
            // The quotes are counted again from the start of the changed text, because earlier
            // insertions have moved the positions.
            if (!InsideQuotes(text, nPos))
            {
                text.Insert(nPos, breakText);
                // Puts nPos back on the word, which the insertion pushed to the right. Without
                // this step, a break text at least as long as the word would let the next search
                // find the same word again and never end.
                nPos += breakText.GetLength();
            }
            nPos = text.Find(word, nPos + word.GetLength());
        }
    }
    return text;
}

void AAnalyticUtil::FormatSelect(CString& out, const CString& statement)
{
    CString lineEnd;
    GetNewLine(lineEnd);
    out = FormatSelect(statement, lineEnd);
}

void AAnalyticUtil::GetNewLine(CString& out)
{
    AUtil util;
    out = util.GetLineEnd();
}

void AAnalyticUtil::GetTab(CString& out)
{
    out = "\t";
}

void AAnalyticUtil::GetNewLineTab(CString& out)
{
    GetNewLine(out);
    out += "\t";
}

void AAnalyticUtil::GetBlankLineTab(CString& out)
{
    CString lineEnd;
    GetNewLine(lineEnd);
    out = lineEnd + lineEnd + "\t";
}

void AAnalyticUtil::GetDomainName(CString& out, AConnection* pConnection, int nDomain)
{
    // Emptied first, so a failed statement or a missing row leaves no earlier value of the
    // caller's behind.
    out.Empty();
    CString statement;
    statement.Format(
        "SELECT s.name || '.' || d.name FROM   public.domains d, \t   public.schemas s WHERE  d.domainid "
        "= %d AND    d.schemaid = s.schemaid AND    LEFT(d.name, 1) <> '_'",
        nDomain);
    AAnalyticCursor cursor(pConnection, &statement, 0);
    // The cursor is given the address of this buffer, and the fetched column is read from it
    // below. It is bound before execute and has to outlive the fetch. Schema and domain are joined
    // in the statement, so one buffer is enough.
    CString buffer(' ', 4096);
    cursor.describeSelect(pConnection, &buffer);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return;
    }
    if (cursor.fetch() == 0)
        out = buffer;
    cursor.close();
}

void AAnalyticUtil::GetPrivilegeName(CString& out, const CString& privilege)
{
    // The letters are compared with case: "g" falls through to the last branch and comes back as
    // "g".
    if (privilege == "G")
        out = "Usage";
    else if (privilege == "I")
        out = "Insert";
    else if (privilege == "D")
        out = "Delete";
    else if (privilege == "U")
        out = "Update";
    else if (privilege == "S")
        out = "Select";
    else
        out = privilege;
}

void AAnalyticUtil::GetSchemaListSQL(CString& out)
{
    out = "SELECT name FROM   schemas ORDER BY name";
}

CString AAnalyticUtil::QuoteName(const CString& name)
{
    return QuoteUpperCaseName(name);
}
