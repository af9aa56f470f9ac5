// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollback — its row of the node kit, online and offline.
#include "AOracle/ATreeOracleRollback.h"

#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"
#include "Kernel/AOracleConnection.h"

namespace
{
using Row = ATreeNodeRow;

// The status its folder handed over picks the image.
int StateImage(ATreeElement& node)
{
    return static_cast<ATreeOracleRollback&>(node).GetStatus() == "OFFLINE" ? 166 : 66;
}

// The login may read what the segment's script reads.
BOOL CanReadSegments(ATreeElement& node)
{
    return AOracleUtil().CanSelectFrom(dynamic_cast<AOracleConnection*>(node.GetConnection()),
                                       "sys.dba_rollback_segs");
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleRollback", .nElementType = 185, .nMultiSelectCommands = 1409,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 283, .nImage = 66, .pfnStateImage = StateImage,
    .nParameters = 2, .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {8757}, {8758}, {32843, 1244},
                          {32844, 1246}, {32845, 1248}},
                 .focus = {8757, 8758, 32843, 32844, 32845}, .pfnAccess = CanReadSegments, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 45, .nNewViewSyntax = 2}, // OpenOracleRollbackTemplate: AOracleRollbackDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP ROLLBACK SEGMENT ", .nDropMessage = 5187, .bNameOnly = TRUE,
               .pfnNewGenerator = Row::NewGenerator<AOracleRollbackSegmentDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleRollback, kRow)

void ATreeOracleRollback::OnEnableObject()
{
    SetOnlineReported("ALTER ROLLBACK SEGMENT %s ONLINE", TRUE);
}

void ATreeOracleRollback::OnDisableObject()
{
    SetOnlineReported("ALTER ROLLBACK SEGMENT %s OFFLINE", FALSE);
}

void ATreeOracleRollback::SetValidImage(BOOL bValid)
{
    ATreeOracleElement::SetValidImage(bValid);
    SetValidKnown(TRUE);
}
