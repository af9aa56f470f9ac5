// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLOperatorRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLOperatorRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLOperatorRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLOperatorRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLOperatorRoot",
    .nElementType = 619,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 988,
    .nIconId = 884,
    .nImage = 139,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT oprname,        oprcode FROM   pg_operator WHERE  oprowner = %s AND    oprnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY oprname", .pszCount = "SELECT COUNT(1) FROM   pg_operator WHERE  oprowner = %s AND    oprnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 2, .pszChildClass = "ATreePostgreSQLOperator", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = ATreePostgreSQLElement::NameWithDash},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLOperatorRoot::ATreePostgreSQLOperatorRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    InitializeNode(kRow, {pSchema, pOwnerId});
}
