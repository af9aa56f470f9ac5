// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFolderPropertyPage, a server-kind page of the connection-folder sheet.
#include "Windows/AFolderPropertyPage.h"

#include "Services/AMainFrameServices.h"

#include "ui/CPropertySheet.h"
#include "ui/CWinApp.h"

// Each page carries a server kind and passes it to the main frame whenever it becomes active, so
// the frame holds the kind of the page shown last. OK leaves that selection in place, while Cancel
// resets it.
IMPLEMENT_DYNCREATE(AFolderPropertyPage, CPropertyPage)

namespace
{
AMainFrameServices* mainFrame()
{
    // Null when there is no main window or it does not implement the services; the callers then
    // skip the selection.
    return dynamic_cast<AMainFrameServices*>(AfxGetMainWnd());
}
} // namespace

AFolderPropertyPage::AFolderPropertyPage() : CPropertyPage(IDD), m_nServerKind(-1) {}

AFolderPropertyPage::AFolderPropertyPage(UINT nIDTemplate, int nServerKind)
    : CPropertyPage(nIDTemplate), m_nServerKind(nServerKind)
{
}

AFolderPropertyPage::~AFolderPropertyPage() = default;

void AFolderPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
}

BOOL AFolderPropertyPage::OnSetActive()
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->SetSelectedConnectionFolder(m_nServerKind);
    if (CWnd* pSheet = GetParent())
    {
        // Paints the sheet before the call returns; the Invalidate after it leaves one more
        // repaint pending.
        pSheet->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        pSheet->Invalidate();
    }
    return TRUE;
}

void AFolderPropertyPage::OnOK()
{
    CPropertyPage::OnOK();
}

void AFolderPropertyPage::OnCancel()
{
    if (AMainFrameServices* pMain = mainFrame())
    {
        pMain->SetSelectedConnectionFolder(-1);
        pMain->SetSelectedConnectionProfile(-1);
    }
    CPropertyPage::OnCancel();
}
