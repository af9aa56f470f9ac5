// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTablePrimary — its row of the node kit.
#include "AIngres/ATreeIngresTablePrimary.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTablePrimary, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTablePrimary);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTablePrimary", .nElementType = 924, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5352, .nImage = 222,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = ATreeIngresElement::kKeyColumns,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTablePrimary::ATreeIngresTablePrimary(const CString* pSchema, const CString* pObjectName,
                                                 const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
