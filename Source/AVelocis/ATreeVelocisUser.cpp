// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisUser — its row of the node kit and its drop.
#include "AVelocis/ATreeVelocisUser.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AVelocisUtil.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(ATreeVelocisUser, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisUser);

namespace
{
constexpr UINT kUserDropped = 5102;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisUser", .nElementType = 411, .nMultiSelectCommands = 1,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 833, .nImage = 110, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32843, 813}, {32844, 816}, {32845, 817}}, .focus = {32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 35}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisUser::ATreeVelocisUser(const CString* pSchema, const CString* pUser)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Placeholder)
{
    InitializeNode(kRow, {pSchema, pUser});
}

CString ATreeVelocisUser::DropStatement(const CString& user)
{
    CString statement;
    statement.Format("%s %s", "DROP USER ", AVelocisUtil::QuoteName(user).GetString());
    return statement;
}

BOOL ATreeVelocisUser::OnDropObject()
{
    // A clone leaves the project; the user stays on the server.
    if (IsClone())
        return TRUE;
    AStatementRunner runner(GetConnection(), DropStatement(GetObjectName()), 0);
    runner.SetShowErrors(TRUE); // the connection shows the server's record once
    const BOOL bDropped = GetConnection() != nullptr && runner.Execute() == AStatementRunner::kDone;
    if (bDropped)
    {
        CString text;
        text.Format(AfxLoadText(kUserDropped), GetObjectName().GetString());
        ShowOutputText(text);
    }
    else
    {
        CString error = runner.GetError();
        error.TrimRight("\r\n");
        ShowOutputText(error);
    }
    ATreeElement::OnDropObject();
    return bDropped;
}
