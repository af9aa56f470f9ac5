// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the rows of a table's and a view's folders and of the nodes each lists (see
// ATreeOracleTableFolders.h), and the labels they make of their catalogue rows.
#include "AOracle/ATreeOracleTableFolders.h"

#include "AOracle/ATreeOracleTableConstraint.h"
#include "AOracle/ATreeOracleTrigger.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/AWorkTree.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Dialogs/OracleDialogs/AOracleCheckChoiseDlg.h"
#include "Kernel/AOracleConnection.h"

#include <cstdlib>

namespace
{
using Row = ATreeNodeRow;

using ColumnFolder = ATreeOracleTableColumnRoot;

// The two places take the owner and the table name, in that order. The catalogue view holds a row
// only for a table that has unused columns, so a read without a row is the ordinary case and not a
// failure.
constexpr const char* kUnusedCount =
    "SELECT count FROM   sys.all_unused_col_tabs WHERE  owner      = '%s' AND    table_name = '%s'";

// Compares whole names and respects case, so the caller has to lower the type first: "date"
// matches, "DATE" does not.
BOOL HasNoSize(const CString& type)
{
    for (const char* pszType : {"date", "long", "rowid", "clob", "blob", "timestamp"})
        if (type == pszType)
            return TRUE;
    return FALSE;
}

// Position of the table's name among a column node's stored parameters. The node is constructed
// with schema, table and column, and the arguments {0, 2, 1} of its row swap the last two:
// parameter 1 is the column, which serves as object name, and parameter 2 the table.
constexpr int kTableParameter = 2;

// The list's columns (the sixth only orders the rows).
enum : size_t
{
    kConstraintName,
    kConstraintType,
    kConstraintStatus,
    kDeleteRule,
    kConstraintTable,
    // Counts the five columns that are read, while the statement selects six. A new column belongs
    // before this entry and before the DECODE, and the number in ORDER BY has to move with the
    // DECODE.
    kReadColumns,
};

// The forms of the kinds (CTarvikApp::OpenOracle...Template).
constexpr int kPrimaryKeyForm = 46;
constexpr int kUniqueKeyForm = 48;
constexpr int kForeignKeyForm = 49;
constexpr int kCheckForm = 50;

using TriggerFolder = ATreeOracleTableTriggerRoot;

// The list's columns.
enum : int
{
    kIndexOwner,
    kIndexName,
    kIndexType,
    kUniqueness,
    kIndexTableOwner,
    kIndexTable,
    // Serves both as the number of columns the index list reads and as the shortest row
    // TakeIndexRow accepts, so the entries above must match the order of the SELECT.
    kIndexColumns,
};

// "<owner>.<index> (Unique)", or with an empty last part; the table's name besides.
void TakeIndexRow(ATreeElement& child, const std::vector<CString>& row)
{
    // The row is indexed directly below, so a shorter one must stop here; the child then keeps the
    // name and table it had.
    if (row.size() < static_cast<size_t>(kIndexColumns))
        return;
    CString name;
    // SALES, IX_A and UNIQUE give "SALES.IX_A (Unique)"; with any other uniqueness the text is
    // "SALES.IX_A " and keeps the space at its end.
    name.Format("%s.%s %s", row[kIndexOwner].GetString(), row[kIndexName].GetString(),
                row[kUniqueness] == "UNIQUE" ? "(Unique)" : "");
    child.SetName(name);
    child.SetTableName(&row[kIndexTable]);
}

// The list's columns.
enum : size_t
{
    kViewColumnName,
    kViewColumnType,
    kViewColumnLength,
    kViewColumnNullable,
    kViewColumns,
};

// Hook of the view column list. Its row sets the name column to kNone because no single column
// holds the text: the label is put together from all four.
void NameColumn(ATreeElement& child, const std::vector<CString>& row)
{
    child.SetName(ATreeOracleViewColumnRoot::ColumnLabel(row));
}

// clang-format off
constexpr ATreeNodeRow kTableColumnRoot = {.pszClassName = "ATreeOracleTableColumnRoot", .nElementType = ColumnFolder::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT column_name,        data_type,        data_length,        data_precision,        " "data_scale,        nullable,        data_type_owner FROM   all_tab_columns WHERE  owner = " "'%s' AND    table_name = '%s'", .pszCount = "SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = '%s' AND    table_name = '%s'", .fill = {0, 1}, .nColumns = ColumnFolder::kColumns}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE, .hooks = {.pfnRefresh = ATreeOracleTableColumnRoot::ShowUnusedColumnsAfterRefresh}};
// The object name is parameter 1, the bare column name, so that statements can use it while the
// node's visible name also carries type and size.
constexpr ATreeNodeRow kTableColumn = {.pszClassName = "ATreeOracleTableColumn", .nElementType = ATreeOracleTableColumn::kElementType, .nMultiSelectCommands = 1026, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 162, .nImage = 18, .nParameters = 3, .nRequiredParameters = 3, .arguments = {0, 2, 1}, .commands = {.menu = {{32937}}, .focus = {32937}}, .object = {.bObject = TRUE}};
// Has no list statement. The children come from the ExpandType hook, and bHasChildren marks the
// node as expandable before anything has been read.
constexpr ATreeNodeRow kTableColumnType = {.pszClassName = "ATreeOracleTableColumnType", .nElementType = ATreeOracleTableColumnType::kElementType, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 257, .nImage = 62, .nParameters = 4, .nRequiredParameters = 4, .bHasChildren = TRUE, .object = {.bObject = TRUE}, .hooks = {.pfnExpand = ATreeOracleTableColumnType::ExpandType}};
// The DECODE ranks P, U, R and C as 1 to 4 and any other type as 9. ORDER BY 6 sorts by that rank
// alone, so the order among constraints of one kind is left to the server.
constexpr ATreeNodeRow kTableConstraintRoot = {.pszClassName = "ATreeOracleTableConstraintRoot", .nElementType = ATreeOracleTableConstraintRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 681, .nIconId = 163, .nImage = 19, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT constraint_name, constraint_type, status, delete_rule, \t    table_name,        " "DECODE(constraint_type, 'P', 1, 'U', 2, 'R', 3, 'C', 4, 9) FROM   sys.all_constraints " "WHERE  owner      = '%s' AND    table_name = '%s' ORDER BY 6 ", .pszCount = "SELECT COUNT(1) FROM   sys.all_constraints WHERE  owner      = '%s' AND    table_name = " "'%s' ", .fill = {0, 1}, .nColumns = kReadColumns}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 1285}}, .focus = {32843, 32910, 32909, 32846}}, .bExpandOnDoubleClick = TRUE};
constexpr ATreeNodeRow kTableConstraintColumn = {.pszClassName = "ATreeOracleTableConstraintColumn", .nElementType = ATreeOracleTableConstraintColumn::kElementType, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nIconId = 162, .nImage = 18, .nParameters = 1, .nRequiredParameters = 1, .object = {.bObject = TRUE}};
// The query is filled from parameters 2 and 3, the referenced key's owner and name, since that key
// may belong to another schema. The children still receive parameter 0, this node's own schema.
constexpr ATreeNodeRow kTableConstraintReference = {.pszClassName = "ATreeOracleTableConstraintReference", .nElementType = ATreeOracleTableConstraintReference::kElementType, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 227, .nImage = 46, .nParameters = 4, .nRequiredParameters = 4, .expansion = {.pszList = "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = '%s' AND    " "constraint_name = '%s'", .fill = {2, 3}, .pszChildClass = "ATreeOracleTableConstraintColumn", .childParameters = {Row::Own(0)}}, .bHasChildren = TRUE, .object = {.bObject = TRUE}};
// Stores no separate object name, so owner and constraint name sit one place lower than in the row
// above and the fill is {1, 2} instead of {2, 3}.
constexpr ATreeNodeRow kTableConstraintReferenceBy = {.pszClassName = "ATreeOracleTableConstraintReferenceBy", .nElementType = ATreeOracleTableConstraintReferenceBy::kElementType, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nIconId = 231, .nImage = 50, .nParameters = 3, .nRequiredParameters = 3, .expansion = {.pszList = "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = '%s' AND    " "constraint_name = '%s' ", .fill = {1, 2}, .pszChildClass = "ATreeOracleTableConstraintColumn", .childParameters = {Row::Own(0)}}, .bHasChildren = TRUE, .object = {.bObject = TRUE}};
// Only the rows of all_objects that are the triggers themselves: a trigger named like another
// object of its owner comes once, with its own status.
constexpr ATreeNodeRow kTableTriggerRoot = {.pszClassName = "ATreeOracleTableTriggerRoot", .nElementType = TriggerFolder::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 521, .nIconId = 154, .nImage = 10, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT at.owner,        at.trigger_name,        at.trigger_type,        " "at.triggering_event,        at.status,        ao.status,        at.table_name FROM   " "sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = " "ao.object_name AND    ao.object_type = 'TRIGGER' AND    at.table_owner = '%s' AND    " "at.table_name  = '%s' ORDER BY at.owner, at.trigger_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = '%s' AND    table_name  = " "'%s'", .fill = {0, 1}, .nColumns = TriggerFolder::kColumns}, .commands = {.menu = {{32843, 686}}, .focus = {32910, 32909, 32843}}, .newObject = {.nFormTemplate = 23}, /* CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg */ .bExpandOnDoubleClick = TRUE};
// Both statements name the table's owner too: an index of the schema on a table of the same
// name in another schema is not this table's.
constexpr ATreeNodeRow kTableIndexRoot = {.pszClassName = "ATreeOracleTableIndexRoot", .nElementType = ATreeOracleTableIndexRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 387, .nIconId = 155, .nImage = 11, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT owner,        index_name,        index_type,        uniqueness,        " "table_owner,        table_name  FROM   sys.all_indexes WHERE  owner      = '%s' AND    " "table_name = '%s' AND    table_owner = '%s' ORDER BY owner, index_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_indexes WHERE  owner      = '%s'AND    table_name = '%s' " "AND    table_owner = '%s'", .fill = {0, 1, 0}, .nColumns = kIndexColumns, .pszChildClass = "ATreeOracleIndex", .childParameters = {Row::Column(kIndexOwner), Row::Column(kIndexName), Row::Column(kIndexType)}, .nNameColumn = Row::kNone, .pfnChildTakesRow = TakeIndexRow}, .commands = {.menu = {{32843, 605}}, .focus = {32843, 32910, 32909}}, .newObject = {.nFormTemplate = 13}, /* CTarvikApp::OpenOracleIndexTemplate: AOracleIndexDlg */ .bExpandOnDoubleClick = TRUE};
constexpr ATreeNodeRow kIndexColumn = {.pszClassName = "ATreeOracleIndexColumn", .nElementType = 147, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nIconId = 162, .nImage = 18, .nParameters = 1, .nRequiredParameters = 1, .object = {.bObject = TRUE}};
// Reads neither precision nor scale, unlike the list of a table's columns, which is why the view
// has a label function of its own.
constexpr ATreeNodeRow kViewColumnRoot = {.pszClassName = "ATreeOracleViewColumnRoot", .nElementType = ATreeOracleViewColumnRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT column_name, data_type, data_length, nullable FROM   all_tab_columns WHERE  owner " "= '%s' AND    table_name = '%s'", .pszCount = "SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = '%s' AND    table_name = '%s'", .fill = {0, 1}, .nColumns = kViewColumns, .pszChildClass = "ATreeOracleViewColumn", .childParameters = {Row::Own(0), Row::Own(1)}, .nNameColumn = Row::kNone, .pfnChildTakesRow = NameColumn}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
constexpr ATreeNodeRow kViewColumn = {.pszClassName = "ATreeOracleViewColumn", .nElementType = 155, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2, .children = {0, -1}, /* a leaf */ .object = {.bObject = TRUE}, .hooks = {.pfnExpand = ATreeOracleViewColumn::ExpandKeepingOrder}};
// Only the rows of all_objects that are the triggers themselves, as for a table's triggers. No
// ORDER BY: the rows come in the server's order, for the filter's sorting.
constexpr ATreeNodeRow kViewTriggerRoot = {.pszClassName = "ATreeOracleViewTriggerRoot", .nElementType = ATreeOracleViewTriggerRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 521, .nIconId = 154, .nImage = 10, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT at.owner,        at.trigger_name,        at.trigger_type,        " "at.triggering_event,        at.status,        ao.status FROM   sys.all_triggers at, " "all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = ao.object_name AND    " "ao.object_type = 'TRIGGER' AND    at.table_owner = '%s' AND    at.table_name  = '%s'", .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = '%s' AND    table_name  = " "'%s'", .fill = {0, 1}, .nColumns = ATreeOracleTableTriggerRoot::kTable}, .commands = {.menu = {{32843, 686}}, .focus = {32910, 32909, 32843}}, .newObject = {.nFormTemplate = 23}, /* CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg */ .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// These definitions refer to the rows by name, so they have to stay below the unnamed namespace
// that holds them.
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableColumn, kTableColumn)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableColumnType, kTableColumnType)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableConstraintRoot, kTableConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableConstraintColumn, kTableConstraintColumn)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableConstraintReference, kTableConstraintReference)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableConstraintReferenceBy, kTableConstraintReferenceBy)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableTriggerRoot, kTableTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableIndexRoot, kTableIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleIndexColumn, kIndexColumn)
TARVIK_TREE_NODE_DEFINE(ATreeOracleViewColumnRoot, kViewColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleViewColumn, kViewColumn)
TARVIK_TREE_NODE_DEFINE(ATreeOracleViewTriggerRoot, kViewTriggerRoot)

