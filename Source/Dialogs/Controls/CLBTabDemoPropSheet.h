// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLBTabDemoPropSheet, a property sheet whose tab control is the flat
// CLBTabCtrl, with F1 help for its context id (Shift+F1 does nothing). No Qt; UI thread only.
#pragma once

#include "Dialogs/Controls/CLBTabCtrl.h"

#include "ui/CPropertySheet.h"

// The message sent for F1.
#define WM_KEYF1 0x004D

class CLBTabDemoPropSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CLBTabDemoPropSheet)
public:
    explicit CLBTabDemoPropSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    BOOL OnInitDialog() override;
    // Script hot keys first; F1 opens help (not with Shift) and is consumed.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CLBTabCtrl m_TabCtrl; // subclasses the sheet's tab control
    int m_nHelpId = 0;    // the help context id

protected:
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()
};
