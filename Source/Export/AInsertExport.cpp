// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AInsertExport (see AInsertExport.h).
#include "Export/AInsertExport.h"

#include "Services/ATarvikAppServices.h"
#include "ResultView/CMyGridView.h"
#include "Connection/AConnection.h"
#include "Base/QuoteIdentifier.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include <cctype>

namespace
{
// The Oracle date format of the preferences; empty without a preference store.
CString OracleDateFormat()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    return pStore ? CString(pStore->GetSettings().m_sOracleDateFormat) : CString();
}

// A plain decimal number: sign, digits, at most one point, an optional exponent.
bool IsPlainNumber(const CString& text)
{
    // Accepts "-12", ".5" and "1.5e-3"; refuses "", "-", ".", "1e" and "1.2.3". Blanks are refused
    // too, so the whole text must be the number.
    const char* p = text.GetString();
    if (*p == '+' || *p == '-')
        ++p;
    bool digits = false;
    bool point = false;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
    {
        if (std::isdigit(static_cast<unsigned char>(*p)))
            digits = true;
        else if (*p == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digits)
        return false;
    if (*p == 'e' || *p == 'E')
    {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (!*p)
            return false;
        for (; *p; ++p)
            if (!std::isdigit(static_cast<unsigned char>(*p)))
                return false;
    }
    return true;
}

// A name that needs no quotes: not empty, no digit in front, and only letters, digits, _, $, # and
// bytes from 128 up, which lets the bytes of UTF-8 letters through.
bool IsOrdinaryName(const CString& name)
{
    if (name.IsEmpty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        if (!(std::isalnum(ch) || ch == '_' || ch == '$' || ch == '#' || ch >= 128))
            return false;
    }
    return true;
}

// The kind's export rules; none for a kind without a row.
const CMyGridView::ServerKind& RulesOf(int nKind)
{
    // Returned by reference, so the fallback row must be static to outlive the call.
    static const CMyGridView::ServerKind none{};
    const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(nKind);
    return pKind ? *pKind : none;
}

// Builds a quoted SQL literal: it's becomes 'it''s'. Where the kind treats a backslash as an
// escape, a\b is written as a\\b so that the server reads one backslash back.
CString Literal(const CString& value, int nKind)
{
    CString text(value);
    if (RulesOf(nKind).bBackslashEscapes)
        text.Replace("\\", "\\\\");
    text.Replace("'", "''");
    return "'" + text + "'";
}
} // namespace

// The date format is read once, here, so a preference changed later does not reach this export.
AInsertExport::AInsertExport(CMyGridView* pView, CSampleView* pEditorView)
    : AExport(pView, pEditorView), m_strDateFormat(OracleDateFormat())
{
}

CString AInsertExport::QuoteName(AConnection* pConnection, int nKind, const CString& name)
{
    const CMyGridView::ServerKind& rules = RulesOf(nKind);
    // Each part of a qualified name (owner.table) is quoted on its own.
    CString result;
    int start = 0;
    for (;;)
    {
        const int dot = name.Find('.', start);
        const CString part = dot < 0 ? name.Mid(start) : name.Mid(start, dot - start);
        if (rules.bQuoteThroughConnection)
            result += QuoteIdentifier(pConnection, part);
        else if (IsOrdinaryName(part))
            result += part;
        else
        {
            const char quote = rules.cNameQuote;
            CString text(part);
            // A quote character inside the name is doubled so that it does not end the quoted
            // name: with double quotes, my"col becomes "my""col".
            text.Replace(CString(quote), CString(quote) + quote);
            result += CString(quote) + text + quote;
        }
        if (dot < 0)
            break;
        result += ".";
        start = dot + 1;
    }
    return result;
}

CString AInsertExport::FormatValue(const CString& value, int nType, int nKind, const char* pszDateFormat)
{
    const CMyGridView::ServerKind& rules = RulesOf(nKind);
    // Tested before the type, because the text stands for null in every column type of such a
    // kind; elsewhere "(null)" is an ordinary value.
    if (rules.bNullShownAsText && value == "(null)")
        return "NULL";
    // An empty text value is not taken for null: it reaches the last line and becomes ''.
    if (value.IsEmpty() && nType != CMyGridView::kText)
        return "NULL";
    if (nType == CMyGridView::kNumber)
    {
        CString number(value);
        // 3,5 becomes 3.5. A value such as 1,234.5 ends up with two points, fails the check and is
        // quoted as it was read, comma included.
        number.Replace(',', '.');
        if (IsPlainNumber(number))
            return number;
        return Literal(value, nKind);
    }
    if (nType == CMyGridView::kDate && rules.bExportDatesToDate)
        return "TO_DATE(" + Literal(value, nKind) + ", " +
               Literal(pszDateFormat ? pszDateFormat : "", nKind) + ")";
    return Literal(value, nKind);
}

BOOL AInsertExport::ReadRow()
{
    // Without a connection there is no server kind to quote for; NextRow is then not reached, so
    // the row position stays.
    if (!m_pConnection || !NextRow())
        return FALSE;
    const CString eol = GetLineEnd();
    if (eol.IsEmpty())
        return FALSE; // an editor view without a text buffer
    const int nKind = m_pConnection->GetKind();
    m_strLine = "INSERT INTO " + QuoteName(m_pConnection, nKind, m_strTableName) + eol + "\t(";
    for (int i = 1; i < m_nColumnCount; ++i)
    {
        if (i > 1)
            m_strLine += ", ";
        m_strLine += QuoteName(m_pConnection, nKind, GetHeaderText(i));
    }
    m_strLine += ")" + eol + " VALUES" + eol + "\t(";
    // The same range as the column loop above, so that each value stands at its column's place;
    // grid column 0 is in neither list.
    for (int i = 1; i < m_nColumnCount; ++i)
    {
        CString value = GetValue(m_nRow, i);
        CleanValue(value);
        if (i > 1)
            m_strLine += ",";
        m_strLine += FormatValue(value, GetColumnType(i), nKind, m_strDateFormat);
    }
    m_strLine += ")" + eol + "/";
    return TRUE;
}

void AInsertExport::Close()
{
    const CString eol = GetLineEnd();
    // WriteLine adds the third line end after the two put here.
    m_strLine = "COMMIT" + eol + eol;
    WriteLine();
    AExport::Close();
}
