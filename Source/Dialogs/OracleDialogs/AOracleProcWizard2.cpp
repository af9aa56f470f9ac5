// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard2, the call wizard's editor page (see AOracleProcWizard2.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"

#include "Services/ATarvikAppServices.h"
#include "Registry/APreferenceStore.h"
#include "ui/WinControls.h"

// Holds two choices as flags that the check marks merely display. The constructor reads the
// watchdog flag from the preferences before any window exists, OnInitDialog draws it, and the
// click handlers change flag and mark together. Only a click on the watchdog button passes the
// state on to the application.
BEGIN_MESSAGE_MAP(AOracleProcWizard2, ADialog)
ON_BN_CLICKED(AOracleProcWizard2::kOpenInEditorId, OnOpenInEditor)
ON_BN_CLICKED(AOracleProcWizard2::kExecuteNowId, OnExecuteNow)
ON_BN_CLICKED(AOracleProcWizard2::kWatchDogId, OnWatchDog)
END_MESSAGE_MAP()

AOracleProcWizard2::AOracleProcWizard2(CWnd* pParent) : ADialog(IDD, pParent)
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    // Without an application object or a preference store, or with any text other than "1", the
    // flag starts off.
    m_bWatchDog = pStore && pStore->GetSettings().m_sWatchDog == "1";
}

BOOL AOracleProcWizard2::OnInitDialog()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    ADialog::OnInitDialog();
    CheckDlgButton(kOpenInEditorId, BST_UNCHECKED);
    CheckDlgButton(kExecuteNowId, BST_CHECKED);
    // The run-now choice is preset again whenever the window is created, while the watchdog flag
    // keeps its last state.
    m_bRunNow = TRUE;
    CheckDlgButton(kWatchDogId, m_bWatchDog ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void AOracleProcWizard2::OnOpenInEditor()
{
    CheckDlgButton(kOpenInEditorId, BST_CHECKED);
    CheckDlgButton(kExecuteNowId, BST_UNCHECKED);
    m_bRunNow = FALSE;
}

void AOracleProcWizard2::OnExecuteNow()
{
    CheckDlgButton(kExecuteNowId, BST_CHECKED);
    CheckDlgButton(kOpenInEditorId, BST_UNCHECKED);
    m_bRunNow = TRUE;
}

void AOracleProcWizard2::OnWatchDog()
{
    // The flag is flipped first and the mark drawn from it, so the button's own state is never
    // read back.
    m_bWatchDog = !m_bWatchDog;
    CheckDlgButton(kWatchDogId, m_bWatchDog ? BST_CHECKED : BST_UNCHECKED);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetWatchDog(m_bWatchDog);
}
