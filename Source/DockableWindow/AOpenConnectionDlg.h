// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOpenConnectionDlg, the chooser "Select or open new connection"
// (template 30038) that AUtil runs when it cannot pick a connection by itself. The user picks one
// of the open connections of the work bar's roots, or opens a new one of a chosen server kind
// (its root runs the kind's login) or from the connection folder. The dialog hands back the
// chosen connection, which stays owned by its root node. UI thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "core/CObList.h"
#include "ui/CListBox.h"

class AConnection;
class ATreeElement;

class AOpenConnectionDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30038,
        kIdConnections = 1087,
        kIdServerKinds = 1885,
        kIdFolder = 1886,
        kIdNew = 1887,
        kHelpId = 32000,
    };

    explicit AOpenConnectionDlg(CWnd* pParent = nullptr);
    // Frees the entry list.
    ~AOpenConnectionDlg() override;

    // The chosen connection; null until one was chosen and after Cancel.
    AConnection* GetConnection() const { return m_pConnection; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The server kinds (StartupDatabase preselected), one line per open connection; "&Ok" is
    // disabled without any, "New" without a kind.
    BOOL OnInitDialog() override;
    // The selected line's connection; without a selection the result stays as it is.
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDblclkConnections();
    afx_msg void OnSelchangeServerKinds();
    // A new root of the selected kind; its connection is the result and the dialog closes.
    afx_msg void OnNewConnection();
    // The connection folder; the active node's connection is the result, and a new node closes
    // the dialog.
    afx_msg void OnConnectionFolder();
    DECLARE_MESSAGE_MAP()

private:
    // Takes pNode's connection as the result and closes with OK when pNode is not pBefore. The
    // result is the new node's connection whatever line of the list is selected.
    void TakeNewNode(ATreeElement* pNode, ATreeElement* pBefore);

    CListBox m_list;
    OracleIconListBox m_kinds;
    CObList m_entries; // ANameValue records, value = the connection (owned by its node)
    AConnection* m_pConnection = nullptr;
};