CString ATreeOracleTableColumnRoot::ColumnLabel(const std::vector<CString>& row)
{
    const CString name = CatalogueValue(row, kName), length = CatalogueValue(row, kLength);
    CString label;
    // A type owner marks a column of an object type. Its label keeps the catalogue's case and
    // shows neither size nor nullability: ADDR of type ADDRESS_T owned by HR gives "ADDR
    // HR.ADDRESS_T".
    if (const CString typeOwner = CatalogueValue(row, kTypeOwner); !typeOwner.IsEmpty())
    {
        label.Format("%s %s.%s", name.GetString(), typeOwner.GetString(),
                     CatalogueValue(row, kType).GetString());
        return label;
    }
    // An empty or non-numeric length gives 0 here; the tests further down use the original text,
    // not this number.
    int nLength = std::atoi(length);
    CString type = CatalogueValue(row, kType);
    // Has to happen before the comparisons below, which are all against lower-case names,
    // including those in HasNoSize.
    type.MakeLower();
    CString size;
    if (type == "nchar")
    {
        // The catalogue gives the length in bytes and an nchar character is counted as two, so 20
        // is shown as (10). The halved number also feeds the general size step that follows.
        nLength /= 2;
        size.Format("(%i)", nLength);
    }
    if (!HasNoSize(type))
        size.Format("(%i)", nLength);
    const CString precision = CatalogueValue(row, kPrecision), scale = CatalogueValue(row, kScale);
    // The first matching case decides and replaces the size made above. A number with length 22
    // and no precision shows no size; it is tested before the scale, as a scale of 0 would
    // otherwise give empty brackets. Precision 10 with scale 0 gives "(10)", with scale 2
    // "(10,2)".
    if (length == "0")
        size.Empty();
    else if (length == "22" && type == "number" && precision.IsEmpty())
        size.Empty();
    else if (type == "number" && scale == "0")
        size.Format("(%s)", precision.GetString());
    else if (type == "number")
        size.Format("(%s,%s)", precision.GetString(), scale.GetString());
    // Any nullable value but "Y" counts as not null. AMOUNT, NUMBER, precision 10, scale 2 and "N"
    // give "AMOUNT number(10,2) not null"; a nullable column's label ends with a space.
    label.Format("%s %s%s %s", name.GetString(), type.GetString(), size.GetString(),
                 CatalogueValue(row, kNullable) != "Y" ? "not null" : "");
    return label;
}

void ATreeOracleTableColumnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // A call without a row adds no child.
    if (pRow == nullptr)
        return;
    const std::vector<CString>& row = *pRow;
    const CString schema = GetSchema(), table = GetObjectName(), name = CatalogueValue(row, kName);
    const CString typeOwner = CatalogueValue(row, kTypeOwner), type = CatalogueValue(row, kType);
    ATreeElement* pChild = nullptr;
    // The type's owner selects the class: empty for a built-in type, which makes a plain column
    // node, and filled for an object type, which makes a node that can be expanded into that type.
    if (typeOwner.IsEmpty())
        pChild = new ATreeOracleTableColumn(&schema, &table, &name);
    else
        pChild = new ATreeOracleTableColumnType(&schema, &table, &typeOwner, &type);
    // Only the visible name is replaced; the column node keeps the bare column name it was
    // constructed with, which MarkColumnDrop relies on.
    pChild->SetName(ColumnLabel(row));
    children.push_back(pChild);
}

BOOL ATreeOracleTableColumnRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The base goes first because the marker is written to the tree item, which ShowUnusedColumns
    // requires. Whether the marker could be read has no effect on the result.
    if (!ATreeOracleElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    ShowUnusedColumns();
    return TRUE;
}

void ATreeOracleTableColumnRoot::ShowUnusedColumnsAfterRefresh(ATreeElement& node)
{
    // The recount reads the count at the end of the item's text, where the marker has none.
    if (node.GetTreeCtrl() && node.GetTreeItem())
        node.GetTreeCtrl()->SetItemText(node.GetTreeItem(), node.GetName());
    // Runs between the two text changes: the plain name is put back before it and the marker is
    // written again after it, since the refresh works on the item's text.
    node.RefreshAsFamily();
    // The cast holds because kTableColumnRoot is the row that names this hook; a row of another
    // class must not use it.
    static_cast<ATreeOracleTableColumnRoot&>(node).ShowUnusedColumns();
}

