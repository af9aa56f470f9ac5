// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableRoot — its row of the node kit: the block of the object
// table folder.
#include "AOracle/ATreeOracleObjectTableRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleObjectTableDDL.h"

// Hands the node kit one constant row from which a schema's object table folder gets its count,
// its list and its extraction. Stored parameter 0 fills the owner in the statements, and each
// table_name read goes with that owner into a child node. The count and both lists carry the same
// condition; changing it in one place only would make the count disagree with the tables listed or
// extracted.
IMPLEMENT_DYNCREATE(ATreeOracleObjectTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleObjectTableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleObjectTableRoot", .nElementType = 113, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 615, .nIconId = 190, .nImage = 36, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT table_name  FROM   sys.all_object_tables WHERE  owner = '%s' ORDER BY table_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_object_tables WHERE  owner = '%s'", .fill = {0},
                  .pszChildClass = "ATreeOracleObjectTable", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32910, 32909, 32846}},
    .extract = {.pszList = "SELECT table_name " "FROM   sys.all_object_tables " "WHERE  owner = '%s' " "ORDER BY table_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleObjectTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleObjectTableRoot::ATreeOracleObjectTableRoot(const CString* pSchema)
{
    // One value, as the row declares one parameter: with owner HR, slot 0 holds HR and the list
    // filters on owner = 'HR'.
    InitializeNode(kRow, {pSchema});
}
