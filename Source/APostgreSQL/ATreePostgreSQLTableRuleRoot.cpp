// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableRuleRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableRuleRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableRuleRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableRuleRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableRuleRoot",
    .nElementType = 633,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nLabel = 1037,
    .nIconId = 965,
    .nImage = 154,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT rulename FROM   pg_rules WHERE  tablename = '%s' ORDER  BY rulename", .pszCount = "SELECT COUNT(1) FROM   pg_rules WHERE  tablename = '%s'", .fill = {1}, .pfnFill = ATreePostgreSQLElement::FillLiteral, .pszChildClass = "ATreePostgreSQLTableRule", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableRuleRoot::ATreePostgreSQLTableRuleRoot(const CString* pSchema, const CString* pOwnerId,
                                                           const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