void ATreeOracleTableColumnRoot::ShowUnusedColumns()
{
    // Needs a connection for the query and a tree item for the result; without either the folder
    // simply keeps its text.
    if (GetConnection() == nullptr || GetTreeCtrl() == nullptr || GetTreeItem() == nullptr)
        return;
    AStatementRunner runner(GetConnection(), CatalogueStatement(kUnusedCount));
    // Lets the user break off the read with the Escape key.
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    // A read that does not finish as kDone, or an empty row, leaves the item's text alone and
    // reports nothing.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return;
    CString text;
    // A count of 2 gives "Columns - marked as unused[2]". Only the item's text changes, not the
    // node's name, and so the refresh hook can restore the plain text from GetName.
    text.Format("Columns - marked as unused[%s]", row[0].GetString());
    GetTreeCtrl()->SetItemText(GetTreeItem(), text);
}

void ATreeOracleTableColumn::InitializeClass(CStringArray* pParameters)
{
    // The base takes in the parameters first; the table's name is then read back from them. It
    // needs its own place because the object name of this node is the column.
    ATreeOracleElement::InitializeClass(pParameters);
    const CString table = StoredValue(kTableParameter);
    SetTableName(&table);
}

BOOL ATreeOracleTableColumn::MarkColumnDrop()
{
    // The cast gives null for a missing connection as well as for one of another kind, and the
    // method then returns FALSE without calling the utility.
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    return pConnection &&
           AOracleUtil().SetUnusedColumn(pConnection, GetSchema(), GetTableName(), GetObjectName(), TRUE);
}

