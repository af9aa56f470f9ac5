// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the link node's expansion.
#include "Tree/ATreeLink.h"

#include "Windows/AClassRegistrar.h"
#include "Tree/ATreeProjectItems.h"
#include "Services/ATreeHost.h"

IMPLEMENT_DYNCREATE(ATreeLink, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeLink);

void ATreeLink::OnExpanding()
{
    if (m_pLinkedElement)
        m_pLinkedElement->OnExpanding();
    ATreeHost* pWorkBar = ProjectItems::WorkBar();
    if (pWorkBar && GetTreeItem())
        pWorkBar->SetActiveElement(GetTreeItem());
}

void ATreeLink::DeleteElement()
{
    delete this;
}
