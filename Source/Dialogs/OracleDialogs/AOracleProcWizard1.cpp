// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard1, the call wizard's parameters page (see AOracleProcWizard1.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"

#include "Services/ATarvikAppServices.h"
#include "ui/WinControls.h"

// Keeps the marks of two radio button sets and three integer flags in step. A click handler first
// redraws its set through CheckOnly, then writes the flags, which stay readable after the window
// is gone. OnInitDialog puts marks and flags back to the presets each time the window is created,
// so an earlier choice does not survive a second showing.
BEGIN_MESSAGE_MAP(AOracleProcWizard1, ADialog)
ON_BN_CLICKED(AOracleProcWizard1::kOutToOutputId, OnOutToOutput)
ON_BN_CLICKED(AOracleProcWizard1::kIgnoreOutId, OnIgnoreOut)
ON_BN_CLICKED(AOracleProcWizard1::kCommitId, OnCommit)
ON_BN_CLICKED(AOracleProcWizard1::kRollbackId, OnRollback)
ON_BN_CLICKED(AOracleProcWizard1::kNeitherId, OnNeither)
END_MESSAGE_MAP()

AOracleProcWizard1::AOracleProcWizard1(CWnd* pParent) : ADialog(IDD, pParent) {}

void AOracleProcWizard1::CheckOnly(std::initializer_list<UINT> group, UINT nChecked)
{
    // The whole group is walked, so the earlier mark goes: with 1217 chosen from 1092, 1217 and
    // 1216, only 1217 ends up checked.
    for (UINT nButton : group)
        CheckDlgButton(static_cast<int>(nButton), nButton == nChecked ? BST_CHECKED : BST_UNCHECKED);
}

BOOL AOracleProcWizard1::OnInitDialog()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    ADialog::OnInitDialog();
    CheckOnly({kOutToOutputId, kIgnoreOutId}, kIgnoreOutId);
    // CheckDlgButton sends no click notification, so no handler runs here and the flags must be
    // set by hand.
    m_nOutToOutput = 0;
    CheckOnly({kCommitId, kRollbackId, kNeitherId}, kNeitherId);
    m_nCommit = 0;
    m_nRollback = 0;
    return TRUE;
}

void AOracleProcWizard1::OnOutToOutput()
{
    CheckOnly({kOutToOutputId, kIgnoreOutId}, kOutToOutputId);
    m_nOutToOutput = 1;
}

void AOracleProcWizard1::OnIgnoreOut()
{
    CheckOnly({kOutToOutputId, kIgnoreOutId}, kIgnoreOutId);
    m_nOutToOutput = 0;
}

void AOracleProcWizard1::OnCommit()
{
    CheckOnly({kCommitId, kRollbackId, kNeitherId}, kCommitId);
    m_nCommit = 1;
    // Clearing the opposite flag keeps the two from both being 1 after a change from ROLLBACK to
    // COMMIT.
    m_nRollback = 0;
}

void AOracleProcWizard1::OnRollback()
{
    CheckOnly({kCommitId, kRollbackId, kNeitherId}, kRollbackId);
    m_nRollback = 1;
    m_nCommit = 0;
}

void AOracleProcWizard1::OnNeither()
{
    CheckOnly({kCommitId, kRollbackId, kNeitherId}, kNeitherId);
    m_nCommit = 0;
    m_nRollback = 0;
}
