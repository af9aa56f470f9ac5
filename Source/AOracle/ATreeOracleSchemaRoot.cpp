// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchemaRoot — its row of the node kit.
#include "AOracle/ATreeOracleSchemaRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSchemaRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSchemaRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSchemaRoot", .nElementType = 122, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nLabel = 665, .nIconId = 146, .nImage = 0, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSchemaRoot::ATreeOracleSchemaRoot()
{
    InitializeNode(kRow);
}
