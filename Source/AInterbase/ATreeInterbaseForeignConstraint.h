// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseForeignConstraint, the node of one FOREIGN KEY constraint
// (element type 529, its folder's number as well; stored parameters 0 schema, 1 the constraint, 2
// its index; images 861/123), named "<constraint> - <index>" by its folder. It counts the columns
// of its index and lists them in key order, each labelled with its declaration, then the key it
// refers to as "Ref: <table> (<constraint>)"; one listing: a failed statement leaves nothing of it.
// A node without its index (from an older project file) finds it through the constraint. A clone
// is labelled with the item text and the connection's database and user in upper case.
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseForeignConstraint : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseForeignConstraint)
public:
    // Stored parameters schema, constraint and index (none: the project reader's, which hands them
    // over through InitializeClass).
    explicit ATreeInterbaseForeignConstraint(const CString* pSchema = nullptr,
                                             const CString* pConstraint = nullptr,
                                             const CString* pIndex = nullptr);

    // The index that enforces the constraint, right-trimmed (stored parameter 2).
    void SetIndexName(const CString& index) { SetIndexParameter(index); }
    CString GetIndexName() { return StoredValue(2); }

    // The kit's clone, labelled "<item text> - <DATABASE> - <USER>".
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;

protected:
    ListingWork GetListingWork() override { return StoredIndexWork(FALSE, TRUE); }
    ListingWork GetCountWork() override { return StoredIndexWork(TRUE, TRUE); }
    // The index's columns, then the referenced key (InsertReferences).
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // The columns as the kit makes them; a reference row makes the "Ref: ..." node.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    // Reads the key the foreign key of index refers to (table, constraint), handing each to the
    // sink as a reference row.
    static int InsertReferences(AConnection* pConnection, const CString& index,
                                const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                CString& error);
};
