// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQRoot — its row of the node kit, label and connect.
#include "ANORQ/ATreeNORQRoot.h"

#include "ANORQConnection.h"

#include "ANORQ/ANORQLoginDlg.h"

#include "core/StringTable.h"

#include <memory>

namespace
{
// The connection shows the driver's diagnostics itself.
AConnection* Connect(ATreeElement& root, BOOL, CString& strOutput)
{
    auto pConnection = std::make_unique<ANORQConnection>();
    CString user = root.StoredValue(0), password = root.StoredValue(1), server = root.StoredValue(2),
            port = root.StoredValue(3);
    if (pConnection->connect(&user, &password, &server, &port) == 0)
        return pConnection.release();
    strOutput = AfxLoadText(1958); // "Can not connect to NORQ Server"
    return nullptr;
}

// The row: stored parameters 0 user, 1 password, 2 server, 3 port, which are also the connection
// texts 1 to 4; the label is not numbered. Its folders get an empty schema (parameter 4 is never
// stored).
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQRoot", .nElementType = 1200, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 1957, .labelParts = {{0, ATreeNodeRow::kUpperCase}, {2}, {3}}, .nIconId = 5404,
    .nImage = 263, .nParameters = 4, .nRequiredParameters = 4, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 5407, .nUnconnectedImage = 266, .nReconnectedImage = 263, .bNumberedLabel = FALSE,
             .anConnectionTexts = {0, 1, 2, 3, ATreeNodeRow::kKeep}, .pfnNewLogin = ATreeNodeRow::NewLogin<ANORQLoginDlg>,
             .pfnConnect = Connect, .bTraced = TRUE},
    .folders = {.apszClasses = {"ATreeNORQTableRoot", "ATreeNORQViewRoot", "ATreeNORQSynonymRoot"}, .parameters = {ATreeNodeRow::Own(4)}},
    .commands = {.menu = {{32852, 391, ATreeNodeRow::kNeedsConnection},
                          {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeNORQRoot, kRow)
