// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the script key page (see AAdaptorKeyMapPage.h).
#include "Dialogs/AAdaptorKeyMapPage.h"

#include "ui/CPropertySheet.h"
#include "ui/DialogDataExchange.h"

// Creation from the runtime class uses the default constructor, which leaves m_pManager null.
IMPLEMENT_DYNCREATE(AAdaptorKeyMapPage, CPropertyPage)

AAdaptorKeyMapPage::AAdaptorKeyMapPage() : CPropertyPage(kTemplate) {}

AAdaptorKeyMapPage::AAdaptorKeyMapPage(AAdaptorKeyManager* pManager)
    : CPropertyPage(kTemplate), m_pManager(pManager)
{
}

void AAdaptorKeyMapPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kKeyField, m_keyEdit);
}

BOOL AAdaptorKeyMapPage::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_keyEdit to its control, so it must come
    // before the edit is used below.
    CPropertyPage::OnInitDialog();
    if (m_pManager == nullptr)
    {
        if (CPropertySheet* pSheet = GetSheet())
            pSheet->EndDialog(IDCANCEL);
        return TRUE;
    }
    m_keyEdit.SetCombination(m_keyEdit.GetKey(), m_keyEdit.IsCtrl(), m_keyEdit.IsAlt(), m_keyEdit.IsShift());
    m_keyEdit.SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog manager place it.
    return FALSE;
}
