// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableTriggerRoot — its row of the node kit (the block of a table's
// trigger folder) and the trigger nodes and labels both trigger folders of a table or view make.
#include "AOracle/ATreeOracleTableTriggerRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleTrigger.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableTriggerRoot);

namespace
{
using Folder = ATreeOracleTableTriggerRoot;
// Only the rows of all_objects that are the triggers themselves: a trigger named like another
// object of its owner comes once, with its own status.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableTriggerRoot", .nElementType = Folder::kElementType,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 521,
    .nIconId = 154, .nImage = 10, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT at.owner,        at.trigger_name,        at.trigger_type,        "
                             "at.triggering_event,        at.status,        ao.status,        at.table_name FROM   "
                             "sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = "
                             "ao.object_name AND    ao.object_type = 'TRIGGER' AND    at.table_owner = '%s' AND    "
                             "at.table_name  = '%s' ORDER BY at.owner, at.trigger_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = '%s' AND    table_name  = "
                              "'%s'",
                  .fill = {0, 1}, .nColumns = Folder::kColumns},
    .commands = {.menu = {{32843, 686}}, .focus = {32910, 32909, 32843}},
    .newObject = {.nFormTemplate = 23}, // CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTableTriggerRoot::ATreeOracleTableTriggerRoot(const CString* pSchema, const CString* pTableName)
{
    InitializeNode(kRow, {pSchema, pTableName});
}

void ATreeOracleTableTriggerRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    const CString table = StoredValue(1);
    SetTableName(&table);
}

CString ATreeOracleTableTriggerRoot::TriggerLabel(const CString& schema, const std::vector<CString>& row,
                                                  BOOL bLowerOwnTriggers)
{
    const CString owner = CatalogueValue(row, kOwner), name = CatalogueValue(row, kName);
    CString type = CatalogueValue(row, kType), event = CatalogueValue(row, kEvent);
    CString label;
    if (owner == schema)
    {
        if (bLowerOwnTriggers)
        {
            type.MakeLower();
            event.MakeLower();
        }
        label.Format("%s (%s - %s)", name.GetString(), type.GetString(), event.GetString());
    }
    else
        label.Format("%s.%s (%s - %s)", owner.GetString(), name.GetString(), type.GetString(),
                     event.GetString());
    return label;
}

ATreeOracleTrigger* ATreeOracleTableTriggerRoot::NewTrigger(const CString& schema,
                                                            const std::vector<CString>& row,
                                                            BOOL bLowerOwnTriggers)
{
    const CString owner = CatalogueValue(row, kOwner), name = CatalogueValue(row, kName);
    auto* pTrigger = new ATreeOracleTrigger(&schema, &owner, &name);
    pTrigger->SetName(TriggerLabel(schema, row, bLowerOwnTriggers));
    pTrigger->SetStatus(CatalogueValue(row, kStatus));
    pTrigger->SetValidText(CatalogueValue(row, kObjectStatus));
    return pTrigger;
}

void ATreeOracleTableTriggerRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                        std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    ATreeOracleTrigger* pTrigger = NewTrigger(GetSchema(), *pRow, TRUE);
    const CString table = CatalogueValue(*pRow, kTable);
    pTrigger->SetTableName(&table);
    children.push_back(pTrigger);
}
