// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AProjectTreeCtrl, the project and folder copy of the work tree.
#include "Tree/AProjectTreeCtrl.h"

#include "AWorkTree.h"
#include "ATreeElement.h"
#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Services/AElementEntry.h"
#include "Services/ATreeHost.h"

#include "ui/CWinApp.h"

// Fills a tree control with a reduced copy of the work tree. Fill reaches the tree host through
// the main window, starts at the item of the first element entry and gives CopyBranch a lookup
// from item to node. CopyBranch walks siblings in a loop and children by recursion, adding a
// record for each item it inserts. The records live until the control is destroyed, while the
// nodes they point to belong to others.
IMPLEMENT_DYNCREATE(AProjectTreeCtrl, ATreeCtrl)

AProjectTreeCtrl::AProjectTreeCtrl() = default;

AProjectTreeCtrl::~AProjectTreeCtrl()
{
    // The list holds bare pointers, so the records are deleted one by one; GetNext has already
    // moved on when its record goes.
    for (POSITION pos = m_dataList.GetHeadPosition(); pos != nullptr;)
        delete m_dataList.GetNext(pos);
    m_dataList.RemoveAll();
}

void AProjectTreeCtrl::CopyBranch(CTreeCtrl* pSource, HTREEITEM hSource, HTREEITEM hTarget,
                                  const ElementLookup& lookup)
{
    for (; hSource != nullptr; hSource = pSource->GetNextSiblingItem(hSource))
    {
        ATreeElement* pElement = lookup(hSource);
        // An item without a node gets type 0: it is not copied, but its children are still
        // visited.
        const int nType = pElement != nullptr ? pElement->GetElementType() : 0;
        HTREEITEM hInserted = nullptr;
        if (nType == 1 || nType == 2)
        {
            const int nImage = nType == 1 ? 42 : 43;
            hInserted = InsertItem(pSource->GetItemText(hSource), nImage, nImage,
                                   hTarget != nullptr ? hTarget : TVI_ROOT, TVI_LAST);
            auto* pData = new AProjectTreeData;
            pData->m_pElement = pElement;
            pData->m_hItem = hInserted;
            m_dataList.AddTail(pData);
        }
        // With a project P, a node X of another type below it and a folder F below X, X leaves
        // hInserted null, so F is inserted under P.
        HTREEITEM hChild = pSource->GetChildItem(hSource);
        if (hChild != nullptr)
            CopyBranch(pSource, hChild, hInserted != nullptr ? hInserted : hTarget, lookup);
    }
}

void AProjectTreeCtrl::Fill()
{
    auto* pMain = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd());
    ATreeHost* pWorkBar = pMain != nullptr ? pMain->GetTreeHost() : nullptr;
    // Leaves IsFilled FALSE. With a host but an empty element list, the flag still becomes TRUE
    // and the tree stays empty.
    if (pWorkBar == nullptr)
        return;
    AUtilBase().SetCursor(IDC_WAIT);
    SetImageList(pMain->GetNodeImages(FALSE), TVSIL_NORMAL);
    // The tree view raises a width below its minimum to that minimum, so this gives the narrowest
    // indent.
    SetIndent(0);
    ModifyStyle(0, TVS_SHOWSELALWAYS);
    AElementEntry* pFirst = pWorkBar->GetElementList();
    if (pFirst != nullptr && pFirst->m_pElement != nullptr)
    {
        AWorkTree* pWorkTree = pWorkBar->GetWorkTree();
        CopyBranch(pWorkTree, pFirst->m_pElement->GetTreeItem(), nullptr,
                   [pWorkBar](HTREEITEM h) { return pWorkBar->GetElement(h); });
    }
    ExpandAll();
    SelectItem(GetRootItem());
    m_bFilled = TRUE;
    AUtilBase().SetCursor(IDC_ARROW);
}
