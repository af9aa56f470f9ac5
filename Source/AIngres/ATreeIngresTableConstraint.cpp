// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraint — its row of the node kit.
#include "AIngres/ATreeIngresTableConstraint.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableConstraint);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableConstraint", .nElementType = 914, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 5345, .nImage = 215,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableConstraint::ATreeIngresTableConstraint(const CString* pSchema, const CString* pObjectName,
                                                       const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
