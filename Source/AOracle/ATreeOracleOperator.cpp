// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleOperator — its row of the node kit: the facts of the operator node.
#include "AOracle/ATreeOracleOperator.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleOperator, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleOperator);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleOperator", .nElementType = 201, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 365, .nImage = 89, .nParameters = 2,
    .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleOperator::ATreeOracleOperator(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
