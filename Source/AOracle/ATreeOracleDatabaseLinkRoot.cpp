// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDatabaseLinkRoot — its row of the node kit: the block of the
// database links folder.
#include "AOracle/ATreeOracleDatabaseLinkRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"

// Lists the database links of one owner and needs no listing code of its own: the constant row
// carries the statements, the child class and the child's parameters. The owner is stored as
// parameter 0 and fills the placeholder of both the list and the count, which share one filter.
// The child gets that owner as its first parameter and the fetched db_link as its second, the
// order in which ATreeOracleDatabaseLink stores them.
IMPLEMENT_DYNCREATE(ATreeOracleDatabaseLinkRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDatabaseLinkRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDatabaseLinkRoot", .nElementType = 103, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 586, .nIconId = 161, .nImage = 17, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT db_link FROM   sys.all_db_links WHERE  owner = '%s' ORDER BY db_link",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_db_links WHERE  owner = '%s'", .fill = {0},
                  .pszChildClass = "ATreeOracleDatabaseLink", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 583}}, .focus = {32843, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 15}, // CTarvikApp::OpenOracleDatabaseLinkTemplate: AOracleDatabaseLinkDlg
    .extract = {.pszList = "SELECT db_link " "FROM   sys.all_db_links " "WHERE  owner = '%s' " "ORDER BY db_link",
                .pfnNewGenerator = Row::NewGenerator<AOracleDatabaseLinkDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleDatabaseLinkRoot::ATreeOracleDatabaseLinkRoot(const CString* pSchema)
{
    // A null owner is passed on unchanged, as happens when the node is created without arguments.
    InitializeNode(kRow, {pSchema});
}
