// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentOnRoot — its row of the node kit.
#include "AOracle/ATreeOracleDependentOnRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleDependentOnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDependentOnRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDependentOnRoot", .nElementType = 148,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 589,
    .nIconId = 165, .nImage = 21, .nParameters = 3, .nRequiredParameters = 2, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleDependentOnRoot::ATreeOracleDependentOnRoot(const CString* pSchema, const CString* pName,
                                                       const CString* pType)
{
    if (pType)
        InitializeNode(kRow, {pSchema, pName, pType});
    else
        InitializeNode(kRow, {pSchema, pName});
}
