// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseForeignConstraint — its row of the node kit, its columns and
// the key it refers to.
#include "AInterbase/ATreeInterbaseForeignConstraint.h"

#include "AClassRegistrar.h"
#include "AInterbase/ATreeInterbaseReference.h"
#include "DBUtilities/AInterbaseUtil.h"

#include "core/StringTable.h"

// Fills the node of one foreign key from two statements that share one sink. ReadListing first
// reads the columns of the constraint's index, then InsertReferences looks up the table and
// constraint the key refers to. Both kinds of row end in MakeCatalogueChildren, which tells them
// apart by the marker in column 0. The index name links the two statements, so the second can run
// only once the first is done.
IMPLEMENT_DYNCREATE(ATreeInterbaseForeignConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseForeignConstraint);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseForeignConstraint", .nElementType = 529, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 861, .nImage = 123, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position",
                  .pszCount = "SELECT COUNT(1) FROM   rdb$index_segments WHERE  rdb$index_name = '%s'",
                  .fill = {2}, .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)},
                  .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
constexpr const char* kReferences =
    "SELECT rc1.rdb$relation_name, \t   rc1.rdb$constraint_name FROM   rdb$relation_constraints rc, \t   "
    "rdb$ref_constraints rf, \t   rdb$relation_constraints rc1 WHERE  rc.rdb$constraint_type = 'FOREIGN KEY' "
    "AND    rc.rdb$index_name = '%s' AND    rc.rdb$constraint_name = rf.rdb$constraint_name AND    "
    "rf.rdb$const_name_uq = rc1.rdb$constraint_name";
constexpr UINT kReferenceLabel = 894; // "Ref: %s (%s)"
// The first column of a row of the referenced key: no column of an index is named so.
const char* const kReferenceRow = "\x01Ref";
} // namespace

ATreeInterbaseForeignConstraint::ATreeInterbaseForeignConstraint(const CString* pSchema,
                                                                 const CString* pConstraint,
                                                                 const CString* pIndex)
{
    InitializeNode(kRow, {pSchema, pConstraint, pIndex});
}

ATreeElement* ATreeInterbaseForeignConstraint::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    LabelCloneWithConnection(pCopy, pConnection);
    return pCopy;
}

int ATreeInterbaseForeignConstraint::ReadListing(AConnection* pConnection, const CString& statement,
                                                 int nColumns, const CatalogueCancelCheck& cancelRequested,
                                                 const CatalogueRowSink& sink, CString& error)
{
    // Shared with the work's callbacks: where parameter 2 is empty, the index found through the
    // constraint (parameter 1) during the read lands in this same string, and InsertReferences
    // needs it afterwards.
    auto pIndex = std::make_shared<CString>(StoredValue(2));
    const int nRead =
        ReadCatalogue(TRUE, IndexColumnsWork(kRow.expansion.pszList, pIndex, StoredValue(1), TRUE),
                      pConnection, statement, nColumns, cancelRequested, sink, error);
    if (nRead != kReadDone)
        return nRead;
    return InsertReferences(pConnection, *pIndex, cancelRequested, sink, error);
}

int ATreeInterbaseForeignConstraint::InsertReferences(AConnection* pConnection, const CString& index,
                                                      const CatalogueCancelCheck& cancelRequested,
                                                      const CatalogueRowSink& sink, CString& error)
{
    CString statement;
    // The join goes from the foreign key that owns this index (rc), through rdb$ref_constraints,
    // to the constraint it points at (rc1). Its two columns are therefore the referenced table and
    // the referenced constraint, not this node's own.
    statement.Format(kReferences, AInterbaseUtil::Literal(index).GetString());
    ListingWork work;
    work.fnEachRow = [](AConnection*, CatalogueRow& row)
    {
        if (row.size() > 1)
            row[1].TrimRight();
    };
    return ReadCatalogue(
        FALSE, work, pConnection, statement, 2, cancelRequested,
        [&sink](const CatalogueRow& row) {
            // The marker goes in front, so the table moves to column 1 and the constraint to
            // column 2, where MakeCatalogueChildren reads them.
            return sink(CatalogueRow{kReferenceRow, row[0], row[1]});
        },
        error);
}

void ATreeInterbaseForeignConstraint::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                            std::vector<ATreeElement*>& children)
{
    // The size is tested before column 0 is read. Plain column rows, and a call without a row, go
    // to the kit.
    if (pRow == nullptr || pRow->size() < 3 || (*pRow)[0] != kReferenceRow)
    {
        ATreeInterbaseElement::MakeCatalogueChildren(pRow, nRow, children);
        return;
    }
    const CString schema = GetSchema();
    auto* pReference = new ATreeInterbaseReference(&schema, &(*pRow)[2]);
    CString label;
    // A row {marker, "CUSTOMER", "PK_CUST"} gives "Ref: CUSTOMER (PK_CUST)". The arguments must
    // keep the order of the string table's text.
    label.Format(AfxLoadText(kReferenceLabel), (*pRow)[1].GetString(), (*pRow)[2].GetString());
    pReference->SetName(label);
    children.push_back(pReference);
}
