// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlSetEnumDlg — the SET and ENUM value-list editor (see AMySqlSetEnumDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlSetEnumDlg.h"

#include "core/StringTable.h"
#include "ui/DialogDataExchange.h"

// Turns a column definition into lines of text for the edit and back again. OnInitDialog runs
// ParseValues and ValuesToText over the definition. OnOK runs KeywordOf and BuildValueList and
// replaces the definition. The four conversions are static and share no state, but the two
// directions must agree on escaping and on the text that marks an empty value.
IMPLEMENT_DYNAMIC(AMySqlSetEnumDlg, ADialog)

AMySqlSetEnumDlg::AMySqlSetEnumDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

AMySqlSetEnumDlg::~AMySqlSetEnumDlg() = default;

std::vector<CString> AMySqlSetEnumDlg::ParseValues(const CString& definition)
{
    const int nOpen = definition.Find('(');
    CString inner = nOpen >= 0 ? definition.Mid(nOpen + 1) : definition;
    // The last ")" ends the list, so a ")" inside a value such as 'a(b)' does not cut it short.
    const int nClose = inner.ReverseFind(')');
    if (nClose >= 0)
        inner = inner.Left(nClose);
    std::vector<CString> values;
    CString value;
    BOOL bQuoted = FALSE;
    for (int i = 0; i < inner.GetLength(); ++i)
    {
        const char c = inner[i];
        if (bQuoted)
        {
            // Both escapes take the next character literally and step over it. For
            // enum('a','it''s') the doubled quote stays inside the value, giving a and it's.
            if (c == '\\' && i + 1 < inner.GetLength())
                value += inner[++i];
            else if (c == '\'' && i + 1 < inner.GetLength() && inner[i + 1] == '\'')
                value += inner[++i];
            else if (c == '\'')
                bQuoted = FALSE;
            else
                value += c;
        }
        else if (c == '\'')
            bQuoted = TRUE;
        else if (c == ',')
        {
            values.push_back(value);
            value.Empty();
        }
        else if (c != ' ')
            value += c; // an unquoted value as it was typed
    }
    // The last value has no comma after it, so it is added here. This is also why an empty
    // definition still gives one empty value.
    values.push_back(value);
    return values;
}

CString AMySqlSetEnumDlg::ValuesToText(const std::vector<CString>& values)
{
    CString text;
    for (size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : "\r\n") + (values[i].IsEmpty() ? AfxLoadText(kEmptyText) : values[i]);
    return text;
}

CString AMySqlSetEnumDlg::KeywordOf(const CString& definition)
{
    const int nOpen = definition.Find('(');
    if (nOpen < 0)
        return CString();
    CString keyword = definition.Left(nOpen);
    keyword.Trim();
    return keyword;
}

CString AMySqlSetEnumDlg::BuildValueList(const CString& keyword, const CString& text)
{
    const CString empty = AfxLoadText(kEmptyText);
    CString result = keyword + "(";
    int nStart = 0;
    for (BOOL bFirst = TRUE;; bFirst = FALSE)
    {
        int nEnd = text.Find('\n', nStart);
        CString line = text.Mid(nStart, (nEnd < 0 ? text.GetLength() : nEnd) - nStart);
        if (!line.IsEmpty() && line[line.GetLength() - 1] == '\r')
            line = line.Left(line.GetLength() - 1);
        // The mark is compared after the CR is removed, so it matches on every line. With keyword
        // ENUM, the lines a and <empty> give ENUM('a','').
        if (line == empty)
            line.Empty();
        // Puts back the escapes that ParseValues removes, so a value survives being edited again.
        line.Replace("\\", "\\\\");
        line.Replace("'", "''");
        result += (bFirst ? "'" : ",'") + line + "'";
        // Tested at the end of the pass, so empty text still writes one value, as in ENUM('').
        if (nEnd < 0)
            break;
        nStart = nEnd + 1;
    }
    return result + ")";
}

void AMySqlSetEnumDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Control(pDX, kEditId, m_edit);
}

BOOL AMySqlSetEnumDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);
    AddAnchor(m_edit.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_ok.GetSafeHwnd(), AnchorBottomCenter);
    AddAnchor(m_cancel.GetSafeHwnd(), AnchorBottomCenter);
    m_edit.SetWindowText(ValuesToText(ParseValues(m_strValueList)));
    RestoreWindowPlacement();
    return TRUE;
}

void AMySqlSetEnumDlg::OnOK()
{
    CString text;
    m_edit.GetWindowText(text);
    // The keyword must be read before m_strValueList is overwritten, since it comes from the old
    // definition.
    CString keyword = KeywordOf(m_strValueList);
    if (keyword.IsEmpty())
        keyword = m_strDefaultKeyword;
    m_strValueList = BuildValueList(keyword, text);
    EndDialog(IDOK);
}