void ATreeOracleTableColumnType::ExpandType(ATreeElement& node)
{
    // The cast relies on kTableColumnType being the row that names this hook.
    auto& column = static_cast<ATreeOracleTableColumnType&>(node);
    const CString owner = column.GetTypeOwner(), name = column.GetTypeName();
    // The third argument joins owner and type name with a dot, so HR and ADDRESS_T are passed as
    // "HR.ADDRESS_T".
    column.ExpandIntoType(owner, name, owner + "." + name);
}

CString ATreeOracleTableConstraintRoot::ConstraintLabel(const CString& name, const CString& deleteRule)
{
    // The catalogue fills the delete rule for foreign keys only, so other kinds show the bare
    // name. FK_ORDERS with "CASCADE" becomes "FK_ORDERS - cascade".
    if (deleteRule.IsEmpty() || deleteRule == "NO ACTION")
        return name;
    CString rule = deleteRule;
    rule.MakeLower();
    return name + " - " + rule;
}

void ATreeOracleTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                           std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // Guards the dereference below; no row means no child.
    if (pRow == nullptr)
        return;
    const std::vector<CString>& row = *pRow;
    // Schema and table come from the folder itself, type and status from the row.
    const CString schema = GetSchema(), table = GetObjectName(), type = CatalogueValue(row, kConstraintType),
                  status = CatalogueValue(row, kConstraintStatus);
    auto* pConstraint = new ATreeOracleTableConstraint(&schema, &table, &type, &status);
    // The constructor is not given the constraint's name; it enters the node here, as part of the
    // label.
    pConstraint->SetName(
        ConstraintLabel(CatalogueValue(row, kConstraintName), CatalogueValue(row, kDeleteRule)));
    pConstraint->SetConstraintTable(CatalogueValue(row, kConstraintTable));
    children.push_back(pConstraint);
}

