// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTable — its row of the node kit.
#include "AInterbase/ATreeInterbaseTable.h"

#include "AClassRegistrar.h"

// Describes the tree node of one table through a constant row that holds its icons, its stored
// parameters and its five child folders, each handed the node's own schema and table name. The
// constructor passes this row and the three parameters to InitializeNode, and Clone adds a
// connection label to the copy the base class makes.
IMPLEMENT_DYNCREATE(ATreeInterbaseTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTable", .nElementType = 502, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 420, .nImage = 93, .nSystemIconId = 358, .nSystemImage = 82,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseTableColumnRoot", "ATreeInterbaseTableIndexRoot",
                                "ATreeInterbaseConstraintsRoot", "ATreeInterbaseDependingObjectsRoot",
                                "ATreeInterbaseDependsOnRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32837, 392}}, .focus = {32837}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTable::ATreeInterbaseTable(const CString* pSchema, const CString* pName,
                                         const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}

ATreeElement* ATreeInterbaseTable::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    // The label goes on the copy, so the base clone has to come first; this node keeps its own
    // text.
    LabelCloneWithConnection(pCopy, pConnection);
    return pCopy;
}
