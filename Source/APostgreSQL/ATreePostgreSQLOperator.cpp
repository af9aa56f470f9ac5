// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLOperator — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLOperator.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLOperator, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLOperator);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLOperator",
    .nElementType = 607,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 884,
    .nImage = 139,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLOperator::ATreePostgreSQLOperator(const CString* pSchema, const CString* pOwnerId,
                                                 const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
