// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSessionPrivs — its row of the node kit.
#include "AOracle/ATreeOracleSessionPrivs.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSessionPrivs, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSessionPrivs);

namespace
{
// A leaf that only shows its figure: no form, no drop, no extract.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSessionPrivs", .nElementType = 190, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 286, .nImage = 69, .nParameters = 2,
    .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleSessionPrivs::ATreeOracleSessionPrivs(const CString* pSchema, const CString* pPrivilege)
{
    InitializeNode(kRow, {pSchema, pPrivilege});
}
