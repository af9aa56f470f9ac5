// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOpenConnectionDlg, the chooser among the open connections and new
// ones, with AUtil::GetConnectionOrAsk, which asks it.
#include "DockableWindow/AOpenConnectionDlg.h"

#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/ANameValue.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/CButton.h"
#include "ui/CResourceManager.h"
#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

// Runs a modal choice that ends in a single pointer, m_pConnection, which each way out sets, keeps
// or clears. OnInitDialog fills m_entries and the list box in the same order, and OnOK depends on
// that order to turn the selected line back into a connection. The two buttons for new connections
// work through the work bar instead: they remember the active tree node, let a new one appear and
// pass both to TakeNewNode, which decides whether the dialog closes. AUtil::GetConnectionOrAsk at
// the end is the caller, and reads the pointer after the dialog has closed.
BEGIN_MESSAGE_MAP(AOpenConnectionDlg, ADialog)
ON_LBN_DBLCLK(AOpenConnectionDlg::kIdConnections, OnDblclkConnections)
ON_CBN_SELCHANGE(AOpenConnectionDlg::kIdServerKinds, OnSelchangeServerKinds)
ON_BN_CLICKED(AOpenConnectionDlg::kIdNew, OnNewConnection)
ON_BN_CLICKED(AOpenConnectionDlg::kIdFolder, OnConnectionFolder)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kFolderIcon = 5316;

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

AWorkBarDlg* WorkBar()
{
    AMainFrameServices* pFrame = MainFrame();
    return pFrame ? pFrame->GetWorkBarDlg() : nullptr;
}
} // namespace

AOpenConnectionDlg::AOpenConnectionDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

AOpenConnectionDlg::~AOpenConnectionDlg()
{
    // Frees the ANameValue records; the connections their values point to belong to the tree
    // nodes, so a result handed out earlier outlives the dialog.
    AUtil().DeleteListObjects(&m_entries);
}

void AOpenConnectionDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdConnections, m_list);
}

BOOL AOpenConnectionDlg::OnInitDialog()
{
    m_kinds.SubclassDlgItem(kIdServerKinds, this);
    ADialog::OnInitDialog();
    AUtil util;
    util.FillServerKindList(&m_kinds, TRUE);
    ATarvikAppServices* pApp = TarvikApp();
    if (APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr)
        m_kinds.SelectItem(pStore->GetSettings().m_sStartupDatabase);
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kIdFolder)))
        pButton->SetIcon(AfxLoadIcon(kFolderIcon));
    util.DeleteListObjects(&m_entries);
    util.GetConnectionList(m_entries);
    // The line index is the only link between the list box and m_entries, so the box has to keep
    // insertion order. If it sorted its lines, OnOK would return the connection of a different
    // line.
    for (POSITION pos = m_entries.GetHeadPosition(); pos;)
        m_list.AddString(static_cast<ANameValue*>(m_entries.GetNext(pos))->GetName());
    if (m_entries.IsEmpty())
        if (CWnd* pOk = GetDlgItem(IDOK))
            pOk->EnableWindow(FALSE);
    // Windows sends no CBN_SELCHANGE for a selection made by code, so the handler is called by
    // hand to give the "New" button its first state.
    OnSelchangeServerKinds();
    return TRUE;
}

void AOpenConnectionDlg::OnSelchangeServerKinds()
{
    const CString kind = m_kinds.GetSelectedText(TRUE);
    if (CWnd* pNew = GetDlgItem(kIdNew))
        pNew->EnableWindow(!kind.IsEmpty() && kind != OracleIconListBox::GetNoneText());
}

