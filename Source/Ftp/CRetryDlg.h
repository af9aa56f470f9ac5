// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CRetryDlg, the countdown between two connection attempts of the FTP pane (template
// 1748): the reason, "FTP Client will retry to connect after %d seconds..." counting down once a
// second (timer 1) with its bar, and Cancel. DoModal gives IDOK when the countdown ran out (at
// the first tick for 0 seconds), IDCANCEL when the user cancelled.
#pragma once

#include "ui/CDialog.h"
#include "ui/CProgressCtrl.h"

class CRetryDlg : public CDialog
{
    DECLARE_DYNAMIC(CRetryDlg)
public:
    enum : UINT
    {
        IDD = 1748,
        kIdProgress = 1775,
        kIdCountdown = 1776,
        kIdMessage = 1510,
        kIdIcon = 1780,
        kTimerTick = 1,
    };

    explicit CRetryDlg(CWnd* pParent = nullptr);

    CString m_strMessage;
    int m_nSeconds = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void ShowSecondsLeft(int nSeconds);

    CProgressCtrl m_ctlProgress;
    int m_nTicks = 0;
};
