// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the rows of the four constraint folders and of what each lists, the primary
// key's listing of four statements and the foreign key's columns and referenced key (see
// ATreeInterbaseConstraintFolders.h).
#include "AInterbase/ATreeInterbaseConstraintFolders.h"

#include "AInterbase/ATreeInterbaseRows.h"
#include "DBUtilities/AInterbaseUtil.h"

#include "core/StringTable.h"

#include <memory>

namespace
{
using E = ATreeInterbaseRows;
using Row = ATreeNodeRow;

// The rows of a key node's columns: each an ATreeInterbaseTableColumn labelled with its
// declaration (column 1).
constexpr ATreeNodeRow::Expansion IndexColumns(const char* pszList, const char* pszCount, int nFill)
{
    // List and count statements are filled with the node's stored parameter nFill, so they must
    // share a condition on that one value. A child gets the key node's schema and the column name
    // from value 0, and takes its label from value 1, which the statements used here don't select:
    // the work done on a row has to append it.
    return {.pszList = pszList,
            .pszCount = pszCount,
            .fill = {nFill},
            .pszChildClass = "ATreeInterbaseTableColumn",
            .childParameters = {Row::Own(0), Row::Column(0)},
            .nNameColumn = 1};
}
// A key node: stored parameters 0 schema, 1 its constraint (or table), 2 its index (not required).
constexpr ATreeNodeRow KeyNode(const char* pszClassName, int nElementType, int nIconId, int nImage,
                               const ATreeNodeRow::Expansion& expansion,
                               void (*pfnPrepareRead)(ATreeElement&, ATreeRead, AStatementRunner&))
{
    // Starts from the plain named row and adds what a key node needs. kReference lowers the
    // parameter count again, because it stores no index.
    ATreeNodeRow row = E::Named(pszClassName, nElementType, nIconId, nImage);
    row.nParameters = 3;
    row.expansion = expansion;
    row.hooks.pfnPrepareRead = pfnPrepareRead;
    return row;
}

// clang-format off
// Primary Key: the key's columns (those of the table its parent names), the key, the foreign keys referring to it.
constexpr ATreeNodeRow kPrimaryKeyRoot = [] {
    // The list statement here yields the name of the key's index, not its columns; ReadKey runs it
    // first and then uses that name to read the columns. IndexColumns still supplies the child
    // settings, which suit the column rows ReadKey sends. The label number is 0 because BuildLabel
    // composes the text.
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbasePrimaryKeyRoot", 521, 0, 864, 119, IndexColumns("SELECT rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '%s'", "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '%s'", 1));
    // Expansion takes this route because one list statement cannot produce columns, key and
    // referring foreign keys together.
    row.hooks.pfnExpand = ATreeInterbasePrimaryKeyRoot::ExpandKey;
    return row;
}();
constexpr ATreeNodeRow kPrimaryKey = E::Named("ATreeInterbasePrimaryKey", 530, 856, 126);
constexpr const char* kKeyColumns = "SELECT RDB$FIELD_NAME FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = "
                                    "'%s' ORDER BY rdb$field_position";
// The column order matters: ReadKey keeps column 0, the constraint name, for the key node, while
// LookupPrimaryKey picks column 0 or 1 by its flag.
constexpr const char* kLookup =
    "SELECT rdb$constraint_name,        rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  "
    "rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '%s'";
// rc is the table's primary key, rf ties a foreign key to the constraint it refers to, and rc1 is
// that foreign key's own constraint row. The columns come out as referring table, foreign key and
// its index, the order in which MakeCatalogueChildren uses them. Foreign keys that refer to a
// UNIQUE constraint of the table are not selected.
constexpr const char* kReferencedByQuery =
    "SELECT rc1.rdb$relation_name,        rf.rdb$constraint_name,        rc1.rdb$index_name FROM   "
    "rdb$relation_constraints rc, \t    rdb$ref_constraints rf,        rdb$relation_constraints rc1 WHERE  "
    "rc.rdb$constraint_type = 'PRIMARY KEY' AND    rc.rdb$relation_name = '%s' AND    rc.rdb$constraint_name "
    "= "
    "rf.rdb$const_name_uq AND    rf.rdb$constraint_name = rc1.rdb$constraint_name";
constexpr UINT kPrimaryKeyLabel = 888;   // "Primary Key"
constexpr UINT kNoKey = 309;             // "<none>"
constexpr UINT kReferencedByLabel = 893; // "Ref by: %s (%s)"
// The first column of the key's row and of a referring row: no column of an index is named so.
const char* const kKeyRow = "\x01Key";
// The letter after \x01 must not be a hexadecimal digit, because a hex escape takes in all such
// digits that follow it; K and R end it after 01. MakeCatalogueChildren compares these markers
// with the first value of a row.
const char* const kReferencedByRow = "\x01RefBy";

// Unique Constraints: "<constraint> - <index>" (column 2); a constraint lists the columns of its index.
constexpr ATreeNodeRow kUniqueConstraintRoot = [] {
    // The statement gives two columns, 0 the constraint and 1 the index, yet the label is taken
    // from value 2. That value is the one the LabelKeysWithIndex hook set below has to add. The
    // child stores schema, constraint and index as its parameters 0, 1 and 2.
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbaseUniqueConstraintRoot", 525, 891, 860, 122, {.pszList = "SELECT rdb$constraint_name,        rdb$index_name FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'UNIQUE' ", .pszCount = "SELECT COUNT(1) FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'UNIQUE' ", .fill = {1}, .nColumns = 2, .pszChildClass = "ATreeInterbaseUniqueConstraint", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .nNameColumn = 2});
    row.hooks.pfnPrepareRead = E::LabelKeysWithIndex;
    return row;
}();
// Both statements are filled with parameter 2, the index. A node may lack that parameter, so the
// ReadConstraintIndex hook goes with the row.
constexpr ATreeNodeRow kUniqueConstraint = KeyNode("ATreeInterbaseUniqueConstraint", 528, 860, 122, IndexColumns("SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position", "SELECT COUNT(1) FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = '%s'", 2), E::ReadConstraintIndex);

// Foreign Key Constraints: "<constraint> - <index>" (column 2); a foreign key lists the columns of its index and the key it refers to.
constexpr ATreeNodeRow kForeignConstraintRoot = [] {
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbaseForeignConstraintRoot", 529, 892, 861, 123, {.pszList = "SELECT rdb$constraint_name,        rdb$index_name FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'FOREIGN KEY' ", .pszCount = "SELECT COUNT(1) FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'FOREIGN KEY' ", .fill = {1}, .nColumns = 2, .pszChildClass = "ATreeInterbaseForeignConstraint", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .nNameColumn = 2});
    row.hooks.pfnPrepareRead = E::LabelKeysWithIndex;
    return row;
}();
constexpr ATreeNodeRow kForeignConstraint = [] {
    // The list statement is also used directly by ExpandColumnsAndReference, which passes it to
    // IndexColumnsWork together with the index and the constraint name.
    ATreeNodeRow row = KeyNode("ATreeInterbaseForeignConstraint", 529, 861, 123, IndexColumns("SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position", "SELECT COUNT(1) FROM   rdb$index_segments WHERE  rdb$index_name = '%s'", 2), E::CountConstraintIndex);
    row.hooks.pfnExpand = ATreeInterbaseForeignConstraint::ExpandColumnsAndReference;
    return row;
}();
// The search starts from the foreign key's index name, so that name has to be known before the
// statement is filled. It goes from rc, the foreign key, through rf to rc1, the constraint
// referred to, and returns that constraint's table and name.
constexpr const char* kReferences =
    "SELECT rc1.rdb$relation_name, \t   rc1.rdb$constraint_name FROM   rdb$relation_constraints rc, \t   "
    "rdb$ref_constraints rf, \t   rdb$relation_constraints rc1 WHERE  rc.rdb$constraint_type = 'FOREIGN KEY' "
    "AND    rc.rdb$index_name = '%s' AND    rc.rdb$constraint_name = rf.rdb$constraint_name AND    "
    "rf.rdb$const_name_uq = rc1.rdb$constraint_name";
constexpr UINT kReferenceLabel = 894; // "Ref: %s (%s)"
// The first column of a row of the referenced key: no column of an index is named so.
const char* const kReferenceRow = "\x01Ref";

// Ref: the columns of the referenced constraint's index; Ref by: the columns of the referring foreign key's index.
constexpr ATreeNodeRow kReference = [] {
    // Parameter 1 holds the referenced constraint's name, while the statement asks for an index
    // name; the ReadReferencedIndex hook bridges the two. There is no count statement, so the node
    // has no number of columns to show.
    ATreeNodeRow row = KeyNode("ATreeInterbaseReference", 532, 862, 124, IndexColumns("SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position", nullptr, 1), E::ReadReferencedIndex);
    // Schema and constraint are all this node stores; KeyNode had set three.
    row.nParameters = 2;
    return row;
}();
// Parameter 1 is the referenced table here, which does not identify the foreign key, so the index
// can't be derived from it. The columns are therefore read through the stored index, parameter 2.
constexpr ATreeNodeRow kReferencedBy = KeyNode("ATreeInterbaseReferencedBy", 531, 863, 125, IndexColumns("SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position", nullptr, 2), E::ReadStoredIndex);

// Check Constraints: the table's CHECK constraints, as leaves.
constexpr ATreeNodeRow kCheckConstraintRoot = E::ObjectFolder("ATreeInterbaseCheckConstraintRoot", 524, 890, 859, 121, {.pszList = "SELECT RDB$CONSTRAINT_NAME FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'CHECK' ", .pszCount = "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'CHECK' ", .fill = {1}, .pszChildClass = "ATreeInterbaseCheckConstraint", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kCheckConstraint = E::Named("ATreeInterbaseCheckConstraint", 527, 859, 121);
// clang-format on

CString Filled(const char* pszFormat, const CString& value)
{
    // The format must hold exactly one %s, placed between single quotes, since one argument is
    // passed. With kKeyColumns and the index RDB$PRIMARY1 the condition becomes rdb$index_name =
    // 'RDB$PRIMARY1'.
    CString statement;
    statement.Format(pszFormat, AInterbaseUtil::Literal(value).GetString());
    return statement;
}
} // namespace

// The rows above refer to child classes by name as strings, so renaming a class here also means
// changing the pszChildClass texts that mention it.
TARVIK_TREE_NODE_DEFINE(ATreeInterbasePrimaryKeyRoot, kPrimaryKeyRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbasePrimaryKey, kPrimaryKey)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseUniqueConstraintRoot, kUniqueConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseUniqueConstraint, kUniqueConstraint)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseForeignConstraintRoot, kForeignConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseForeignConstraint, kForeignConstraint)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseReference, kReference)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseReferencedBy, kReferencedBy)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseCheckConstraintRoot, kCheckConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseCheckConstraint, kCheckConstraint)

