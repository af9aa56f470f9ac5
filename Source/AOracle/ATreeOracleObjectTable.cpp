// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTable — its row of the node kit (its facts and the type statement of its
// expansion) and its children: its type and its sub-folders.
#include "AOracle/ATreeOracleObjectTable.h"

#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "AOracle/ATreeOracleGrantMadeRoot.h"
#include "AOracle/ATreeOracleCodeFolders.h"
#include "AOracle/ATreeOracleTableFolders.h"
#include "AOracle/ATreeOracleType.h"
#include "DDLGenerator/AOracleObjectTableDDL.h"

namespace
{
using Row = ATreeNodeRow;
// The kit lists the table's type (its rows) and then makes the sub-folders; a failed statement
// leaves the node without children and not loaded.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleObjectTable", .nElementType = 137, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 190, .nImage = 36,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT table_type_owner, table_type FROM   sys.all_object_tables WHERE  owner      = '%s' AND    table_name = '%s'",
                  .fill = {0, 1}, .nColumns = 2},
    .bHasChildren = TRUE,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}},
    .object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AOracleObjectTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

template <class TFolder> ATreeElement* NewFolder(const CString& schema, const CString& name)
{
    return new TFolder(&schema, &name);
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleObjectTable, kRow)

void ATreeOracleObjectTable::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                   std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow)
    {
        CString owner = CatalogueValue(*pRow, 0), type = CatalogueValue(*pRow, 1);
        owner.TrimRight();
        type.TrimRight();
        auto* pType = new ATreeOracleType(&owner, &type);
        pType->SetName(owner + "." + type);
        children.push_back(pType);
        return;
    }
    const CString schema = GetSchema(), name = GetObjectName();
    children.push_back(NewFolder<ATreeOracleObjectTableColumnRoot>(schema, name));
    children.push_back(NewFolder<ATreeOracleTableConstraintRoot>(schema, name));
    children.push_back(NewFolder<ATreeOracleTableTriggerRoot>(schema, name));
    children.push_back(NewFolder<ATreeOracleTableIndexRoot>(schema, name));
    children.push_back(NewFolder<ATreeOracleObjectTableSnapshotLogs>(schema, name));
    children.push_back(NewFolder<ATreeOracleGrantMadeRoot>(schema, name));
    children.push_back(NewFolder<ATreeOracleDependentOnRoot>(schema, name));
    children.push_back(NewFolder<ATreeOracleDependentObjectsRoot>(schema, name));
}
