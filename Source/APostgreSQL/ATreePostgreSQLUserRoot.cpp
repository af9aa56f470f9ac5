// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUserRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLUserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLUserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLUserRoot",
    .nElementType = 623,
    .bFolder = TRUE,
    .nLabel = 982,
    .nIconId = 880,
    .nImage = 143,
    .expansion = {.pszList = "SELECT usename FROM   pg_user ORDER BY usename", .pszCount = "SELECT COUNT(1)FROM   pg_user", .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLUser", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLUserRoot::ATreePostgreSQLUserRoot() : ATreePostgreSQLElement(ATreeNodeRow::kNone)
{
    InitializeNode(kRow);
}
