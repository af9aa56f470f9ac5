// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDomain — its row of the node kit.
#include "AInterbase/ATreeInterbaseDomain.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseDomain, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseDomain);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseDomain", .nElementType = 507, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 360, .nImage = 84, .nSystemIconId = 361, .nSystemImage = 85,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemDomain, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseDependingObjectsRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseDomain::ATreeInterbaseDomain(const CString* pSchema, const CString* pName,
                                           const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}
