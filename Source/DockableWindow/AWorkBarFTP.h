// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarFTP, the FTP Server page (dialog 30040) of the work bar's tab control. It
// carries the remote folder tree (control 1892) that the main frame's FTP pane fills, passes its
// notifications to the main frame first, swallows context menus and keeps the main frame's
// keyboard shortcuts (accelerator table 99) working while it has the focus. UI thread only.
#pragma once

#include "DockableWindow/AFTPTreeCtrl.h"
#include "Dialogs/Controls/CTabPageSSL.h"

class AWorkBarFTP : public CTabPageSSL
{
    DECLARE_DYNAMIC(AWorkBarFTP)
public:
    enum : UINT
    {
        IDD = 30040,
        kIdFTPTree = 1892,
        kAccelerators = 99,
    };

    AWorkBarFTP();
    ~AWorkBarFTP() override;

    AFTPTreeCtrl* GetFTPTree() { return &m_wndFTPTree; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    AFTPTreeCtrl m_wndFTPTree;
    HACCEL m_hAccel = nullptr;
};
