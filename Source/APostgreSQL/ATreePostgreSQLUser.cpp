// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUser — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLUser.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLUser, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLUser);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLUser",
    .nElementType = 604,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 880,
    .nImage = 143,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLUser::ATreePostgreSQLUser(const CString* pSchema, const CString* pName)
    : ATreePostgreSQLElement(ATreeNodeRow::kNone)
{
    InitializeNode(kRow, {pSchema, pName});
}
