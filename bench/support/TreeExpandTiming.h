// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: the timing the tree benchmarks share (seconds since a start, the median of
// the runs) and one timed folder expansion as a creator and a click make it: the folder inserted
// under its parent (its count), registered, selected and expanded (its list, its nodes made,
// inserted and registered). User-interface thread only.
#pragma once

#include "ATreeElement.h"
#include "AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace tarvik::bench
{
inline double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
