// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLSourceDlg, the name and the first text of a new stored procedure (see
// AMSSQLSourceDlg.h).
#include "Dialogs/MSSQLDialogs/AMSSQLSourceDlg.h"

#include "Services/ATarvikAppServices.h"

#include "core/CStdioFile.h"

BEGIN_MESSAGE_MAP(AMSSQLSourceDlg, CDialog)
END_MESSAGE_MAP()

AMSSQLSourceDlg::AMSSQLSourceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

AMSSQLSourceDlg::~AMSSQLSourceDlg() = default;

void AMSSQLSourceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL AMSSQLSourceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

BOOL AMSSQLSourceDlg::BuildSourceText(const CString& keyword, const CString& name,
                                      const CString& templateFolder, CString& text)
{
    CString folder = templateFolder;
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    CStdioFile file;
    if (!file.Open(folder + kTemplateFile, CFile::modeRead | CFile::typeText))
        return FALSE;
    CString lines, line;
    while (file.ReadString(line))
    {
        // The editor keeps each line end itself: the file's own is taken off.
        if (line.Right(1) == "\n")
            line.Delete(line.GetLength() - 1);
        if (line.Right(1) == "\r")
            line.Delete(line.GetLength() - 1);
        lines += line + "\n";
    }
    file.Close();
    text = keyword + " " + name + "\n" + lines;
    return TRUE;
}

void AMSSQLSourceDlg::OnOK()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (m_nObjectType != 707 && m_nObjectType != 708)
    {
        if (pApp)
            pApp->ShowMessage("Fatal Error in OnOK (AMSSQLSourceDlg)");
        return;
    }
    CString name;
    GetDlgItemText(kNameId, name);
    if (!BuildSourceText("CREATE PROCEDURE", name, pApp ? pApp->GetTemplatePath() : CString(), m_strText))
    {
        // The editor opens on one empty line; the title keeps the node's own name.
        m_strText = CString('\n', 1);
        EndDialog(IDOK);
        return;
    }
    if (pApp)
        pApp->SetSaveAnswer(name);
    EndDialog(IDOK);
}
