// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CGoToFolderDlg (template 1768 "Go To Folder"), asked by the main frame's Go To
// command (1867): a folder typed or chosen from the history "GoToFolder". OK with Shift held
// clears the history and gives an empty folder. UI thread only.
#pragma once

#include "Ftp/CHistoryCombo.h"

#include "ui/CDialog.h"

class CGoToFolderDlg : public CDialog
{
    DECLARE_DYNAMIC(CGoToFolderDlg)
public:
    enum : UINT
    {
        IDD = 1768,
        kIdFolder = 1737,
    };

    explicit CGoToFolderDlg(CWnd* pParent = nullptr);

    // OK's work: with bShift the history is cleared and the combo emptied, otherwise the text
    // goes into the history; then the text becomes m_strFolder and the dialog ends with IDOK.
    void Accept(BOOL bShift);

    CString m_strFolder; // after OK: the folder to change to

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CHistoryCombo m_comboFolder;
};
