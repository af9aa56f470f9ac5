// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserRoot — its row of the node kit.
#include "AOracle/ATreeOracleUserRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleUserDDL.h"
#include "Kernel/AOracleConnection.h"

// Works without a schema: the list, count and extract queries cover the whole of sys.all_users and
// have no "%s" to fill. Listing reads that view, while CanReadUsers asks about sys.dba_users, so a
// login without access to the latter can still expand the folder. The access test applies only to
// the menu entry flagged kNeedsAccess and the command in focusAccess.
IMPLEMENT_DYNCREATE(ATreeOracleUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUserRoot);

namespace
{
using Row = ATreeNodeRow;
// The login may read what extract-all reads.
BOOL CanReadUsers(ATreeElement& node)
{
    // The cast gives null when the node has no connection or one of another kind, and
    // CanReadDbaUsers is then called with null.
    return AOracleUtil().CanReadDbaUsers(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleUserRoot", .nElementType = 198, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 660, .nIconId = 290, .nImage = 73,
    .expansion = {.pszList = "SELECT username FROM   sys.all_users ORDER BY username",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_users",
                  .pszChildClass = "ATreeOracleUser", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 813}},
                 .focus = {32843, 32910, 32909}, .pfnAccess = CanReadUsers, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 34}, // CTarvikApp::OpenOracleUserTemplate: AOracleUserDlg
    .extract = {.pszList = "SELECT username " "FROM   sys.all_users " "ORDER BY username",
                .pfnNewGenerator = Row::NewGenerator<AOracleUserDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleUserRoot::ATreeOracleUserRoot()
{
    InitializeNode(kRow);
}
