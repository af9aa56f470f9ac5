// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfile — its row of the node kit.
#include "AOracle/ATreeOracleProfile.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleProfile, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProfile);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProfile", .nElementType = 194, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 288, .nImage = 71, .nParameters = 2,
    .nRequiredParameters = 2, .bHasChildren = TRUE, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleProfile::ATreeOracleProfile(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
