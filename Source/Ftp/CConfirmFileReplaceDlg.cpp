// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the file replace question.
#include "Ftp/CConfirmFileReplaceDlg.h"

#include "ui/CStatic.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellFileInfo.h"

// Fills the file replace question from the strings its caller sets before DoModal: data exchange
// shows the two descriptions, and OnInitDialog adds the question, the icons and the button form.
IMPLEMENT_DYNAMIC(CConfirmFileReplaceDlg, AReplaceQuestionDlg)

CConfirmFileReplaceDlg::CConfirmFileReplaceDlg(CWnd* pParent) : AReplaceQuestionDlg(IDD, pParent) {}

void CConfirmFileReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    AReplaceQuestionDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdNewText, m_strNewFile);
    DDX_Text(pDX, kIdExistingText, m_strExistingFile);
}

BOOL CConfirmFileReplaceDlg::OnInitDialog()
{
    AReplaceQuestionDlg::OnInitDialog();
    CString question;
    question.Format("This folder already contains a file named '%s'", m_strFileName.GetString());
    SetDlgItemText(kIdQuestion, question);
    SHFILEINFO info = {};
    // SHGFI_USEFILEATTRIBUTES makes the shell choose the icon by name alone, so the file need not
    // exist under that path.
    if (SHGetFileInfo(m_strFileName, FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                      SHGFI_ICON | SHGFI_USEFILEATTRIBUTES) &&
        info.hIcon)
    {
        // Both files have the same name, so one icon serves both controls.
        for (UINT nId : {UINT(kIdExistingIcon), UINT(kIdNewIcon)})
            if (auto* pIcon = static_cast<CStatic*>(GetDlgItem(nId)))
                pIcon->SetIcon(info.hIcon);
    }
    PrepareButtons();
    return TRUE;
}
