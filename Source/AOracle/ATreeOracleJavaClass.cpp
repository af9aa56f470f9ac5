// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaClass — its row of the node kit: the facts of the Java class node.
#include "AOracle/ATreeOracleJavaClass.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaClass, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaClass);

namespace
{
// clang-format off
// The kit's second picture pair, taken at the insert, is the invalid object's.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaClass", .nElementType = 177, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 192, .nImage = 38,
    .nSystemIconId = 261, .nSystemImage = 63, .pfnIsSystem = ATreeOracleElement::IsMarkedInvalid,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleJavaClass::ATreeOracleJavaClass(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
