// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CConfirmFileReplaceDlg (template 1781), asked before a download replaces an
// existing file: "This folder already contains a file named '%s'", the existing and the new file
// with their shell icons and the texts the caller gives (size, a line break, "modified: " and the
// date). DoModal gives IDYES, kIdYesToAll (1820), IDNO or IDCANCEL (Cancel or Escape); for one
// item only Yes and No (see AReplaceQuestionDlg).
#pragma once

#include "Ftp/AReplaceQuestionDlg.h"

class CConfirmFileReplaceDlg : public AReplaceQuestionDlg
{
    DECLARE_DYNAMIC(CConfirmFileReplaceDlg)
public:
    enum : UINT
    {
        IDD = 1781,
        kIdQuestion = 1815,
        kIdExistingIcon = 1816,
        kIdNewIcon = 1817,
        kIdExistingText = 1818,
        kIdNewText = 1819,
    };

    explicit CConfirmFileReplaceDlg(CWnd* pParent = nullptr);

    CString m_strFileName;
    CString m_strNewFile;
    CString m_strExistingFile;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
