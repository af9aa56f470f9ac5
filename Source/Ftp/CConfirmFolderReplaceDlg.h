// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CConfirmFolderReplaceDlg (template 1783), asked before a download goes into an
// existing folder: "This folder already contains a folder named '...'" and what that means.
// DoModal gives IDYES, 1820 (Yes to All), IDNO or IDCANCEL; for one item only Yes and No (see
// AReplaceQuestionDlg).
#pragma once

#include "Ftp/AReplaceQuestionDlg.h"

class CConfirmFolderReplaceDlg : public AReplaceQuestionDlg
{
    DECLARE_DYNAMIC(CConfirmFolderReplaceDlg)
public:
    enum : UINT
    {
        IDD = 1783,
        kIdText = 1815,
    };

    explicit CConfirmFolderReplaceDlg(CWnd* pParent = nullptr);

    CString m_strFolderName;

protected:
    BOOL OnInitDialog() override;
};
