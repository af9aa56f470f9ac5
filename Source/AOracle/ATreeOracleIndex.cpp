// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndex — its rows of the node kit, one per icon pair of the index
// types, the type read for a node without one, and the listing of the index's columns.
#include "AOracle/ATreeOracleIndex.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleTableFolders.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AOracleIndexDDL.h"
#include "Services/ATreeHost.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeOracleIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleIndex);

namespace
{
using Row = ATreeNodeRow;

// clang-format off
#define INDEX_ROW(ICON, IMAGE)                                                                                        \
    {.pszClassName = "ATreeOracleIndex", .nElementType = 107, .nMultiSelectCommands = 1025, .nSchemaParameter = 0,    \
     .nObjectNameParameter = 1, .nIconId = ICON, .nImage = IMAGE, .nParameters = 3, .nRequiredParameters = 2,        \
     .bHasChildren = TRUE,                                                                                            \
     .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 605}, {32844, 606}, {32845, 607}},              \
                  .focus = {32843, 32844, 32845, 32846}},                                                             \
     .newObject = {.nFormTemplate = 13}, /* CTarvikApp::OpenOracleIndexTemplate: AOracleIndexDlg */                   \
     .object = {.bObject = TRUE, .pszDropPrefix = "DROP INDEX ", .nDropMessage = 5037,                                \
                .pfnNewGenerator = Row::NewGenerator<AOracleIndexDDL>},                                               \
     .bExpandOnDoubleClick = TRUE,                                                                                    \
     .hooks = {.pfnExpand = ATreeOracleIndex::ExpandColumns, .pfnPrepareRead = ATreeOracleIndex::LabelEachColumn}}
const ATreeNodeRow kNormalRow = INDEX_ROW(155, 11);
const ATreeNodeRow kClusterRow = INDEX_ROW(318, 80);
const ATreeNodeRow kOtherRow = INDEX_ROW(319, 81);
#undef INDEX_ROW

const char kTypeQuery[] = "SELECT index_type FROM   sys.dba_indexes WHERE  owner = '%s' AND    index_name = '%s'";
// In key order: without an order the server may hand the columns of a composite index in any.
const char kColumnList[] = "SELECT column_name, \t    column_position, \t    table_owner, \t    table_name FROM   sys.all_ind_columns WHERE  index_owner = '%s' AND    index_name  = '%s' ORDER BY column_position";
const char kColumnQuery[] = "SELECT data_type, \t    data_length, \t    data_precision, \t    data_scale, \t    nullable FROM   sys.all_tab_columns WHERE  owner = '%s' AND    table_name = '%s' AND    column_name = '%s'";
const char kExpressionQuery[] = "SELECT column_expression FROM   SYS.ALL_IND_EXPRESSIONS WHERE  index_owner = '%s' AND    index_name  = '%s' AND    table_owner = '%s' AND    table_name = '%s' AND    column_position = %s";
// clang-format on

// The list's columns, and the two each row gets on the worker.
enum : size_t
{
    kColumnName,
    kPosition,
    kTableOwner,
    kTable,
    kListColumns,
    kLabel = kListColumns, // the column's label
    kFailed,               // "1" when its column statement failed
    kError,                // ... with this text of the server's
};

CString Value(const std::vector<CString>& row, size_t nColumn)
{
    CString value = ATreeOracleElement::CatalogueValue(row, nColumn);
    value.TrimRight();
    return value;
}

// On the worker, while the list is open on the same connection: the label of the list row's
// column. FALSE with the server's text when the column statement failed.
BOOL LabelColumn(AConnection* pConnection, const CString& schema, const CString& index,
                 const std::vector<CString>& row, CString& label, CString& error)
{
    const CString column = Value(row, kColumnName), position = Value(row, kPosition);
    const CString tableOwner = Value(row, kTableOwner), table = Value(row, kTable);
    AStatementRunner declaration(pConnection,
                                 AOracleUtil::FormatLiterals(kColumnQuery, {tableOwner, table, column}), 5);
    AStatementRunner::Row values;
    if (declaration.ReadFirstRow(values) != AStatementRunner::kDone)
    {
        error = declaration.GetError();
        return FALSE;
    }
    if (!values.empty())
    {
        label = ATreeOracleIndex::ColumnLabel(column, Value(values, 0), Value(values, 1), Value(values, 2),
                                              Value(values, 3), Value(values, 4));
        return TRUE;
    }
    // The hidden column of an index expression: the expression in its place, as the server
    // writes it (a failed lookup keeps the column name; its text goes to the trace).
    label = column;
    if (position.IsEmpty() || position.SpanIncluding("0123456789") != position)
        return TRUE; // written into the statement as it is: digits only
    AStatementRunner expression(
        pConnection,
        AOracleUtil::FormatLiterals(kExpressionQuery, {schema, index, tableOwner, table, position}));
    expression.SetPiecewiseLong(TRUE);
    AStatementRunner::Row found;
    if (expression.ReadFirstRow(found) == AStatementRunner::kDone && !found.empty())
        label = found[0];
    return TRUE;
}
} // namespace