// ---- Primary key ----

BOOL ATreeInterbasePrimaryKeyRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // A folder a constraints folder makes has no connection yet: it takes its parent's in Create.
    m_pLabelConnection = GetConnection() ? GetConnection() : (pParent ? pParent->GetConnection() : nullptr);
    // The label is built during this call, so the connection for it has to be set beforehand.
    const BOOL bInserted = ATreeInterbaseElement::InsertIntoTree(pTree, pParent);
    // Cleared at once so that a later BuildLabel uses the folder's own connection and not a
    // pointer kept from the insertion.
    m_pLabelConnection = nullptr;
    return bInserted;
}

CString ATreeInterbasePrimaryKeyRoot::BuildLabel()
{
    CString label;
    label.Format(
        "%s - %s", AfxLoadText(kPrimaryKeyLabel).GetString(),
        LookupPrimaryKey(TRUE, m_pLabelConnection ? m_pLabelConnection : GetConnection()).GetString());
    return label;
}

CString ATreeInterbasePrimaryKeyRoot::LookupPrimaryKey(BOOL bIndexName, AConnection* pConnection)
{
    // The tests below run from left to right: no statement is tried without a connection, and
    // row[1] is not touched unless two values came back.
    CatalogueRow row;
    if (pConnection == nullptr ||
        !ATreeInterbaseRows::ReadOneRow(pConnection, Filled(kLookup, GetObjectName()), 2, row) ||
        row.size() < 2)
        return AfxLoadText(kNoKey);
    return bIndexName ? row[1] : row[0];
}

