// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableSnapshotLogs — its row of the node kit: the facts of the
// object table's snapshot logs.
#include "AOracle/ATreeOracleObjectTableSnapshotLogs.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleObjectTableSnapshotLogs, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleObjectTableSnapshotLogs);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleObjectTableSnapshotLogs", .nElementType = 159,
    .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 616, .nIconId = 243,
    .nImage = 53, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleObjectTableSnapshotLogs::ATreeOracleObjectTableSnapshotLogs(const CString* pOwner,
                                                                       const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
