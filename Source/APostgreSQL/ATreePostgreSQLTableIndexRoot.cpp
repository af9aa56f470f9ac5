// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableIndexRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableIndexRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/ATreePostgreSQLTableIndex.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableIndexRoot",
    .nElementType = 630,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nLabel = 1036,
    .nIconId = 964,
    .nImage = 153,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT c1.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid ORDER BY c1.relname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid", .fill = {1, 2}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 2, .pszChildClass = "ATreePostgreSQLTableIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}, .pfnChildTakesRow = ATreePostgreSQLTableIndex::NameFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableIndexRoot::ATreePostgreSQLTableIndexRoot(const CString* pSchema, const CString* pOwnerId,
                                                             const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
