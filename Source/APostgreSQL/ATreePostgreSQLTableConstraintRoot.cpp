// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableConstraintRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableConstraintRoot.h"

#include "AClassRegistrar.h"

// Defines the folder that finds a table's check constraints through pg_constraint, joined to the
// table by conrelid. The filter contype = 'c' keeps primary, unique and foreign keys out of both
// the list and the count. A result row has one column, the constraint's name, which becomes
// parameter 1 of the child, while schema and owner id are copied down from the folder. No
// labelling function is set, as there is no second column to add to the label.
IMPLEMENT_DYNCREATE(ATreePostgreSQLTableConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableConstraintRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableConstraintRoot",
    .nElementType = 627,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nLabel = 1034,
    .nIconId = 961,
    .nImage = 150,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT r.conname FROM   pg_class c, pg_constraint r WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = r.conrelid AND    r.contype = 'c' ORDER BY r.conname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_constraint r WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = r.conrelid AND    r.contype = 'c'", .fill = {1, 2}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLTableCheckConstraint", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableConstraintRoot::ATreePostgreSQLTableConstraintRoot(const CString* pSchema,
                                                                       const CString* pOwnerId,
                                                                       const CString* pName)
    : ATreePostgreSQLElement(2)
{
    // The stored order differs from the constructor's: .fill = {1, 2} and the child's Own(2) rely
    // on the name at 1 and the owner id at 2.
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
