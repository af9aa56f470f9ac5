// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CWizardFinish, the last page of the connection wizard (template 1754, no header:
// the watermark beside it): Connect now 1796, taken in as soon as it is clicked. UI thread only.
#pragma once

#include "ui/CPropertyPageEx.h"

class CWizardFinish : public CPropertyPageEx
{
    DECLARE_DYNAMIC(CWizardFinish)
public:
    enum : UINT
    {
        IDD = 1754,
        kConnectNowId = 1796,
    };
    CWizardFinish();
    ~CWizardFinish() override;

    BOOL m_bConnectNow = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    afx_msg void OnConnectNow();
    DECLARE_MESSAGE_MAP()
};
