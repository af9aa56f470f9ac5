// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentObjectsRoot — its row of the node kit.
#include "AOracle/ATreeOracleDependentObjectsRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleDependentObjectsRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDependentObjectsRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDependentObjectsRoot", .nElementType = 150,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 588,
    .nIconId = 166, .nImage = 22, .nParameters = 3, .nRequiredParameters = 2, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleDependentObjectsRoot::ATreeOracleDependentObjectsRoot(const CString* pSchema, const CString* pName,
                                                                 const CString* pType)
{
    if (pType)
        InitializeNode(kRow, {pSchema, pName, pType});
    else
        InitializeNode(kRow, {pSchema, pName});
}