void ATreeOracleTableConstraintRoot::OnNewObject()
{
    // The dialog object outlives DoModal, and its check boxes are asked for their state after it
    // has closed.
    AOracleCheckChoiseDlg dialog(nullptr);
    if (dialog.DoModal() == IDOK)
    {
        // Without application services no form opens, yet the base's New at the end still runs.
        if (ATarvikAppServices* pApp = TarvikApp())
        {
            // The form element and create mode must be set before OpenForm, so that the form does
            // not start with those of an earlier use.
            pApp->SetFormElement(this, FALSE);
            pApp->SetAlterMode(FALSE);
            int nForm = kCheckForm;
            // The order of the tests settles the case of several checked boxes: primary and unique
            // key together open form 46. With none of the three checked, the check form 50
            // remains.
            if (dialog.m_primaryKey.GetCheckState() == BST_CHECKED)
                nForm = kPrimaryKeyForm;
            else if (dialog.m_uniqueKey.GetCheckState() == BST_CHECKED)
                nForm = kUniqueKeyForm;
            else if (dialog.m_foreignKey.GetCheckState() == BST_CHECKED)
                nForm = kForeignKeyForm;
            pApp->OpenForm(nForm);
        }
    }
    // The base's New: create mode (the row names no form of its own).
    ATreeElement::OnNewObject();
}

BOOL ATreeOracleTableConstraintReference::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // Replaces the object name given at construction, and does so before the insert so that the
    // tree receives the node under its label.
    SetObjectName(GetName());
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

BOOL ATreeOracleTableConstraintReferenceBy::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The row of this class names no object name parameter, so the label set by the key above is
    // what gives the node its object name.
    SetObjectName(GetName());
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

void ATreeOracleTableTriggerRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    // Parameter 1 is the row's object name as well; the folder carries the table under both names
    // once the base has taken in the parameters.
    const CString table = StoredValue(1);
    SetTableName(&table);
}

