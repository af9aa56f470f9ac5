// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLType — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLType.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLType, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLType);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLType",
    .nElementType = 610,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 887,
    .nImage = 142,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLType::ATreePostgreSQLType(const CString* pSchema, const CString* pOwnerId,
                                         const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
