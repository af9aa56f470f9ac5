// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRoot — its row of the node kit, label, connect, folders, menu and
// focus, and the database extract.
#include "AOracle/ATreeOracleRoot.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/CLoginDlg.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeOracleRoot, ATreeElement) // the Oracle base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeOracleRoot);

namespace
{
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    CString library = static_cast<ATreeOracleRoot&>(root).GetReconnectLibraryPath();
    auto pConnection = std::make_unique<AOracleConnection>(AOracleConnection::OciModeSetting(), &library);
    if (pConnection->connect(root.StoredSlot(1), root.StoredSlot(2), root.StoredSlot(0),
                             root.StoredSlot(3)) != 0)
        return ATreeElement::ConnectFailed(*pConnection, bShowError, strOutput, pConnection->GetError());
    return pConnection.release();
}

// The row: stored parameters 0 connect string, 1 user, 2 password, 3 connect mode, 4 library path;
// connection texts user, password, connect string. The eleven server-level folders in this order.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleRoot", .nElementType = 120, .nMultiSelectCommands = 1548,
    .bFolder = TRUE, .nLabel = 498, .labelParts = {{0, 0, 463}, {1, ATreeNodeRow::kUpperCase}}, .nIconId = 167,
    .nImage = 23, .nParameters = 5, .nRequiredParameters = 3, .nSecretParameter = 2,
    .root = {.nUnconnectedIconId = 149, .nUnconnectedImage = 24, .nReconnectedImage = 23,
             .anConnectionTexts = {1, 2, 0, ATreeNodeRow::kKeep, ATreeNodeRow::kKeep},
             .pfnNewLogin = ATreeNodeRow::NewLogin<CLoginDlg>, .pfnConnect = Connect},
    .folders = {.apszClasses = {"ATreeOracleSessionPrivsRoot", "ATreeOracleResourceLimitRoot",
                                "ATreeOracleTsQuotasRoot", "ATreeOracleFreeSpaceRoot", "ATreeOracleSchemaRoot",
                                "ATreeOracleSystemTriggerRoot", "ATreeOracleUserRoot", "ATreeOracleProfileRoot",
                                "ATreeOracleTablespaceRoot", "ATreeOracleRollbackRoot", "ATreeOracleJobRoot"}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32856, 1498}, {1182, 1497},
                          {32852, 0, ATreeNodeRow::kNeedsConnection}, {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 0, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852, 32910, 32909, 32846, 32856}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleRoot::ATreeOracleRoot(const CString* pUser, const CString* pPassword,
                                 const CString* pConnectString, const CString* pConnectMode,
                                 const CString* pLibraryPath)
{
    InitializeNode(kRow, {pConnectString, pUser, pPassword, pConnectMode, pLibraryPath});
}

CString ATreeOracleRoot::GetReconnectLibraryPath() const
{
    return GetParameterSource() == ParameterSource::Login ? StoredValue(4) : CLoginDlg::DefaultLibraryPath();
}

BOOL ATreeOracleRoot::OnDropObject()
{
    return TRUE;
}

BOOL ATreeOracleRoot::OnExtractObject()
{
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    return pConnection ? AOracleUtil().ExtractDatabase(pConnection) : FALSE;
}
