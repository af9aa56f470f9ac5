// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: one timed folder expansion as a creator and a click make it: the folder inserted
// under its parent (its count), registered, selected and expanded (its list, its nodes made,
// inserted and registered). User-interface thread only.
#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "support/Interleaved.h"

#include <chrono>

namespace tarvik::bench
{
// The seconds pFolder took to go in under pParent and expand; nChildren the child items it shows
// afterwards. A folder the tree refused is deleted (-1 seconds).
inline double TimeFolderExpansion(AWorkBarDlg* pWorkBar, ATreeElement* pFolder, ATreeElement* pParent,
                                  int& nChildren)
{
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    const auto start = std::chrono::steady_clock::now();
    if (!pFolder->InsertIntoTree(pTree, pParent))
    {
        delete pFolder;
        return -1;
    }
    pWorkBar->AddElement(pFolder, pFolder->GetTreeItem());
    pTree->SelectItem(pFolder->GetTreeItem());
    pTree->Expand(pFolder->GetTreeItem(), TVE_EXPAND);
    const double dSeconds = Seconds(start);
    nChildren = 0;
    for (HTREEITEM h = pTree->GetChildItem(pFolder->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
        ++nChildren;
    return dSeconds;
}
} // namespace tarvik::bench
