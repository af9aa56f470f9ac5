// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CWizardPage2, page 2 of the connection wizard (template 1751, header "Host address"): the host
// address of the new site (edit 1794). Next is refused while it is empty. UI thread only.
#pragma once

#include "ui/CPropertyPageEx.h"

class CWizardPage2 : public CPropertyPageEx
{
    DECLARE_DYNAMIC(CWizardPage2)
public:
    enum : UINT
    {
        IDD = 1751,
        kHeaderTitle = 1665,
        kEditId = 1794,
    };
    CWizardPage2();
    ~CWizardPage2() override;

    CString m_strAddress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};
