// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlIndex — its row of the node kit, its columns and its drop.
#include "AMySql/ATreeMySqlIndex.h"

#include "AClassRegistrar.h"
#include "AMySql/ATreeMySqlIndexRoot.h"
#include "DDLGenerator/AMySqlIndexDDL.h"

#include "core/StringTable.h"

#include <cstdlib>

// Turns one index of a table into a tree node that can list its columns, be dropped, extracted and
// cloned. The database and index name are its stored parameters; the table and column count are
// kept beside them and arrive through TakeFromRow when ATreeMySqlIndexRoot lists the index.
// Expanding, dropping and extracting all build on that table name, so it has to be set before any
// of them runs.
IMPLEMENT_DYNCREATE(ATreeMySqlIndex, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlIndex);

namespace
{
using Row = ATreeNodeRow;
// Its columns come from SHOW INDEX of its table (ATreeMySqlIndexRoot::ReadIndexColumns).
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlIndex", .nElementType = 307, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 423, .nImage = 97, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SHOW INDEX FROM %s", .pszChildClass = "ATreeMySqlIndexColumn",
                  .childParameters = {Row::Own(0)}, .nNameColumn = 0},
    .commands = {.menu = {{32843, 605}, {32844, 606}, {32845, 607}, {32846, 0, Row::kNeedsConnection}},
                 .focus = {32848, 32846, 32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 52}, // CTarvikApp::OpenMySqlIndexTemplate: AMySqlIndexDlg
    .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlIndex::ATreeMySqlIndex(const CString* pDatabase, const CString* pIndex)
{
    InitializeNode(kRow, {pDatabase, pIndex});
}

void ATreeMySqlIndex::SetTableName(const CString& table)
{
    ATreeElement::SetTableName(&table);
}

// Keeps the count in either case, but touches the label only when a tree item exists; for a node
// not yet inserted, InsertIntoTree adds it later.
void ATreeMySqlIndex::SetColumnCount(int nCount)
{
    m_nColumnCount = nCount;
    if (GetTreeItem())
        addCount(nCount);
}

// The row is laid out as ReadIndexes and IndexReader build it: table, index, non-unique flag,
// column count, label. A shorter row leaves the node unchanged.
void ATreeMySqlIndex::TakeFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    auto* pIndex = dynamic_cast<ATreeMySqlIndex*>(&child);
    if (pIndex == nullptr || row.size() < 4)
        return;
    pIndex->SetTableName(row[0]);
    pIndex->SetColumnCount(std::atoi(row[3]));
}

BOOL ATreeMySqlIndex::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (!ATreeMySqlElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    // Zero is the initial value and means that no count was handed over, so the label stays
    // without one.
    if (m_nColumnCount > 0)
        addCount(m_nColumnCount);
    return TRUE;
}

void ATreeMySqlIndex::OnExpanding()
{
    // The names are captured as copies, so the reader does not reach back into the node while it
    // runs.
    ExpandFromCatalogue(
        [database = GetSchema(), table = GetTableName(), index = GetObjectName()](
            AConnection* pConnection, const CString&, int, const CatalogueCancelCheck& cancelRequested,
            const CatalogueRowSink& sink, CString& error)
        {
            // SHOW INDEX returns the rows of the whole table; only those whose Key_name equals
            // this index reach the sink, each as a single column name.
            return ATreeMySqlIndexRoot::ReadIndexColumns(database, table, index, pConnection, cancelRequested,
                                                         sink, error);
        });
}

BOOL ATreeMySqlIndex::OnDropObject()
{
    // Only the index named PRIMARY is the primary key.
    const CString name = GetObjectName();
    // For index ix_date on shop.orders the statement becomes ALTER TABLE shop.orders DROP INDEX
    // ix_date, with each name quoted.
    const CString drop = name == "PRIMARY" ? CString("DROP PRIMARY KEY") : "DROP INDEX " + Quoted(name);
    CString text;
    text.Format(AfxLoadText(5037), GetSchema().GetString(),
                name.GetString()); // "Index %s.%s has been dropped"
    return DropWith("ALTER TABLE " + Qualified(GetSchema(), GetTableName()) + " " + drop, text);
}

BOOL ATreeMySqlIndex::OnExtractObject()
{
    AddToExtractList(
        new AMySqlIndexDDL(GetConnection(), GetSchema(), GetTableName() + "." + GetObjectName()));
    return TRUE;
}

ATreeElement* ATreeMySqlIndex::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    auto* pCopy = dynamic_cast<ATreeMySqlIndex*>(ATreeMySqlElement::Clone(pNewParent, pConnection));
    if (pCopy)
    {
        // Neither value is a stored parameter, so both are copied here.
        pCopy->SetTableName(GetTableName());
        pCopy->m_nColumnCount = m_nColumnCount;
    }
    return pCopy;
}
