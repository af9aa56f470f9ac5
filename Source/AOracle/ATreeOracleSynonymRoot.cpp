// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSynonymRoot — its row of the node kit.
#include "AOracle/ATreeOracleSynonymRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSynonymRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSynonymRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSynonymRoot", .nElementType = 127, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 675, .nIconId = 159, .nImage = 15, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSynonymRoot::ATreeOracleSynonymRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
