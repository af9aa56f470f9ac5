// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard4, the call wizard's entry-point page (see AOracleProcWizard4.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"

#include "ui/CListBox.h"

// Lists a package's members and publishes the chosen one in two ways: as the application's
// hand-over text and through the page's own getters. OnInitDialog reads names and overload numbers
// in parallel, fills the list box and runs OnSelectionChange once for the first line. Later
// selections take the same path, so member, overload and hand-over text change together.
BEGIN_MESSAGE_MAP(AOracleProcWizard4, ADialog)
ON_LBN_SELCHANGE(AOracleProcWizard4::kMembersId, OnSelectionChange)
END_MESSAGE_MAP()

AOracleProcWizard4::AOracleProcWizard4(CWnd* pParent) : ADialog(IDD, pParent)
{
    // Emptied at construction, so a member left from an earlier run cannot be taken for a choice
    // made here.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetSaveAnswer(CString());
}

CString AOracleProcWizard4::EntryPointStatement(const CString& schema, const CString& package)
{
    // The position and sequence tests pick one row per member. A function with one argument has
    // its return value at position 0, sequence 1, which matches, and the argument at position 1,
    // sequence 2, which does not. A procedure's first argument has position 1, sequence 1 and
    // matches.
    return AOracleUtil::FormatLiterals(
        "SELECT object_name, overload FROM   all_arguments a WHERE  a.owner = '%s' AND    a.package_name = "
        "'%s' "
        "AND    ((a.position = 0 AND a.sequence = 1) OR         (a.position = 1 AND a.sequence IN (0, 1)))",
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
    AStatementRunner runner(node.pConnection, EntryPointStatement(node.strSchema, node.strObjectName), 2);
    std::vector<CString> members;
    m_overloads.clear();
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                CString member = row.empty() ? CString() : row[0];
                CString overload = row.size() > 1 ? row[1] : CString();
                members.push_back(member.Trim());
                m_overloads.push_back(overload.Trim());
            }
            return true;
        });
    // After a failure the rows already read are not listed, and the hand-over text stays empty.
    if (end != AStatementRunner::kDone)
        return FALSE;
    if (pApp && !members.empty())
        pApp->SetSaveAnswer(members.front());
    if (members.empty())
        pList->EnableWindow(FALSE);
    for (size_t i = 0; i < members.size(); ++i)
    {
        const int nLine = pList->AddString(members[i]);
        if (nLine >= 0)
            pList->SetItemData(nLine, static_cast<DWORD_PTR>(i));
    }
    pList->SetCurSel(0);
    // SetCurSel sends no selection notification, so the handler is called directly. With an empty
    // list nothing is selected and it leaves member and overload empty.
    OnSelectionChange();
    return TRUE;
}

void AOracleProcWizard4::OnSelectionChange()
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(kMembersId));
    m_entryPoint.Empty();
    m_overload.Empty();
    if (pList && pList->GetCurSel() >= 0)
    {
        const int nLine = pList->GetCurSel();
        pList->GetText(nLine, m_entryPoint);
        const auto nRow = static_cast<size_t>(pList->GetItemData(nLine));
        // The bounds check also covers a failed GetItemData, whose -1 becomes a huge index; the
        // overload then stays empty.
        if (nRow < m_overloads.size())
            m_overload = m_overloads[nRow];
    }
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetSaveAnswer(m_entryPoint);
}
