// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLBTabDemoPropSheet, the sheet with flat tabs (see the header).
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"

#include "Windows/AView.h"
#include "DBUtilities/Base/AUtilBase.h"

#include "core/AfxRes.h"
#include "ui/CTabCtrl.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNAMIC(CLBTabDemoPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CLBTabDemoPropSheet, CPropertySheet)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CLBTabDemoPropSheet::CLBTabDemoPropSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

BOOL CLBTabDemoPropSheet::OnInitDialog()
{
    AUtilBase().SetCursor(IDC_WAIT);
    const BOOL result = CPropertySheet::OnInitDialog();
    // The sheet's tab control, once the sheet has one of that class.
    if (CTabCtrl* pTab = GetTabControl(); pTab && pTab->GetSafeHwnd() && !m_TabCtrl.GetSafeHwnd())
        m_TabCtrl.SubclassWindow(pTab->GetSafeHwnd());
    AUtilBase().SetCursor(IDC_ARROW);
    return result;
}

BOOL CLBTabDemoPropSheet::PreTranslateMessage(MSG* pMsg)
{
    if (ViewBase::ProcessAdaptorKey(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYF1)
    {
        if (!(::GetKeyState(VK_SHIFT) & 0x8000))
            OnHelp();
        return TRUE;
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}

void CLBTabDemoPropSheet::OnHelp()
{
    ViewBase::ShowHelp(this, m_nHelpId);
}
