// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQTable — its row of the node kit.
#include "ANORQ/ATreeNORQTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeNORQTable, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeNORQTable);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQTable", .nElementType = 1202, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5405, .nImage = 264, .nParameters = 2, .nRequiredParameters = 2,
    .bHasChildren = TRUE, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeNORQTable::ATreeNORQTable(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
