// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: the rows of the root's five folders and of the nodes each lists, in the root's
// order (see ATreeVelocisFolders.h), the users' count and the user's drop.
#include "AVelocis/ATreeVelocisFolders.h"

#include "AVelocis/ATreeVelocisRows.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AVelocisUtil.h"

#include "core/StringTable.h"

namespace
{
using E = ATreeVelocisRows;
using Row = ATreeNodeRow;

constexpr UINT kUserDropped = 5102;

// The child label "%s (%s)" of a row's first and second column (functions, users).
void NameWithSecondColumn(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 2)
        return;
    CString label;
    label.Format("%s (%s)", row[0].GetString(), row[1].GetString());
    child.SetName(label);
}

// clang-format off
// Databases: the rows of sysdb, each database with its dbid.
constexpr ATreeNodeRow kDatabaseRoot = E::RootFolder("ATreeVelocisDatabaseRoot", 412, 847, 324, 103, {.pszList = "SELECT name, dbid FROM sysdb", .pszCount = "SELECT count(name) FROM sysdb ", .nColumns = 2, .pszChildClass = "ATreeVelocisDatabase", .childParameters = {Row::kNone, Row::Column(1)}});
constexpr ATreeNodeRow kDatabase = [] {
    ATreeNodeRow row = E::Object("ATreeVelocisDatabase", 401, 324, 103);
    row.nObjectNameParameter = Row::kNone;
    row.nNumberParameter = 1;
    row.folders = {.apszClasses = {"ATreeVelocisTableRoot", "ATreeVelocisViewRoot"}, .parameters = {Row::Own(0), Row::Own(1)}};
    return row;
}();

// Procedures: the rows of sysproc.
constexpr ATreeNodeRow kProcedureRoot = E::RootFolder("ATreeVelocisProcedureRoot", 408, 739, 836, 113, {.pszList = "SELECT name FROM sysproc", .pszCount = "SELECT count(name) FROM sysproc", .pszChildClass = "ATreeVelocisProcedure", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kProcedure = E::Object("ATreeVelocisProcedure", 409, 836, 113);

// Functions: the rows of sysfunc, each labelled "<name> (<module>)".
constexpr ATreeNodeRow kFunctionRoot = E::RootFolder("ATreeVelocisFunctionRoot", 415, 850, 838, 116, {.pszList = "SELECT name,        module FROM sysfunc", .pszCount = "SELECT COUNT(1) FROM sysfunc", .nColumns = 2, .pszChildClass = "ATreeVelocisFunction", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameWithSecondColumn});
constexpr ATreeNodeRow kFunction = E::BareObject("ATreeVelocisFunction", 416, 838, 116);

// Filters: the rows of sysfilter.
constexpr ATreeNodeRow kFilterRoot = E::RootFolder("ATreeVelocisFilterRoot", 419, 851, 840, 117, {.pszList = "SELECT name FROM sysfilter", .pszCount = "SELECT COUNT(1) FROM sysfilter", .pszChildClass = "ATreeVelocisFilter", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kFilter = E::BareObject("ATreeVelocisFilter", 420, 840, 117);

// Users: the server's users but "guest", each labelled "<user> (<second column>)"; Add object opens the user form.
constexpr ATreeNodeRow kUserRoot = {.pszClassName = "ATreeVelocisUserRoot", .nElementType = 410, .bFolder = TRUE,
    .nLabel = 763, .nIconId = 833, .nImage = 110,
    .expansion = {.pszList = AVelocisUtil::kShowUsers, .nColumns = 3, .pszChildClass = "ATreeVelocisUser",
                  .childParameters = {Row::kNone, Row::Column(0)}, .pfnChildTakesRow = NameWithSecondColumn},
    .commands = {.menu = {{32843, 813}}, .focus = {32843}}, .newObject = {.nFormTemplate = 35},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnCount = ATreeVelocisUserRoot::CountUsers}};
constexpr ATreeNodeRow kUser = [] {
    ATreeNodeRow row = E::Object("ATreeVelocisUser", 411, 833, 110);
    row.nMultiSelectCommands = 1;
    row.commands = {.menu = {{32843, 813}, {32844, 816}, {32845, 817}}, .focus = {32843, 32844, 32845}};
    row.newObject = {.nFormTemplate = 35};
    return row;
}();
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeVelocisDatabaseRoot, kDatabaseRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisDatabase, kDatabase)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisProcedureRoot, kProcedureRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisProcedure, kProcedure)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisFunctionRoot, kFunctionRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisFunction, kFunction)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisFilterRoot, kFilterRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisFilter, kFilter)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisUser, kUser)

int ATreeVelocisUserRoot::CountUsers(ATreeElement& node)
{
    if (!IsChildCheckOn() || node.IsFilterActive())
        return -1;
    return AVelocisUtil().GetUserCount(node.GetConnection(), AStatementRunner::TakeEscapeKey);
}

void ATreeVelocisUserRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                 std::vector<ATreeElement*>& children)
{
    if (pRow && !pRow->empty() && !AVelocisUtil::IsListedUser((*pRow)[0]))
        return;
    ATreeVelocisElement::MakeCatalogueChildren(pRow, nRow, children);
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
