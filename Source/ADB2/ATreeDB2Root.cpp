// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Root — its row of the node kit, label and connect.
#include "ADB2/ATreeDB2Root.h"

#include "ADB2Connection.h"

#include "ADB2/ADB2LoginDlg.h"
#include "Services/ATarvikAppServices.h"
#include "Registry/APreferenceStore.h"

#include <memory>

namespace
{
// Connects, saves the profile and keeps the user in upper case.
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    auto pConnection = std::make_unique<ADB2Connection>();
    CString* pHost = root.StoredSlot(0);
    if (pConnection->connect(pHost, root.StoredSlot(1), root.StoredSlot(2), root.StoredSlot(3)) != 0)
        return ATreeElement::ConnectFailed(*pConnection, bShowError, strOutput, pConnection->GetError());
    if (APreferenceStore* pStore = TarvikApp() ? TarvikApp()->GetPreferenceStore() : nullptr)
        pStore->AddDB2Connection(*pHost, root.StoredValue(1), root.StoredValue(2), root.StoredValue(3));
    root.StoredSlot(2)->MakeUpper();
    return pConnection.release();
}

// The row: stored parameters 0 host, 1 database, 2 user, 3 password; connection texts user,
// password, database, host.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Root", .nElementType = 800, .nMultiSelectCommands = 512,
    .bFolder = TRUE, .nLabel = 1436, .labelParts = {{2, 0, 389}, {1, ATreeNodeRow::kEmptyWhenNone, 0, nullptr, nullptr, 390}},
    .nIconId = 5248, .nImage = 182, .nParameters = 4, .nRequiredParameters = 4, .nSecretParameter = 3,
    .root = {.nUnconnectedIconId = 5252, .nUnconnectedImage = 184, .nReconnectedImage = 182,
             .anConnectionTexts = {2, 3, 1, 0, ATreeNodeRow::kKeep}, .pfnNewLogin = ATreeNodeRow::NewLogin<ADB2LoginDlg>,
             .pfnConnect = Connect, .bUpdateMainTitle = TRUE},
    .folders = {.apszClasses = {"ATreeDB2BufferpoolRoot", "ATreeDB2SchemaRoot", "ATreeDB2SystemcatalogRoot",
                                "ATreeDB2TablespaceRoot", "ATreeDB2UsergroupRoot", "ATreeDB2UserRoot"}},
    .commands = {.menu = {{32852, 391, ATreeNodeRow::kNeedsConnection}, {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeDB2Root, kRow)

BOOL ATreeDB2Root::PrepareRoot(AWorkTree*, ATreeElement*)
{
    StoredSlot(2)->MakeUpper();
    return TRUE;
}
