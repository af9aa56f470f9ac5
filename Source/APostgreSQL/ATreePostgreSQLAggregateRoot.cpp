// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLAggregateRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLAggregateRoot.h"

#include "AClassRegistrar.h"

// Describes the aggregate folder as one constant row that the constructor hands to InitializeNode;
// the listing itself is data, not code. The owner id, stored parameter 1, fills the %s of both the
// list and the count statement, so their conditions must stay the same or the count will differ
// from the children. Each result row becomes a child with the folder's schema, the aggregate's
// name and the folder's owner id.
IMPLEMENT_DYNCREATE(ATreePostgreSQLAggregateRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLAggregateRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLAggregateRoot",
    .nElementType = 613,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 985,
    .nIconId = 881,
    .nImage = 133,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT p.proname, a.aggtransfn FROM   pg_aggregate a, pg_proc p WHERE  a.aggfnoid = p.oid AND    p.proowner = %s AND    p.pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY p.proname", .pszCount = "SELECT COUNT(1) FROM   pg_aggregate a, pg_proc p WHERE  a.aggfnoid = p.oid AND    p.proowner = %s AND    p.pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 2, .pszChildClass = "ATreePostgreSQLAggregate", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = ATreePostgreSQLElement::NameWithBlank},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLAggregateRoot::ATreePostgreSQLAggregateRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    // The order fixes the parameter numbers: fill = {1} and Row::Own(1) both rely on the owner id
    // coming second.
    InitializeNode(kRow, {pSchema, pOwnerId});
}
