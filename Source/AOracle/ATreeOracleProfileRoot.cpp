// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfileRoot — its row of the node kit.
#include "AOracle/ATreeOracleProfileRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleProfileDDL.h"
#include "Kernel/AOracleConnection.h"

// Describes the folder of the database's profiles. The count, the list and the extract query read
// sys.profname$ without a filter, so the row needs no fill, and the single column, name, becomes
// the child's second parameter. CanReadProfiles, set as pfnAccess, decides whether command 32846
// is offered in the menu and on focus.
IMPLEMENT_DYNCREATE(ATreeOracleProfileRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProfileRoot);

namespace
{
using Row = ATreeNodeRow;
// The login may read what extract-all reads.
BOOL CanReadProfiles(ATreeElement& node)
{
    // The cast gives null when the node has no connection or one of another kind, and that null is
    // passed on. The answer is not kept here, so each call asks again.
    return AOracleUtil().CanReadProfiles(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProfileRoot", .nElementType = 195, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 659, .nIconId = 288, .nImage = 71,
    .expansion = {.pszList = "SELECT name FROM   sys.profname$ ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.profname$",
                  .pszChildClass = "ATreeOracleProfile", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 656}},
                 .focus = {32843, 32910, 32909}, .pfnAccess = CanReadProfiles, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 28}, // CTarvikApp::OpenOracleProfileTemplate: AOracleProfileDlg
    .extract = {.pszList = "SELECT name " "FROM sys.profname$ " "ORDER BY name",
                .pfnNewGenerator = Row::NewGenerator<AOracleProfileDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleProfileRoot::ATreeOracleProfileRoot()
{
    // No parameters are passed: profiles have no owner, and the row's statements contain no %s to
    // fill.
    InitializeNode(kRow);
}
