// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableTriggerRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableTriggerRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/ATreePostgreSQLTableTrigger.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableTriggerRoot",
    .nElementType = 629,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nLabel = 1035,
    .nIconId = 963,
    .nImage = 152,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT t.tgname, t.tgtype FROM   pg_class c, pg_trigger t WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal ORDER BY t.tgname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal", .fill = {1, 2}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 2, .pszChildClass = "ATreePostgreSQLTableTrigger", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}, .pfnChildTakesRow = ATreePostgreSQLTableTrigger::NameFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableTriggerRoot::ATreePostgreSQLTableTriggerRoot(const CString* pSchema,
                                                                 const CString* pOwnerId,
                                                                 const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
