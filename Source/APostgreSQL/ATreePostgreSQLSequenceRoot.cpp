// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLSequenceRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLSequenceRoot.h"

#include "AClassRegistrar.h"

// Defines the folder of one owner's sequences as a constant row that the constructor hands to the
// node kit. The owner id fills the single %s of both queries, unquoted because relowner is
// numeric. The two queries repeat the same WHERE clause, so a filter changed in one must change in
// the other, or the count and the list disagree.
IMPLEMENT_DYNCREATE(ATreePostgreSQLSequenceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLSequenceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLSequenceRoot",
    .nElementType = 620,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 989,
    .nIconId = 885,
    .nImage = 140,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT relname FROM   pg_class WHERE  relkind = 'S' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY relname", .pszCount = "SELECT COUNT(1) FROM   pg_class WHERE  relkind = 'S' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLSequence", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLSequenceRoot::ATreePostgreSQLSequenceRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    // The positions matter: .fill and Own(1) in kRow both read the owner id as parameter 1.
    InitializeNode(kRow, {pSchema, pOwnerId});
}
