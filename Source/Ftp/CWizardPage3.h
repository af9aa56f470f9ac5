// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CWizardPage3, page 3 of the connection wizard (template 1752, header "Username
// and password"): user name 1002, password 1003 (hidden behind '*') and Anonymous 1779, which
// fills in "anonymous" and the e-mail address of the profile value EmailAddress and then shows
// the password plainly. UI thread only.
#pragma once

#include "ui/CPropertyPageEx.h"

class CWizardPage3 : public CPropertyPageEx
{
    DECLARE_DYNAMIC(CWizardPage3)
public:
    enum : UINT
    {
        IDD = 1752,
        kHeaderTitle = 1666,
        kUserNameId = 1002,
        kPasswordId = 1003,
        kAnonymousId = 1779,
    };
    CWizardPage3();
    ~CWizardPage3() override;

    CString m_strUserName;
    CString m_strPassword;
    BOOL m_bAnonymous = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    afx_msg void OnAnonymous();
    DECLARE_MESSAGE_MAP()
};
