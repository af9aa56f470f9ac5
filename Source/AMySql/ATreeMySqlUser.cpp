// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlUser — its row of the node kit.
#include "AMySql/ATreeMySqlUser.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DDLGenerator/AMySqlUserDDL.h"
#include "Kernel/AMySqlConnection.h"

IMPLEMENT_DYNCREATE(ATreeMySqlUser, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlUser);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlUser", .nElementType = 310, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 421, .nImage = 94, .nParameters = 2, .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}, {32844, 816}, {32845, 817}},
                 .focus = {32848, 32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 36}, // CTarvikApp::OpenMySqlUserTemplate: AMySqlUserDlg
    .object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AMySqlUserDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlUser::ATreeMySqlUser(const CString* pSchema, const CString* pUser)
{
    InitializeNode(kRow, {pSchema, pUser});
}

BOOL ATreeMySqlUser::OnDropObject()
{
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    if (pMySql == nullptr || AMySqlUtil().DropUser(pMySql, GetObjectName()) != 1)
        return FALSE;
    ATreeElement::OnDropObject();
    return TRUE;
}
