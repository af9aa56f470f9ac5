// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleClusterRoot — its row of the node kit: the block of the clusters folder.
#include "AOracle/ATreeOracleClusterRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleClusterDDL.h"

// Describes the clusters folder of one owner as a constant row and leaves counting, listing and
// extracting to the node kit. Count and list filter sys.all_clusters by the same owner, so they
// cover the same clusters. Each listed row becomes an ATreeOracleCluster that takes the owner from
// this folder and its name from column 0.
IMPLEMENT_DYNCREATE(ATreeOracleClusterRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleClusterRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleClusterRoot", .nElementType = 101, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 575, .nIconId = 156, .nImage = 12, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT cluster_name  FROM   sys.all_clusters WHERE  owner = '%s' ORDER BY cluster_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_clusters WHERE  owner = '%s'", .fill = {0},
                  .pszChildClass = "ATreeOracleCluster", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 572}}, .focus = {32843, 32848, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 14}, // CTarvikApp::OpenOracleClusterTemplate: AOracleClusterDlg
    .extract = {.pszList = "SELECT cluster_name " "FROM   sys.all_clusters " "WHERE  owner = '%s' " "ORDER BY cluster_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleClusterDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleClusterRoot::ATreeOracleClusterRoot(const CString* pSchema)
{
    // The owner becomes parameter 0, which .fill = {0} puts into the '%s' of both statements: for
    // SCOTT the condition reads owner = 'SCOTT'.
    InitializeNode(kRow, {pSchema});
}
