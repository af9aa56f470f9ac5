// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFunctionRoot — its row of the node kit: the block of the function folder.
#include "AOracle/ATreeOracleFunctionRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleFunctionDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleFunctionRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleFunctionRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleFunctionRoot", .nElementType = 106, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 602, .nIconId = 141, .nImage = 2, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'FUNCTION' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'FUNCTION'", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOracleFunction", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 596}, {1182, 1499}, {32843, 599}},
                 .focus = {32773, 32910, 32909, 32843, 32846, 32856}},
    .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'FUNCTION' " "ORDER BY object_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleFunctionDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleFunctionRoot::ATreeOracleFunctionRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

void ATreeOracleFunctionRoot::OnNewObject()
{
    NewStoredUnit(105, 3);
}
