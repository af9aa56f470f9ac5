// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverRoot — its row of the node kit; label and log-in are the SAND
// root's (ATreeAnalyticRoot).
#include "AArchiver/ATreeArchiverRoot.h"

#include "AAnalytic/ATreeAnalyticRoot.h"
#include "AArchiver/AArchiverLoginDlg.h"
#include "Kernel/AArchiverConnection.h"

namespace
{
using Row = ATreeNodeRow;
// As the Analytic root's, with the Archiver's numbers, login and connection: "Sand Searchable
// Archive : %s@%s" (1931), "Can not connect" (1930). Disconnect (32852) needs the connection;
// without one "Remove connection from project" (32925, 1336) and "Try to reconnect" (1159, 1337).
// clang-format off
constexpr ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverRoot", .nElementType = 1100, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 1931, .labelParts = {{0, Row::kUpperCase}, {2, 0, 0, "(default)"}},
    .nIconId = 5361, .nImage = 229, .nParameters = 5, .nRequiredParameters = 3, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 5385, .nUnconnectedImage = 245, .nReconnectedImage = 229, .bNumberedLabel = FALSE,
             .anConnectionTexts = {0, 1, 2, 3, 4}, .pfnNewLogin = Row::NewLogin<AArchiverLoginDlg>,
             .pfnConnect = ATreeAnalyticRoot::SandConnect<AArchiverConnection, 1930>, .bTraced = TRUE},
    .folders = {.apszClasses = {"ATreeArchiverSchemaRoot", "ATreeArchiverUserRoot"}},
    .commands = {.menu = {{32852, 391, Row::kNeedsConnection}, {32925, 1336, Row::kOnlyUnconnected},
                          {1159, 1337, Row::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeArchiverRoot, kRow)

ATreeArchiverRoot::~ATreeArchiverRoot()
{
    Trace("ATreeArchiverRoot::~ATreeArchiverRoot -> End Destructor");
}
