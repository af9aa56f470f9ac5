// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableIntegrity — its row of the node kit.
#include "AIngres/ATreeIngresTableIntegrity.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableIntegrity, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableIntegrity);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableIntegrity", .nElementType = 923, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5351, .nImage = 221,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableIntegrity::ATreeIngresTableIntegrity(const CString* pSchema, const CString* pObjectName,
                                                     const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
