// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBodyTypeRoot — its row of the node kit: the block of a type
// body's header folder.
#include "AOracle/ATreeOracleTypeBodyTypeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeBodyTypeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeBodyTypeRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeBodyTypeRoot", .nElementType = 167, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 642, .nIconId = 188, .nImage = 34,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE'",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE'",
                  .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeOracleType",
                  .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeBodyTypeRoot::ATreeOracleTypeBodyTypeRoot(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
