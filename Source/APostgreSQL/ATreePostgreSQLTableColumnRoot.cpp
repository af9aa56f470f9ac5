// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableColumnRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableColumnRoot.h"

#include "AClassRegistrar.h"

// Defines the folder that finds a table's columns in the system catalogue by table name and owner
// id. The list query also joins pg_type to get the type name for the label; the count query can
// leave that join out, because each remaining column has exactly one type. The other filters stand
// in both queries and must change together. The five selected columns must keep their order, since
// NameColumnFromRow picks them by position.
IMPLEMENT_DYNCREATE(ATreePostgreSQLTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableColumnRoot",
    .nElementType = 625,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nLabel = 1033,
    .nIconId = 960,
    .nImage = 149,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_class c, pg_attribute a, pg_type t WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = a.attrelid AND    a.attnum > 0 AND    NOT a.attisdropped AND    a.atttypid = t.oid ORDER BY a.attnum", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_attribute a WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = a.attrelid AND    a.attnum > 0 AND    NOT a.attisdropped", .fill = {1, 2}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 5, .pszChildClass = "ATreePostgreSQLTableColumn", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}, .pfnChildTakesRow = ATreePostgreSQLElement::NameColumnFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableColumnRoot::ATreePostgreSQLTableColumnRoot(const CString* pSchema,
                                                               const CString* pOwnerId, const CString* pName)
    : ATreePostgreSQLElement(2)
{
    // With .fill = {1, 2} the first %s, in quotes, takes the name and the second, a bare number,
    // the owner id, so swapping these two arguments would break both queries.
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