void ATreeInterbasePrimaryKeyRoot::ExpandKey(ATreeElement& node)
{
    auto* pFolder = dynamic_cast<ATreeInterbasePrimaryKeyRoot*>(&node);
    if (pFolder == nullptr)
        return;
    // The statement and column count offered by the kit are ignored, because ReadKey writes its
    // own statements. They share one sink, so their rows form a single listing: columns, then the
    // key, then the referring foreign keys.
    pFolder->ExpandFromCatalogue(
        [pFolder](AConnection*, const CString&, int, const CatalogueCancelCheck& cancelRequested,
                  const CatalogueRowSink& sink, CString& error)
        { return pFolder->ReadKey(cancelRequested, sink, error); });
}

int ATreeInterbasePrimaryKeyRoot::ReadKey(const CatalogueCancelCheck& cancelRequested,
                                          const CatalogueRowSink& sink, CString& error)
{
    // The key of the table the parent names (a clone placed elsewhere takes that node's name).
    ATreeElement* pParent = GetParentElement();
    // This name serves the index and column reads, including the declarations. The key name and
    // the referring foreign keys are read for the folder's own object, so the two parts can
    // concern different tables when the parent names another one.
    const CString table = pParent ? pParent->GetObjectName() : GetObjectName();
    CString index;
    // Without a primary key no row arrives and index stays empty, which is still a completed read.
    int nRead = ReadFirstValue(ATreeRead::List, Filled(kPrimaryKeyRoot.expansion.pszList, table), 1,
                               cancelRequested, index, error);
    // Any result other than kReadDone ends the listing here and is handed to the caller unchanged;
    // the later reads do the same.
    if (nRead != kReadDone)
        return nRead;
    if (!index.IsEmpty())
    {
        ListingWork work;
        // Appends the declaration as value 1, the one IndexColumns names as the label. The table
        // name is captured by copy, so the work does not depend on this function's local variable.
        work.fnEachRow = [table](AConnection* pConnection, CatalogueRow& row)
        { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, table, row[0])); };
        nRead = ReadWithWork(ATreeRead::Lookup, work, Filled(kKeyColumns, index), 1, cancelRequested, sink,
                             error);
        if (nRead != kReadDone)
            return nRead;
    }
    // Set beforehand because ReadFirstValue leaves the text alone when there is no row.
    CString key = AfxLoadText(kNoKey);
    // Two columns are fetched since kLookup selects two, but the first, the constraint name, is
    // the one kept.
    nRead =
        ReadFirstValue(ATreeRead::Lookup, Filled(kLookup, GetObjectName()), 2, cancelRequested, key, error);
    if (nRead != kReadDone)
        return nRead;
    // A sink that returns false wants no more rows. That is a normal end and not a failure, so the
    // referring foreign keys are skipped and the read counts as done.
    if (!sink(CatalogueRow{kKeyRow, key}))
        return kReadDone;
    // The foreign keys that refer to the key (table, foreign key, its index), each a referring row.
    ListingWork work;
    // Catalogue names can arrive padded with blanks. The values go into a label and a stored index
    // name, so "ORDERS   " must become "ORDERS" first.
    work.fnEachRow = [](AConnection*, CatalogueRow& row)
    {
        for (CString& value : row)
            value.TrimRight();
    };
    return ReadWithWork(
        ATreeRead::Lookup, work, Filled(kReferencedByQuery, GetObjectName()), 3, cancelRequested,
        [&sink](const CatalogueRow& row) {
            // The marker moves the values up by one: {ORDERS, FK_CUST, IDX_CUST} becomes {marker,
            // ORDERS, FK_CUST, IDX_CUST}, the four values MakeCatalogueChildren tests for.
            return sink(CatalogueRow{kReferencedByRow, row[0], row[1], row[2]});
        },
        error);
}

