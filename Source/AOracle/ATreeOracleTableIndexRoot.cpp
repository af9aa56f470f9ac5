// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableIndexRoot — its row of the node kit (the block of a table's
// index folder) and its children's names.
#include "AOracle/ATreeOracleTableIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// The list's columns.
enum : int
{
    kOwner,
    kName,
    kType,
    kUniqueness,
    kTableOwner,
    kTable,
    kColumns,
};

// "<owner>.<index> (Unique)", or with an empty last part; the table's name besides.
void TakeIndexRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < static_cast<size_t>(kColumns))
        return;
    CString name;
    name.Format("%s.%s %s", row[kOwner].GetString(), row[kName].GetString(),
                row[kUniqueness] == "UNIQUE" ? "(Unique)" : "");
    child.SetName(name);
    child.SetTableName(&row[kTable]);
}

// Both statements name the table's owner too: an index of the schema on a table of the same
// name in another schema is not this table's.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableIndexRoot",
    .nElementType = ATreeOracleTableIndexRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 387, .nIconId = 155, .nImage = 11, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT owner,        index_name,        index_type,        uniqueness,        "
                             "table_owner,        table_name  FROM   sys.all_indexes WHERE  owner      = '%s' AND    "
                             "table_name = '%s' AND    table_owner = '%s' ORDER BY owner, index_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_indexes WHERE  owner      = '%s'AND    table_name = '%s' "
                              "AND    table_owner = '%s'",
                  .fill = {0, 1, 0}, .nColumns = kColumns, .pszChildClass = "ATreeOracleIndex",
                  .childParameters = {Row::Column(kOwner), Row::Column(kName), Row::Column(kType)},
                  .nNameColumn = Row::kNone, .pfnChildTakesRow = TakeIndexRow},
    .commands = {.menu = {{32843, 605}}, .focus = {32843, 32910, 32909}},
    .newObject = {.nFormTemplate = 13}, // CTarvikApp::OpenOracleIndexTemplate: AOracleIndexDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTableIndexRoot::ATreeOracleTableIndexRoot(const CString* pSchema, const CString* pTableName)
{
    InitializeNode(kRow, {pSchema, pTableName});
}

void ATreeOracleTableIndexRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    const CString table = StoredValue(1);
    SetTableName(&table);
}
