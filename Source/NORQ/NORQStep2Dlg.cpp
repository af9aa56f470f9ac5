// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQStep2Dlg, the publishing wizard's step 2 (see NORQStep2Dlg.h).
#include "NORQ/NORQStep2Dlg.h"

#include "Services/AMainFrameServices.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "NORQ/NORQWizard.h"
#include "Registry/APreferenceServices.h"

#include "ui/DialogDataExchange.h"

// Lets the user pick the Oracle schema for the generated objects and shows whether NORQ answers
// there. OnInitDialog loads both bulb pictures before it fills the schema list, because the fill
// ends by setting the bulb. The schema box and m_entryConnections run in parallel, the index in
// one being the index in the other. A change of selection goes through UpdateActiveBulb to
// CheckNORQActive, which also binds the generator to the entry's connection.
BEGIN_MESSAGE_MAP(NORQStep2Dlg, ADialog)
ON_CBN_SELCHANGE(NORQStep2Dlg::kSchemaId, OnSchemaChange)
END_MESSAGE_MAP()

namespace
{
AWorkBarDlg* WorkBar()
{
    // The result is null while there is no main frame, so callers test it.
    AMainFrameServices* pFrame = TarvikMainFrame();
    return pFrame ? pFrame->GetWorkBarDlg() : nullptr;
}
} // namespace

NORQStep2Dlg::NORQStep2Dlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(1502);
}

void NORQStep2Dlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSchemaId, m_schemas);
    DDX_Control(pDX, kBulbId, m_bulb);
    DDX_Control(pDX, kTypeId, m_type);
    DDX_Control(pDX, kPackageId, m_package);
    DDX_Control(pDX, kCollectionId, m_collection);
    DDX_Control(pDX, kViewId, m_view);
}

const DWORD* NORQStep2Dlg::GetHelpIDs()
{
    static const DWORD kHelpIds[] = {kBulbId,       1505, kSchemaId,  1506, kOverwriteId, 1507, kTypeId, 1508,
                                     kCollectionId, 1509, kPackageId, 1510, kViewId,      1511, 0,       0};
    return kHelpIds;
}

BOOL NORQStep2Dlg::OnInitDialog()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    ADialog::OnInitDialog();
    SetHelpContextId(100);
    m_bulbOn.LoadBitmap("IDB_NORQ_BULB_ON");
    m_bulbOff.LoadBitmap("IDB_NORQ_BULB_OFF");
    FillSchemaList();
    SetDefaultNames();
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

CString NORQStep2Dlg::RootLabel(const CString& itemText)
{
    const int nColon = itemText.Find(':');
    // Only the first colon cuts: "Oracle: scott:prod" gives "scott:prod". A text without a colon
    // comes back untrimmed.
    CString label = nColon >= 0 ? itemText.Mid(nColon + 1) : itemText;
    if (nColon >= 0)
        label.Trim();
    return label;
}

AConnection* NORQStep2Dlg::GetEntryConnection(int nIndex) const
{
    // The lower bound also covers the -1 that a list without a selection reports.
    return nIndex >= 0 && nIndex < static_cast<int>(m_entryConnections.size())
               ? m_entryConnections[static_cast<size_t>(nIndex)]
               : nullptr;
}

void NORQStep2Dlg::FillSchemaList()
{
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar == nullptr || !m_schemas.GetSafeHwnd())
        return;
    for (AElementEntry* pEntry = pWorkBar->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pNode = pEntry->m_pElement;
        // The null test has to come first, as the other tests read the element. A root without a
        // connection is passed over because its users cannot be queried.
        if (pNode == nullptr || !AUtil::IsRootNodeType(pNode->GetElementType()) ||
            pNode->GetElementType() != kOracleRootType || pNode->GetConnection() == nullptr)
            continue;
        const CString label = RootLabel(pWorkBar->GetWorkTree()->GetItemText(pNode->GetTreeItem()));
        AStatementRunner runner(pNode->GetConnection(), AOracleUtil::GetUserSelect(TRUE), 1);
        const AStatementRunner::End end = runner.Run(
            [&](const AStatementRunner::Block& rows)
            {
                for (const AStatementRunner::Row& row : rows)
                {
                    CString user = row[0];
                    CString entry;
                    entry.Format("%s (%s)", user.Trim(), label);
                    m_schemas.AddItem(0, entry);
                    // The box and the vector must grow in step, and the box must keep the order of
                    // insertion, or an entry would be paired with another root's connection.
                    m_entryConnections.push_back(pNode->GetConnection());
                }
                return true;
            });
        if (end != AStatementRunner::kDone)
        {
            APreferenceServices::Trace("NORQStep2Dlg::FillSchemaList -> " + runner.GetError());
            return;
        }
    }
    if (m_schemas.GetCount() > 0)
        m_schemas.SetCurSel(0);
    // This runs for an empty list as well: no index is selected, so the generator loses its
    // connection and the bulb goes off.
    UpdateActiveBulb();
}

