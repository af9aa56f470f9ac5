// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableColumn — its row of the node kit.
#include "AIngres/ATreeIngresTableColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableColumn", .nElementType = 914, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5345, .nImage = 215,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableColumn::ATreeIngresTableColumn(const CString* pSchema, const CString* pObjectName,
                                               const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
