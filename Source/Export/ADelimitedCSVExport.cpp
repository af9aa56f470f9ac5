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
    for (int i = 1; i < m_nColumnCount; ++i)
    {
        CString value = GetValue(m_nRow, i);
        CleanValue(value);
        if (i > 1)
            m_strLine += m_strSeparator;
        m_strLine += QuoteField(value, m_strSeparator);
    }
    return TRUE;
}
