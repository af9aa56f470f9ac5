// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUsergroupRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLUsergroupRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLUsergroupRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLUsergroupRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLUsergroupRoot",
    .nElementType = 616,
    .bFolder = TRUE,
    .nLabel = 983,
    .nIconId = 879,
    .nImage = 136,
    .expansion = {.pszList = "SELECT groname FROM   pg_group ORDER BY groname", .pszCount = "SELECT COUNT(1)FROM   pg_group", .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLUsergroup", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLUsergroupRoot::ATreePostgreSQLUsergroupRoot() : ATreePostgreSQLElement(ATreeNodeRow::kNone)
{
    InitializeNode(kRow);
}
