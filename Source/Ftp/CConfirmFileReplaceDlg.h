// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CConfirmFileReplaceDlg (template 1781), asked before a download replaces an
// existing file: "This folder already contains a file named '%s'", the existing and the new file
// with their shell icons and the texts the caller gives (size, a line break, "modified: " and the
// date). DoModal gives IDYES, kIdYesToAll (1820), IDNO or IDCANCEL (Cancel or Escape). For one
// item only Yes and No are shown, Yes where No was and No where Cancel was.
#pragma once

#include "ui/CDialog.h"

class CConfirmFileReplaceDlg : public CDialog
{
    DECLARE_DYNAMIC(CConfirmFileReplaceDlg)
public:
    enum : UINT
    {
        IDD = 1781,
        kIdPicture = 1761,
        kIdQuestion = 1815,
        kIdExistingIcon = 1816,
        kIdNewIcon = 1817,
        kIdExistingText = 1818,
        kIdNewText = 1819,
        kIdYesToAll = 1820,
    };

    explicit CConfirmFileReplaceDlg(CWnd* pParent = nullptr);

    // What the two replace dialogs share at initialisation: the warning picture, and for one
    // item the two-button form.
    static void PrepareButtons(CDialog& dialog, int nItems);

    int m_nItems = 0;
    CString m_strFileName;
    CString m_strNewFile;
    CString m_strExistingFile;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnYes();
    afx_msg void OnYesToAll();
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()
};
