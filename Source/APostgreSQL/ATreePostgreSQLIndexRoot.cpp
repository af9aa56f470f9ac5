// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLIndexRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLIndexRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/ATreePostgreSQLIndex.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLIndexRoot",
    .nElementType = 635,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 1036,
    .nIconId = 964,
    .nImage = 153,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c1.relname, c1.relowner, c.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind = 'r' AND    c.relowner = %s AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid ORDER BY c1.relname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind = 'r' AND    c.relowner = %s AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 4, .pszChildClass = "ATreePostgreSQLIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = ATreePostgreSQLIndex::NameFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLIndexRoot::ATreePostgreSQLIndexRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    InitializeNode(kRow, {pSchema, pOwnerId});
}