void NORQStep2Dlg::SetDefaultNames()
{
    AMainFrameServices::ActiveNode node;
    AMainFrameServices* pFrame = TarvikMainFrame();
    if (pFrame == nullptr || !pFrame->GetActiveNode(node) || node.pNode == nullptr)
        return;
    CString name = node.pNode->GetName();
    // The name "shop.orders" leaves "orders", which leads to TYPE_ORDERS, NORQ_ORDERS, NT_ORDERS
    // and VW_ORDERS. Nothing is checked or shortened here; NORQWizard::CheckInput tests the final
    // names.
    const int nPoint = name.Find('.');
    if (nPoint >= 0)
        name = name.Mid(nPoint + 1);
    const struct
    {
        const char* pszFormat;
        UINT nId;
    } proposals[] = {
        {"TYPE_%s", kTypeId}, {"NORQ_%s", kPackageId}, {"NT_%s", kCollectionId}, {"VW_%s", kViewId}};
    for (const auto& proposal : proposals)
    {
        CString text;
        text.Format(proposal.pszFormat, name);
        text.MakeUpper();
        SetDlgItemText(proposal.nId, text);
    }
}

int NORQStep2Dlg::CheckNORQActive()
{
    // Unbinding first means that a return without an entry cannot leave the generator on the
    // connection chosen before.
    if (m_pGenerator)
        m_pGenerator->SetOracleConnection(nullptr);
    AConnection* pConnection = m_schemas.GetSafeHwnd() ? GetEntryConnection(m_schemas.GetCurSel()) : nullptr;
    if (pConnection == nullptr)
        return 0;
    // The binding stays even when the package turns out to be inactive or the blocks fail; only
    // the return value and the bulb show that.
    if (m_pGenerator)
        m_pGenerator->SetOracleConnection(pConnection);
    CString error;
    // The block with the sys owner runs first, and the unqualified name is tried only when that
    // block fails to execute. An answer of 0 from the first block is final.
    for (const BOOL bSysOwner : {TRUE, FALSE})
    {
        AStatementRunner runner(pConnection, NORQWizard::IsActiveStatement(bSysOwner), 0);
        // The blanks give the output bind :1 its room, which is why the answer is trimmed before
        // it is compared.
        runner.AddParameter(CString(' ', AStatementRunner::kBufferSize));
        if (runner.Execute() == AStatementRunner::kDone)
        {
            CString answer = runner.GetParameter(0);
            return answer.Trim() == "1" ? 1 : 0;
        }
        // The second failure overwrites the first, so the trace carries the error of the
        // unqualified call.
        error = runner.GetError();
    }
    APreferenceServices::Trace("NORQStep2Dlg::CheckNORQActive -> " + error);
    return 0;
}

void NORQStep2Dlg::UpdateActiveBulb()
{
    // The flag is set even when the bulb has no window, so IsBulbOn reflects the last check in
    // either case.
    m_bBulbOn = CheckNORQActive() == 1;
    CBitmap& bitmap = m_bBulbOn ? m_bulbOn : m_bulbOff;
    if (m_bulb.GetSafeHwnd())
        m_bulb.SetBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
}

void NORQStep2Dlg::OnSchemaChange()
{
    UpdateActiveBulb();
}
