// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLView — its row of the node kit.
#include "AMSSQL/ATreeMSSQLView.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLView, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLView);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLView", .nElementType = 706, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 973, .nImage = 156, .nParameters = 2, .nRequiredParameters = 2,
    .commands = {.menu = {{32837, 0}}, .focus = {32837}},
    .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLView::ATreeMSSQLView(const CString* pDatabase, const CString* pView)
{
    InitializeNode(kRow, {pDatabase, pView});
}
