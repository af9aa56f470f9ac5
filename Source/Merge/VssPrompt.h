// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: VssPrompt, "Visual SourceSafe" (template 1917), asked before a read-only
// file kept under SourceSafe is saved: a message naming the file, the project (with its history of
// 20 in the profile section "Vss"), the user and the password. DoModal gives IDOK ("Check Out",
// only with a project; the history is then written), 5 ("Save As...", nothing read or written) or
// IDCANCEL. No command of the program checks files out yet, so nothing shows it. User-interface
// thread only.
#pragma once

#include "Dialogs/Controls/SuperComboBox/SuperComboBox.h"

#include "ui/CDialog.h"

class VssPrompt : public CDialog
{
public:
    enum : UINT
    {
        IDD = 1917,
        kMessageId = 1510,
        kProjectBox = 1918,
        kUserId = 1919,
        kPasswordId = 1003,
        kSaveAs = 5,
        kHistoryCount = 20,
        kEmptyProject = 1782,
    };

    explicit VssPrompt(CWnd* pParent = nullptr);
    ~VssPrompt() override;

    SuperComboBox projectBox;
    CString project;
    CString user;
    CString password;
    CString message;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSaveAs();
    DECLARE_MESSAGE_MAP()
};
