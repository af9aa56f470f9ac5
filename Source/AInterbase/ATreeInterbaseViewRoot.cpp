// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseViewRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseViewRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseViewRoot", .nElementType = 508, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 522, .nIconId = 827, .nImage = 105, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "select RDB$RELATION_NAME from RDB$RELATIONS where not (RDB$VIEW_SOURCE is NULL) order by RDB$RELATION_NAME ASC",
                  .pszCount = "SELECT COUNT(*) from RDB$RELATIONS where not (RDB$VIEW_SOURCE is NULL)", .nColumns = 1,
                  .pszChildClass = "ATreeInterbaseView", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseViewRoot::ATreeInterbaseViewRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
