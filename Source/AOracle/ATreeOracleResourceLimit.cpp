// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleResourceLimit — its row of the node kit.
#include "AOracle/ATreeOracleResourceLimit.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleResourceLimit, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleResourceLimit);

namespace
{
// A leaf that only shows its figure: no form, no drop, no extract.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleResourceLimit", .nElementType = 187, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 284, .nImage = 67, .nParameters = 2,
    .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleResourceLimit::ATreeOracleResourceLimit(const CString* pSchema, const CString* pResourceName)
{
    InitializeNode(kRow, {pSchema, pResourceName});
}
