// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaSource — its row of the node kit: the facts of the Java source node.
#include "AOracle/ATreeOracleJavaSource.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaSource, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaSource);

namespace
{
// clang-format off
// The kit's second picture pair, taken at the insert, is the invalid object's.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaSource", .nElementType = 179, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 192, .nImage = 38,
    .nSystemIconId = 261, .nSystemImage = 63, .pfnIsSystem = ATreeOracleElement::IsMarkedInvalid,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleJavaSource::ATreeOracleJavaSource(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
