// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTriggerRoot — its row of the node kit: the block of the triggers
// folder, the lookup of each trigger's table kind and the children's names.
#include "AOracle/ATreeOracleTriggerRoot.h"

#include "Services/ATarvikAppServices.h"
#include "AOracle/ATreeOracleTrigger.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DDLGenerator/AOracleTriggerDDL.h"
#include "Kernel/AOracleConnection.h"

#include "core/StringTable.h"

namespace
{
using Row = ATreeNodeRow;

// The list's columns, and the two the lookup adds to each row.
enum : size_t
{
    kName,
    kType,
    kEvent,
    kTableOwner,
    kTable,
    kStatus,
    kObjectStatus,
    kListColumns,
    kTableKind = kListColumns, // the object type of the trigger's table ("VIEW" ...)
    kLookupError,              // the server's text of a failed lookup
};

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTriggerRoot", .nElementType = 131, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 521, .nIconId = 154, .nImage = 10, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT at.trigger_name,        at.trigger_type,        at.triggering_event,        "
                             "at.table_owner,        at.table_name,        at.status,        ao.status,        "
                             "ao.object_type FROM   sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner "
                             "AND    at.trigger_name = ao.object_name AND    ao.object_type = 'TRIGGER' AND    "
                             "at.owner = '%s' ORDER BY at.trigger_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers WHERE  owner = '%s'", .fill = {0},
                  .nColumns = kListColumns, .pszChildClass = "ATreeOracleTrigger",
                  // (schema, trigger name, extra name, valid text, status text) as the trigger stores them
                  .childParameters = {Row::Own(0), Row::Column(kName), Row::Own(0), Row::Column(kObjectStatus),
                                      Row::Column(kStatus)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 683}, {1182, 1453}, {32843, 686}},
                 .focus = {32910, 32909, 32843, 32846, 32856}},
    .newObject = {.nFormTemplate = 23}, // CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg
    .extract = {.pszList = "SELECT trigger_name " "FROM   sys.all_triggers " "WHERE  owner = '%s' " "ORDER BY trigger_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleTriggerDDL>},
    .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleTriggerRoot::ExpandWithTableKinds,
              .pfnPrepareRead = ATreeOracleTriggerRoot::LookUpTableKind}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleTriggerRoot, kRow)

void ATreeOracleTriggerRoot::LookUpTableKind(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    // On the worker, while the list is open on the same connection.
    AddListingRowStep(eRead, runner,
                      [pOracle = dynamic_cast<AOracleConnection*>(node.GetConnection())](CatalogueRow& row)
                      {
                          CString kind, lookupError;
                          if (pOracle && !CatalogueValue(row, kTable).IsEmpty())
                              kind = AOracleUtil().GetObjectType(pOracle, CatalogueValue(row, kTableOwner),
                                                                 CatalogueValue(row, kTable), "", FALSE,
                                                                 &lookupError);
                          row.resize(kListColumns);
                          row.push_back(kind);
                          row.push_back(lookupError);
                      });
}

void ATreeOracleTriggerRoot::ExpandWithTableKinds(ATreeElement& node)
{
    auto& folder = static_cast<ATreeOracleTriggerRoot&>(node);
    folder.m_firstLookupError.Empty();
    folder.m_bLookupFailed = FALSE;
    folder.ExpandFromCatalogue(folder.Reader(ATreeRead::List));
    // Once the rows are in: one box per expansion, as a lookup failing for every trigger of a
    // large schema would flood the screen.
    if (!folder.m_firstLookupError.IsEmpty())
    {
        AUtil util;
        util.ShowError(folder.m_firstLookupError);
        folder.m_firstLookupError.Empty();
    }
}

void ATreeOracleTriggerRoot::OnNewObject()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNewViewSyntax(2);
    ATreeOracleElement::OnNewObject();
}

void ATreeOracleTriggerRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                   std::vector<ATreeElement*>& children)
{
    ATreeOracleElement::MakeCatalogueChildren(pRow, nRow, children);
    auto* pTrigger = pRow && !children.empty() ? dynamic_cast<ATreeOracleTrigger*>(children.back()) : nullptr;
    if (pTrigger == nullptr)
        return;
    const std::vector<CString>& row = *pRow;
    const CString lookupError = CatalogueValue(row, kLookupError);
    if (!lookupError.IsEmpty())
    {
        // The first failure is shown once the list is read, the others go to the trace.
        if (!m_bLookupFailed)
            m_firstLookupError = lookupError;
        else
            Trace(lookupError);
        m_bLookupFailed = TRUE;
    }
    CString type = CatalogueValue(row, kType), event = CatalogueValue(row, kEvent);
    type.MakeLower();
    event.MakeLower();
    const CString table = CatalogueValue(row, kTable), tableOwner = CatalogueValue(row, kTableOwner);
    CString name;
    if (!table.IsEmpty())
    {
        const CString kind = AfxLoadText(CatalogueValue(row, kTableKind) == "VIEW" ? 903 : 902);
        name.Format("%s (%s - %s) on %s %s.%s", CatalogueValue(row, kName).GetString(), type.GetString(),
                    event.GetString(), kind.GetString(), tableOwner.GetString(), table.GetString());
    }
    else
        name.Format("%s (%s - %s) on Schema %s", CatalogueValue(row, kName).GetString(), type.GetString(),
                    event.GetString(), tableOwner.GetString());
    pTrigger->SetName(name);
    pTrigger->SetStatus(CatalogueValue(row, kStatus));
    pTrigger->SetValidText(CatalogueValue(row, kObjectStatus));
}
