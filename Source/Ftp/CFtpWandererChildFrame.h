// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CFtpWandererChildFrame, the frame of the FTP window (template 60): the quick-connect
// bar (created hidden; nothing shows it), the FTP toolbar 1880 and the file list. Its Connect
// button (1797) connects through the main frame. UI thread only.
#pragma once

#include "Frames/AChildFrm.h"
#include "Ftp/CQuickConnectBar.h"

class CFtpWandererChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CFtpWandererChildFrame)
public:
    enum : UINT
    {
        kIdQuickConnectBar = 1740,
    };

    CQuickConnectBar& GetQuickConnectBar() { return m_wndQuickConnect; }
    // Quick connect with the bar's fields: a host of blanks does nothing; with bShift the history
    // is cleared with the user name and password; otherwise the host goes into the history with
    // its login and the main frame connects to it.
    void QuickConnect(BOOL bShift);

protected:
    CFtpWandererChildFrame() = default;

    // The quick-connect bar, the FTP toolbar, then the view; FALSE when the bar cannot be made.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    afx_msg void OnQuickConnect();
    // The frame's placement is written (profile SavePosition), then the window closes.
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CQuickConnectBar m_wndQuickConnect;
};
