// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseTableRoot.h"

#include "AClassRegistrar.h"

// Lists the relations that have no view source, each as a table node. Neither statement has a
// placeholder, so the schema does not narrow the listing and is only passed on to the children.
// Columns 0 and 1, name and system flag, become the table node's parameters 1 and 2, so the select
// order must match.
IMPLEMENT_DYNCREATE(ATreeInterbaseTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTableRoot", .nElementType = 501, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 520, .nIconId = 420, .nImage = 93, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM RDB$RELATIONS WHERE (RDB$VIEW_SOURCE IS NULL) ORDER BY RDB$RELATION_NAME ASC",
                  .pszCount = "SELECT COUNT(*) from RDB$RELATIONS where (RDB$VIEW_SOURCE is NULL)", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTableRoot::ATreeInterbaseTableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
