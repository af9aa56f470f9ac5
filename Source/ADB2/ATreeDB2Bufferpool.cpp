// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Bufferpool — its row of the node kit.
#include "ADB2/ATreeDB2Bufferpool.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Bufferpool, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Bufferpool);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Bufferpool", .nElementType = 814, .nSchemaParameter = 0, .nIconId = 5261, .nImage = 191, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Bufferpool::ATreeDB2Bufferpool(const CString* pBufferpool)
{
    InitializeNode(kRow, {pBufferpool});
}
