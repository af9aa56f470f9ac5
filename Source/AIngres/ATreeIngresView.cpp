// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresView — its row of the node kit.
#include "AIngres/ATreeIngresView.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresView, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresView);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresView", .nElementType = 904, .nMultiSelectCommands = 1, .nSchemaParameter = 2, .nObjectNameParameter = 1,
    .nIconId = 5339, .nImage = 209, .nSystemIconId = 5340, .nSystemImage = 210, .pfnIsSystem = ATreeIngresElement::IsSystemObject,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP VIEW ", .nDropMessage = 5083}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresView::ATreeIngresView(const CString* pSchema, const CString* pObjectName, const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
