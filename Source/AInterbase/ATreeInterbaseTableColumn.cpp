// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableColumn — its row of the node kit.
#include "AInterbase/ATreeInterbaseTableColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseTableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTableColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTableColumn", .nElementType = 517, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 425, .nImage = 96, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTableColumn::ATreeInterbaseTableColumn(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
