// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTsQuotasRoot — its row of the node kit.
#include "AOracle/ATreeOracleTsQuotasRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTsQuotasRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTsQuotasRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTsQuotasRoot", .nElementType = 188, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 689, .nIconId = 285, .nImage = 68, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTsQuotasRoot::ATreeOracleTsQuotasRoot()
{
    InitializeNode(kRow);
}
