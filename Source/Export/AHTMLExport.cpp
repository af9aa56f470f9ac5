// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AHTMLExport (see AHTMLExport.h).
#include "Export/AHTMLExport.h"

// Writes the grid's rows as an HTML table: Open puts out the opening tag, each ReadRow leaves one
// finished row in m_strLine without writing it, and Close adds the closing tag before the base
// class closes.
AHTMLExport::AHTMLExport(CMyGridView* pView, CSampleView* pEditorView) : AExport(pView, pEditorView) {}

CString AHTMLExport::EncodeValue(const CString& value)
{
    if (value.IsEmpty())
        return "&nbsp;";
    CString text(value);
    // The ampersand goes first, since the later replacements bring in ampersands of their own: a
    // less-than sign would otherwise end up as &amp;lt;.
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    text.Replace("\"", "&quot;");
    static const char* const letters[][2] = {
        {"\xC3\xA4", "&auml;"}, {"\xC3\x84", "&Auml;"}, {"\xC3\xB6", "&ouml;"}, {"\xC3\x96", "&Ouml;"},
        {"\xC3\xBC", "&uuml;"}, {"\xC3\x9C", "&Uuml;"}, {"\xC3\x9F", "&szlig;"}};
    for (const auto& letter : letters)
        text.Replace(letter[0], letter[1]);
    return text;
}

BOOL AHTMLExport::Open(CString fileName)
{
    if (!AExport::Open(fileName))
        return FALSE;
    m_strLine = "<TABLE BORDER = \"0\" WIDTH=\"100%\">\n";
    WriteLine();
    return TRUE;
}

BOOL AHTMLExport::ReadRow()
{
    if (!NextRow())
        return FALSE;
    m_strLine = "\t<TR>\t";
    // Grid column 0 is not exported.
    for (int i = 1; i < m_nColumnCount; ++i)
    {
        CString value = GetValue(m_nRow, i);
        CleanValue(value);
        m_strLine += "<TD>" + EncodeValue(value) + "</TD>\t";
    }
    m_strLine += "</TR>";
    return TRUE;
}

void AHTMLExport::Close()
{
    m_strLine = "</TABLE>";
    WriteLine();
    AExport::Close();
}
