// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFolderPropertyPage, one page of the connection-folder sheet, one per server
// kind. Becoming active it tells the main frame its kind (CMainFrame::SetSelectedConnectionFolder);
// Cancel clears the chosen kind and profile (-1 both), which the login dialogs then read.
// User-interface thread.
#pragma once

#include "ui/CPropertyPage.h"

class AFolderPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(AFolderPropertyPage)
public:
    // The default template of the pages.
    enum
    {
        IDD = 249
    };

    // Page of template IDD with no server kind (-1).
    AFolderPropertyPage();
    AFolderPropertyPage(UINT nIDTemplate, int nServerKind);
    ~AFolderPropertyPage() override;

    int GetServerKind() const { return m_nServerKind; }

    // Tells the main frame the page's server kind and repaints the sheet at once; TRUE.
    BOOL OnSetActive() override;
    void OnOK() override;
    // Both selections of the main frame back to -1, then the base.
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nServerKind; // the page's server kind, -1 for a page made by the default constructor
};
