// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQTableRoot — its row of the node kit.
#include "ANORQ/ATreeNORQTableRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeNORQTableRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeNORQTableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQTableRoot", .nElementType = 1201, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 520, .nIconId = 5405, .nImage = 264, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name FROM   DATADICTIONARY.NORQ_FOUNDATION_OBJECT ORDER  BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_FOUNDATION_OBJECT",
                  .nColumns = 1, .pszChildClass = "ATreeNORQTable", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeNORQTableRoot::ATreeNORQTableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