ATreeOracleIndex::ATreeOracleIndex(const CString* pOwner, const CString* pName, const CString* pType)
{
    if (pType)
        InitializeNode(kOtherRow, {pOwner, pName, pType});
    else
        InitializeNode(kOtherRow, {pOwner, pName});
}

void ATreeOracleIndex::ReadIndexType(AConnection* pConnection)
{
    AStatementRunner runner(pConnection,
                            AOracleUtil::FormatLiterals(kTypeQuery, {GetSchema(), GetObjectName()}));
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return; // a login that may not read sys.dba_indexes: the third pair
    CString type = row[0];
    type.TrimRight();
    if (!type.IsEmpty())
        SetStoredStringParameter(type, kTypeParameter);
}

BOOL ATreeOracleIndex::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The connection Create gives the node: its parent's, else its own (a clone's).
    AConnection* pConnection =
        pParent && pParent->GetConnection() ? pParent->GetConnection() : GetConnection();
    ATreeHost* pWorkBar = WorkBar();
    if (GetStoredParameters().GetSize() == kTypeParameter && pConnection &&
        !(pWorkBar && pWorkBar->IsLoadingProject()))
        ReadIndexType(pConnection);
    // The row changes, the stored parameters stay.
    CString type = GetIndexType();
    type.TrimRight();
    InitializeNode(type == "NORMAL" ? kNormalRow : (type == "CLUSTER" ? kClusterRow : kOtherRow));
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

CString ATreeOracleIndex::ColumnLabel(const CString& column, const CString& dataType, const CString& length,
                                      const CString& precision, const CString& scale, const CString& nullable)
{
    CString type = dataType;
    type.MakeLower();
    CString size;
    if (type != "date" && type != "long")
        size.Format("(%s)", length.GetString());
    if (length == "0")
        size.Empty();
    else if (length == "22" && type == "number" && precision.IsEmpty())
        size.Empty();
    else if (type == "number")
    {
        if (scale == "0")
            size.Format("(%s)", precision.GetString());
        else
            size.Format("(%s,%s)", precision.GetString(), scale.GetString());
    }
    CString label;
    label.Format("%s %s%s %s", column.GetString(), type.GetString(), size.GetString(),
                 nullable == "Y" ? "" : "not null");
    return label;
}

void ATreeOracleIndex::LabelEachColumn(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    // Only the worker touches it: after a failed column statement the rows still to come are not
    // looked up.
    auto pFailed = std::make_shared<bool>(false);
    AddListingRowStep(eRead, runner,
                      [pConnection = node.GetConnection(), schema = node.GetSchema(),
                       index = node.GetObjectName(), pFailed](CatalogueRow& row)
                      {
                          CString label, error;
                          const bool bFailed =
                              !*pFailed && !LabelColumn(pConnection, schema, index, row, label, error);
                          *pFailed = *pFailed || bFailed;
                          row.resize(kListColumns);
                          row.push_back(label);
                          row.push_back(bFailed ? "1" : "");
                          row.push_back(error);
                      });
}

void ATreeOracleIndex::ExpandColumns(ATreeElement& node)
{
    auto& self = static_cast<ATreeOracleIndex&>(node);
    self.ExpandOnce(
        [&self](ATreeHost* pWorkBar, ATreeElement* pActive)
        {
            const CString schema = self.GetSchema(), index = self.GetObjectName();
            CString error;
            BOOL bColumnFailed = FALSE;
            const int nRead = self.ReadCatalogue(
                ATreeRead::List, AOracleUtil::FormatLiterals(kColumnList, {schema, index}), kListColumns,
                AskExpandCanceled,
                [&](const CatalogueRow& row)
                {
                    if (!CatalogueValue(row, kFailed).IsEmpty())
                    {
                        bColumnFailed = TRUE;
                        error = CatalogueValue(row, kError);
                        return false;
                    }
                    auto* pColumn = new ATreeOracleIndexColumn(&schema);
                    pColumn->SetName(CatalogueValue(row, kLabel));
                    InsertChild(pColumn, pWorkBar, pActive);
                    return true;
                },
                error);
            return self.EndExpansion(nRead == kReadDone && bColumnFailed ? kReadFailed : nRead, error);
        });
}
