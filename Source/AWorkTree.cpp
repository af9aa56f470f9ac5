// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's caret and the walks over its selected items.
#include "AWorkTree.h"

IMPLEMENT_DYNAMIC(AWorkTree, CTreeCtrl)

AWorkTree::AWorkTree() = default;

AWorkTree::~AWorkTree() = default;

BOOL AWorkTree::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}

HTREEITEM AWorkTree::GetFirstSelectedItem() const
{
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            return hItem;
    }
    return nullptr;
}

HTREEITEM AWorkTree::GetNextSelectedItem(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return nullptr;
    for (hItem = GetNextVisibleItem(hItem); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            return hItem;
    }
    return nullptr;
}

BOOL AWorkTree::HasMultipleSelection() const
{
    const HTREEITEM hFirst = GetFirstSelectedItem();
    return hFirst && GetNextSelectedItem(hFirst);
}
