// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement — the Oracle server commands of every Oracle node.
#include "AOracle/ATreeOracleElement.h"

#include "AMenu/AMenu.h"
#include "Dialogs/AKitServices.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/Diagnostics.h"

namespace
{
constexpr UINT kRefresh = 32848;
// The server commands, each grayed without a connection, in menu order.
constexpr UINT kServerCommands[] = {8773, 8719, 8718, 32834, 32934, 32839, 32854};
} // namespace

void ATreeOracleElement::OnRClick()
{
    AppendNodeMenu();
    AWorkBarDlg* pWorkBar = AKitServices::WorkBar();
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
    EnableRowCommands();
}

BOOL ATreeOracleElement::OnDropObject()
{
    const BOOL bResult = ATreeElement::OnDropObject();
    if (ATreeElement* pParent = GetParentElement(); pParent && pParent->GetTreeItem())
        pParent->refreshCount(pParent);
    return bResult;
}

void ATreeOracleElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (GetTreeItem())
        refreshCount(this);
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder)
        OnExpanding();
}
