// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableColumnRoot — its row of the node kit (the block of a table's
// column folder), the column labels and the unused-columns marker.
#include "AOracle/ATreeOracleTableColumnRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleTableColumn.h"
#include "AOracle/ATreeOracleTableColumnType.h"
#include "AWorkTree.h"
#include "DBUtilities/AStatementRunner.h"

#include <cstdlib>

// Lists the columns of one table as child nodes of a folder in the Oracle tree. The kit fills the
// list statement in kRow with the stored owner and table name, and the fetched rows reach
// MakeCatalogueChildren, which picks the node class and has ColumnLabel build the text. The values
// are read by position, so the SELECT order must match the column enum of the class. A second
// query looks for unused columns and overwrites the item's text, so it runs last, after the insert
// or the refresh.
IMPLEMENT_DYNCREATE(ATreeOracleTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableColumnRoot);

namespace
{
using Folder = ATreeOracleTableColumnRoot;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableColumnRoot", .nElementType = Folder::kElementType,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383,
    .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT column_name,        data_type,        data_length,        data_precision,        "
                             "data_scale,        nullable,        data_type_owner FROM   all_tab_columns WHERE  owner = "
                             "'%s' AND    table_name = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = '%s' AND    table_name = '%s'",
                  .fill = {0, 1}, .nColumns = Folder::kColumns},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnRefresh = ATreeOracleTableColumnRoot::ShowUnusedColumnsAfterRefresh}};
// clang-format on
constexpr const char* kUnusedCount =
    "SELECT count FROM   sys.all_unused_col_tabs WHERE  owner      = '%s' AND    table_name = '%s'";

// The comparison is exact and case-sensitive, so the caller lowers the type name first.
BOOL HasNoSize(const CString& type)
{
    for (const char* pszType : {"date", "long", "rowid", "clob", "blob", "timestamp"})
        if (type == pszType)
            return TRUE;
    return FALSE;
}
} // namespace

ATreeOracleTableColumnRoot::ATreeOracleTableColumnRoot(const CString* pSchema, const CString* pTableName)
{
    InitializeNode(kRow, {pSchema, pTableName});
}

CString ATreeOracleTableColumnRoot::ColumnLabel(const std::vector<CString>& row)
{
    const CString name = CatalogueValue(row, kName), length = CatalogueValue(row, kLength);
    CString label;
    // A type owner marks a user-defined type. Its label ends here, with the type's case kept and
    // neither size nor null text.
    if (const CString typeOwner = CatalogueValue(row, kTypeOwner); !typeOwner.IsEmpty())
    {
        label.Format("%s %s.%s", name.GetString(), typeOwner.GetString(),
                     CatalogueValue(row, kType).GetString());
        return label;
    }
    int nLength = std::atoi(length);
    CString type = CatalogueValue(row, kType);
    type.MakeLower();
    CString size;
    if (type == "nchar")
    {
        // The length is halved for nchar: a fetched 20 shows as "(10)".
        nLength /= 2;
        size.Format("(%i)", nLength);
    }
    if (!HasNoSize(type))
        size.Format("(%i)", nLength);
    const CString precision = CatalogueValue(row, kPrecision), scale = CatalogueValue(row, kScale);
    // The order of these tests matters. A number of length 22 without precision must be caught
    // before the scale tests, or scale 0 would give "()". With precision 10, scale 2 gives
    // "(10,2)" and scale 0 gives "(10)".
    if (length == "0")
        size.Empty();
    else if (length == "22" && type == "number" && precision.IsEmpty())
        size.Empty();
    else if (type == "number" && scale == "0")
        size.Format("(%s)", precision.GetString());
    else if (type == "number")
        size.Format("(%s,%s)", precision.GetString(), scale.GetString());
    label.Format("%s %s%s %s", name.GetString(), type.GetString(), size.GetString(),
                 CatalogueValue(row, kNullable) != "Y" ? "not null" : "");
    return label;
}

void ATreeOracleTableColumnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    const std::vector<CString>& row = *pRow;
    const CString schema = GetSchema(), table = GetObjectName(), name = CatalogueValue(row, kName);
    const CString typeOwner = CatalogueValue(row, kTypeOwner), type = CatalogueValue(row, kType);
    ATreeElement* pChild = nullptr;
    // The column type node gets no column name, only the type's owner and name; the column shows
    // up only in its label.
    if (typeOwner.IsEmpty())
        pChild = new ATreeOracleTableColumn(&schema, &table, &name);
    else
        pChild = new ATreeOracleTableColumnType(&schema, &table, &typeOwner, &type);
    // The label is for display; a plain column node already holds the bare column name as its
    // object name, which MarkColumnDrop puts into its statement.
    pChild->SetName(ColumnLabel(row));
    children.push_back(pChild);
}

BOOL ATreeOracleTableColumnRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (!ATreeOracleElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    // The marker needs the tree control and item, so it follows the insert, and its outcome does
    // not change the result.
    ShowUnusedColumns();
    return TRUE;
}

void ATreeOracleTableColumnRoot::ShowUnusedColumnsAfterRefresh(ATreeElement& node)
{
    // The recount reads the count at the end of the item's text, where the marker has none.
    if (node.GetTreeCtrl() && node.GetTreeItem())
        node.GetTreeCtrl()->SetItemText(node.GetTreeItem(), node.GetName());
    node.RefreshAsFamily();
    // The cast holds because this hook is set only in this class's row.
    static_cast<ATreeOracleTableColumnRoot&>(node).ShowUnusedColumns();
}

void ATreeOracleTableColumnRoot::ShowUnusedColumns()
{
    if (GetConnection() == nullptr || GetTreeCtrl() == nullptr || GetTreeItem() == nullptr)
        return;
    AStatementRunner runner(GetConnection(), CatalogueStatement(kUnusedCount));
    runner.SetCancelCheck(TakeEscapeKey);
    AStatementRunner::Row row;
    // A failed or cancelled read and an empty result all leave the item's text as it stands.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return;
    CString text;
    text.Format("Columns - marked as unused[%s]", row[0].GetString());
    // Only the item's text changes, not the node's name, which lets the next refresh put the plain
    // label back.
    GetTreeCtrl()->SetItemText(GetTreeItem(), text);
}
