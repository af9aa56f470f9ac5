// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLSequence — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLSequence.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLSequence, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLSequence);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLSequence",
    .nElementType = 608,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 885,
    .nImage = 140,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLSequence::ATreePostgreSQLSequence(const CString* pSchema, const CString* pOwnerId,
                                                 const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
