// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard4, the call wizard's entry-point page (see AOracleProcWizard4.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"

#include "AMainFrameServices.h"
#include "AOracle/ATreeOracleElement.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"

#include "ui/CListBox.h"

CString AOracleProcWizard4::s_entryPoint;

BEGIN_MESSAGE_MAP(AOracleProcWizard4, ADialog)
ON_LBN_SELCHANGE(AOracleProcWizard4::kMembersId, OnSelectionChange)
END_MESSAGE_MAP()

AOracleProcWizard4::AOracleProcWizard4(CWnd* pParent) : ADialog(IDD, pParent)
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetSaveAnswer(CString());
}

CString AOracleProcWizard4::EntryPointStatement(const CString& schema, const CString& package)
{
    return ATreeOracleElement::FormatLiterals(
        "SELECT object_name FROM   all_arguments a WHERE  a.owner = '%s' AND    a.package_name = '%s' AND    "
        "((a.position = 0 AND a.sequence = 1) OR         (a.position = 1 AND a.sequence IN (0, 1)))",
        {schema, package});
}

BOOL AOracleProcWizard4::OnInitDialog()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp)
        pApp->SetFormElement(nullptr, FALSE);
    ADialog::OnInitDialog();
    AMainFrameServices::ActiveNode node;
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->GetActiveNode(node);
    auto* pList = static_cast<CListBox*>(GetDlgItem(kMembersId));
    if (pList == nullptr || node.pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(node.pConnection, EntryPointStatement(node.strSchema, node.strObjectName));
    std::vector<CString> members;
    const AStatementRunner::End end = runner.Run(
        [&members](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                members.push_back(row.empty() ? CString() : row[0]);
            return true;
        });
    if (end != AStatementRunner::kDone)
        return FALSE;
    if (members.empty())
        pList->EnableWindow(FALSE);
    for (CString member : members)
        pList->AddString(member.TrimRight());
    pList->SetCurSel(0);
    OnSelectionChange();
    return TRUE;
}

void AOracleProcWizard4::OnSelectionChange()
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(kMembersId));
    s_entryPoint.Empty();
    if (pList && pList->GetCurSel() >= 0)
        pList->GetText(pList->GetCurSel(), s_entryPoint);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetSaveAnswer(s_entryPoint);
}
