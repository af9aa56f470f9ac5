// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableCheck — its row of the node kit.
#include "AIngres/ATreeIngresTableCheck.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableCheck, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableCheck);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableCheck", .nElementType = 919, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5347, .nImage = 217,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableCheck::ATreeIngresTableCheck(const CString* pSchema, const CString* pObjectName,
                                             const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
