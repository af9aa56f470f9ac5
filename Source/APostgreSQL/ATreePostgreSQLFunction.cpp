// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLFunction — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLFunction.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLFunction, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLFunction);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLFunction",
    .nElementType = 603,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 882,
    .nImage = 135,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLFunction::ATreePostgreSQLFunction(const CString* pSchema, const CString* pOwnerId,
                                                 const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