int ATreeInterbasePrimaryKeyRoot::ReadFirstValue(ATreeRead eRead, const CString& statement, int nColumns,
                                                 const CatalogueCancelCheck& cancelRequested, CString& value,
                                                 CString& error)
{
    return ReadCatalogue(
        eRead, statement, nColumns, cancelRequested,
        [&value](const CatalogueRow& row)
        {
            value = row[0];
            return false; // one row is all it reads
        },
        error);
}

void ATreeInterbasePrimaryKeyRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                         std::vector<ATreeElement*>& children)
{
    // Held in local variables because the node constructors take pointers to the strings.
    const CString schema = GetSchema(), table = GetObjectName();
    // A column row also has two values, name and declaration, so the size alone does not tell them
    // apart; the marker in value 0 does.
    if (pRow && pRow->size() == 2 && (*pRow)[0] == kKeyRow)
    {
        auto* pKey = new ATreeInterbasePrimaryKey(&schema, &table);
        pKey->SetName((*pRow)[1]);
        children.push_back(pKey);
        return;
    }
    // Four values are the marker, the referring table, the foreign key and its index.
    if (pRow && pRow->size() == 4 && (*pRow)[0] == kReferencedByRow)
    {
        auto* pReferencedBy = new ATreeInterbaseReferencedBy(&schema, &table);
        CString label;
        label.Format(AfxLoadText(kReferencedByLabel), (*pRow)[1].GetString(), (*pRow)[2].GetString());
        pReferencedBy->SetName(label);
        // The constructor received schema and table alone; the index must be stored as well,
        // because this node's column list is filled from it.
        pReferencedBy->SetIndexName((*pRow)[3]);
        children.push_back(pReferencedBy);
        return;
    }
    // Column rows and a null row are left to the kit, which makes the children by the folder's
    // row.
    ATreeInterbaseElement::MakeCatalogueChildren(pRow, nRow, children);
}

