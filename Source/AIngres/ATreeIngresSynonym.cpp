// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresSynonym — its row of the node kit.
#include "AIngres/ATreeIngresSynonym.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresSynonym, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresSynonym);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresSynonym", .nElementType = 908, .nSchemaParameter = 2, .nObjectNameParameter = 1,
    .nIconId = 5354, .nImage = 224, .nSystemIconId = 5355, .nSystemImage = 225, .pfnIsSystem = ATreeIngresElement::IsSystemObject,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresSynonym::ATreeIngresSynonym(const CString* pSchema, const CString* pObjectName,
                                       const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
