// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbasePrimaryKeyRoot — its row of the node kit, its label and its
// listing of four statements.
#include "AInterbase/ATreeInterbasePrimaryKeyRoot.h"

#include "AClassRegistrar.h"
#include "AInterbase/ATreeInterbasePrimaryKey.h"
#include "AInterbase/ATreeInterbaseReferencedBy.h"
#include "DBUtilities/AInterbaseUtil.h"

#include "core/StringTable.h"

// Shows a table's primary key as a folder whose label is itself read from the database.
// ReadListing runs up to four statements in turn: the key's index, that index's columns, the
// constraint's name and the foreign keys that refer to it. All rows go through one sink, and
// MakeCatalogueChildren picks the node type by the marker in column 0. InsertIntoTree lends
// BuildLabel a connection for the time of the insertion.
IMPLEMENT_DYNCREATE(ATreeInterbasePrimaryKeyRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbasePrimaryKeyRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbasePrimaryKeyRoot", .nElementType = 521, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 864, .nImage = 119, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '%s'",
                  .fill = {1}, .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)},
                  .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
constexpr const char* kKeyColumns = "SELECT RDB$FIELD_NAME FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = "
                                    "'%s' ORDER BY rdb$field_position";
constexpr const char* kLookup =
    "SELECT rdb$constraint_name,        rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  "
    "rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '%s'";
// Starts at the table's primary key (rc) and finds the constraints that name it in
// rdb$const_name_uq, so the result columns describe the referring side: its table, its constraint
// and its index. Foreign keys that point at a unique constraint of the table are not matched.
constexpr const char* kReferencedBy =
    "SELECT rc1.rdb$relation_name,        rf.rdb$constraint_name,        rc1.rdb$index_name FROM   "
    "rdb$relation_constraints rc, \t    rdb$ref_constraints rf,        rdb$relation_constraints rc1 WHERE  "
    "rc.rdb$constraint_type = 'PRIMARY KEY' AND    rc.rdb$relation_name = '%s' AND    rc.rdb$constraint_name "
    "= "
    "rf.rdb$const_name_uq AND    rf.rdb$constraint_name = rc1.rdb$constraint_name";
constexpr UINT kPrimaryKey = 888;        // "Primary Key"
constexpr UINT kNone = 309;              // "<none>"
constexpr UINT kReferencedByLabel = 893; // "Ref by: %s (%s)"
// The first column of the key's row and of a referring row: no column of an index is named so.
const char* const kKeyRow = "\x01Key";
// A hex escape takes in every hex digit that follows, so the letter after \x01 must not be one:
// "\x01Ref" ends the escape at R, while a name starting with A to F would be swallowed.
const char* const kReferencedByRow = "\x01RefBy";

CString Filled(const char* pszFormat, const CString& value)
{
    CString statement;
    statement.Format(pszFormat, AInterbaseUtil::Literal(value).GetString());
    return statement;
}
} // namespace

ATreeInterbasePrimaryKeyRoot::ATreeInterbasePrimaryKeyRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}

BOOL ATreeInterbasePrimaryKeyRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // A folder a constraints folder makes has no connection yet: it takes its parent's in Create.
    m_pLabelConnection = GetConnection() ? GetConnection() : (pParent ? pParent->GetConnection() : nullptr);
    const BOOL bInserted = ATreeInterbaseElement::InsertIntoTree(pTree, pParent);
    // The borrowed pointer is dropped once the base call is over, so a later BuildLabel uses the
    // node's own connection again.
    m_pLabelConnection = nullptr;
    return bInserted;
}

CString ATreeInterbasePrimaryKeyRoot::BuildLabel()
{
    CString label;
    // The label carries the index name (TRUE), whereas the key's node below shows the constraint
    // name; for an index RDB$PRIMARY7 it reads "Primary Key - RDB$PRIMARY7".
    label.Format(
        "%s - %s", AfxLoadText(kPrimaryKey).GetString(),
        LookupPrimaryKey(TRUE, m_pLabelConnection ? m_pLabelConnection : GetConnection()).GetString());
    return label;
}

CString ATreeInterbasePrimaryKeyRoot::LookupPrimaryKey(BOOL bIndexName, AConnection* pConnection)
{
    CatalogueRow row;
    if (pConnection == nullptr || !ReadOneRow(pConnection, Filled(kLookup, GetObjectName()), 2, row) ||
        row.size() < 2)
        return AfxLoadText(kNone);
    return bIndexName ? row[1] : row[0];
}