// The kind text picks the root to insert and has to match one of these strings exactly; a kind
// without a branch leaves pNode null, and nothing happens.
void AOpenConnectionDlg::OnNewConnection()
{
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar == nullptr)
        return;
    const CString kind = m_kinds.GetSelectedText(TRUE);
    // Read before the insertion, because afterwards the active element may already be the new node
    // and TakeNewNode could not tell the two apart.
    ATreeElement* pBefore = pWorkBar->GetActiveElement();
    ATreeElement* pNode = nullptr;
    if (kind == "Oracle")
        pNode = pWorkBar->InsertNewOracleRoot();
    else if (kind == "MySql")
        pNode = pWorkBar->InsertNewMySqlRoot();
    else if (kind == "Interbase")
        pNode = pWorkBar->InsertNewInterbaseRoot();
    else if (kind == "Birdstep(Velocis)")
        pNode = pWorkBar->InsertNewVelocisRoot();
    else if (kind == "MSSQLServer")
        pNode = pWorkBar->InsertNewMSSQLRoot();
    else if (kind == "PostgreSQL")
        pNode = pWorkBar->InsertNewPostgreSQLRoot();
    else if (kind == "DB2")
        pNode = pWorkBar->InsertNewDB2Root();
    else if (kind == "Ingres")
        pNode = pWorkBar->InsertNewIngresRoot();
    else if (kind == "Sand Analytic Server")
        pNode = pWorkBar->InsertNewAnalyticRoot();
    else if (kind == "Sand Searchable Archiver")
        pNode = pWorkBar->InsertNewArchiverRoot();
    else if (kind == "NORQ Server")
        pNode = pWorkBar->InsertNewNORQRoot();
    if (pNode == nullptr)
        return; // cancelled or failed: the dialog stays as it was
    if (pNode->GetTreeItem())
    {
        pWorkBar->SelectElement(pNode->GetTreeItem());
    }
    TakeNewNode(pNode, pBefore);
}

void AOpenConnectionDlg::OnConnectionFolder()
{
    AWorkBarDlg* pWorkBar = WorkBar();
    AMainFrameServices* pFrame = MainFrame();
    if (pWorkBar == nullptr || pFrame == nullptr)
        return;
    ATreeElement* pBefore = pWorkBar->GetActiveElement();
    // SendMessage returns after the command has been handled, so the active element read next
    // already reflects what the user did in the folder. If nothing was opened it is still pBefore,
    // and TakeNewNode leaves the dialog open.
    pFrame->SendMessage(WM_COMMAND, AMainFrameServices::kIdConnectionFolder);
    ATreeElement* pNode = pWorkBar->GetActiveElement();
    if (pNode == nullptr)
        return;
    TakeNewNode(pNode, pBefore);
}

// pBefore is compared but not dereferenced, so it may be null or point to a node that is gone.
// With no node active before, a new pNode differs from null and the dialog closes.
void AOpenConnectionDlg::TakeNewNode(ATreeElement* pNode, ATreeElement* pBefore)
{
    m_pConnection = pNode->GetConnection();
    if (pNode != pBefore)
        EndDialog(IDOK);
}

void AOpenConnectionDlg::OnOK()
{
    // GetCurSel gives a negative index when no line is selected; m_pConnection then keeps what
    // TakeNewNode may have stored. Index 2 takes the third record of m_entries.
    const int nSel = m_list.GetCurSel();
    if (nSel >= 0)
        if (POSITION pos = m_entries.FindIndex(nSel))
            m_pConnection =
                reinterpret_cast<AConnection*>(static_cast<ANameValue*>(m_entries.GetAt(pos))->GetValue());
    EndDialog(IDOK);
}

void AOpenConnectionDlg::OnCancel()
{
    // TakeNewNode can set a result without closing the dialog, so Cancel has to clear it or the
    // caller would get that connection.
    m_pConnection = nullptr;
    ADialog::OnCancel();
}

void AOpenConnectionDlg::OnDblclkConnections()
{
    OnOK();
}

AConnection* AUtil::GetConnectionOrAsk()
{
    if (AConnection* pConnection = PickConnection(FALSE))
        return pConnection;
    AOpenConnectionDlg dialog(nullptr);
    // The return value of DoModal is not needed: Cancel leaves a null connection, so null tells
    // the caller that none was chosen.
    dialog.DoModal();
    return dialog.GetConnection();
}
