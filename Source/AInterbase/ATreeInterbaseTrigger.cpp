// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTrigger — its row of the node kit.
#include "AInterbase/ATreeInterbaseTrigger.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseTrigger, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTrigger);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTrigger", .nElementType = 513, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 829, .nImage = 107, .nSystemIconId = 363, .nSystemImage = 87,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseDependsOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTrigger::ATreeInterbaseTrigger(const CString* pSchema, const CString* pName,
                                             const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}
