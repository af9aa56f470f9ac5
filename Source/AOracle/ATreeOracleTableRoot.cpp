// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableRoot — its row of the node kit: the block of the table folder.
#include "AOracle/ATreeOracleTableRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleTableDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableRoot);

namespace
{
using Row = ATreeNodeRow;
// The extract-all query is built from its pieces, so it has one blank after table_name.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableRoot", .nElementType = 129, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 520, .nIconId = 153, .nImage = 9, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT table_name  FROM   sys.all_tables WHERE  owner = '%s' ORDER BY table_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = '%s'", .fill = {0},
                  .pszChildClass = "ATreeOracleTable", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 676}}, .focus = {32843, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 24}, // CTarvikApp::OpenOracleTableTemplate: AOracleTableDlg
    .extract = {.pszList = "SELECT table_name " "FROM   sys.all_tables " "WHERE  owner = '%s' " "ORDER BY table_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTableRoot::ATreeOracleTableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
