// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTypeRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTypeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTypeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTypeRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTypeRoot",
    .nElementType = 622,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 990,
    .nIconId = 887,
    .nImage = 142,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT typname FROM   pg_type WHERE  typowner = %s AND    typnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY typname", .pszCount = "SELECT COUNT(1) FROM   pg_type WHERE  typowner = %s AND    typnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLType", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTypeRoot::ATreePostgreSQLTypeRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    InitializeNode(kRow, {pSchema, pOwnerId});
}
