// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CQuickConnectBar (template 1739), the bar with the host history "QuickConnect"
// (whose entries keep "user,password" as their data), the user name, the password (shown as
// "*") and Connect (command 1797, handled by the browser window). Choosing a host fills the user
// name and the password from its entry.
#pragma once

#include "Ftp/CHistoryCombo.h"

#include "ui/CDialogBar.h"

class CQuickConnectBar : public CDialogBar
{
    DECLARE_DYNAMIC(CQuickConnectBar)
public:
    enum : UINT
    {
        IDD = 1739,
        kIdHost = 1801,
        kIdUser = 1002,
        kIdPassword = 1003,
        kIdConnect = 1797,
    };

    CQuickConnectBar() = default;
    ~CQuickConnectBar() override = default;

    // Makes the bar and loads the history; its first entry fills the fields.
    BOOL Create(CWnd* pParentWnd, UINT nStyle, UINT nID);
    CHistoryCombo& GetHostCombo() { return m_comboHost; }

protected:
    afx_msg void OnSelChangeHost();
    DECLARE_MESSAGE_MAP()

private:
    // The chosen entry's data: the part before the first comma to the user name, the rest (or
    // nothing) to the password; an entry without data changes nothing.
    void FillFromEntry(int nIndex);

    CHistoryCombo m_comboHost;
};
