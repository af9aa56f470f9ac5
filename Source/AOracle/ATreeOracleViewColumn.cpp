// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewColumn — its row of the node kit (the facts of the view column).
#include "AOracle/ATreeOracleViewColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleViewColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleViewColumn);

namespace
{
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleViewColumn",
                           .nElementType = 155,
                           .nMultiSelectCommands = 1024,
                           .nSchemaParameter = 0,
                           .nObjectNameParameter = 1,
                           .nIconId = 162,
                           .nImage = 18,
                           .nParameters = 2,
                           .nRequiredParameters = 2,
                           .children = {0, -1}, // a leaf
                           .object = {.bObject = TRUE},
                           .hooks = {.pfnExpand = ATreeOracleViewColumn::ExpandKeepingOrder}};
} // namespace

ATreeOracleViewColumn::ATreeOracleViewColumn(const CString* pOwner, const CString* pViewName)
{
    InitializeNode(kRow, {pOwner, pViewName});
}

void ATreeOracleViewColumn::ExpandKeepingOrder(ATreeElement& node)
{
    node.DeleteDummyElement();
    ATreeElement* pParent = node.GetParentElement();
    // The object leaf's expansion of the family, then the order kept once more.
    if (DropPlaceholderWhileFree(node) && pParent)
        node.SortChildren(pParent, TRUE);
    if (pParent)
        node.SortChildren(pParent, TRUE);
}
