// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AProjectTreeCtrl, a copy of the project part of the work tree
// (projects and folders only) for picking a project or folder in the export and find-in-files
// dialogs. Each copied item has an AProjectTreeData record that maps it back to its work-tree node.
#pragma once

#include "Dialogs/Controls/ATreeCtrl.h"

#include "core/CObList.h"
#include "core/CObject.h"

#include <functional>

class ATreeElement;

// One copied item: the work-tree node (not owned) and the item of this control that shows it.
class AProjectTreeData : public CObject
{
public:
    ATreeElement* m_pElement = nullptr;
    HTREEITEM m_hItem = nullptr;
};

class AProjectTreeCtrl : public ATreeCtrl
{
    DECLARE_DYNCREATE(AProjectTreeCtrl)
public:
    // Looks up the work-tree node of a source item (null: none).
    using ElementLookup = std::function<ATreeElement*(HTREEITEM)>;

    AProjectTreeCtrl();
    ~AProjectTreeCtrl() override;

    // Copies the work bar's project branch, expands all and selects the root; nothing without a
    // work bar.
    void Fill();
    // Copies the branch that starts at hSource (and its siblings) of pSource under hTarget:
    // projects (element type 1, image 42) and folders (type 2, image 43). The children of an item
    // that is not copied go under its nearest copied ancestor.
    void CopyBranch(CTreeCtrl* pSource, HTREEITEM hSource, HTREEITEM hTarget, const ElementLookup& lookup);

    BOOL IsFilled() const { return m_bFilled; }
    CObList* GetDataList() { return &m_dataList; }

private:
    BOOL m_bFilled = FALSE;
    CObList m_dataList{10}; // AProjectTreeData, owned
};
