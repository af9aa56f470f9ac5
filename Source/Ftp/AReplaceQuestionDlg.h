// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: AReplaceQuestionDlg, what the two replace questions (CConfirmFileReplaceDlg,
// CConfirmFolderReplaceDlg) share: the warning picture 1761 and the buttons Yes (IDYES), Yes to
// All (1820), No (IDNO) and Cancel, each ending the dialog with its own id; for one item only
// Yes and No are shown, Yes where No was and No where Cancel was.
#pragma once

#include "ui/CDialog.h"

class AReplaceQuestionDlg : public CDialog
{
    DECLARE_DYNAMIC(AReplaceQuestionDlg)
public:
    enum : UINT
    {
        kIdPicture = 1761,
        kIdYesToAll = 1820,
    };

    int m_nItems = 0; // the items the caller is downloading; 1 gives the two-button form

protected:
    AReplaceQuestionDlg(UINT nIDTemplate, CWnd* pParent);

    // The picture and the button form; called by OnInitDialog of the derived dialog.
    void PrepareButtons();

    afx_msg void OnYes();
    afx_msg void OnYesToAll();
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()
};
