// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: ADelimitedCSVExport (see ADelimitedCSVExport.h).
#include "Export/ADelimitedCSVExport.h"

#include <cstring>

ADelimitedCSVExport::ADelimitedCSVExport(CMyGridView* pView, CSampleView* pEditorView)
    : AExport(pView, pEditorView)
{
}

CString ADelimitedCSVExport::QuoteField(const CString& value, const CString& separator)
{
    const char* p = value.GetString();
    const bool quote =
        std::strpbrk(p, "\"\n\r") != nullptr ||
        (!separator.IsEmpty() && (separator.GetLength() == 1 ? std::strchr(p, separator[0]) != nullptr
                                                             : std::strstr(p, separator) != nullptr));
    if (!quote)
        return value;
    CString text(value);
    text.Replace("\"", "\"\"");
    return "\"" + text + "\"";
}

BOOL ADelimitedCSVExport::ReadRow()
{
    if (!NextRow())
        return FALSE;
    // Most values hold nothing to clean or to quote: they go into the line as they are, and only
    // the others take the copy, CleanValue and QuoteField. A byte that may start the separator
    // sends a value the long way too.
    const char cSeparator = m_strSeparator.IsEmpty() ? '\0' : m_strSeparator[0];
    CString scratch;
    for (int i = 1; i < m_nColumnCount; ++i)
    {
        const CString& value = PeekValue(m_nRow, i, scratch);
        if (i > 1)
            m_strLine += m_strSeparator;
        if (IsPlainField(value, cSeparator))
        {
            m_strLine += value;
            continue;
        }
        CString cleaned(value);
        CleanValue(cleaned);
        m_strLine += QuoteField(cleaned, m_strSeparator);
    }
    return TRUE;
}

bool ADelimitedCSVExport::IsPlainField(const CString& value, char cSeparator)
{
    const char* p = value.GetString();
    const int n = value.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const char ch = p[i];
        // Every byte the two look for is below the double quote but the separator's.
        if ((static_cast<unsigned char>(ch) <= '"' &&
             (ch == '\0' || ch == 0x0E || ch == '\r' || ch == '\b' || ch == '"' || ch == '\n')) ||
            (ch == cSeparator && ch != '\0'))
            return false;
    }
    return true;
}
