// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseProcedure — its row of the node kit.
#include "AInterbase/ATreeInterbaseProcedure.h"

#include "AClassRegistrar.h"

// Describes one stored-procedure node through a constant row that lists nothing by statement: its
// children are two fixed folders, each given this node's schema and name. The constructor passes
// its arguments to InitializeNode together with that row, which accepts a missing system flag
// because it requires two of the three parameters.
IMPLEMENT_DYNCREATE(ATreeInterbaseProcedure, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseProcedure);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseProcedure", .nElementType = 511, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 828, .nImage = 106, .nSystemIconId = 362, .nSystemImage = 86,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbaseDependingObjectsRoot", "ATreeInterbaseDependsOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseProcedure::ATreeInterbaseProcedure(const CString* pSchema, const CString* pName,
                                                 const CString* pSystemFlag)
{
    // The order of the values is their numbering: the row takes 0 as schema and 1 as name, and
    // IsSystemObject reads 2.
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}
