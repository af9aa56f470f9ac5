// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaResourceRoot — its row of the node kit: the block of the
// Java resources folder.
#include "AOracle/ATreeOracleJavaResourceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaResourceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaResourceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaResourceRoot", .nElementType = 110, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 609, .nIconId = 192, .nImage = 40, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA RESOURCE' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA RESOURCE'",
                  .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleJavaResource",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJavaResourceRoot::ATreeOracleJavaResourceRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
