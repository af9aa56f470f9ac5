// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableCheckConstraint — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableCheckConstraint.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableCheckConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableCheckConstraint);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableCheckConstraint",
    .nElementType = 628,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 962,
    .nImage = 151,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableCheckConstraint::ATreePostgreSQLTableCheckConstraint(const CString* pSchema,
                                                                         const CString* pOwnerId,
                                                                         const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
