// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableColumn — its row of the node kit.
#include "ADB2/ATreeDB2TableColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2TableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableColumn", .nElementType = 830, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5391, .nImage = 251,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TableColumn::ATreeDB2TableColumn(const CString* pSchema, const CString* pColumn)
{
    InitializeNode(kRow, {pSchema, pColumn});
}
