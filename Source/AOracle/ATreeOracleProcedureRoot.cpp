// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProcedureRoot — its row of the node kit: the block of the procedure folder.
#include "AOracle/ATreeOracleProcedureRoot.h"

#include "DDLGenerator/AOracleProcedureDDL.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "Tree/AWorkTree.h"
#include "Services/ATreeHost.h"

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProcedureRoot", .nElementType = 119, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 518, .nIconId = 1527, .nImage = 1, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PROCEDURE' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PROCEDURE'", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOracleProcedure", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {1182, 1446}, {32843, 653}},
                 .focus = {32773, 32910, 32909, 32843, 32846, 32856}},
    .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'PROCEDURE' " "ORDER BY object_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleProcedureDDL>},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOracleProcedureRoot::ExpandMarkingInvalid}};
// clang-format on
} // namespace

// Must stay below the unnamed namespace, since it uses kRow.
TARVIK_TREE_NODE_DEFINE(ATreeOracleProcedureRoot, kRow)

void ATreeOracleProcedureRoot::OnNewObject()
{
    // The same pair as kUnitKind and kEditorTemplate in ATreeOracleProcedure.cpp, which are local
    // to that file; change both places together.
    NewStoredUnit(118, 2);
}

void ATreeOracleProcedureRoot::ExpandMarkingInvalid(ATreeElement& node)
{
    // The hook does the listing itself, and does it first: the loop below walks tree items, which
    // exist once the children have been listed.
    node.ExpandFromCatalogue(node.Reader(ATreeRead::List));
    // Without a tree, a host or an item for this folder there is nothing to walk; the listing is
    // done by then, and just the colouring is skipped.
    AWorkTree* pTree = node.GetTreeCtrl();
    ATreeHost* pWorkBar = WorkBar();
    if (pTree == nullptr || pWorkBar == nullptr || node.GetTreeItem() == nullptr)
        return;
    // Goes through the direct children, one sibling at a time, until a null item ends the loop.
    // The cast passes over an item whose element is missing or is no procedure. SetValid gets the
    // flag the node already holds, so validity does not change; the call is repeated for its
    // drawing, now that the item is there.
    for (HTREEITEM hItem = pTree->GetChildItem(node.GetTreeItem()); hItem;
         hItem = pTree->GetNextSiblingItem(hItem))
        if (auto* pProcedure = dynamic_cast<ATreeOracleProcedure*>(pWorkBar->GetElement(hItem)))
            pProcedure->SetValid(pProcedure->IsValidFlag());
}
