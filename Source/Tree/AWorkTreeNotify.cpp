// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's reflected notifications (after the work bar has seen
// them): focus, selection change, expansion, double click, label editing, and the context menus
// of one node or of several selected nodes.
#include "Tree/AWorkTree.h"

#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeProjectItems.h"
#include "Services/AMainFrameServices.h"
#include "DBUtilities/AUtil.h"
#include "Services/ATreeHost.h"

#include "ui/CEdit.h"
#include "ui/CommCtrl.h"

// The multi-selection menu in menu order; a command is grayed unless every selected node's
// multi-select mask has its bit.
const AWorkTree::MultiCommand AWorkTree::kMultiCommands[] = {
    {32856, 541, ATreeElement::kMultiCompile, true, false},
    {32938, 542, ATreeElement::kMultiEnable, false, false},
    {32939, 543, ATreeElement::kMultiDisable, false, false},
    {32845, 544, ATreeElement::kMultiDrop, true, false},
    {32846, 0, ATreeElement::kMultiExtract, true, false},
    {0, 0, 0, false, false},
    {32937, 545, ATreeElement::kMultiMarkColumnUnused, false, false},
    {32941, 546, ATreeElement::kMultiDropUnusedColumns, false, false},
    {8870, 1787, ATreeElement::kMultiTruncate, true, false},
    {0, 0, 0, false, false},
    {32853, 1717, ATreeElement::kMultiEdit, true, false},
    {32925, 547, ATreeElement::kMultiRemoveFromProject, false, false},
    {0, 0, 0, false, false},
    {8757, 841, ATreeElement::kMultiSetOnline, false, false},
    {8758, 842, ATreeElement::kMultiSetOffline, false, false},
    {32852, 1003, ATreeElement::kMultiDisconnect, true, true},
};
const int AWorkTree::kMultiCommandCount = sizeof(kMultiCommands) / sizeof(kMultiCommands[0]);

int AWorkTree::MultiSelectBitOf(UINT nCommand)
{
    if (nCommand == 0)
        return 0;
    for (const MultiCommand& entry : kMultiCommands)
        if (entry.nCommand == nCommand)
            return entry.nMaskBit;
    return 0;
}

BOOL AWorkTree::SelectionAllows(int nMaskBit)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (pWorkBar == nullptr)
        return FALSE;
    for (HTREEITEM hItem = GetFirstSelectedItem(); hItem; hItem = GetNextSelectedItem(hItem))
    {
        const ATreeElement* pElement = pWorkBar->GetElement(hItem);
        if (pElement && !pElement->AllowsMultiSelectCommand(nMaskBit))
            return FALSE;
    }
    return TRUE;
}

void AWorkTree::OnSetFocusNotify(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (AMainFrameServices* pFrame = ProjectItems::MainFrame())
    {
        pFrame->SetWorkBarFocused(TRUE);
        pFrame->UpdateWindow();
    }
    // A refused label edit took the style away until now.
    ModifyStyle(0, TVS_EDITLABELS);
}

void AWorkTree::OnKillFocusNotify(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (AMainFrameServices* pFrame = ProjectItems::MainFrame())
    {
        pFrame->SetWorkBarFocused(FALSE);
        pFrame->UpdateWindow();
    }
}

void AWorkTree::OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0; // the change is never refused
    const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    OnProgramSelChange(pTree);
    if (m_bDragging)
        return;
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (pWorkBar == nullptr)
        return;
    pWorkBar->SetActiveElement(pTree->itemNew.hItem);
    if (ATreeElement* pElement = pWorkBar->PeekActiveElement())
        pElement->OnSetFocus();
}

void AWorkTree::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    ATreeHost* pWorkBar = TarvikTreeHost();
    // Selecting a hidden item opens its parents, whose children are loaded already (the item is
    // one of them); the selection must stay with the item.
    if (pWorkBar == nullptr || m_nSelecting > 0)
        return;
    SelectItem(pTree->itemNew.hItem);
    pWorkBar->SetActiveElement(pTree->itemNew.hItem);
    ATreeElement* pElement = pWorkBar->GetActiveElement();
    if (pElement == nullptr)
        return;
    if (pElement->IsDoubleClicked())
    {
        // The expansion a double click brings is refused, once.
        pElement->SetDoubleClicked(FALSE);
        *pResult = 1;
        return;
    }
    pElement->OnExpanding();
}

void AWorkTree::OnDblClkNotify(NMHDR*, LRESULT* pResult)
{
    *pResult = ProjectItems::ExpandsOnDoubleClick() ? 0 : 1;
}

void AWorkTree::OnBeginLabelEdit(NMHDR*, LRESULT* pResult)
{
    AMainFrameServices* pFrame = ProjectItems::MainFrame();
    if (pFrame && pFrame->IsEditTextEnabled())
    {
        if (CEdit* pEdit = GetEditControl())
            pEdit->LimitText(kMaxLabelLength);
        *pResult = 0;
        return;
    }
    // Refused silently; the style comes back with the focus.
    ModifyStyle(TVS_EDITLABELS, 0);
    *pResult = 1;
}

void AWorkTree::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    if (pInfo->item.mask == 0 || pInfo->item.pszText == nullptr)
    {
        *pResult = 0; // cancelled
        return;
    }
    if (const HTREEITEM hSelected = GetSelectedItem())
        SetItemText(hSelected, pInfo->item.pszText);
    if (ATreeHost* pWorkBar = TarvikTreeHost())
        pWorkBar->SetProjectSaved(FALSE);
    AUtil().UpdateMainTitle();
    *pResult = 1;
}

void AWorkTree::OnRClickNotify(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    SetOleDragOverTree(FALSE);
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (m_bDragging)
    {
        // A right click during an item drag opens or closes the item under the drag.
        if (const HTREEITEM hItem = GetItemAtPoint(this, m_ptLastDrag.x, m_ptLastDrag.y))
            Expand(hItem, TVE_TOGGLE);
        util.SetCursor(IDC_ARROW);
        return;
    }
    if (pWorkBar == nullptr || pWorkBar->IsContextMenuPending())
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    pWorkBar->SetContextMenuPending(1);
    if (HasMultipleSelection())
        BuildMultiSelectionMenu(pWorkBar);
    else if (ATreeElement* pElement = pWorkBar->GetActiveElement())
    {
        if (pElement->GetTreeItem())
            pElement->OnRClick();
        pElement->TerminateMenu();
    }
    util.SetCursor(IDC_ARROW);
}

void AWorkTree::BuildMultiSelectionMenu(ATreeHost* pWorkBar)
{
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    if (pMenu->GetSafeHmenu() == nullptr)
        pMenu->CreatePopupMenu();
    for (const MultiCommand& entry : kMultiCommands)
    {
        if (entry.nCommand == 0)
        {
            pMenu->AppendMenu(MF_SEPARATOR);
            continue;
        }
        const BOOL bGrayed = !SelectionAllows(entry.nMaskBit);
        if (entry.bWithIcon)
        {
            pMenu->AppendCommand(entry.nCommand, entry.nStringId, entry.bConnection ? TRUE : FALSE, FALSE,
                                 bGrayed);
            continue;
        }
        CString strCaption;
        strCaption.LoadString(entry.nStringId);
        pMenu->AppendMenu(MF_STRING | (bGrayed ? MF_GRAYED : 0), entry.nCommand, strCaption);
    }
}

void AWorkTree::OnBeginRDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0; // no right-button drags
}
