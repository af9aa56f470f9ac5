// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Procedure — its row of the node kit.
#include "ADB2/ATreeDB2Procedure.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Procedure, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Procedure);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Procedure", .nElementType = 822, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5265, .nImage = 195,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Procedure::ATreeDB2Procedure(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
