// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaSourceRoot — its row of the node kit: the block of the
// Java sources folder.
#include "AOracle/ATreeOracleJavaSourceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaSourceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaSourceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaSourceRoot", .nElementType = 111, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 610, .nIconId = 192, .nImage = 39, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA SOURCE' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA SOURCE'",
                  .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleJavaSource",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJavaSourceRoot::ATreeOracleJavaSourceRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
