// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaClassRoot — its row of the node kit: the block of the
// Java classes folder.
#include "AOracle/ATreeOracleJavaClassRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaClassRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaClassRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaClassRoot", .nElementType = 109, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 608, .nIconId = 192, .nImage = 38, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA CLASS' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA CLASS'",
                  .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleJavaClass",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJavaClassRoot::ATreeOracleJavaClassRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
