// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseGenerator — its row of the node kit.
#include "AInterbase/ATreeInterbaseGenerator.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseGenerator, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseGenerator);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseGenerator", .nElementType = 515, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 830, .nImage = 108, .nSystemIconId = 364, .nSystemImage = 88,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseDependingObjectsRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseGenerator::ATreeInterbaseGenerator(const CString* pSchema, const CString* pName,
                                                 const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}
