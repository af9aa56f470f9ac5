// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the DBA statistic dialog (see AAddDBAStatisticDlg.h).
#include "Dialogs/AAddDBAStatisticDlg.h"

#include "DBUtilities/AStatementRunner.h"

#include "core/StringTable.h"
#include "ui/MessageBox.h"

// Checks a main SQL statement by running it on a connection supplied beforehand, and reports the
// outcome in a message box. The window is modeless: closing it only hides it, and the object frees
// itself when the window is finally destroyed.
IMPLEMENT_DYNAMIC(AAddDBAStatisticDlg, CDialog)

BEGIN_MESSAGE_MAP(AAddDBAStatisticDlg, CDialog)
ON_BN_CLICKED(AAddDBAStatisticDlg::kValidateId, OnValidate)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kParsed = 1607;         // "The parser reports no error for this SQL statement."
constexpr UINT kEmptyStatement = 1608; // "The SQL statement is empty.\nPlease enter ..."
} // namespace

AAddDBAStatisticDlg::AAddDBAStatisticDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL AAddDBAStatisticDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD, pParent);
}

BOOL AAddDBAStatisticDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Decided once, here, so SetConnection has to come before Create for the button to be usable.
    if (CWnd* pValidate = GetDlgItem(kValidateId))
        pValidate->EnableWindow(m_pConnection != nullptr);
    for (UINT nId : {static_cast<UINT>(kAddTabId), static_cast<UINT>(kDeleteTabId)})
        if (CWnd* pButton = GetDlgItem(static_cast<int>(nId)))
            pButton->EnableWindow(FALSE);
    return TRUE;
}

BOOL AAddDBAStatisticDlg::ValidateStatement()
{
    CString statement;
    GetDlgItemText(kStatementId, statement);
    if (statement.IsEmpty())
    {
        AfxMessageBox(kEmptyStatement);
        return FALSE;
    }
    if (m_pConnection == nullptr)
        return FALSE;
    // The statement is really run on the connection, not just parsed. The callback ignores the
    // block it gets, and any result other than kDone ends without the success message.
    AStatementRunner runner(m_pConnection, statement, 1);
    runner.SetShowErrors(TRUE);
    if (runner.Run([](const AStatementRunner::Block&) { return false; }) != AStatementRunner::kDone)
        return FALSE;
    AfxMessageBox(kParsed);
    return TRUE;
}

void AAddDBAStatisticDlg::OnValidate()
{
    ValidateStatement();
}

void AAddDBAStatisticDlg::OnOK()
{
    // The base handler is not called, since it is meant to end a modal loop and there is none
    // here.
    ShowWindow(SW_HIDE);
}

void AAddDBAStatisticDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void AAddDBAStatisticDlg::PostNcDestroy()
{
    // Last call for the window; the object must come from new, and nothing may touch it
    // afterwards.
    delete this;
}
