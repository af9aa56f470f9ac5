// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresRoot — its row of the node kit, schema, label and connect.
#include "AIngres/ATreeIngresRoot.h"

#include "AIngres/AIngresLoginDlg.h"
#include "Kernel/AIngresConnection.h"

#include <memory>

namespace
{
// A missing client library was reported when the connection loaded it; the output bar gets
// nothing while a project loads.
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString&)
{
    auto pConnection = std::make_unique<AIngresConnection>();
    CString target = root.StoredValue(2), user = root.StoredValue(0), password = root.StoredValue(1);
    if (pConnection->connect(&target, &user, &password) == 0)
        return pConnection.release();
    if (bShowError && pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
        pConnection->display_error();
    return nullptr;
}

// The row: stored parameters 0 user, 1 password, 2 connect string, which are also the connection
// texts 1 to 3.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresRoot", .nElementType = 900, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 1792,
    .labelParts = {{2, ATreeNodeRow::kFileName | ATreeNodeRow::kUpperCase | ATreeNodeRow::kDefaultChanged, 0, "(default)"},
                   {0, ATreeNodeRow::kUpperCase}},
    .nIconId = 5249, .nImage = 183, .nParameters = 3, .nRequiredParameters = 3, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 5334, .nUnconnectedImage = 206, .nReconnectedImage = 205,
             .anConnectionTexts = {0, 1, 2, ATreeNodeRow::kKeep, ATreeNodeRow::kKeep},
             .pfnNewLogin = ATreeNodeRow::NewLogin<AIngresLoginDlg>, .pfnConnect = Connect, .bTraced = TRUE},
    .folders = {.apszClasses = {"ATreeIngresTableRoot", "ATreeIngresIndexRoot", "ATreeIngresViewRoot",
                                "ATreeIngresProcedureRoot", "ATreeIngresSynonymRoot"},
                .parameters = {ATreeNodeRow::Own(2)}},
    .commands = {.menu = {{32852, 391, ATreeNodeRow::kNeedsConnection}, {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeIngresRoot, kRow)

void ATreeIngresRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeIngresElement::InitializeClass(pParameters);
    SetSchema(StoredValue(2));
}

BOOL ATreeIngresRoot::PrepareRoot(AWorkTree*, ATreeElement*)
{
    SetSchema(StoredValue(2));
    return TRUE;
}
