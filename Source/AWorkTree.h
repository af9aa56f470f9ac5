// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: AWorkTree, the tree control of the work bar that shows the project and
// every open connection with its loaded objects. Besides the caret item any number of items may
// carry the selected state bit (TVIS_SELECTED); the walks below find them in display order, and
// the commands that act on several nodes at once use them. UI thread only.
//
// So far the tree offers the selection walks; the Ctrl/Shift clicks and Shift+arrow keys that
// build a multiple selection, label editing, the context menus and drag and drop come with the
// object-tree framework.
#pragma once

#include "ui/CTreeCtrl.h"

class AWorkTree : public CTreeCtrl
{
    DECLARE_DYNAMIC(AWorkTree)
public:
    AWorkTree();
    ~AWorkTree() override;

    // Makes the item the caret item (it gets the selected bit, the old caret item loses it);
    // null removes the caret.
    BOOL SelectItem(HTREEITEM hItem);
    // The first item in display order, from the root item on and among the items whose parents
    // are all expanded, that has the selected bit; null when none has.
    HTREEITEM GetFirstSelectedItem() const;
    // The next such item after hItem; null when there is none or hItem is not shown.
    HTREEITEM GetNextSelectedItem(HTREEITEM hItem) const;
    // TRUE when at least two shown items are selected.
    BOOL HasMultipleSelection() const;
};
