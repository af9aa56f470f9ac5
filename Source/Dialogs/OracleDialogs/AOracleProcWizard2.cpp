// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard2, the call wizard's editor page (see AOracleProcWizard2.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"

#include "ATarvikAppServices.h"
#include "Registry/APreferenceStore.h"
#include "ui/WinControls.h"

BEGIN_MESSAGE_MAP(AOracleProcWizard2, ADialog)
ON_BN_CLICKED(AOracleProcWizard2::kOpenInEditorId, OnOpenInEditor)
ON_BN_CLICKED(AOracleProcWizard2::kExecuteNowId, OnExecuteNow)
ON_BN_CLICKED(AOracleProcWizard2::kWatchDogId, OnWatchDog)
END_MESSAGE_MAP()

int AOracleProcWizard2::s_nExecuteNow = 1;
BOOL AOracleProcWizard2::s_bWatchDog = FALSE;

AOracleProcWizard2::AOracleProcWizard2(CWnd* pParent) : ADialog(IDD, pParent)
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    s_bWatchDog = pStore && pStore->GetSettings().m_sWatchDog == "1";
}

BOOL AOracleProcWizard2::OnInitDialog()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    ADialog::OnInitDialog();
    CheckDlgButton(kOpenInEditorId, BST_UNCHECKED);
    CheckDlgButton(kExecuteNowId, BST_CHECKED);
    s_nExecuteNow = 1;
    CheckDlgButton(kWatchDogId, s_bWatchDog ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void AOracleProcWizard2::OnOpenInEditor()
{
    CheckDlgButton(kOpenInEditorId, BST_CHECKED);
    CheckDlgButton(kExecuteNowId, BST_UNCHECKED);
    s_nExecuteNow = 0;
}

void AOracleProcWizard2::OnExecuteNow()
{
    CheckDlgButton(kExecuteNowId, BST_CHECKED);
    CheckDlgButton(kOpenInEditorId, BST_UNCHECKED);
    s_nExecuteNow = 1;
}

void AOracleProcWizard2::OnWatchDog()
{
    s_bWatchDog = !s_bWatchDog;
    CheckDlgButton(kWatchDogId, s_bWatchDog ? BST_CHECKED : BST_UNCHECKED);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetWatchDog(s_bWatchDog);
}
