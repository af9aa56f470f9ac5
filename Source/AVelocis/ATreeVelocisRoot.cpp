// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisRoot — its row of the node kit, connect, folders and trace.
#include "AVelocis/ATreeVelocisRoot.h"

#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "Kernel/AVelocisConnection.h"

#include "core/StringTable.h"

#include <memory>

namespace
{
constexpr UINT kCannotConnect = 1006;

// Connects with copies of the stored values (the connect writes eight blanks into an empty
// database name). A refusal shows the client's error record, or while a project loads gives the
// output bar's line.
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    auto pConnection = std::make_unique<AVelocisConnection>();
    CString user = root.StoredValue(0), password = root.StoredValue(1), database = root.StoredValue(2);
    if (pConnection->connect(&user, &password, &database) == 0)
        return pConnection.release();
    if (bShowError)
        pConnection->ShowError(nullptr);
    else
        strOutput = AfxLoadText(kCannotConnect);
    return nullptr;
}

// The row: stored parameters 0 user, 1 password, 2 database, which are also the connection texts
// 1 to 3. The five folders in this order, each with the root's schema (Value(0)) as far as it
// stores one (Users stores nothing).
// clang-format off
constexpr ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisRoot", .nElementType = 400, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 511, .labelParts = {{2, 0, 0, "(default)"}, {0, ATreeNodeRow::kUpperCase}},
    .nIconId = 755, .nImage = 102, .nParameters = 3, .nRequiredParameters = 3, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 958, .nUnconnectedImage = 147, .nReconnectedImage = 103, .bNumberedLabel = FALSE,
             .anConnectionTexts = {0, 1, 2, ATreeNodeRow::kKeep, ATreeNodeRow::kKeep},
             .pfnNewLogin = ATreeNodeRow::NewLogin<AVelocisLoginDlg>, .pfnConnect = Connect, .bTraced = TRUE},
    .folders = {.apszClasses = {"ATreeVelocisDatabaseRoot", "ATreeVelocisProcedureRoot", "ATreeVelocisFunctionRoot",
                                "ATreeVelocisFilterRoot", "ATreeVelocisUserRoot"},
                .parameters = {ATreeNodeRow::Value(0)}, .bUpToOwnCount = TRUE},
    .children = {0, 0}, // the root announces no children of its own: it has its placeholder
    .commands = {.menu = {{32852, 391, ATreeNodeRow::kNeedsConnection}, {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeVelocisRoot, kRow)

ATreeVelocisRoot::~ATreeVelocisRoot()
{
    Trace("ATreeVelocisRoot::~ATreeVelocisRoot -> End Destructor");
}

void ATreeVelocisRoot::InitializeClass(CStringArray* pParameters)
{
    // The constructor writes its pair around the initialisation without an array.
    if (pParameters)
        Trace("ATreeVelocisRoot::ATreeVelocisRoot -> Start Constructor");
    ATreeVelocisElement::InitializeClass(pParameters);
    if (pParameters)
        Trace("ATreeVelocisRoot::ATreeVelocisRoot -> End Constructor");
}

CString ATreeVelocisRoot::RowValue(int nValue)
{
    return nValue == 0 ? GetSchema() : CString();
}
