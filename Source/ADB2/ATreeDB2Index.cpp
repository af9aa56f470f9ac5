// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Index — its row of the node kit.
#include "ADB2/ATreeDB2Index.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Index, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Index);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Index", .nElementType = 804, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5259, .nImage = 189,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeDB2DependentOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Index::ATreeDB2Index(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
