// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement — the Oracle server commands of every Oracle node and the
// object node pattern.
#include "AOracle/ATreeOracleElement.h"

#include "AMenu/AMenu.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "QuoteIdentifier.h"

#include "core/Diagnostics.h"

namespace
{
constexpr UINT kRefresh = 32848;
// Every object node offers debugging and profiling.
constexpr UINT kDebugger = 32910;
constexpr UINT kProfiler = 32909;
// The server commands, each grayed without a connection, in menu order.
constexpr UINT kServerCommands[] = {8773, 8719, 8718, 32834, 32934, 32839, 32854};
} // namespace

BOOL ATreeOracleElement::HasObjectForm() const
{
    const ATreeNodeRow* pRow = GetNodeRow();
    return pRow && pRow->IsObjectNode() && pRow->newObject.nFormTemplate != 0;
}

void ATreeOracleElement::OpenObjectForm(BOOL bAlter)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    pApp->SetFormElement(this, FALSE);
    pApp->SetAlterMode(bAlter);
    pApp->OpenForm(GetNodeRow()->newObject.nFormTemplate);
}

void ATreeOracleElement::OnDblclk()
{
    if (HasObjectForm() && !DoubleClickExpands())
        OpenObjectForm(TRUE);
    ATreeElement::OnDblclk();
}

void ATreeOracleElement::OnRClick()
{
    AppendNodeMenu();
    AWorkBarDlg* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return );
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendCommand(kRefresh);
    for (UINT nCommand : kServerCommands)
        pMenu->AppendCommand(nCommand, 0, TRUE);
    AppendRowMenu();
}

void ATreeOracleElement::OnSetFocus()
{
    EnableNodeCommands();
    const BOOL bConnected = HasFocusConnection();
    EnableCommand(kRefresh, TRUE);
    for (UINT nCommand : kServerCommands)
        EnableCommand(nCommand, bConnected);
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->IsObjectNode())
    {
        EnableCommand(kDebugger, TRUE);
        EnableCommand(kProfiler, TRUE);
    }
    EnableRowCommands();
}

int ATreeOracleElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsObjectNode())
        return ATreeElement::checkChild();
    if (!IsChildCheckOn() || IsFilterActive())
        return -1;
    return pRow->HasFolders() || pRow->bHasChildren ? 1 : 0;
}

void ATreeOracleElement::OnAlterObject()
{
    if (HasObjectForm())
        OpenObjectForm(TRUE);
    ATreeElement::OnAlterObject();
}

BOOL ATreeOracleElement::OnDropObject()
{
    BOOL bResult = TRUE;
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow && pRow->IsObjectNode() && pRow->object.pszDropPrefix)
    {
        AConnection* pConnection = GetConnection();
        const CString schema = GetSchema(), name = GetObjectName();
        const CString statement = CString(pRow->object.pszDropPrefix) + QuoteIdentifier(pConnection, schema) +
                                  "." + QuoteIdentifier(pConnection, name);
        AStatementRunner runner(pConnection, statement);
        runner.SetCancelCheck(TakeEscapeKey);
        const AStatementRunner::End end = runner.Execute();
        bResult = end == AStatementRunner::kDone;
        if (bResult)
        {
            CString message;
            message.Format(pRow->object.nDropMessage, schema.GetString(), name.GetString());
            ShowOutputText(message);
        }
        else if (end == AStatementRunner::kFailed)
            ShowOutputText(runner.GetError());
    }
    ATreeElement::OnDropObject();
    if (ATreeElement* pParent = GetParentElement(); pParent && pParent->GetTreeItem())
        pParent->refreshCount(pParent);
    return bResult;
}

BOOL ATreeOracleElement::OnExtractObject()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsObjectNode())
        return ATreeElement::OnExtractObject();
    if (pRow->object.pfnNewGenerator)
        AddToExtractList(pRow->object.pfnNewGenerator(GetConnection(), GetSchema(), GetObjectName()));
    return TRUE;
}

void ATreeOracleElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (GetTreeItem())
        refreshCount(this);
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder)
        OnExpanding();
}
