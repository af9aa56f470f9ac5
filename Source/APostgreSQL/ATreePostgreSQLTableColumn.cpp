// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableColumn — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableColumn",
    .nElementType = 626,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 960,
    .nImage = 149,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableColumn::ATreePostgreSQLTableColumn(const CString* pSchema, const CString* pOwnerId,
                                                       const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
