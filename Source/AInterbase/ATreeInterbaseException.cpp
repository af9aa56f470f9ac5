// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseException — its row of the node kit.
#include "AInterbase/ATreeInterbaseException.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseException, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseException);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseException", .nElementType = 535, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 866, .nImage = 128, .nSystemIconId = 867, .nSystemImage = 129,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseDependingObjectsRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseException::ATreeInterbaseException(const CString* pSchema, const CString* pName,
                                                 const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}
