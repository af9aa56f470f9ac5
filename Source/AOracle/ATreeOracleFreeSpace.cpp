// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFreeSpace — its row of the node kit.
#include "AOracle/ATreeOracleFreeSpace.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleFreeSpace, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleFreeSpace);

namespace
{
// A leaf that only shows its figure: no form, no drop, no extract.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleFreeSpace", .nElementType = 192, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 287, .nImage = 70, .nParameters = 2,
    .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleFreeSpace::ATreeOracleFreeSpace(const CString* pSchema, const CString* pText)
{
    InitializeNode(kRow, {pSchema, pText});
}
