// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CTransferManagerDlg, the modeless always-on-top window that will list every queued,
// running and failed FTP transfer. Made by the main frame when its window is created.
// For now it holds what the main frame gives it (the most simultaneous transfers, the connection
// time-out, the drop-failed flag) and shows an empty transfer list; queueing, the transfer threads
// and the scheduler come with the FTP browser itself.
#pragma once

#include "ui/CDialog.h"
#include "ui/CListCtrl.h"

class AMainFrameServices;

class CTransferManagerDlg : public CDialog
{
    DECLARE_DYNAMIC(CTransferManagerDlg)
public:
    enum : UINT
    {
        IDD = 1732,
        kIdList = 1772,
    };

    explicit CTransferManagerDlg(AMainFrameServices* pParent);
    ~CTransferManagerDlg() override;

    using CDialog::Create;
    // Creates the window from template 1732 and shows it when bShow is set, hides it otherwise.
    // FALSE when the window cannot be created. The object deletes itself when its window goes.
    BOOL Create(BOOL bShow);

    // Most transfers that run at once; 0 means no limit.
    void SetTransferMax(int nMax) { m_nTransferMax = nMax; }
    int GetTransferMax() const { return m_nTransferMax; }
    // Connection time-out in seconds.
    void SetTimeout(int nSeconds) { m_nTimeout = nSeconds; }
    int GetTimeout() const { return m_nTimeout; }
    // TRUE: a failed transfer is dropped; FALSE: it is listed again as failed.
    void SetRemoveFailed(BOOL bRemove) { m_bRemoveFailed = bRemove; }
    BOOL IsRemoveFailed() const { return m_bRemoveFailed; }

    CListCtrl& GetList() { return m_ctlList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Escape do not close the window.
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    int m_nTimeout = 0;
    int m_nTransferMax = 0;
    BOOL m_bRemoveFailed = FALSE;
    CListCtrl m_ctlList;
    BOOL m_bShow = FALSE;
    BOOL m_bCreating = FALSE; // inside Create
};
