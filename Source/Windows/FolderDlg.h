// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: FolderDlg, the launcher of the connection-folder sheet. Callers make one on
// the stack only to call ShowConnectionFolder; its own dialog is never shown. The login dialogs
// and the main frame read the chosen server kind and profile from the main frame afterwards.
#pragma once

#include "Dialogs/ADialog.h"

class FolderDlg : public ADialog
{
public:
    FolderDlg();
    ~FolderDlg() override;

    // Shows the sheet modally at page nPage (0 Oracle ... 10 NORQ); TRUE when it was closed with
    // OK (a double-clicked profile).
    BOOL ShowConnectionFolder(UINT nPage);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};
