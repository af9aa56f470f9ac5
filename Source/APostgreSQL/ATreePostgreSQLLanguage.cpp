// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLLanguage — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLLanguage.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLLanguage, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLLanguage);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLLanguage",
    .nElementType = 605,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 883,
    .nImage = 137,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLLanguage::ATreePostgreSQLLanguage(const CString* pSchema, const CString* pOwnerId,
                                                 const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
