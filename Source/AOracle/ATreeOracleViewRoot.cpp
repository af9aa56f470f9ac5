// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewRoot — its row of the node kit: the block of the views folder.
#include "AOracle/ATreeOracleViewRoot.h"

#include "AClassRegistrar.h"
#include "ATarvikAppServices.h"
#include "DDLGenerator/AOracleViewDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleViewRoot);

namespace
{
using Row = ATreeNodeRow;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleViewRoot", .nElementType = 136, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 522, .nIconId = 157, .nImage = 13, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT v.view_name,        a.status FROM   sys.all_views v, all_objects a WHERE  "
                             "v.owner = a.owner AND    v.view_name = a.object_name AND    v.owner = '%s' AND    "
                             "a.object_type = 'VIEW' ORDER BY v.view_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_views WHERE  owner = '%s' ", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOracleView", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 704}, {1182, 1504}, {32843, 705}},
                 .focus = {32843, 32848, 32910, 32909, 32846, 32856}},
    .newObject = {.nFormTemplate = 25}, // CTarvikApp::OpenOracleViewTemplate: AOracleViewDlg
    .extract = {.pszList = "SELECT view_name " "FROM   sys.all_views " "WHERE  owner = '%s' " "ORDER BY view_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleViewDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleViewRoot::ATreeOracleViewRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

void ATreeOracleViewRoot::OnNewObject()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNewViewSyntax(2);
    ATreeOracleElement::OnNewObject();
}
