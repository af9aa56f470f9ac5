// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLLanguageRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLLanguageRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLLanguageRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLLanguageRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLLanguageRoot",
    .nElementType = 617,
    .bFolder = TRUE,
    .nSchemaParameter = 0,
    .nLabel = 987,
    .nIconId = 883,
    .nImage = 137,
    .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT lanname,        lanplcallfoid::regproc FROM   pg_language", .pszCount = "SELECT COUNT(1) FROM   pg_language", .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 2, .pszChildClass = "ATreePostgreSQLLanguage", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = ATreePostgreSQLElement::NameWithDash},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLLanguageRoot::ATreePostgreSQLLanguageRoot(const CString* pSchema, const CString* pOwnerId)
    : ATreePostgreSQLElement(1)
{
    InitializeNode(kRow, {pSchema, pOwnerId});
}
