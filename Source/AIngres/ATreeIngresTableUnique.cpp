// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableUnique — its row of the node kit.
#include "AIngres/ATreeIngresTableUnique.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableUnique, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableUnique);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableUnique", .nElementType = 925, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5353, .nImage = 223,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = ATreeIngresElement::kKeyColumns,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableUnique::ATreeIngresTableUnique(const CString* pSchema, const CString* pObjectName,
                                               const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
