// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewTriggerRoot — its row of the node kit (the block of a view's
// trigger folder).
#include "AOracle/ATreeOracleViewTriggerRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleTableTriggerRoot.h"
#include "AOracle/ATreeOracleTrigger.h"

IMPLEMENT_DYNCREATE(ATreeOracleViewTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleViewTriggerRoot);

namespace
{
// Only the rows of all_objects that are the triggers themselves, as for a table's triggers. No
// ORDER BY: the rows come in the server's order, for the filter's sorting.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleViewTriggerRoot",
    .nElementType = ATreeOracleViewTriggerRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 521, .nIconId = 154, .nImage = 10, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT at.owner,        at.trigger_name,        at.trigger_type,        "
                             "at.triggering_event,        at.status,        ao.status FROM   sys.all_triggers at, "
                             "all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = ao.object_name AND    "
                             "ao.object_type = 'TRIGGER' AND    at.table_owner = '%s' AND    at.table_name  = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = '%s' AND    table_name  = "
                              "'%s'",
                  .fill = {0, 1}, .nColumns = ATreeOracleTableTriggerRoot::kTable},
    .commands = {.menu = {{32843, 686}}, .focus = {32910, 32909, 32843}},
    .newObject = {.nFormTemplate = 23}, // CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleViewTriggerRoot::ATreeOracleViewTriggerRoot(const CString* pSchema, const CString* pViewName)
{
    InitializeNode(kRow, {pSchema, pViewName});
}

void ATreeOracleViewTriggerRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow)
        children.push_back(ATreeOracleTableTriggerRoot::NewTrigger(GetSchema(), *pRow, FALSE));
}