// ---- Unique and foreign keys ----

void ATreeInterbaseUniqueConstraint::SetIndexName(const CString& index)
{
    ATreeInterbaseRows::SetIndexParameter(*this, index);
}

void ATreeInterbaseForeignConstraint::SetIndexName(const CString& index)
{
    ATreeInterbaseRows::SetIndexParameter(*this, index);
}

void ATreeInterbaseReferencedBy::SetIndexName(const CString& index)
{
    ATreeInterbaseRows::SetIndexParameter(*this, index);
}

void ATreeInterbaseForeignConstraint::ExpandColumnsAndReference(ATreeElement& node)
{
    auto* pKey = dynamic_cast<ATreeInterbaseForeignConstraint*>(&node);
    if (pKey == nullptr)
        return;
    pKey->ExpandFromCatalogue(
        [pKey](AConnection*, const CString& statement, int nColumns,
               const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
        {
            // The name is shared and not copied: IndexColumnsWork receives the pointer along with
            // the constraint name, so an index it finds for a node that stored none is also there
            // when kReferences is filled below.
            auto pIndex = std::make_shared<CString>(pKey->StoredValue(2));
            const int nRead =
                pKey->ReadWithWork(ATreeRead::List,
                                   ATreeInterbaseRows::IndexColumnsWork(kForeignConstraint.expansion.pszList,
                                                                        pIndex, pKey->StoredValue(1), TRUE),
                                   statement, nColumns, cancelRequested, sink, error);
            // The columns must be read successfully first, as the next statement depends on the
            // index name they were read with.
            if (nRead != kReadDone)
                return nRead;
            // The key the foreign key refers to (table, constraint), each a reference row.
            ListingWork work;
            // The constraint name becomes the reference node's stored parameter 1 as well as part
            // of its label, so trailing blanks are removed.
            work.fnEachRow = [](AConnection*, CatalogueRow& row)
            {
                if (row.size() > 1)
                    row[1].TrimRight();
            };
            return pKey->ReadWithWork(
                ATreeRead::Lookup, work, Filled(kReferences, *pIndex), 2, cancelRequested,
                [&sink](const CatalogueRow& row) {
                    // {CUSTOMERS, PK_CUST} becomes {marker, CUSTOMERS, PK_CUST}, three values with
                    // the constraint at position 2.
                    return sink(CatalogueRow{kReferenceRow, row[0], row[1]});
                },
                error);
        });
}

void ATreeInterbaseForeignConstraint::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                            std::vector<ATreeElement*>& children)
{
    // The tests go from null to size to marker, so that no value is read from a missing or short
    // row. Whatever is not a reference row is treated as a column.
    if (pRow == nullptr || pRow->size() < 3 || (*pRow)[0] != kReferenceRow)
    {
        ATreeInterbaseLabelledClone::MakeCatalogueChildren(pRow, nRow, children);
        return;
    }
    const CString schema = GetSchema();
    // The stored parameter is the constraint, value 2, and not the table. The table appears in the
    // label alone, since the node reaches its columns through the constraint's index.
    auto* pReference = new ATreeInterbaseReference(&schema, &(*pRow)[2]);
    CString label;
    label.Format(AfxLoadText(kReferenceLabel), (*pRow)[1].GetString(), (*pRow)[2].GetString());
    pReference->SetName(label);
    children.push_back(pReference);
}
