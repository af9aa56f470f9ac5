// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresProcedure — its row of the node kit.
#include "AIngres/ATreeIngresProcedure.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresProcedure, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresProcedure);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresProcedure", .nElementType = 912, .nMultiSelectCommands = 1, .nSchemaParameter = 2, .nObjectNameParameter = 1,
    .nIconId = 5343, .nImage = 213, .nSystemIconId = 5344, .nSystemImage = 214, .pfnIsSystem = ATreeIngresElement::IsSystemObject,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP PROCEDURE ", .nDropMessage = 5053}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresProcedure::ATreeIngresProcedure(const CString* pSchema, const CString* pObjectName,
                                           const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
