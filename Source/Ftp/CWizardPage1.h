// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CWizardPage1, page 1 of the connection wizard (template 1750, header "Profilename"): the
// profile name of the new site (edit 1791). Next is refused while it is empty. UI thread only.
#pragma once

#include "ui/CPropertyPageEx.h"

class CWizardPage1 : public CPropertyPageEx
{
    DECLARE_DYNAMIC(CWizardPage1)
public:
    enum : UINT
    {
        IDD = 1750,
        kHeaderTitle = 1668,
        kEditId = 1791,
    };
    CWizardPage1();
    ~CWizardPage1() override;

    CString m_strProfileName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};
