// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseView — its row of the node kit.
#include "AInterbase/ATreeInterbaseView.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseView, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseView);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseView", .nElementType = 509, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 827, .nImage = 105, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseDependingObjectsRoot", "ATreeInterbaseDependsOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseView::ATreeInterbaseView(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