int ATreeInterbasePrimaryKeyRoot::ReadListing(AConnection* pConnection, const CString&, int,
                                              const CatalogueCancelCheck& cancelRequested,
                                              const CatalogueRowSink& sink, CString& error)
{
    // The key of the table the parent names (a clone placed elsewhere takes that node's name).
    ATreeElement* pParent = GetParentElement();
    const CString table = pParent ? pParent->GetObjectName() : GetObjectName();
    CString index;
    // Only the first row is wanted: the sink keeps its index name and returns false to stop. This
    // first statement passes TRUE to ReadCatalogue, the later ones FALSE.
    int nRead = ReadCatalogue(
        TRUE, {}, pConnection, Filled(kRow.expansion.pszList, table), 1, cancelRequested,
        [&index](const CatalogueRow& row)
        {
            index = row[0];
            return false;
        },
        error);
    if (nRead != kReadDone)
        return nRead;
    if (!index.IsEmpty())
    {
        ListingWork work;
        // Appends the declaration as column 1, the label column of kRow. The table name is
        // captured by value.
        work.fnEachRow = [table](AConnection* pConnection, CatalogueRow& row)
        { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, table, row[0])); };
        nRead = ReadCatalogue(FALSE, work, pConnection, Filled(kKeyColumns, index), 1, cancelRequested, sink,
                              error);
        if (nRead != kReadDone)
            return nRead;
    }
    CString key = AfxLoadText(kNone);
    nRead = ReadCatalogue(
        FALSE, {}, pConnection, Filled(kLookup, GetObjectName()), 2, cancelRequested,
        [&key](const CatalogueRow& row)
        {
            key = row[0];
            return false;
        },
        error);
    if (nRead != kReadDone)
        return nRead;
    // A sink that wants no more rows ends the listing normally, not as an error.
    if (!sink(CatalogueRow{kKeyRow, key}))
        return kReadDone;
    return InsertReferencedBy(pConnection, cancelRequested, sink, error);
}

int ATreeInterbasePrimaryKeyRoot::InsertReferencedBy(AConnection* pConnection,
                                                     const CatalogueCancelCheck& cancelRequested,
                                                     const CatalogueRowSink& sink, CString& error)
{
    ListingWork work;
    work.fnEachRow = [](AConnection*, CatalogueRow& row)
    {
        // Names can arrive padded with blanks, which would otherwise show inside the label's
        // brackets and stay in the stored index name.
        for (CString& value : row)
            value.TrimRight();
    };
    return ReadCatalogue(
        FALSE, work, pConnection, Filled(kReferencedBy, GetObjectName()), 3, cancelRequested,
        [&sink](const CatalogueRow& row) {
            return sink(CatalogueRow{kReferencedByRow, row[0], row[1], row[2]});
        },
        error);
}

void ATreeInterbasePrimaryKeyRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                         std::vector<ATreeElement*>& children)
{
    const CString schema = GetSchema(), table = GetObjectName();
    // The marker is needed besides the size, because a column row also has two values, its name
    // and its declaration.
    if (pRow && pRow->size() == 2 && (*pRow)[0] == kKeyRow)
    {
        auto* pKey = new ATreeInterbasePrimaryKey(&schema, &table);
        pKey->SetName((*pRow)[1]);
        children.push_back(pKey);
        return;
    }
    if (pRow && pRow->size() == 4 && (*pRow)[0] == kReferencedByRow)
    {
        auto* pReferencedBy = new ATreeInterbaseReferencedBy(&schema, &table);
        CString label;
        // A row {marker, "ORDERS", "FK_CUST", index} gives "Ref by: ORDERS (FK_CUST)"; the index
        // is not shown but handed to the node below.
        label.Format(AfxLoadText(kReferencedByLabel), (*pRow)[1].GetString(), (*pRow)[2].GetString());
        pReferencedBy->SetName(label);
        pReferencedBy->SetIndexName((*pRow)[3]);
        children.push_back(pReferencedBy);
        return;
    }
    ATreeInterbaseElement::MakeCatalogueChildren(pRow, nRow, children);
}
