// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaResource — its row of the node kit: the facts of the Java resource node.
#include "AOracle/ATreeOracleJavaResource.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaResource, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaResource);

namespace
{
// clang-format off
// The kit's second picture pair, taken at the insert, is the invalid object's.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaResource", .nElementType = 178, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 192, .nImage = 40,
    .nSystemIconId = 261, .nSystemImage = 63, .pfnIsSystem = ATreeOracleElement::IsMarkedInvalid,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleJavaResource::ATreeOracleJavaResource(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
