// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumLoginDlg, the forum login dialog (template 922): the user picks one of the
// knowledge bases handed over with SetEntries and types the forum user name and password; OK
// remembers both under HKEY_LOCAL_MACHINE\Software\Tarvik\KnowledgeBase\<name> as the values
// Username and Password, the password in AUtil::ScrambleText's stored form, which the
// knowledge-base login reads back. Modal; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

#include "ui/CComboBox.h"
#include "ui/CEdit.h"

class CObList;

class AForumLoginDlg : public ADialog
{
    DECLARE_DYNAMIC(AForumLoginDlg)
public:
    enum : UINT
    {
        IDD = 922,
        kKnowledgeBaseId = 1100,
        kUserNameId = 1101,
        kPasswordId = 1102,
    };

    explicit AForumLoginDlg(CWnd* pParent = nullptr);
    ~AForumLoginDlg() override;

    // The knowledge bases to choose from (AKnowledgeBaseEntry objects); the list stays the caller's.
    void SetEntries(CObList* pEntries) { m_pEntries = pEntries; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Writes the credentials of the chosen knowledge base and ends with IDOK; stays open when
    // none is chosen or they cannot be written.
    void OnOK() override;

private:
    CObList* m_pEntries = nullptr;
    CComboBox m_comboKnowledgeBase;
    CEdit m_editUserName;
    CEdit m_editPassword;
};
