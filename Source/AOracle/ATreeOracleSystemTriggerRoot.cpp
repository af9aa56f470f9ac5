// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSystemTriggerRoot — its row of the node kit.
#include "AOracle/ATreeOracleSystemTriggerRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleTriggerDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleSystemTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSystemTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// "owner.name (type - event)", type and event in lower case.
void TakeTrigger(ATreeElement& child, const std::vector<CString>& row)
{
    auto column = [&row](size_t nColumn) { return nColumn < row.size() ? row[nColumn] : CString(); };
    CString type = column(2), event = column(3), label;
    type.MakeLower();
    event.MakeLower();
    label.Format("%s.%s (%s - %s)", column(0).GetString(), column(1).GetString(), type.GetString(),
                 event.GetString());
    child.SetName(label);
}

// Columns: 0 owner, 1 trigger name, 2 type, 3 event, 4 table owner, 5 table name (neither used),
// 6 the trigger's status, 7 the object's status. The trigger node's parameters: owner, name,
// owner as its extra name, the object's status, the trigger's status.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSystemTriggerRoot", .nElementType = 202, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nLabel = 898, .nIconId = 5330, .nImage = 203,
    .expansion = {.pszList = "SELECT at.owner, \t    at.trigger_name,        at.trigger_type,        at.triggering_event,        "
                             "at.table_owner,        at.table_name,        at.status,        ao.status,        "
                             "ao.object_type FROM   sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner AND    "
                             "at.trigger_name = ao.object_name AND    ao.object_type = 'TRIGGER' AND    "
                             "RTRIM(at.base_object_type) = 'DATABASE' ORDER BY at.trigger_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers at WHERE  RTRIM(at.base_object_type) = 'DATABASE'",
                  .bAlwaysCounted = TRUE, .nColumns = 8, .pszChildClass = "ATreeOracleTrigger",
                  .childParameters = {Row::Column(0), Row::Column(1), Row::Column(0), Row::Column(7), Row::Column(6)},
                  .pfnChildTakesRow = TakeTrigger},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {1182, 1446}, {32843, 686}},
                 .focus = {32910, 32909, 32843, 32846, 32856}},
    .newObject = {.nFormTemplate = 23}, // CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg
    .extract = {.pszList = "SELECT owner, trigger_name FROM   sys.all_triggers WHERE  RTRIM(base_object_type) = 'DATABASE' "
                           "ORDER BY trigger_name",
                .nOwnerColumn = 0, .nNameColumn = 1, .pfnNewGenerator = Row::NewGenerator<AOracleTriggerDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSystemTriggerRoot::ATreeOracleSystemTriggerRoot()
{
    InitializeNode(kRow);
}
