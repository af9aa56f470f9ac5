// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLViewRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLViewRoot.h"

#include "AClassRegistrar.h"

// Describes a tree folder as one constant row: the query listing the views, the query counting
// them, and the recipe for a child node. Both queries repeat the same WHERE clause, so a filter
// changed in one must be changed in the other or count and list disagree. A child receives the
// folder's parameter 0, the row's relname and the folder's parameter 1, which matches the view's
// stored order of schema, name, owner id.
IMPLEMENT_DYNCREATE(ATreePostgreSQLViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLViewRoot",
    .nElementType = 624,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 991,
    .nIconId = 888,
    .nImage = 144,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT relname FROM   pg_class WHERE  relkind = 'v' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY relname", .pszCount = "SELECT COUNT(1)FROM   pg_class WHERE  relkind = 'v' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLView", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLViewRoot::ATreePostgreSQLViewRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    // The position in the braces is the parameter number: pSchema becomes 0 and pOwnerId 1, the
    // numbers that Row::Own and .fill use above.
    InitializeNode(kRow, {pSchema, pOwnerId});
}
