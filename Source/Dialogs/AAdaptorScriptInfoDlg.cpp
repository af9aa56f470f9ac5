// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the script information dialog (see AAdaptorScriptInfoDlg.h).
#include "Dialogs/AAdaptorScriptInfoDlg.h"

#include "DBUtilities/AUtilBase.h"

#include <fstream>
#include <iterator>
#include <string>

IMPLEMENT_DYNAMIC(AAdaptorScriptInfoDlg, CDialog)

AAdaptorScriptInfoDlg::AAdaptorScriptInfoDlg(const CString& name, const CString& path)
    : CDialog(IDD), m_strName(name), m_strPath(path)
{
}

BOOL AAdaptorScriptInfoDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD, pParent);
}

BOOL AAdaptorScriptInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(kNameId, m_strName);
    std::ifstream file(static_cast<LPCTSTR>(m_strPath), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CString text(bytes.c_str());
    AUtilBase util;
    util.NormalizeLineEnds(text);
    util.ConvertLineEndsToCrLf(text);
    SetDlgItemText(kTextId, text);
    return TRUE;
}

void AAdaptorScriptInfoDlg::OnOK()
{
    DestroyWindow();
}

void AAdaptorScriptInfoDlg::OnCancel()
{
    DestroyWindow();
}

void AAdaptorScriptInfoDlg::PostNcDestroy()
{
    delete this;
}
