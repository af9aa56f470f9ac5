// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTriggerRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTriggerRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/ATreePostgreSQLTableTrigger.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTriggerRoot",
    .nElementType = 637,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 1035,
    .nIconId = 963,
    .nImage = 152,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT t.tgname, t.tgtype, c.relname  FROM   pg_class c, pg_trigger t WHERE  c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal ORDER BY t.tgname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 3, .pszChildClass = "ATreePostgreSQLTableTrigger", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = ATreePostgreSQLTableTrigger::NameOnTableFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTriggerRoot::ATreePostgreSQLTriggerRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    InitializeNode(kRow, {pSchema, pOwnerId});
}
