// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleOperatorRoot — its row of the node kit: the block of the operators
// folder.
#include "AOracle/ATreeOracleOperatorRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleOperatorRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleOperatorRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
// The count ends in a blank.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleOperatorRoot", .nElementType = 200, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 617, .nIconId = 365, .nImage = 89, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT operator_name FROM   sys.all_operators WHERE  owner = '%s' ORDER BY operator_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_operators WHERE  owner = '%s' ", .fill = {0},
                  .pszChildClass = "ATreeOracleOperator", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleOperatorRoot::ATreeOracleOperatorRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
