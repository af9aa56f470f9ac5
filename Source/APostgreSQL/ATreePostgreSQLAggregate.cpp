// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLAggregate — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLAggregate.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLAggregate, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLAggregate);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLAggregate",
    .nElementType = 601,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 881,
    .nImage = 133,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLAggregate::ATreePostgreSQLAggregate(const CString* pSchema, const CString* pOwnerId,
                                                   const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
