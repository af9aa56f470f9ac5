// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRoot — its row of the node kit, its extract of the whole
// server, and the SAND label and log-in of both SAND roots.
#include "AAnalytic/ATreeAnalyticRoot.h"

#include "AAnalytic/AAnalyticLoginDlg.h"
#include "Kernel/AAnalyticConnection.h"

#include "core/StringTable.h"

#include <memory>

namespace
{
using Row = ATreeNodeRow;
// The row: stored parameters 0 user, 1 password, 2 database, 3 host, 4 port, which are also the
// connection texts 1 to 5; "Sand Analytic Server : %s@%s" (1900), not numbered; "Can not connect"
// (1901). Disconnect (32852) and Extract (32846) while connected; without a connection
// Disconnect grayed, "Remove connection from project" (32925, 1336) and "Try to reconnect"
// (1159, 1337).
// clang-format off
constexpr ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticRoot", .nElementType = 1000, .nMultiSelectCommands = 1540,
    .bFolder = TRUE, .nLabel = 1900, .labelParts = {{0, Row::kUpperCase}, {2, 0, 0, "(default)"}}, .nIconId = 5360, .nImage = 226,
    .nParameters = 5, .nRequiredParameters = 3, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 5366, .nUnconnectedImage = 231, .nReconnectedImage = 226, .bNumberedLabel = FALSE,
             .anConnectionTexts = {0, 1, 2, 3, 4}, .pfnNewLogin = Row::NewLogin<AAnalyticLoginDlg>,
             .pfnConnect = ATreeAnalyticRoot::SandConnect<AAnalyticConnection, 1901>, .bTraced = TRUE},
    .folders = {.apszClasses = {"ATreeAnalyticSchemaRoot", "ATreeAnalyticUserRoot"}},
    .commands = {.menu = {{32852, 391, Row::kNeedsConnection}, {32846, 0, Row::kNeedsConnection | Row::kOnlyConnected},
                          {32925, 1336, Row::kOnlyUnconnected}, {1159, 1337, Row::kOnlyUnconnected}},
                 .focus = {32846}, .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// Every domain, table and view of the server, as the server orders them.
constexpr const char* kServerObjects =
    "SELECT 'DOMAIN', \t\ts.name, \t\td.name  FROM    public.domains d, \t\tpublic.schemas s WHERE   "
    "s.schemaid = "
    "d.schemaid UNION ALL SELECT 'TABLE', \t   s.name,  \t   t.name FROM   public.tables t, \t   "
    "public.schemas s "
    "WHERE  s.schemaid = t.schemaid AND    t.type IN ('B', 'S')  UNION ALL  SELECT 'VIEW', \t   s.name, \t   "
    "v.name  FROM   public.tables v, \t   public.schemas s WHERE  v.schemaid = s.schemaid  AND    v.type IN "
    "('R', 'U')";
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeAnalyticRoot, kRow)

ATreeAnalyticRoot::~ATreeAnalyticRoot()
{
    Trace("ATreeAnalyticRoot::~ATreeAnalyticRoot -> End Destructor");
}

BOOL ATreeAnalyticRoot::OnExtractObject()
{
    return ExtractAuthorizations() && ExtractByKind(kServerObjects);
}

AConnection* ATreeAnalyticRoot::ConnectSand(AAnalyticConnection* pConnection, ATreeElement& root,
                                            UINT nCannotConnect, CString& strOutput)
{
    std::unique_ptr<AAnalyticConnection> pOwned(pConnection);
    CString user = root.StoredValue(0), password = root.StoredValue(1), host = root.StoredValue(3),
            port = root.StoredValue(4);
    // The database is the root's own text: the log-in may write it back.
    if (pOwned->connect(&user, &password, root.StoredSlot(2), &host, &port) == 0)
        return pOwned.release();
    strOutput = AfxLoadText(nCannotConnect);
    return nullptr;
}
