// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOpenConnectionDlg, the chooser "Select or open new connection"
// (template 30038) that AUtil runs when it cannot pick a connection by itself. For now it lists
// the open connections of the work bar's roots (AUtil::GetConnectionList) and hands back the
// chosen one; opening a new connection from it comes with the login dialogs. UI thread only.
#pragma once

#include "ui/CDialog.h"
#include "ui/CListBox.h"

#include "core/CObList.h"

class AConnection;

class AOpenConnectionDlg : public CDialog
{
public:
    enum : UINT
    {
        IDD = 30038,
        kIdConnections = 1087,
    };

    explicit AOpenConnectionDlg(CWnd* pParent = nullptr);
    // Frees the entry list.
    ~AOpenConnectionDlg() override;

    // The chosen connection; null until one was chosen and after Cancel.
    AConnection* GetConnection() const { return m_pConnection; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Lists one line per open connection; "&Ok" is disabled without any.
    BOOL OnInitDialog() override;
    // The selected line's connection; without a selection the dialog stays open.
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDblclkConnections();
    DECLARE_MESSAGE_MAP()

private:
    CListBox m_list;
    CObList m_entries; // ANameValue records, value = the connection (owned by its node)
    AConnection* m_pConnection = nullptr;
};
