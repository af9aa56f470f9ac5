// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCluster — its row of the node kit (the facts of the cluster node)
// and the truncate.
#include "AOracle/ATreeOracleCluster.h"

#include "DDLGenerator/AOracleClusterDDL.h"

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCluster", .nElementType = 100, .nMultiSelectCommands = 5121,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 156, .nImage = 12, .nParameters = 2,
    .nRequiredParameters = 2,
    // A leaf that sorts nothing when it expands: no children, and no button once counted.
    .children = {0, -1},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 572}, {32844, 573}, {32845, 574}, {8870, 1786}},
                 .focus = {32843, 32844, 32845, 32846, 8870}},
    .newObject = {.nFormTemplate = 14}, // CTarvikApp::OpenOracleClusterTemplate: AOracleClusterDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP CLUSTER ", .nDropMessage = 5036,
               .pfnNewGenerator = Row::NewGenerator<AOracleClusterDDL>},
    .hooks = {.pfnExpand = ATreeOracleElement::ExpandLeafUnsorted}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleCluster, kRow)

int ATreeOracleCluster::OnTruncateObject()
{
    RunTruncate("TRUNCATE CLUSTER ", 1789);
    return FALSE;
}
