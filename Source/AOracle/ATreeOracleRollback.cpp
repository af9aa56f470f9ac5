// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollback — its row of the node kit.
#include "AOracle/ATreeOracleRollback.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleRollback, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleRollback);

namespace
{
// The status its folder handed over picks the image.
int StateImage(ATreeElement& node)
{
    return static_cast<ATreeOracleRollback&>(node).GetStatus() == "OFFLINE" ? 166 : 66;
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleRollback", .nElementType = 185, .nMultiSelectCommands = 1409,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 283, .nImage = 66, .pfnStateImage = StateImage,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleRollback::ATreeOracleRollback(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
