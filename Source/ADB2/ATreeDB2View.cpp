// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2View — its row of the node kit.
#include "ADB2/ATreeDB2View.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2View, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2View);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2View", .nElementType = 806, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5257, .nImage = 187,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeDB2DependentOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .commands = {.menu = {{32837, 392}}, .focus = {32837}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2View::ATreeDB2View(const CString* pSchema, const CString* pView)
{
    InitializeNode(kRow, {pSchema, pView});
}
