// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRoot — its row of the node kit, label and connect.
#include "AInterbase/ATreeInterbaseRoot.h"

#include "AInterbase/AInterLoginDlg.h"
#include "Kernel/AInterbaseConnection.h"

#include <memory>

namespace
{
// The connect only stores the server's message: shown now, or put in the output bar.
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    auto pConnection = std::make_unique<AInterbaseConnection>();
    CString user = root.StoredValue(0), password = root.StoredValue(1);
    CString database = ATreeInterbaseRoot::BuildDatabaseString(root.StoredValue(3), root.StoredValue(2));
    if (pConnection->connect(&user, &password, &database, 0) == 1)
        return pConnection.release();
    strOutput = pConnection->GetErrorText();
    if (bShowError)
    {
        pConnection->SetShowErrors(1);
        pConnection->ShowText(strOutput);
    }
    return nullptr;
}

// The row: stored parameters 0 user, 1 password, 2 database, 3 server; connection texts user,
// password, database. The nine folders in this order, each with the root's schema (which an
// InterBase root leaves empty: parameter 4 is never stored).
// clang-format off
constexpr ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseRoot", .nElementType = 500, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 519,
    .labelParts = {{2, ATreeNodeRow::kFileName | ATreeNodeRow::kUpperCase | ATreeNodeRow::kDefaultChanged, 0, "(default)"},
                   {0, ATreeNodeRow::kUpperCase}},
    .nIconId = 418, .nImage = 91, .nParameters = 4, .nRequiredParameters = 3, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 957, .nUnconnectedImage = 146, .nReconnectedImage = 91,
             .anConnectionTexts = {0, 1, 2, ATreeNodeRow::kKeep, ATreeNodeRow::kKeep},
             .pfnNewLogin = ATreeNodeRow::NewLogin<AInterLoginDlg>, .pfnConnect = Connect, .bTraced = TRUE},
    .folders = {.apszClasses = {"ATreeInterbaseDomainRoot", "ATreeInterbaseTableRoot", "ATreeInterbaseIndexRoot",
                                "ATreeInterbaseViewRoot", "ATreeInterbaseProcedureRoot", "ATreeInterbaseTriggerRoot",
                                "ATreeInterbaseGeneratorRoot", "ATreeInterbaseExceptionRoot", "ATreeInterbaseRoleRoot"},
                .parameters = {ATreeNodeRow::Own(4)}},
    .commands = {.menu = {{32852, 391, ATreeNodeRow::kNeedsConnection},
                          {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeInterbaseRoot, kRow)

CString ATreeInterbaseRoot::BuildDatabaseString(const CString& server, const CString& database)
{
    if (server.IsEmpty() || server == "(default)")
        return database;
    CString text;
    text.Format("%s:%s", server.GetString(), database.GetString());
    return text;
}
