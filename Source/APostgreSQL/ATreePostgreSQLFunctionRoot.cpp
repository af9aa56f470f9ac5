// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLFunctionRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLFunctionRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLFunctionRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLFunctionRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLFunctionRoot",
    .nElementType = 615,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 986,
    .nIconId = 882,
    .nImage = 135,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT proname FROM   pg_proc WHERE  proowner = %s AND    prokind <> 'a' AND    pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY proname", .pszCount = "SELECT COUNT(1) FROM   pg_proc WHERE  proowner = %s AND    prokind <> 'a' AND    pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLFunction", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLFunctionRoot::ATreePostgreSQLFunctionRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    InitializeNode(kRow, {pSchema, pOwnerId});
}
