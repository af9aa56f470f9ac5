// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Systemcatalog — its row of the node kit.
#include "ADB2/ATreeDB2Systemcatalog.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Systemcatalog, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Systemcatalog);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Systemcatalog", .nElementType = 816, .nSchemaParameter = 0, .nIconId = 5262, .nImage = 192, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Systemcatalog::ATreeDB2Systemcatalog(const CString* pView)
{
    InitializeNode(kRow, {pView});
}
