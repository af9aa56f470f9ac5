// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlFunction — its row of the node kit.
#include "AMySql/ATreeMySqlFunction.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMySqlFunction, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlFunction);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlFunction", .nElementType = 313, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5317, .nImage = 202, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlFunction::ATreeMySqlFunction(const CString* pDatabase, const CString* pFunction)
{
    InitializeNode(kRow, {pDatabase, pFunction});
}
