// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollbackRoot — its row of the node kit.
#include "AOracle/ATreeOracleRollbackRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleRollback.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"
#include "Kernel/AOracleConnection.h"

// ATreeElement is named as the runtime base although the C++ base is ATreeOracleElement, so a
// runtime class test steps straight from this folder to ATreeElement. Creation by class name needs
// the constructor without arguments.
IMPLEMENT_DYNCREATE(ATreeOracleRollbackRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleRollbackRoot);

namespace
{
using Row = ATreeNodeRow;
// The login may read what extract-all reads.
BOOL CanReadSegments(ATreeElement& node)
{
    // This is the view the list, the count and the extract query all read. If those queries move
    // to another view, the name tested here has to move with them.
    return AOracleUtil().CanSelectFrom(dynamic_cast<AOracleConnection*>(node.GetConnection()),
                                       "sys.dba_rollback_segs");
}

// The segment's status, which picks its image.
void TakeStatus(ATreeElement& child, const std::vector<CString>& row)
{
    // Column 0, the segment name, already arrives through childParameters. The size test keeps
    // row[1] from being read in a one-column row; the node then keeps its empty status.
    if (auto* pSegment = dynamic_cast<ATreeOracleRollback*>(&child); pSegment && row.size() > 1)
        pSegment->SetStatus(&row[1]);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleRollbackRoot", .nElementType = 184, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 662, .nIconId = 283, .nImage = 66,
    .expansion = {.pszList = "SELECT segment_name,        status        FROM   sys.dba_rollback_segs ORDER BY segment_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.dba_rollback_segs", .nColumns = 2,
                  .pszChildClass = "ATreeOracleRollback", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = TakeStatus},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 1244}},
                 .focus = {32843, 32910, 32909}, .pfnAccess = CanReadSegments, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 45, .nNewViewSyntax = 2}, // OpenOracleRollbackTemplate: AOracleRollbackDlg
    .extract = {.pszList = "SELECT segment_name " "FROM   sys.dba_rollback_segs " "ORDER BY segment_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleRollbackSegmentDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleRollbackRoot::ATreeOracleRollbackRoot()
{
    // No parameter list is passed because the row asks for none, so the node can be built by name
    // alone.
    InitializeNode(kRow);
}
