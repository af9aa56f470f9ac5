// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Tablespace — its row of the node kit.
#include "ADB2/ATreeDB2Tablespace.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Tablespace, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Tablespace);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Tablespace", .nElementType = 812, .nSchemaParameter = 0, .nIconId = 5260, .nImage = 190, .nParameters = 1,
    .nRequiredParameters = 1, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Tablespace::ATreeDB2Tablespace(const CString* pTablespace)
{
    InitializeNode(kRow, {pTablespace});
}
