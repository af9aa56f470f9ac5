// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Package — its row of the node kit.
#include "ADB2/ATreeDB2Package.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Package, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Package);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Package", .nElementType = 826, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5267, .nImage = 197,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Package::ATreeDB2Package(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
