// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUser — its row of the node kit: the facts of the user node.
#include "AOracle/ATreeOracleUser.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleUserDDL.h"
#include "Kernel/AOracleConnection.h"

IMPLEMENT_DYNCREATE(ATreeOracleUser, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUser);

namespace
{
using Row = ATreeNodeRow;

// The login may read what the user's script reads.
BOOL CanReadUsers(ATreeElement& node)
{
    return AOracleUtil().CanReadDbaUsers(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleUser", .nElementType = 197, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 290, .nImage = 73, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 813}, {32844, 816}, {32845, 817}},
                 .focus = {32843, 32844, 32845}, .pfnAccess = CanReadUsers, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 34}, // CTarvikApp::OpenOracleUserTemplate: AOracleUserDlg
    // "DROP USER " and a blank before the name
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP USER  ", .nDropMessage = 5102, .bNameOnly = TRUE,
               .pfnNewGenerator = Row::NewGenerator<AOracleUserDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleUser::ATreeOracleUser(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
