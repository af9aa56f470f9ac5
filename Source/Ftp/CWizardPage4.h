// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CWizardPage4, page 4 of the connection wizard (template 1753, header "Default
// download folder"): the download folder 1795, filled from the profile value DefaultLocalPath
// when the page opens, and Browse 1810 (the folder chooser). UI thread only.
#pragma once

#include "ui/CPropertyPageEx.h"

class CWizardPage4 : public CPropertyPageEx
{
    DECLARE_DYNAMIC(CWizardPage4)
public:
    enum : UINT
    {
        IDD = 1753,
        kHeaderTitle = 1667,
        kFolderId = 1795,
        kBrowseId = 1810,
    };
    CWizardPage4();
    ~CWizardPage4() override;

    CString m_strLocalPath;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()
};
