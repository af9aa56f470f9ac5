// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRole — its row of the node kit.
#include "AInterbase/ATreeInterbaseRole.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseRole, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseRole);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseRole", .nElementType = 519, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 740, .nImage = 99, .nSystemIconId = 831, .nSystemImage = 109,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseRole::ATreeInterbaseRole(const CString* pSchema, const CString* pName,
                                       const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}
