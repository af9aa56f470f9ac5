// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUsergroup — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLUsergroup.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLUsergroup, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLUsergroup);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLUsergroup",
    .nElementType = 604,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 879,
    .nImage = 136,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLUsergroup::ATreePostgreSQLUsergroup(const CString* pSchema, const CString* pName)
    : ATreePostgreSQLElement(ATreeNodeRow::kNone)
{
    InitializeNode(kRow, {pSchema, pName});
}
