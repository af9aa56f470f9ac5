// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CConfirmFolderReplaceDlg (template 1783), asked before a download goes into an
// existing folder: "This folder already contains a folder named '...'" and what that means.
// DoModal gives IDYES, 1820 (Yes to All), IDNO or IDCANCEL; for one item only Yes and No, as in
// CConfirmFileReplaceDlg.
#pragma once

#include "ui/CDialog.h"

class CConfirmFolderReplaceDlg : public CDialog
{
    DECLARE_DYNAMIC(CConfirmFolderReplaceDlg)
public:
    enum : UINT
    {
        IDD = 1783,
        kIdText = 1815,
        kIdYesToAll = 1820,
    };

    explicit CConfirmFolderReplaceDlg(CWnd* pParent = nullptr);

    int m_nItems = 0;
    CString m_strFolderName;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnYes();
    afx_msg void OnYesToAll();
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()
};