CString ATreeOracleTableTriggerRoot::TriggerLabel(const CString& schema, const std::vector<CString>& row,
                                                  BOOL bLowerOwnTriggers)
{
    const CString owner = CatalogueValue(row, kOwner), name = CatalogueValue(row, kName);
    CString type = CatalogueValue(row, kType), event = CatalogueValue(row, kEvent);
    CString label;
    // The owner is shown only where it differs from the given schema. TRG_A of the schema itself
    // gives "TRG_A (BEFORE EACH ROW - INSERT)", one owned by HR seen from elsewhere "HR.TRG_A
    // (BEFORE EACH ROW - INSERT)".
    if (owner == schema)
    {
        // The flag acts in this branch only: a trigger of another owner keeps the catalogue's case
        // even when lowering is asked for.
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
    // Schema and owner are passed separately, because a trigger on this table can belong to
    // another schema.
    auto* pTrigger = new ATreeOracleTrigger(&schema, &owner, &name);
    pTrigger->SetName(TriggerLabel(schema, row, bLowerOwnTriggers));
    // Two different states: this one is the trigger's own, enabled or disabled, and the next is
    // the state of its object in all_objects, valid or invalid.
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
    // NewTrigger is shared with the view's trigger folder; TRUE asks for lower-case type and event
    // in the labels of the schema's own triggers.
    ATreeOracleTrigger* pTrigger = NewTrigger(GetSchema(), *pRow, TRUE);
    // The table is set here and not in NewTrigger because the view's list stops before this
    // column: it reads kTable columns, that is those in front of it.
    const CString table = CatalogueValue(*pRow, kTable);
    pTrigger->SetTableName(&table);
    children.push_back(pTrigger);
}

void ATreeOracleTableIndexRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    // Read after the base has taken in the parameters, as in the trigger folder; parameter 1 is
    // the table whose indexes are listed.
    const CString table = StoredValue(1);
    SetTableName(&table);
}

CString ATreeOracleViewColumnRoot::ColumnLabel(const std::vector<CString>& row)
{
    CString type = CatalogueValue(row, kViewColumnType);
    type.MakeLower();
    const CString length = CatalogueValue(row, kViewColumnLength);
    CString size;
    // The size is the length as the catalogue writes it, so VARCHAR2 with 30 gives "varchar2(30)".
    // A number of length 22 shows none, since 22 is its storage length and says nothing of its
    // precision.
    if (length != "0" && !(length == "22" && type == "number"))
        size.Format("(%s)", length.GetString());
    CString label;
    // As with a table's columns, every value but "Y" reads as not null, and a nullable column
    // leaves a space at the end.
    label.Format("%s %s%s %s", CatalogueValue(row, kViewColumnName).GetString(), type.GetString(),
                 size.GetString(), CatalogueValue(row, kViewColumnNullable) != "Y" ? "not null" : "");
    return label;
}

void ATreeOracleViewColumn::ExpandKeepingOrder(ATreeElement& node)
{
    // The column is a leaf, so its placeholder child goes first and nothing is read to take its
    // place.
    node.DeleteDummyElement();
    ATreeElement* pParent = node.GetParentElement();
    // The object leaf's expansion of the family, then the order kept once more.
    if (DropPlaceholderWhileFree(node) && pParent)
        node.SortChildren(pParent, TRUE);
    // Runs whether or not the call above was made. Both pass the parent, so the columns beside
    // this one are concerned and not children of the leaf; without a parent there is nothing to
    // do.
    if (pParent)
        node.SortChildren(pParent, TRUE);
}

void ATreeOracleViewTriggerRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // FALSE keeps the catalogue's case for type and event, unlike in a table's folder. No table
    // name is set, as this list does not select one, and a null row adds nothing.
    if (pRow)
        children.push_back(ATreeOracleTableTriggerRoot::NewTrigger(GetSchema(), *pRow, FALSE));
}
