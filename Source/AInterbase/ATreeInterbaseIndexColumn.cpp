// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseIndexColumn — its row of the node kit.
#include "AInterbase/ATreeInterbaseIndexColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseIndexColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseIndexColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseIndexColumn", .nElementType = 522, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 425, .nImage = 96, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseIndexColumn::ATreeInterbaseIndexColumn(const CString* pSchema, const CString* pIndex)
{
    InitializeNode(kRow, {pSchema, pIndex});
}
