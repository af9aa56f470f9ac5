// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableForeign — its row of the node kit.
#include "AIngres/ATreeIngresTableForeign.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableForeign, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableForeign);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableForeign", .nElementType = 922, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5350, .nImage = 220,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = ATreeIngresElement::kKeyColumns,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableForeign::ATreeIngresTableForeign(const CString* pSchema, const CString* pObjectName,
                                                 const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
