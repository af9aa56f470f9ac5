// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableRule — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableRule.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableRule, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableRule);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableRule",
    .nElementType = 633,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 965,
    .nImage = 154,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableRule::ATreePostgreSQLTableRule(const CString* pSchema, const CString* pOwnerId,
                                                   const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
