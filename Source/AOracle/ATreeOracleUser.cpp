// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUser — its row of the node kit.
#include "AOracle/ATreeOracleUser.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleUser, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUser);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleUser", .nElementType = 197, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 290, .nImage = 73, .nParameters = 2,
    .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleUser::ATreeOracleUser(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
