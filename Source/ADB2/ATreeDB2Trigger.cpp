// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Trigger — its row of the node kit.
#include "ADB2/ATreeDB2Trigger.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Trigger, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Trigger);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Trigger", .nElementType = 804, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5258, .nImage = 188,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeDB2DependentOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TRIGGER ", .nDropMessage = 5068}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Trigger::ATreeDB2Trigger(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
