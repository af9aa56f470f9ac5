// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleType — its row of the node kit and its valid image.
#include "AOracle/ATreeOracleType.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleType, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleType);

namespace
{
constexpr int kValidImage = 34;
constexpr int kInvalidImage = 58;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleType", .nElementType = ATreeOracleType::kElementType,
    .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 188,
    .nImage = kValidImage, .nParameters = 2, .nRequiredParameters = 2, .bHasChildren = TRUE,
    .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleType::ATreeOracleType(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOracleType::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}
