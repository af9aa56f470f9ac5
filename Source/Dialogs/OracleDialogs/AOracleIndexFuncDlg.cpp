// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexFuncDlg, the index column dialog (see AOracleIndexFuncDlg.h).
#include "Dialogs/OracleDialogs/AOracleIndexFuncDlg.h"

#include "ui/DialogDataExchange.h"

// Lets the user edit one index column and writes the result back to a list the caller supplies.
// SetColumn and SetTargetList have to run before the dialog opens, since OnInitDialog shows the
// column text and decides from the target list whether OK is enabled. m_column keeps the starting
// text, so a second double click on a function starts afresh instead of nesting calls.
BEGIN_MESSAGE_MAP(AOracleIndexFuncDlg, ADialog)
ON_LBN_DBLCLK(AOracleIndexFuncDlg::IDC_COMMANDS, OnCommandDblClk)
END_MESSAGE_MAP()

AOracleIndexFuncDlg::AOracleIndexFuncDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

AOracleIndexFuncDlg::~AOracleIndexFuncDlg() = default;

void AOracleIndexFuncDlg::SetColumn(CString* pText, int nPosition)
{
    m_column = pText ? *pText : CString();
    m_nPosition = nPosition;
}

CString AOracleIndexFuncDlg::ApplyTemplate(const CString& functionTemplate, const CString& column)
{
    CString text = functionTemplate;
    // Replaces each "var", case-sensitively: "LEFT(var, n)" with NAME gives "LEFT(NAME, n)", and n
    // stays for the user to fill in.
    text.Replace("var", column);
    return text;
}

void AOracleIndexFuncDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_COMMANDS, m_commandList);
    DDX_Control(pDX, IDC_COLUMN, m_edit);
}

void AOracleIndexFuncDlg::FillCommandList()
{
    static const char* const kCommands[][2] = {
        {"SUBSTR", "SUBSTR(var, n, m)"},
        {"LEFT", "LEFT(var, n)"},
        {"MID", "MID(var, n, m)"},
        {"RIGHT", "RIGHT(var, n)"},
    };
    m_names.RemoveAll();
    m_templates.RemoveAll();
    for (const auto& command : kCommands)
    {
        // Name, template and list entry are added in one pass, because OnCommandDblClk uses the
        // list box index to pick the template.
        m_names.Add(command[0]);
        m_templates.Add(command[1]);
        if (m_commandList.GetSafeHwnd())
            m_commandList.AddString(command[0]);
    }
}

BOOL AOracleIndexFuncDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_edit.SetWindowText(m_column);
    FillCommandList();
    if (!m_pTargetList)
        m_okButton.EnableWindow(FALSE);
    return TRUE;
}

void AOracleIndexFuncDlg::OnCommandDblClk()
{
    const int nIndex = m_commandList.GetCurSel();
    if (nIndex < 0 || nIndex >= m_templates.GetSize())
        return;
    m_edit.SetWindowText(ApplyTemplate(m_templates[nIndex], m_column));
}

void AOracleIndexFuncDlg::OnOK()
{
    if (!m_pTargetList)
        return;
    CString text;
    m_edit.GetWindowText(text);
    // A position beyond the list appends as -1 does.
    if (m_nPosition < 0 || m_nPosition >= m_pTargetList->GetCount())
        m_pTargetList->AddString(text);
    else
    {
        // Deleting first keeps the other entries' positions. For the last of three entries,
        // position 2 then equals the count, and the insert puts the text back at the end.
        m_pTargetList->DeleteString(static_cast<UINT>(m_nPosition));
        m_pTargetList->InsertString(m_nPosition, text);
    }
    ADialog::OnOK();
}
